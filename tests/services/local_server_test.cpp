/*
 * Checks the server that copies of the game start for themselves and share. Each copy brings its
 * own data folder, but all meet in one folder, where a lock on the file "server" shows whether a
 * server is running. The tests start and drop copies in various orders and watch that lock along
 * with the answers to web requests.
 */
#include "services/local_server.h"

#include "support/temp_dir.h"
#include "support/test_clients.h"

#include <fcntl.h>
#include <sys/file.h>

namespace {

using namespace services;

class LocalServers : public testing::Test {
protected:
    std::unique_ptr<LocalServer> copy(const char* data, const char* program = SCRAPWING_SERVER) {
        return std::make_unique<LocalServer>(home.path() / data, program, meeting);
    }

    static bool settles(LocalServer& local) {
        return waitUntil([&] { return local.poll(), !local.isStarting(); });
    }

    // The lock is granted only if no other process holds it, and closing the file gives it back at
    // once. With no such file the lock attempt fails and the answer is false.
    bool serverHasGone() const {
        const int output = open((meeting / "server").c_str(), O_RDONLY);
        const bool gone = flock(output, LOCK_EX | LOCK_NB) == 0;
        close(output);
        return gone;
    }

    void TearDown() override {
        // The server may outlast the last copy for a moment, and its folders are removed right
        // after this.
        if (exists(meeting / "server")) {
            EXPECT_TRUE(waitUntil([&] { return serverHasGone(); }));
        }
    }

    TempDir home;
    std::filesystem::path meeting = home.path() / "meeting";
};

TEST_F(LocalServers, ARequestMadeAtOnceWaitsForTheFirstStart) {
    TestWebClient client(copy("data"));
    EXPECT_TRUE(client.servers.isStarting());
    EXPECT_TRUE(client.servers.isNetworkReachable());
    EXPECT_EQ(client.submit("a", "Ann", 7000).status(), 200);
}

TEST_F(LocalServers, IsSharedAndStopsAfterTheLastCopy) {
    auto first = copy("first");
    {
        TestWebClient second(copy("second"));
        ASSERT_TRUE(settles(*first));
        EXPECT_EQ(second.submit("a", "Ann", 7000).status(), 200);
        EXPECT_EQ(second.servers.addresses().rooms, first->addresses().rooms);

        // The copy that started the server leaves first. The server must stay for the second one,
        // so a whole second is spent making sure that it does not go.
        first.reset();
        EXPECT_FALSE(waitUntil([&] { return serverHasGone(); }, std::chrono::seconds(1)));
    }
    ASSERT_TRUE(waitUntil([&] { return serverHasGone(); }));
    // Ann's score was sent through the second copy but is found in the first one's folder, because
    // the server that the first had started was storing it.
    EXPECT_NE(TestWebClient(copy("first")).ranks().text().find("Ann"), std::string::npos);
}

TEST_F(LocalServers, ReplacesAServerThatHasDied) {
    // The script writes down its process number, and exec then keeps that number for the server,
    // so the test knows which process to kill.
    const auto wrapper = home.write("wrapper", "#!/bin/sh\necho $$ >\"$0.pid\"\nexec '" SCRAPWING_SERVER "' \"$@\"\n");
    permissions(wrapper, std::filesystem::perms::owner_all);
    TestWebClient client(copy("data", wrapper.c_str()));
    ASSERT_EQ(client.ranks().status(), 200);

    pid_t process = 0;
    ASSERT_TRUE(std::ifstream(wrapper.string() + ".pid") >> process);
    kill(process, SIGKILL);
    ASSERT_TRUE(waitUntil([&] { return serverHasGone(); }));
    // Requests may fail until the new server is up, so they are repeated.
    EXPECT_TRUE(waitUntil([&] { return client.ranks().status() == 200; }));
}

TEST_F(LocalServers, LeavesTheGameOfflineWhenItCannotStartSafely) {
    // One program does not exist and the other starts but fails immediately.
    for (const char* program : {"/no/such/program", "/bin/false"}) {
        EXPECT_TRUE(TestWebClient(copy("data", program)).ranks().isNetworkError()) << program;
    }
    // A meeting folder open to all users must not be used, even though the server program itself
    // is fine.
    permissions(meeting, std::filesystem::perms::all);
    EXPECT_TRUE(TestWebClient(copy("data")).ranks().isNetworkError());
}

}  // namespace
