/*
 * Tests the web server as a separate program, through the same kind of requests the game makes:
 * submitting and listing scores, and uploading, updating and retrieving profiles. The fixture's
 * helpers boil replies down to short strings, so that expectations can be read as plain text.
 * Further tests hold connections open with SlowClients, kill and restart the server on its folder,
 * or start it from the shell to see how it fails.
 */
#include "services/web/encoding.h"
#include "support/test_clients.h"
#include "support/test_server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>

#include <sstream>
#include <thread>

namespace {

using namespace services;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using namespace std::chrono_literals;

/// Clients that send a request a byte at a time, for as long as the server lets them. They come from the loopback
/// addresses given in turn, none of them the normal client's 127.0.0.1.
class SlowClients {
public:
    SlowClients(const std::string& address, int count, std::string opening, std::vector<std::string> from) {
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(std::stoi(address.substr(address.find(':') + 1)))};
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        for (int i = 0; i < count; ++i) {
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in own{.sin_family = AF_INET};
            // Binding before connecting sets the address the server sees. With 40 clients and two
            // addresses, the even ones use the first and the odd ones the second, 20 each. The
            // port stays zero, so the system chooses it.
            inet_pton(AF_INET, from[i % from.size()].c_str(), &own.sin_addr);
            EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&own), sizeof own), 0);
            EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
            sockets.push_back(socket);
        }
        // This has to be set before the thread starts, because its loop ends as soon as the count
        // is zero.
        open = count;
        dribbling = std::jthread([this, opening = opening + "Content-Type: text/plain\r\n"](std::stop_token stop) {
            for (std::size_t sent = 0; !stop.stop_requested() && open > 0; ++sent) {
                // Once the text is used up, its last byte is repeated. One byte goes out each 200
                // ms, so slowListing with the added header line, 44 + 26 = 70 bytes, lasts for
                // about 14 seconds.
                const char next = opening[std::min(sent, opening.size() - 1)];
                for (int& socket : sockets) {
                    // Without MSG_NOSIGNAL, writing to a connection the server has closed would
                    // raise SIGPIPE and end the whole test program. MSG_DONTWAIT keeps one socket
                    // from holding up the others.
                    if (socket >= 0 && send(socket, &next, 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1) hungUp(socket);
                    char reply[4096];
                    // Zero means that the server closed the connection, and any bytes mean that it
                    // answered an unfinished request; both count as hanging up. With nothing to
                    // read the result is -1, and the client stays open.
                    if (socket >= 0 && recv(socket, reply, sizeof reply, MSG_DONTWAIT) >= 0) hungUp(socket);
                }
                std::this_thread::sleep_for(200ms);
            }
        });
    }
    // The thread must have ended before the sockets are closed, since it uses and changes the
    // list. Entries already hung up are -1, for which close just returns an error.
    ~SlowClients() {
        dribbling.request_stop();
        dribbling.join();
        for (const int socket : sockets) close(socket);
    }

    // The thread lowers this count while the test reads it, so it has to be atomic.
    std::atomic<int> open = 0;

private:
    void hungUp(int& socket) {
        // The caller's entry becomes -1 in the same step, so a client is counted out once and its
        // number, which the system may hand out again, is not used afterwards.
        close(std::exchange(socket, -1));
        --open;
    }

    std::vector<int> sockets;
    std::jthread dribbling;
};

class WebServer : public testing::Test {
protected:
    static Json replyTo(const WebRequest& request) { return Json::parse(request.text()); }

    // Gives the answer as rank and total, with ranks counted from zero: the first player of all
    // gets "0 of 1".
    std::string place(std::string id, std::string name, int score, std::string country = "") {
        const Json reply = replyTo(client->submit(id, name, score, country));
        return fmt::format("{} of {}", reply["rank"].integer().value(), reply["totalRankedScores"].integer().value());
    }

    // A row reads as rank, name, score and country. An empty country leaves a space at the end, as
    // in "3 Cy 6800 ".
    std::vector<std::string> rows(std::string_view query = "rank=0&limit=30") {
        const Json ranks = replyTo(client->ranks(query))["ranks"];
        EXPECT_TRUE(ranks.isArray());
        std::vector<std::string> result;
        for (const Json& row : ranks.items()) {
            result.push_back(fmt::format("{} {} {} {}", row["rank"].integer().value(),
                                         row["display_name"].text().value(), row["score"].integer().value(),
                                         row["meta"].text().value()));
        }
        return result;
    }

