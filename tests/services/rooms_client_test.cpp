/*
 * Plays real rooms clients against a test server and checks what each peer hears, in which order
 * and under which player number. The fixture starts the server and hands its addresses to the
 * peers. The peers are polled only inside the waits of TestPeers, so whatever a test does between
 * two waits happens with no traffic handled. Each peer notes its events and calls, and most checks
 * compare those notes as whole lists, so an unexpected extra event fails a test as surely as a
 * lacking one.
 */
#include "support/test_clients.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace {

using namespace services;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class RoomsOnline : public testing::Test {
protected:
    // Must stay above the peers: they are built from its addresses, and members end in reverse
    // order, so the peers go before the server.
    TestServer server;
    TestPeers peers{server.addresses()};
};

TEST(RoomsOffline, AnswersForSinglePlayAndFailsToConnect) {
    TestPeers peers({.rooms = {"", "no port"}});
    TestPeer& ann = peers.add("Ann");
    EXPECT_EQ(ann.rooms.nickname(), "Ann");
    EXPECT_FALSE(ann.rooms.isMasterClient());
    ann.rooms.call("echo", {1});
    // Outside a room a call comes straight back to its caller, before any poll, with 0 as the
    // sender.
    EXPECT_THAT(ann.calls, ElementsAre(Pair(0, Call{"echo", {1}})));

    // The number heard is the ConnectFailure as an integer, so the two attempts have to fail for
    // different reasons.
    ann.rooms.connect("1.1");
    EXPECT_TRUE(peers.untilHeard(ann, "failed 1"));
    ann.rooms.setRegion(Region::asia);
    ann.rooms.connect("1.1");
    EXPECT_TRUE(peers.untilHeard(ann, "failed 2"));
    EXPECT_EQ(ann.rooms.state(), RoomsState::idle);
}

TEST_F(RoomsOnline, TheLobbyFollowsItsOwnRegionAndVersion) {
    TestPeer& watcher = peers.inLobby("Watcher");
    TestPeer& ann = peers.hosting("Ann");
    TestPeer& bo = peers.joining("Ann", "Bo");
    const Properties table{{"map", "map3"}, {"gameMode", 2}};
    ann.rooms.setRoomProperties(table);
    // The peer that sets the properties reads them back at once, with no poll between. The others
    // see them only after polling.
    EXPECT_EQ(ann.rooms.roomProperties(), table);
    EXPECT_TRUE(peers.until([&] { return watcher.rooms.roomList() == std::vector<ListedRoom>{{"Ann", 2, table}}; }));
    EXPECT_TRUE(peers.untilHeard(bo, "properties"));
    EXPECT_EQ(bo.rooms.roomProperties(), table);

    for (const auto& [region, version] : {std::pair{Region::eu, "1.1"}, {Region::us, "0.9"}}) {
        TestPeer& stranger = peers.add("Stranger");
        stranger.rooms.setRegion(region);
        stranger.rooms.connect(version);
        ASSERT_TRUE(peers.until([&] { return stranger.rooms.isConnected(); }));
        EXPECT_THAT(stranger.rooms.roomList(), IsEmpty());
        // The stranger asks for the room by its exact name, so a refusal shows that the separation
        // holds for joining and not just for the list.
        stranger.rooms.joinRoom("Ann");
        EXPECT_TRUE(peers.untilHeard(stranger, "not joined"));
    }

    ann.rooms.disconnect();
    bo.rooms.disconnect();
    // A room leaves the list once its last player has gone.
    EXPECT_TRUE(peers.until([&] { return watcher.rooms.roomList().empty(); }));
}

