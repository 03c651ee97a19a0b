/*
 * Checks the web client against real servers, a missing server and a hand-made socket that
 * misbehaves, and then the JSON and encoding helpers. A request makes progress only while the
 * client is polled, so failures too arrive through polling, as a finished request with a network
 * error. The helpers answer bad input with an empty result or leave it as it is.
 */
#include "services/web/encoding.h"
#include "support/test_clients.h"
#include "support/test_server.h"

#include <arpa/inet.h>

namespace {

using namespace services;

TEST(WebClient, TrustsOnlyTheCertificateThatItWasGiven) {
    const TestServer server, impostor;
    auto addresses = server.addresses();
    // Neither another server's certificate nor an empty path may let the request through. The last
    // check of the test shows that the same server answers once its own certificate is given.
    for (const std::string& certificate : {impostor.addresses().certificate, std::string()}) {
        addresses.certificate = certificate;
        EXPECT_TRUE(TestWebClient(addresses).submit("a", "Ann", 7000).isNetworkError());
    }
    EXPECT_EQ(TestWebClient(server.addresses()).submit("a", "Ann", 7000).status(), 200);
}

TEST(WebClient, FailsOnALaterStepWithoutAServer) {
    TestWebClient client(ServerAddresses{});
    const auto request = client.web.get(WebService::leaderboard, "/");
    // Even a request that cannot succeed is still pending here. It fails during the polls in
    // finish(), so callers meet the error in one place.
    EXPECT_FALSE(request.isDone());
    EXPECT_TRUE(client.finish(request).isNetworkError());
    EXPECT_FALSE(client.servers.isNetworkReachable());
}

TEST(WebClient, OutlastsAServerThatStallsOrTalksNonsense) {
    // Not blocking, so that accept() below returns at once when nobody has connected and the
    // client keeps being polled.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    // The port stays 0, which lets the system choose a free one. getsockname() then tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* plain = reinterpret_cast<sockaddr*>(&address);
    ASSERT_TRUE(bind(listener, plain, size) == 0 && listen(listener, 4) == 0 &&
                getsockname(listener, plain, &size) == 0);
    TestWebClient client(ServerAddresses{.leaderboard = fmt::format("127.0.0.1:{}", ntohs(address.sin_port))});

    // The first opening is not HTTP at all. The second is a proper header without a length, so the
    // body lasts as long as the server keeps sending.
    for (const std::string opening : {"nonsense\r\n\r\n", "HTTP/1.1 200 OK\r\n\r\n"}) {
        const auto request = client.web.get(WebService::leaderboard, "/");
        int connection = -1;
        ASSERT_TRUE(
            waitUntil([&] { return client.web.poll(), (connection = accept(listener, nullptr, nullptr)) >= 0; }));
        // The server stays silent here, and a hundred quick polls must not end the request.
        for (int step = 0; step < 100; ++step) client.web.poll();
        EXPECT_FALSE(request.isDone());

        std::string talk = opening;
        const auto talkOn = [&] {
            // The client may hang up at any moment. Without MSG_NOSIGNAL that would end the test
            // with SIGPIPE, and without MSG_DONTWAIT a full buffer would block the polling.
            send(connection, talk.data(), talk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            // After the opening, each round sends up to 16,000 more bytes without ever finishing,
            // so the client has to give up by itself.
            talk.assign(16'000, 'x');
            client.web.poll();
            return request.isDone();
        };
        EXPECT_TRUE(waitUntil(talkOn, std::chrono::seconds(10)));
        EXPECT_TRUE(request.isNetworkError());
        close(connection);
    }
    close(listener);
}

TEST(Json, ReadsWhatIsMissingOrOfAnotherTypeAsNone) {
    // 4294967297 is 2^32 + 1, which would turn into 1 if it were cut to 32 bits. It has to read as
    // none.
    const Json reply = Json::parse(R"({"n": -3, "big": 4294967297, "half": 1.5, "rows": [{"name": "Ann"}, 7]})");
    EXPECT_EQ(reply["n"].integer(), -3);
    for (const char* key : {"big", "half", "rows", "absent"}) EXPECT_FALSE(reply[key].integer()) << key;
    const auto rows = reply["rows"].items();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]["name"].text(), "Ann");
    EXPECT_FALSE(rows[1]["name"].text());
    EXPECT_TRUE(reply.items().empty());
    // The 200,000 open brackets would exhaust the stack of a parser that recurses without a limit.
    for (const std::string& nonsense : {std::string("<html>"), std::string(), std::string(200'000, '[')}) {
        EXPECT_FALSE(Json::parse(nonsense)["n"].integer());
    }
}

TEST(Encoding, EscapesSeparatorsAndSurvivesBrokenEscapes) {
    EXPECT_EQ(escapeUrl("A b_c,+%é"), "A+b%5fc%2c%2b%25%c3%a9");
    // Reading accepts hex digits in either case, while escapeUrl() writes small ones.
    EXPECT_EQ(unescapeUrl("A+b%5Fc%2c%2b%25%c3%a9"), "A b_c,+%é");
    // An escape without two hex digits stays in the text as it stands.
    EXPECT_EQ(unescapeUrl("%zz%4%"), "%zz%4%");
}

TEST(Encoding, Base64KeepsTheLengthAndRejectsAnythingElse) {
    std::vector<std::uint8_t> bytes;
    // The bytes grow from none to three of 0xff, so the padding goes through two, one and no
    // equals signs.
    for (const char* text : {"", "/w==", "//8=", "////"}) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
        bytes.push_back(0xff);
    }
    // In turn: no padding, too much of it, padding in the middle, and a space.
    for (const char* text : {"QQ", "Q===", "QQ=Q", "QU D"}) EXPECT_FALSE(decodeBase64(text)) << text;
}

}  // namespace
