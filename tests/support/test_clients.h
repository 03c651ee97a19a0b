/*
 * Wraps the real clients so that a test can write a network exchange as plain steps. TestWebClient
 * polls until its request is done, TestPeer notes down what its rooms client reports, and
 * TestPeers owns the peers and polls them together while it waits. A wait that runs out is
 * recorded as a test failure by the helpers, or returned as false by until(), so that no test
 * hangs.
 */
#pragma once

#include "services/rooms/rooms_client.h"
#include "services/servers.h"
#include "services/web/json.h"
#include "services/web/web_client.h"
#include "support/wait_until.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <list>

/// The real web client, made to wait for its replies.
class TestWebClient {
public:
    explicit TestWebClient(auto where) : servers(std::move(where)) {}

    services::WebRequest post(services::WebService service, std::string_view path, services::WebForm form) {
        return finish(web.post(service, path, std::move(form)));
    }

    services::WebRequest submit(std::string id, std::string name, int score, std::string country = "") {
        return post(services::WebService::scores, "/api/setscore",
                    {{"id", id}, {"display_name", name}, {"score", std::to_string(score)}, {"meta", country}});
    }

    services::WebRequest ranks(std::string_view query = "rank=0&limit=30") {
        return finish(web.get(services::WebService::leaderboard, fmt::format("/api/getranks?{}", query)));
    }

    // Polls the servers and the client by turns until the request is done. If the time runs out,
    // the test is marked as failed but goes on, and the caller gets the unfinished request.
    services::WebRequest finish(services::WebRequest request) {
        EXPECT_TRUE(waitUntil([&] {
            servers.poll();
            web.poll();
            return request.isDone();
        }));
        return request;
    }

    // Must stay above web, which is built from it.
    services::Servers servers;
    services::WebClient web{servers};
};

/// The real rooms client, with a note of everything that it hears.
class TestPeer : public services::RoomsListener {
public:
    TestPeer(const services::ServerAddresses& addresses, std::string nickname, services::LineQuality line)
        : servers(addresses), rooms(servers, line) {
        rooms.setNickname(std::move(nickname));
        // The listener and the handler both keep the address of this object, so a peer must not
        // move once it is made.
        rooms.setListener(this);
        rooms.setCallHandler([this](int sender, const services::Call& call) { calls.emplace_back(sender, call); });
    }

    // Asks for the whole text of an event, so "left 1" does not find "left 1 Ann".
    bool heard(std::string_view event) const { return std::ranges::count(events, event) > 0; }

    // Must stay above rooms, which is built from it.
    services::Servers servers;
    services::RoomsClient rooms;
    std::vector<std::string> events;
    std::vector<std::pair<int, services::Call>> calls;
    /// A frozen peer is not polled, like a game that hangs.
    bool frozen = false;

private:
    using Player = services::RoomPlayer;

    void onFailedToConnect(services::ConnectFailure why) override { note("failed {}", static_cast<int>(why)); }
    void onDisconnected() override { note("disconnected"); }
    void onCreatedRoom() override { note("created"); }
    void onJoinedRoom() override { note("joined"); }
    void onCreateRoomFailed() override { note("not created"); }
    void onJoinRoomFailed() override { note("not joined"); }
    void onPlayerEntered(const Player& who) override { note("entered {} {}", who.actorNumber, who.nickname); }
    void onPlayerLeft(const Player& who) override { note("left {} {}", who.actorNumber, who.nickname); }
    void onRoomPropertiesChanged() override { note("properties"); }

    // Checks the format against its arguments at compile time, then adds the text to events in the
    // order of arrival.
    template <class... Args>
    void note(fmt::format_string<Args...> format, Args&&... args) {
        events.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
};

/// Any number of peers, all polled while a test waits for something.
class TestPeers {
public:
    explicit TestPeers(services::ServerAddresses addresses) : addresses(std::move(addresses)) {}
    ~TestPeers() {
        // Each is a Current, and those must end in the reverse order of their making.
        while (!peers.empty()) peers.pop_back();
    }

    // The reference stays valid while further peers are added, because a list does not move its
    // elements.
    TestPeer& add(std::string nickname, services::LineQuality line = {}) {
        return peers.emplace_back(addresses, std::move(nickname), line);
    }

    TestPeer& inLobby(std::string nickname, services::LineQuality line = {}) {
        TestPeer& peer = add(std::move(nickname), line);
        peer.rooms.connect("1.1");
        EXPECT_TRUE(until([&] { return peer.rooms.isConnected(); }));
        return peer;
    }

    // The room takes the name of its host, so joining("Ann", "Bo") leads to the room of
    // hosting("Ann"). The host may also be refused, and the test then finds "not created" in its
    // events.
    TestPeer& hosting(const std::string& name, int maxPlayers = 10, services::LineQuality line = {}) {
        TestPeer& peer = inLobby(name, line);
        peer.rooms.createRoom(name, maxPlayers, {{"map", "choosing"}});
        return answered(peer);
    }

    /// Returns once the relay has let the peer in or refused it.
    TestPeer& joining(std::string_view room, std::string nickname, services::LineQuality line = {}) {
        TestPeer& peer = inLobby(std::move(nickname), line);
        peer.rooms.joinRoom(room);
        return answered(peer);
    }

    // Each round polls all the peers that are not frozen and asks the condition afterwards, so it
    // sees what that round brought. Polling them all matters even when one peer is waited for,
    // since the others have to keep up their connections. Returns false when the patience runs
    // out.
    [[nodiscard]] bool until(auto isMet, std::chrono::seconds patience = std::chrono::seconds(30)) {
        const auto pollAndAsk = [&] {
            for (TestPeer& peer : peers) {
                if (!peer.frozen) peer.rooms.poll();
            }
            return isMet();
        };
        return waitUntil(pollAndAsk, patience);
    }

    [[nodiscard]] bool untilHeard(const TestPeer& peer, std::string_view event) {
        return until([&] { return peer.heard(event); });
    }

private:
    // Any first event ends the wait, a refusal as well as a success, so the caller has to look at
    // the events to tell which it was. This counts on a peer that has heard nothing before, as one
    // fresh from inLobby() normally has.
    TestPeer& answered(TestPeer& peer) {
        EXPECT_TRUE(until([&] { return !peer.events.empty(); }));
        return peer;
    }

    services::ServerAddresses addresses;
    // A list, because peers must keep their addresses: tests hold references to them and their
    // clients point back to them.
    std::list<TestPeer> peers;
};
