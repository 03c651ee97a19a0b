#include "server/data_folder.h"
#include "server/relay.h"
#include "server/web_api.h"
#include "server/web_port.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <csignal>

namespace server {
namespace {

struct Options {
    std::string data;
    std::string bind = "127.0.0.1";
    bool freePorts = false;
    std::string whileLocked;
};

struct Ports {
    int https, http, transfer, rooms;
};
constexpr Ports usualPorts{.https = 8443, .http = 8080, .transfer = 2096, .rooms = 2097};

/// Before any thread is made, so that they all inherit it and the signals reach waitForStop alone.
sigset_t holdStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // A client that hangs up before its reply has been written must cost only its own connection.
    std::signal(SIGPIPE, SIG_IGN);
    return signals;
}

void waitForStop(const sigset_t& signals, const std::optional<File>& players) {
    constexpr timespec interval{.tv_sec = 0, .tv_nsec = 200'000'000};
    while (sigtimedwait(&signals, nullptr, &interval) < 0) {
        if (players && players->tryLock()) break;
    }
    // Requests under way may finish, but a client that dribbles one must not keep the server alive.
    constexpr unsigned graceSeconds = 5;
    std::signal(SIGALRM, [](int) { _exit(EXIT_SUCCESS); });
    alarm(graceSeconds);
}

void serve(const Options& options) {
    const sigset_t signals = holdStopSignals();
    // First to be opened, so that its lock is the last thing to go: a new game waits for it before it starts a server.
    std::optional<File> players;
    if (!options.whileLocked.empty()) players.emplace(options.whileLocked);

    const DataFolder data(options.data);
    WebApi api(data);
    const auto to = [&api](auto handler) { return std::bind_front(handler, &api); };
    const Ports ports = options.freePorts ? Ports{} : usualPorts;

    using enum WebPort::Method;
    const WebPort https(options.bind, ports.https, &data, {{post, "/api/setscore", to(&WebApi::setScore)}});
    const WebPort http(options.bind, ports.http, nullptr, {{get, "/api/getranks", to(&WebApi::getRanks)}});
    const WebPort transfer(options.bind, ports.transfer, &data,
                           {{post, "/api/transfer", to(&WebApi::transfer)},
                            {post, "/api/transferupdate", to(&WebApi::transferUpdate)},
                            {post, "/api/retrieve", to(&WebApi::retrieve)}});
    const Relay relay(options.bind, ports.rooms);

    fmt::print("{{\"https\": {}, \"http\": {}, \"transfer\": {}, \"rooms\": {}}}\n", https.port(), http.port(),
               transfer.port(), relay.port());
    std::fflush(stdout);
    waitForStop(signals, players);
}

}  // namespace
}  // namespace server

int main(int argc, char** argv) {
    server::Options options;
    CLI::App app("Scrapwing's rooms, rankings and save transfer. Prints its ports when it is ready.");
    app.add_option("--data", options.data, "Where it keeps its files")->type_name("DIR")->required();
    app.add_option("--bind", options.bind, "The IPv4 address to listen on; 0.0.0.0 for all")
        ->type_name("ADDRESS")
        ->capture_default_str();
    app.add_flag("--free-ports", options.freePorts, "Take any free ports in place of the usual ones");
    app.add_option("--while-locked", options.whileLocked, "Stop once no other process holds a lock on this file")
        ->type_name("FILE");
    CLI11_PARSE(app, argc, argv);

    try {
        server::serve(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "scrapwing-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