TEST_F(RoomsOnline, NumbersPlayersAndPassesTheMasterOn) {
    TestPeer& ann = peers.hosting("Ann", 3);
    TestPeer& bo = peers.joining("Ann", "Bo");
    TestPeer& cy = peers.joining("Ann", "Cy");
    // Three players fill the room, so a fourth gets the refusal as its only event.
    EXPECT_THAT(peers.joining("Ann", "Late").events, ElementsAre("not joined"));
    // A host names the room after itself, so this asks for a second room called "Ann" while the
    // first still exists.
    EXPECT_THAT(peers.hosting("Ann").events, ElementsAre("not created"));
    // The creator is number 1 and the others count up as they arrive. The refused player leaves no
    // trace here.
    EXPECT_THAT(ann.events, ElementsAre("created", "joined", "entered 2 Bo", "entered 3 Cy"));
    EXPECT_TRUE(ann.rooms.isMasterClient());
    EXPECT_FALSE(bo.rooms.isMasterClient());

    // The call has to go out although the disconnect follows with no poll between them.
    ann.rooms.call("goodbye", {});
    ann.rooms.disconnect();
    // The disconnection is not reported from within disconnect() but by a later poll.
    EXPECT_FALSE(ann.heard("disconnected"));
    ASSERT_TRUE(
        peers.until([&] { return bo.heard("left 1 Ann") && cy.heard("left 1 Ann") && ann.heard("disconnected"); }));
    EXPECT_THAT(cy.calls, ElementsAre(Pair(1, Call{"goodbye"})));
    EXPECT_TRUE(bo.rooms.isMasterClient());
    // Of the remaining numbers 2 and 3, the mastership goes to 2.
    EXPECT_EQ(cy.rooms.masterActorNumber(), 2);

    ann.rooms.connect("1.1");
    ASSERT_TRUE(peers.until([&] { return ann.rooms.isConnected(); }));
    ann.rooms.joinRoom("Ann");
    ASSERT_TRUE(peers.until([&] { return ann.rooms.isInRoom(); }));
    // Numbers are not used again: after 1, 2 and 3 the returning Ann becomes 4, though 1 has
    // become free.
    EXPECT_EQ(ann.rooms.actorNumber(), 4);
    EXPECT_THAT(ann.rooms.players(), ElementsAre(RoomPlayer{2, "Bo"}, RoomPlayer{3, "Cy"}, RoomPlayer{4, "Ann"}));
}

TEST_F(RoomsOnline, CallsArriveExactlyInTheirOwnRoomWithTheRealSender) {
    TestPeer& ann = peers.hosting("Ann");
    TestPeer& bo = peers.joining("Ann", "Bo");
    TestPeer& elsewhere = peers.hosting("Cy");
    // Holds kinds that could be confused on the way, such as 3 and 3.0f or a null text and an
    // empty one, next to the ends of the int range and a text of 60,000 characters.
    const Call call{
        "all", {NullText{}, "", std::string(60'000, 'e'), INT_MIN, INT_MAX, 3, 3.0f, 0.1f, glm::vec3(0, -1, 1e-30f)}};

    // Calls with a value that is not finite must not reach Ann. They go first, so they would stand
    // ahead of the good call in her list.
    bo.rooms.call("not finite", {NAN});
    bo.rooms.call("not finite", {glm::vec3(0, 0, INFINITY)});
    bo.rooms.call(call.name, call.values);
    ASSERT_TRUE(peers.until([&] { return !ann.calls.empty(); }));
    EXPECT_THAT(ann.calls, ElementsAre(Pair(2, call)));

    TestPeer& late = peers.joining("Ann", "Di");
    // The sender hears its own calls too: the two that went no further and the one that Ann
    // received.
    EXPECT_EQ(bo.calls.size(), 3);
    EXPECT_THAT(late.calls, IsEmpty());
    EXPECT_THAT(elsewhere.calls, IsEmpty());
}

TEST_F(RoomsOnline, CallsKeepTheirOrderOnABadLine) {
    const LineQuality bad{.delayMs = 150, .lossPercent = 5};
    TestPeer& ann = peers.hosting("Ann", 5, bad);
    TestPeer& bo = peers.joining("Ann", "Bo", bad);

    constexpr int count = 500;
    int sent = 0;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(peers.until([&] {
        // One call per round of polling, 500 in all. After that the rounds only wait for the rest
        // to arrive.
        if (sent < count) ann.rooms.call("number", {sent++});
        // The clock starts before the first call, so an arrival within 150 ms would mean that the
        // delay is not applied.
        EXPECT_TRUE(bo.calls.empty() || std::chrono::steady_clock::now() - start >= 150ms);
        return bo.calls.size() >= count;
    }));
    for (int i = 0; i < count; ++i) ASSERT_EQ(bo.calls[i].second.values.front(), Value(i));
}

TEST_F(RoomsOnline, ASilentPeerIsDroppedWithinTenSeconds) {
    TestPeer& ann = peers.hosting("Ann");
    TestPeer& bo = peers.joining("Ann", "Bo");
    // A frozen peer is skipped by the polling, so it neither sends nor answers until it is thawed
    // below.
    ann.frozen = true;
    EXPECT_TRUE(peers.until([&] { return bo.heard("left 1 Ann"); }, 10s));
    EXPECT_TRUE(bo.rooms.isMasterClient());
    ann.frozen = false;
    EXPECT_TRUE(peers.untilHeard(ann, "disconnected"));
}

TEST_F(RoomsOnline, NoticesThatTheServerHasDied) {
    TestPeer& ann = peers.hosting("Ann");
    // SIGKILL cannot be caught, so the server gets no chance to say goodbye.
    server.stop(SIGKILL);
    EXPECT_TRUE(peers.until([&] { return ann.heard("disconnected"); }, 10s));
    EXPECT_FALSE(ann.rooms.isConnected());
    EXPECT_THAT(ann.rooms.players(), IsEmpty());
}

}  // namespace
