// 1,000 peers in 200 rooms on one relay, over loopback. The argument is the calls that each peer sends a second.
// A delay runs from handing a call to ENet to decoding it on another peer, so it includes the peers' own work.

#include "server/relay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <future>
#include <latch>

namespace {

using namespace protocol;
using namespace std::chrono_literals;
using server::Clock;

constexpr int crowdCount = 4;
constexpr int peersPerCrowd = 250;
constexpr int roomSize = 5;
/// What `scrapwing-dev coop` measures in a full room.
constexpr int gameCallsPerSecond = 8;
constexpr auto playTime = 5s;

const Clock::time_point epoch = Clock::now();

int microsecondsNow() {
    return static_cast<int>((Clock::now() - epoch) / 1us);
}

double cpuSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The longest of the calls that are sent all the time, with the moment of sending as its last value.
std::string actionCall() {
    const glm::vec3 vector(1.5f);
    return encodeToRelay(Call{"receiveAction",
                              {"p1", "p1", 17, vector, vector, vector, 100.f, 100.f, 512, NullText{}, 0, 3, 2, vector,
                               1, -1, microsecondsNow()}});
}

struct Measurement {
    std::vector<int> delays;
    std::size_t expected = 0;
    double cpuSeconds = 0;
};

/// Whole rooms of peers, on one thread and one socket.
class Crowd {
public:
    Crowd(int number, int port) : number(number) {
        ENetAddress relay{.port = static_cast<enet_uint16>(port)};
        enet_address_set_host_ip(&relay, "127.0.0.1");
        enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
        for (int i = 0; i < peersPerCrowd; ++i) {
            ENetPeer* peer = enet_host_connect(host.get(), &relay, 1, 0);
            while (seated <= i) service(1);
            setTimeouts(*peer);
        }
    }

    Measurement play(int callsPerSecond) {
        const double cpuBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const auto gap = Clock::duration(1s) / (callsPerSecond * peersPerCrowd);
        const auto end = Clock::now() + playTime;
        int turn = 0;
        for (auto next = Clock::now(); next < end; std::this_thread::sleep_for(250us)) {
            for (; next <= Clock::now(); next += gap) {
                // A stride that keeps the members of a room from all sending in the same moment.
                sendReliably(host->peers[turn = (turn + 53) % peersPerCrowd], actionCall());
                result.expected += roomSize - 1;
            }
            // Not waiting on the socket: over loopback the relay would pay for waking this thread.
            service(0);
        }
        while (result.delays.size() < result.expected && Clock::now() < end + 5s) service(1);
        result.cpuSeconds = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuBefore;
        return result;
    }

    void service(enet_uint32 waitMs) {
        ENetEvent event;
        for (bool any = enet_host_service(host.get(), &event, waitMs) > 0; any;
             any = enet_host_check_events(host.get(), &event) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) takeSeat(*event.peer);
            if (event.type == ENET_EVENT_TYPE_RECEIVE) hear(decodeToClient(Received(event).bytes()).value());
        }
    }

private:
    void takeSeat(ENetPeer& peer) {
        const std::string room = std::to_string((number * peersPerCrowd + seated) / roomSize);
        sendReliably(peer, encodeToRelay(EnterLobby{"1.1", "eu"}));
        sendReliably(peer, encodeToRelay(seated % roomSize == 0 ? ToRelay(CreateRoom{room, "Pilot", roomSize, {}})
                                                                : JoinRoom{room, "Pilot"}));
    }

    void hear(const ToClient& message) {
        if (std::holds_alternative<RoomEntered>(message)) ++seated;
        if (const auto* relayed = std::get_if<RelayedCall>(&message)) {
            result.delays.push_back(microsecondsNow() - std::get<int>(relayed->call.values.back()));
        }
    }

    int number;
    Host host = openHost(nullptr, peersPerCrowd);
    int seated = 0;
    Measurement result;
};

Measurement measure(int callsPerSecond) {
    const server::Relay relay("127.0.0.1", 0, {.peersPerAddress = crowdCount * peersPerCrowd});
    std::latch allSeated(crowdCount);
    std::vector<std::future<Measurement>> crowds;
    for (int number = 0; number < crowdCount; ++number) {
        crowds.push_back(std::async(std::launch::async, [&, number] {
            Crowd crowd(number, relay.port());
            allSeated.arrive_and_wait();
            return crowd.play(callsPerSecond);
        }));
    }
    allSeated.wait();

    // The relay's share of the processor is what the crowds do not account for.
    Measurement total{.cpuSeconds = -cpuSeconds(CLOCK_PROCESS_CPUTIME_ID)};
    for (auto& crowd : crowds) {
        const Measurement part = crowd.get();
        total.delays.insert(total.delays.end(), part.delays.begin(), part.delays.end());
        total.expected += part.expected;
        total.cpuSeconds -= part.cpuSeconds;
    }
    total.cpuSeconds += cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    return total;
}

void thousandPeers(benchmark::State& state) {
    Measurement result;
    for (auto _ : state) result = measure(static_cast<int>(state.range()));
    if (result.delays.size() != result.expected) return state.SkipWithError("not every call arrived");
    std::ranges::sort(result.delays);
    state.counters["p50_ms"] = result.delays[result.delays.size() / 2] / 1000.0;
    state.counters["p99_ms"] = result.delays[result.delays.size() * 99 / 100] / 1000.0;
    state.counters["relay_cores"] = result.cpuSeconds / playTime.count();
    state.counters["call_bytes"] = static_cast<double>(actionCall().size());
}
BENCHMARK(thousandPeers)->Arg(gameCallsPerSecond)->Arg(20)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
