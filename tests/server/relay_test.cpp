/*
 * Runs a relay on the loopback address and checks that peers breaking the protocol or its limits
 * lose their connection while well-behaved players carry on. Raw packets go through hangsUpOn,
 * which poses as a rogue peer, whereas ordinary players are TestPeers whose events are awaited by
 * text. The last two tests use no network: they hand packets straight to server::Rooms and times
 * straight to server::AddressLimit.
 */
#include "server/relay.h"

#include "services/rooms/relay_connection.h"
#include "support/test_clients.h"

#include <gmock/gmock.h>

namespace {

using namespace protocol;
using namespace std::chrono_literals;
using namespace std::string_literals;
using Packets = std::vector<std::string>;

struct RelayAndPeers {
    // Port 0 lets the system pick a free port, so the real one has to be asked for afterwards.
    explicit RelayAndPeers(const server::RelayLimits& limits = {}) : relay("127.0.0.1", 0, limits) {}

    /// Whether sending these costs a new peer its connection.
    bool hangsUpOn(const Packets& packets) {
        services::RelayConnection rogue(address, {});
        for (const auto& packet : packets) rogue.send(packet);
        // Sooner than any time-out would close it.
        return peers.until([&] { return rogue.exchange(), rogue.isClosed(); }, 4s);
    }

