#pragma once

#include "services/server_addresses.h"

#include <sys/types.h>

#include <chrono>
#include <filesystem>

namespace services {

/// The scrapwing-server that a game uses when its settings name none. The first copy of the game starts it, further
/// copies find it, and it stops by itself once the last of them has ended, however that came about.
///
/// The copies meet in a folder with two files. Each holds a shared lock on "players", which the server watches.
/// "server" is the server's standard output, and is locked for as long as that is open.
class LocalServer {
public:
    /// scrapwing-server, beside the running program.
    static std::filesystem::path defaultProgram();
    /// One for each user of the machine, so that copies with different profiles can play together.
    static std::filesystem::path defaultMeetingFolder();

    /// The data folder is used only if it falls to this copy to start the server. Never waits for it.
    explicit LocalServer(std::filesystem::path dataFolder, std::filesystem::path program = defaultProgram(),
                         std::filesystem::path meetingFolder = defaultMeetingFolder());
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer();

    /// Notices that the server has become ready, and replaces one that has died.
    void poll();

    bool isStarting() const { return state == State::starting; }
    /// Empty unless the server is running.
    const ServerAddresses& addresses() const { return found; }

private:
    enum class State { starting, running, failed };
    using Clock = std::chrono::steady_clock;

    void look();
    void start(int output);
    void readAddresses();
    void fail(std::string_view reason);

    std::filesystem::path dataFolder;
    std::filesystem::path program;
    std::filesystem::path meetingFolder;
    State state = State::starting;
    ServerAddresses found;
    int playersFile = -1;
    pid_t child = 0;
    Clock::time_point nextLook;
    Clock::time_point startingSince = Clock::now();
};

}  // namespace services