    WebRequest post(std::string_view path, WebForm form) { return client->post(WebService::transfer, path, form); }

    std::pair<std::string, std::string> upload(const std::string& record) {
        const Json reply = replyTo(post("/api/transfer", {{"record", record}}));
        return {std::to_string(reply["id"].integer().value()), reply["code"].text().value()};
    }

    std::string update(const std::string& id, const std::string& code, const std::string& record) {
        const auto request = post("/api/transferupdate", {{"id", id}, {"code", code}, {"record", record}});
        // A refusal has no state in its reply, so the request's own error is returned instead, for
        // example "HTTP status 429".
        return replyTo(request)["state"].text().value_or(request.error());
    }

    /// The record, or else the state, or else the error.
    std::string retrieve(const std::string& id, const std::string& code) {
        const auto request = post("/api/retrieve", {{"id", id}, {"code", code}});
        const auto state = replyTo(request)["state"].text();
        return state == "ok" ? replyTo(request)["record"].text().value() : state.value_or(request.error());
    }

    // A refusal must carry a JSON body with an error text as well as the right status.
    static void expectRefused(const WebRequest& request, int status) {
        EXPECT_EQ(request.status(), status);
        EXPECT_TRUE(request.isHttpError());
        EXPECT_TRUE(replyTo(request)["error"].text()) << request.text();
    }

    TestServer server;
    // Declared after the server, whose addresses it needs. It is optional so that a test can
    // replace it after a restart.
    std::optional<TestWebClient> client{server.addresses()};
};

TEST_F(WebServer, RanksEachPlayerOnceByTheLatestScore) {
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_EQ(place("user-a", "Ann", 8000, "de"), "0 of 1");
    // The quote, bracket and dashes would upset a query pasted together from text, and the
    // ampersand a badly escaped form. The name has to come back unchanged.
    EXPECT_EQ(place("user-b", "Bö & '); --", 9400, "none"), "0 of 2");
    EXPECT_EQ(place("user-c", "Cy", 6800), "2 of 3");
    // Di equals Ann's 8000 but came later, and is placed above her: among equal scores the newest
    // comes first.
    EXPECT_EQ(place("user-d", "Di", 8000, "jp"), "1 of 4");
    EXPECT_THAT(rows(), ElementsAre("0 Bö & '); -- 9400 none", "1 Di 8000 jp", "2 Ann 8000 de", "3 Cy 6800 "));

    // The lower score replaces Bo's 9400 instead of being ignored. Ranks become Di, Ann, Bo, Cy,
    // so he is 2 and the total stays at 4.
    EXPECT_EQ(place("user-b", "Bo", 7000, "us"), "2 of 4");
    EXPECT_THAT(rows("rank=1&limit=2"), ElementsAre("1 Ann 8000 de", "2 Bo 7000 us"));
    EXPECT_THAT(rows("rank=4&limit=30"), IsEmpty());
    // User IDs identify players when they submit, so the public list must not show them.
    EXPECT_THAT(client->ranks().text(), Not(HasSubstr("user-")));
}