    // Members are initialised in this order, and it matters: address needs the relay's port, and
    // peers needs address.
    server::Relay relay;
    std::string address = fmt::format("127.0.0.1:{}", relay.port());
    TestPeers peers{{.rooms = {address}}};
};

const std::string greeting = encodeToRelay(EnterLobby{"1.1", "us"});
const std::string joinAnn = encodeToRelay(JoinRoom{"Ann", "Rogue"});

TEST(Relay, BadInputCostsOnlyItsSenderTheConnection) {
    RelayAndPeers net;
    TestPeer& ann = net.peers.hosting("Ann");
    TestPeer& bo = net.peers.joining("Ann", "Bo");

    const std::string call = encodeToRelay(Call{"x", {}});
    // Most cases begin with a valid greeting, so that the connection is lost to the packet under
    // test and not to a missing greeting. A literal with a zero byte inside needs the s suffix,
    // since a plain character pointer would end at that byte.
    const std::pair<const char*, Packets> cases[] = {
        {"garbage", {"\xc1garbage"}},
        {"empty", {""}},
        {"no greeting", {joinAnn}},
        {"second greeting", {greeting, greeting}},
        {"trailing bytes", {greeting + '\0'}},
        {"array of four billion", {"\xdd\xff\xff\xff\xff"}},
        {"deep nesting", {std::string(50'000, '\x91')}},
        {"unknown kind", {greeting, "\x91\x63"}},
        {"wrong type", {"\x93\x00\x01\x02"s}},
        {"long name", {greeting, encodeToRelay(JoinRoom{std::string(65, 'x'), ""})}},
        {"huge room", {greeting, encodeToRelay(CreateRoom{"r", "", 11, {}})}},
        {"call from the lobby", {greeting, call}},
        {"two rooms at once", {greeting, joinAnn, joinAnn}},
        {"oversized", {greeting, joinAnn, encodeToRelay(Call{"x", {std::string(maxMessageBytes, 'x')}})}},
    };
    for (const auto& [what, packets] : cases) EXPECT_TRUE(net.hangsUpOn(packets)) << what;

    // Some rogues had joined Ann's room before they were cut off. The call must still reach Bo,
    // and a count of two players shows that no rogue was left behind in the room.
    ann.rooms.call("still here", {});
    ASSERT_TRUE(net.peers.until([&] { return !bo.calls.empty(); }));
    EXPECT_EQ(bo.calls.front().second.name, "still here");
    EXPECT_EQ(bo.rooms.players().size(), 2);
}

TEST(Relay, HangsUpOnFloodsAndOnPeersThatNeverGreet) {
    // The two floods break different limits. The first sends 62 packets, with greeting and join,
    // against a burst of 50. The second sends only 5 packets, but its three texts come to 27,000
    // bytes against 20,000.
    RelayAndPeers net({.messages = {1, 50}, .bytes = {1, 20'000}, .timeToGreet = 1s});
    TestPeer& ann = net.peers.hosting("Ann");
    for (const auto& [count, size] : {std::pair{60, 1}, {3, 9000}}) {
        Packets flood{greeting, joinAnn};
        flood.insert(flood.end(), count, encodeToRelay(Call{"x", {std::string(size, 'x')}}));
        EXPECT_TRUE(net.hangsUpOn(flood)) << count;
    }
    // With no packets at all the rogue never greets, and must be dropped after one second, well
    // within the four that hangsUpOn waits.
    EXPECT_TRUE(net.hangsUpOn({}));
    EXPECT_TRUE(net.peers.untilHeard(ann, "left 3 Rogue"));
    EXPECT_TRUE(ann.rooms.isInRoom());
}

TEST(Relay, LimitsRoomsAndConnections) {
    RelayAndPeers net({.peersPerAddress = 2, .rooms = 1});
    TestPeer& ann = net.peers.hosting("Ann");
    TestPeer& bo = net.peers.hosting("Bo");
    EXPECT_TRUE(bo.heard("not created"));

    TestPeer& third = net.peers.add("Cy");
    third.rooms.connect("1.1");
    EXPECT_TRUE(net.peers.untilHeard(third, "failed 3"));

    ann.rooms.disconnect();
    // An empty list tells Bo that Ann's room is gone. If he asked sooner, the limit of one room
    // could still refuse him.
    ASSERT_TRUE(net.peers.until([&] { return bo.rooms.roomList().empty(); }));
    bo.rooms.createRoom("Bo", 5, {});
    EXPECT_TRUE(net.peers.untilHeard(bo, "created"));
}

TEST(Relay, LetsAPlayerInAfterRequestsThatWereNeverFollowedUp) {
    const server::RelayLimits usual;
    // Requests that are left hanging could use up either the places of one address or those of the
    // whole relay, so both limits are tried. Ann shares the forger's address, and its ten requests
    // beyond the limit would keep her out if they held their places.
    for (const server::RelayLimits& limits : {usual, server::RelayLimits{.peers = 20}}) {
        RelayAndPeers net(limits);
        // Many requests to connect from one socket, whose answers are never taken.
        const Host forger = openHost(nullptr, usual.peersPerAddress + 10);
        ENetAddress relay{.port = static_cast<enet_uint16>(net.relay.port())};
        enet_address_set_host_ip(&relay, "127.0.0.1");
        for (std::size_t i = 0; i < usual.peersPerAddress + 10; ++i) enet_host_connect(forger.get(), &relay, 1, 0);
        // Flushing sends the queued requests without handling incoming traffic, so the relay's
        // answers stay unread. The pause after it lets the requests arrive before Ann's.
        enet_host_flush(forger.get());
        std::this_thread::sleep_for(200ms);

        TestPeer& ann = net.peers.add("Ann");
        ann.rooms.connect("1.1");
        EXPECT_TRUE(net.peers.until([&] { return ann.rooms.isConnected(); }, 5s)) << limits.peers;
    }
}

TEST(Relay, ListsTheEmptiestRoomsWhenNotAllFit) {
    std::string last;
    // Only the latest outgoing packet is kept, which is enough because the room list is read right
    // after the final greeting.
    server::Rooms rooms([&](server::PeerId, std::string_view packet) { last = packet; }, 1000);
    server::PeerId peer = 0;
    const auto newPeerSends = [&](const ToRelay& message) {
        // The left side of && runs first, so the number goes up once, the new peer greets, and
        // then the same peer sends its message.
        EXPECT_TRUE(rooms.receive(++peer, greeting) && rooms.receive(peer, encodeToRelay(message)));
    };
    // This makes one room more than can be listed, each with one player. A second player then
    // joins room 0, so it is the only one with two and the one that has to be left out.
    for (std::size_t i = 0; i <= maxListedRooms; ++i) newPeerSends(CreateRoom{std::to_string(i), "", 5, {}});
    newPeerSends(JoinRoom{"0", ""});

    ASSERT_TRUE(rooms.receive(++peer, greeting));
    const auto listed = std::get<RoomList>(decodeToClient(last).value()).rooms;
    EXPECT_EQ(listed.size(), maxListedRooms);
    EXPECT_THAT(listed, testing::Each(testing::Field(&ListedRoom::playerCount, 1)));
}

TEST(Allowance, RefillsAtItsRateUpToItsBurstForEachAddress) {
    server::AddressLimit limit({.perSecond = 1, .burst = 3});
    // The time is passed in rather than waited for. At one per second, two seconds give back 2,
    // while fifty give back only 3, because the burst caps the refill.
    const auto spendAll = [&, start = server::Clock::now()](const char* address, std::chrono::seconds later) {
        int spent = 0;
        while (limit.spend(address, start + later)) ++spent;
        return spent;
    };
    EXPECT_EQ(spendAll("a", 0s), 3);
    EXPECT_EQ(spendAll("b", 0s), 3);
    EXPECT_EQ(spendAll("a", 2s), 2);
    EXPECT_EQ(spendAll("a", 50s), 3);
}

}  // namespace
