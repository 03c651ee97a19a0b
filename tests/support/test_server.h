#pragma once

#include "services/server_addresses.h"
#include "support/temp_dir.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

/// A real scrapwing-server on free loopback ports, with a data folder of its own. Link `test_server` to use it.
class TestServer {
public:
    TestServer() { start(); }
    ~TestServer() { stop(SIGKILL); }

    const services::ServerAddresses& addresses() const { return found; }
    const std::filesystem::path& folder() const { return data.path(); }

    /// A settings.yaml that points a game at this server.
    std::string settingsYaml() const {
        return fmt::format(
            "servers:\n  scores: {}\n  leaderboard: {}\n  transfer: {}\n  rooms: {}\n  certificate: {}\n"
            "  rankingKey: {}\n",
            found.scores, found.leaderboard, found.transfer, found.rooms.front(), found.certificate, found.rankingKey);
    }

    /// Returns once it is ready. After a stop it has the same data, on other ports.
    void start() {
        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0 || (process = fork()) < 0) throw std::runtime_error("cannot fork");
        if (process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(output[1], STDOUT_FILENO);
            execl(SCRAPWING_SERVER, SCRAPWING_SERVER, "--data", folder().c_str(), "--free-ports", nullptr);
            _exit(EXIT_FAILURE);
        }
        close(output[1]);
        std::string line;
        for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
        close(output[0]);
        const auto addresses = services::loopbackAddresses(line, folder());
        if (!addresses) throw std::runtime_error("the server did not start");
        found = *addresses;
    }

    /// Whether it ended cleanly. After SIGTERM its peers hear at once; after SIGKILL they meet silence.
    bool stop(int signal = SIGTERM) {
        if (process <= 0) return false;
        kill(process, signal);
        int status = -1;
        waitpid(std::exchange(process, 0), &status, 0);
        return status == 0;
    }

private:
    TempDir data;
    services::ServerAddresses found;
    pid_t process = 0;
};
