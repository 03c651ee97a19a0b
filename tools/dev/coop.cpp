/*
 * Forks one process for each player and lets them play a map together. Each one enters the lobby,
 * waits until all are there, takes its seat in turn, flies to the end of the map and waits again
 * until all have finished. The processes meet through the counters of a shared Board, on which
 * each fills in its own report. The parent only polls for their end, and formats the reports once
 * all have succeeded.
 */
#include "dev/coop.h"

#include <fmt/format.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <thread>

#include "dev/child_process.h"
#include "dev/pilot/teammate.h"
#include "dev/scratch_game.h"
#include "game/flow/profile.h"
#include "game/flow/state.h"
#include "game/net/handlers.h"
#include "game/stage/player.h"
#include "game/stage/registry.h"
#include "game/stage/spawning.h"

namespace dev {

using namespace game;

namespace {

/// Between one player's entering the room and the next one's.
constexpr int ticksApart = 60;

struct PeerReport {
    bool cleared = false;
    int ships = 0;
    int nextMap = 0;
    int calls = 0;
    int ticks = 0;

    void observe() {
        const auto isShip = [](const auto& entry) { return dynamic_cast<Player*>(entry.second.get()) != nullptr; };
        ships = std::max<int>(ships, std::ranges::count_if(MapManager::objectMap, isShip));
        cleared |= GameUI::state == GameUI::ST_STAGECLEAR;
        ticks += !cleared && MapManager::rootRoom;
    }

    std::string json() const {
        // Counts 60 ticks to the second: 600 calls in 3600 ticks are 10.0. The lower limit of 1
        // avoids a division by zero when no tick was counted.
        return fmt::format(R"({{"cleared": {}, "ships": {}, "next_map": {}, "calls_per_second": {:.1f}}})", cleared,
                           ships, nextMap, 60.0 * calls / std::max(ticks, 1));
    }
};

/// In memory that all the processes share.
struct Board {
    std::atomic<int> inLobby;
    std::atomic<int> finished;
    PeerReport reports[mostPeers];
};

// Has to be called before the peers are forked, since they share the mapping by inheriting it.
auto makeBoard() {
    void* memory = mmap(nullptr, sizeof(Board), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("cannot share memory");
    return std::shared_ptr<Board>(new (memory) Board(), [](Board* board) { munmap(board, sizeof(Board)); });
}

void takeSeat(Teammate& mate, const CoopOptions& options, int seat) {
    if (seat == 0) return mate.host(options.map, options.checkpoint);
    const auto& list = services::RoomsClient::current().roomList();
    int waited = 0;
    // Seat 2 waits for the first room to list two players, and goes in at the 61st look that finds
    // it so. The counter grows only while the number is right, so players enter in the order of
    // their seats.
    mate.playUntil("its turn",
                   [&] { return !list.empty() && list.front().playerCount == seat && ++waited > ticksApart; });
    mate.join(seat);
}

void play(const CoopOptions& options, int seat, Board& board) {
    ScratchGame game({.seed = static_cast<uint64_t>(seat), .useLocalServer = true, .line = options.line});
    PeerReport& report = board.reports[seat];
    game.services.rooms.setCallHandler([&](int sender, const services::Call& call) {
        report.calls += !report.cleared && sender == game.services.rooms.actorNumber();
        Common::receive(sender, call);
    });
    Teammate mate(game, options.speed);
    mate.patience = std::chrono::minutes(15);
    mate.afterStep = [&report] { report.observe(); };
    // Each counter serves a single meeting, as it is never set back. The mate plays on while it
    // waits.
    const auto meetOthers = [&](std::atomic<int>& arrived) {
        ++arrived;
        mate.playUntil("the others", [&] { return arrived == options.peers; });
    };

    mate.enterLobby(seat);
    meetOthers(board.inLobby);
    takeSeat(mate, options, seat);
    const auto isOnNextMap = [&] {
        return GameUI::mapID != options.map && Player::GetMyPlayer() && GameUI::stateFrame > 10;
    };
    mate.playUntil("the end of the map",
                   [&] { return isOnNextMap() || (!GameUI::isInStage() && GameUI::state != GameUI::ST_GAMEOVER); });
    if (isOnNextMap()) report.nextMap = GameUI::mapID;
    meetOthers(board.finished);
}

}  // namespace

std::string coop(const CoopOptions& options) {
    // The peers find their server as copies of the game on one machine do, but apart from any that is being played.
    const ScratchFolder folder;
    setenv("XDG_RUNTIME_DIR", folder.path.c_str(), 1);
    setenv("TMPDIR", folder.path.c_str(), 1);

    const auto board = makeBoard();
    std::list<ChildProcess> peers;
    // The reference to seat is good enough: the fork happens within emplace_back, and the child's
    // copy keeps the value of that moment.
    for (int seat = 0; seat < options.peers; ++seat) peers.emplace_back([&] { play(options, seat, *board); });
    while (!peers.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        peers.remove_if([](ChildProcess& peer) {
            // The outcome of a running peer is empty, which does not equal false. The exception
            // leaves coop and so destroys the list, which kills the peers that still run.
            if (peer.outcome() == false) throw std::runtime_error("a peer has failed");
            return peer.outcome().has_value();
        });
    }

    std::vector<std::string> entries;
    for (int seat = 0; seat < options.peers; ++seat) entries.push_back(board->reports[seat].json());
    return fmt::format("[{}]", fmt::join(entries, ", "));
}

}  // namespace dev
