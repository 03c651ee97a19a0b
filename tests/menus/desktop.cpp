/*
 * Runs shell commands beside the test and steers the game's window through them. Background starts
 * a command with its output in a pipe, and Desktop uses one for the display and one for the game.
 * The display must come first, since its first line supplies the number that later commands need.
 */
#include "menus/desktop.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

Background::Background(const std::string& command) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (process = fork()) < 0) throw std::runtime_error("cannot start " + command);
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        // The exec replaces the shell, so the signal from stop reaches the command itself.
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    // While this copy of the write end stayed open, reading would never reach the end of the
    // output.
    close(ends[1]);
    output = ends[0];
}

std::string Background::nextLine() {
    constexpr int patienceMs = 180'000;
    std::string line;
    for (char letter = 0;; line += letter) {
        pollfd waiting{output, POLLIN, 0};
        if (poll(&waiting, 1, patienceMs) != 1 || read(output, &letter, 1) != 1)
            throw std::runtime_error("no more output");
        if (letter == '\n') return line;
    }
}

bool Background::stop() {
    if (process <= 0) return false;
    kill(process, SIGTERM);
    return wait();
}

bool Background::wait() {
    if (process <= 0) return false;
    int status = -1;
    // Zeroing the process makes a second wait, or the stop in the destructor, return at once
    // instead of closing the pipe twice.
    waitpid(std::exchange(process, 0), &status, 0);
    close(output);
    return status == 0;
}

Desktop::Desktop(const std::filesystem::path& data, engine::Vec2 windowSize)
    : program(fmt::format("env {} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy '{}' --verbose --data '{}'", display,
                          SCRAPWING, data.string())) {
    // By its first line the window is open. There is no window manager to place it and give it the keyboard.
    program.nextLine();
    act(fmt::format(
        "search --sync --onlyvisible --name Scrapwing windowmove %1 0 0 windowsize %1 {} {} windowfocus --sync %1",
        windowSize.x, windowSize.y));
}

void Desktop::act(const std::string& command) const {
    if (std::system(fmt::format("{} timeout 120 xdotool {}", display, command).c_str()) != 0) {
        throw std::runtime_error("xdotool failed: " + command);
    }
}

void Desktop::await(const std::string& line) {
    fmt::print("waiting for {}\n", line);
    while (program.nextLine() != line) {
    }
}