TEST_F(WebServer, RefusesBadScoresAndStoresNothing) {
    const WebForm good{{"id", "a"}, {"display_name", "Ann"}, {"score", "7000"}, {"meta", "de"}};
    // Each fault names a field of the good form by its position and gives the value to put there.
    // The scores 6799 and 9401 lie just outside 6800 and 9400, which the ranking test has
    // accepted. 4294974296 is 2^32 + 7000, and would pass as 7000 if it were cut to 32 bits.
    const std::pair<int, std::string> faults[] = {{0, ""},
                                                  {0, std::string(65, 'x')},
                                                  {1, std::string(65, 'x')},
                                                  {1, "a\nb"},
                                                  {1, "\xc3"},
                                                  {1, "\xc0\xaf"},
                                                  {1, "\xed\xa0\x80"},
                                                  {2, "6799"},
                                                  {2, "9401"},
                                                  {2, "7000.5"},
                                                  {2, "4294974296"},
                                                  {2, ""},
                                                  {3, std::string(33, 'x')}};
    for (const auto& [field, value] : faults) {
        SCOPED_TRACE(good[field].first + "=" + escapeUrl(value));
        WebForm form = good;
        form[field].second = value;
        expectRefused(client->post(WebService::scores, "/api/setscore", form), 400);
    }
    // Leaving out the first pair sends a form without an id at all, unlike the empty id above.
    expectRefused(client->post(WebService::scores, "/api/setscore", {good.begin() + 1, good.end()}), 400);
    for (const char* query : {"rank=-1&limit=30", "rank=0&limit=101", "rank=0", "rank=x&limit=1"}) {
        expectRefused(client->ranks(query), 400);
    }
    // Each port serves only its own paths, so a good score sent to the listing port finds nothing
    // there.
    expectRefused(client->post(WebService::leaderboard, "/api/setscore", good), 404);

    auto stranger = server.addresses();
    EXPECT_EQ(stranger.rankingKey.size(), 37);
    // A key that is short by one character must be refused just like a wholly wrong one.
    stranger.rankingKey.pop_back();
    expectRefused(TestWebClient(stranger).submit("a", "Ann", 7000), 403);
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(WebServer, TransfersAProfileOnlyWithItsOwnCode) {
    // The 9000 bytes become 12,000 characters, repeating "+/v7". Plus and slash have to survive
    // form encoding, where a bare plus would turn into a space.
    const std::string profile = encodeBase64(std::vector<std::uint8_t>(9000, 0xfb));
    const auto [id, code] = upload(profile);
    const auto [otherId, otherCode] = upload("QUJD");
    EXPECT_EQ(id, "1");
    EXPECT_EQ(retrieve(id, code), profile);

    EXPECT_EQ(retrieve(id, otherCode), "fail");
    EXPECT_EQ(retrieve("-7", code), "fail");
    EXPECT_EQ(retrieve(id, "' OR 1=1 --"), "fail");
    EXPECT_EQ(update(id, otherCode, "QQ=="), "fail");
    expectRefused(post("/api/transferupdate", {{"id", id}, {"code", code}, {"record", ""}}), 400);
    expectRefused(post("/api/transfer", {{"record", "not base64!!"}}), 400);
    // These 40,000 characters are valid Base64, so only their size can be at fault, and the
    // request is still read and answered with 400. Ten times as many are refused as too large a
    // body, with 413.
    expectRefused(post("/api/transfer", {{"record", std::string(40'000, 'A')}}), 400);
    expectRefused(post("/api/transfer", {{"record", std::string(400'000, 'A')}}), 413);
    EXPECT_EQ(retrieve(id, code), profile);

    EXPECT_EQ(update(id, code, "QQ=="), "ok");
    // Players copy the code by hand, so lower case and a space in the middle must not matter.
    std::string sloppy = code.substr(0, 5) + " " + code.substr(5);
    for (char& c : sloppy) c = static_cast<char>(std::tolower(c));
    EXPECT_EQ(retrieve(id, sloppy), "QQ==");
    EXPECT_EQ(retrieve(otherId, otherCode), "QUJD");

    // The code works like a password, so no file in the server's folder may contain it as it was
    // handed out.
    for (const auto& file : std::filesystem::directory_iterator(server.folder())) {
        std::ostringstream bytes;
        bytes << std::ifstream(file.path()).rdbuf();
        EXPECT_EQ(bytes.str().find(code), std::string::npos) << file;
    }
}

TEST_F(WebServer, LimitsWrongGuessesButNotRightOnes) {
    const auto [id, code] = upload("QUJD");
    // Fifteen right answers are more than the wrong guesses allowed below, so they would use up
    // the allowance if they counted.
    for (int i = 0; i < 15; ++i) ASSERT_EQ(retrieve(id, code), "QUJD");
    int answered = 0;
    while (answered < 30 && retrieve(id, "WRONG") == "fail") ++answered;
    // The exact number may vary between 10 and 14. The loop's bound of 30 keeps a server without a
    // limit from running the test for ever.
    EXPECT_THAT(answered, testing::AllOf(testing::Ge(10), testing::Lt(15)));
    // Once the guesses are used up even the right code is refused, and for updates as well as
    // retrievals.
    EXPECT_EQ(update(id, code, "QQ=="), "HTTP status 429");
}

constexpr const char* slowListing = "GET /api/getranks?rank=0&limit=30 HTTP/1.1\r\n";
constexpr const char* slowHandshake = "\x16\x03\x01\x02";

TEST_F(WebServer, AnswersAtOnceWhileSlowClientsHangOnAndCutsThemOffInTheEnd) {
    // Twenty clients per address and port stay below the 32 that the next test finds allowed. All
    // 80 must therefore still be connected after the normal requests, which shows that those were
    // answered in spite of them.
    SlowClients listing(server.addresses().leaderboard, 40, slowListing, {"127.0.0.2", "127.0.0.3"});
    SlowClients scoring(server.addresses().scores, 40, slowHandshake, {"127.0.0.2", "127.0.0.3"});
    std::this_thread::sleep_for(500ms);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(place("a", "Ann", 8000), "0 of 1");
    EXPECT_THAT(rows(), ElementsAre("0 Ann 8000 "));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_EQ(listing.open + scoring.open, 80);
    EXPECT_TRUE(waitUntil([&] { return listing.open + scoring.open == 0; }, 15s));
}

TEST_F(WebServer, SlowClientsFromOneAddressHoldOnlyTheirShareOfThePort) {
    SlowClients listing(server.addresses().leaderboard, 300, slowListing, {"127.0.0.2"});
    SlowClients scoring(server.addresses().scores, 300, slowHandshake, {"127.0.0.2"});
    EXPECT_TRUE(waitUntil([&] { return listing.open == 32 && scoring.open == 32; }, 5s))
        << listing.open << " and " << scoring.open << " still open";

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(place("a", "Ann", 8000), "0 of 1");
    EXPECT_THAT(rows(), ElementsAre("0 Ann 8000 "));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST_F(WebServer, KeepsWhatItAcknowledgedWhenKilled) {
    place("a", "Ann", 9000);
    const auto [id, code] = upload("QUJD");
    const std::string key = server.addresses().rankingKey;
    // SIGKILL gives the server no chance to save anything, so whatever it had confirmed must
    // already be on disk.
    server.stop(SIGKILL);

    server.start();
    // The old client holds the addresses from before the restart.
    client.emplace(server.addresses());
    EXPECT_EQ(server.addresses().rankingKey, key);
    // Second of two is possible only if Ann's 9000 survived.
    EXPECT_EQ(place("b", "Bo", 8000), "1 of 2");
    EXPECT_EQ(retrieve(id, code), "QUJD");
    EXPECT_TRUE(server.stop(SIGTERM));
}

TEST_F(WebServer, KeepsItsSecretsAndItsFolderToItself) {
    using std::filesystem::perms;
    for (const char* secret : {"ranking.key", "cert.key"}) {
        EXPECT_EQ(status(server.folder() / secret).permissions(), perms::owner_read | perms::owner_write);
    }
    // The fixture's server is still using this folder, so a second one must give up. If it ran on
    // instead, timeout would end it with status 124, which is not EXIT_FAILURE.
    const auto second =
        fmt::format("timeout 20 '{}' --data '{}' --free-ports", SCRAPWING_SERVER, server.folder().string());
    const int status = std::system(second.c_str());
    EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE);
}

TEST(ServerStart, NamesADatabaseThatItCannotOpen) {
    for (const char* name : {"rankings.db", "transfers.db"}) {
        // The database is made impossible to open in two ways: by a folder of that name, or by a
        // file of 4096 letters that is no database.
        for (const bool folderInItsPlace : {false, true}) {
            TempDir data;
            if (folderInItsPlace) {
                std::filesystem::create_directories(data.path() / name);
            } else {
                data.write(name, std::string(4096, 'x'));
            }
            const auto command =
                fmt::format("timeout 20 '{}' --data '{}' --free-ports 2>&1", SCRAPWING_SERVER, data.path().string());
            // The pipe carries standard output only, which is why the command sends its errors
            // there too.
            FILE* pipe = popen(command.c_str(), "r");
            ASSERT_TRUE(pipe);
            std::string said;
            // Everything is read before pclose, since a server still writing to a closed pipe
            // would be stopped by a signal and not by its own failure.
            for (int c = 0; (c = std::fgetc(pipe)) != EOF;) said += static_cast<char>(c);
            EXPECT_EQ(WEXITSTATUS(pclose(pipe)), EXIT_FAILURE) << said;
            EXPECT_THAT(said, HasSubstr((data.path() / name).string() + ": ")) << folderInItsPlace;
        }
    }
}

}  // namespace
