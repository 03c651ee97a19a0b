/*
 * Finds or starts one server for all copies of the game that share a meeting folder, with two file
 * locks as the only signal between them. poll() drives it through look(), which takes the shared
 * lock on "players" and then tries the exclusive one on "server". Getting that means no server is
 * alive, so start() spawns one that inherits the locked file as its output. Not getting it means
 * that somebody has it open, so readAddresses() parses what has been printed so far. fail() is
 * final, because poll() returns at once in that state.
 */
#include "services/local_server.h"

#include "engine/base/log.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace services {
namespace {

using namespace std::chrono_literals;

constexpr auto maxStartTime = 30s;
constexpr auto checkInterval = 1s;

/// The folder may be in /tmp, where another user could have made it first to pass off a server of theirs.
bool claimFolder(const std::filesystem::path& folder) {
    // The result is ignored because the folder may well exist already; the checks below decide in
    // either case.
    mkdir(folder.c_str(), S_IRWXU);
    struct stat found {};
    // lstat does not follow a symbolic link, so a link to a folder is refused as well.
    return lstat(folder.c_str(), &found) == 0 && S_ISDIR(found.st_mode) && found.st_uid == geteuid() &&
           !(found.st_mode & (S_IWGRP | S_IWOTH));
}

int openToLock(const std::filesystem::path& file) {
    // O_CLOEXEC keeps the descriptor out of spawned programs. The copy that dup2 makes for the
    // server's output does not carry the flag.
    return open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

/// In a session of its own, so that it outlives the terminal of the copy that started it. Returns an errno.
int spawnDetached(pid_t& child, std::vector<std::string> command, int output, const std::filesystem::path& errors) {
    std::vector<char*> arguments;
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // A flock belongs to the open file, not to the descriptor, so the server's copy keeps the lock
    // that look() took.
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // File actions run in the order they were added, so this closes the leftovers only after the
    // three standard streams are in place.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    const int error = posix_spawn(&child, arguments.front(), &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error;
}

}  // namespace

std::filesystem::path LocalServer::defaultProgram() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).replace_filename("scrapwing-server");
}

std::filesystem::path LocalServer::defaultMeetingFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const bool usable = runtime && access(runtime, W_OK) == 0;
    return std::filesystem::path(usable ? runtime : "/tmp") / fmt::format("scrapwing-{}", geteuid());
}

// The data folder is made absolute because its path is written down for copies that may run in
// another working directory.
LocalServer::LocalServer(std::filesystem::path data, std::filesystem::path program, std::filesystem::path meeting)
    : dataFolder(std::filesystem::absolute(data)), program(std::move(program)), meetingFolder(std::move(meeting)) {
    // playersFile stays -1 if the folder is refused, so the next check covers that and a failed
    // open alike.
    if (claimFolder(meetingFolder)) playersFile = openToLock(meetingFolder / "players");
    if (playersFile < 0) fail(meetingFolder.string() + " is not a folder of this user's alone");
    poll();
}

LocalServer::~LocalServer() {
    if (playersFile >= 0) close(playersFile);
}

void LocalServer::poll() {
    const auto now = Clock::now();
    // Only a running server is looked at once per checkInterval; while starting, each call looks.
    if (state == State::failed || (state == State::running && now < nextLook)) return;
    nextLook = now + checkInterval;
    look();
    if (isStarting() && now - startingSince > maxStartTime) fail("it did not become ready");
}

void LocalServer::look() {
    // With WNOHANG, 0 means that the child still runs. One that ends after it was running is not a
    // failure: the code below can start another.
    if (child != 0 && waitpid(child, nullptr, WNOHANG) != 0) {
        child = 0;
        if (isStarting()) return fail("see " + (dataFolder / "server.log").string());
    }
    // A server that is stopping holds this lock until it has gone.
    if (flock(playersFile, LOCK_SH | LOCK_NB) != 0) return;

    const int output = openToLock(meetingFolder / "server");
    if (output < 0) return fail(std::strerror(errno));
    if (flock(output, LOCK_EX | LOCK_NB) == 0) {
        start(output);
    } else {
        readAddresses();
    }
    // After a successful spawn the server still has the file open, so the lock outlasts this
    // close. After a failed one it is released here.
    close(output);
}

void LocalServer::start(int output) {
    // The clock restarts only when a running server is replaced. A repeated attempt counts on from
    // the first, so maxStartTime limits them together.
    if (!isStarting()) startingSince = Clock::now();
    state = State::starting;
    found = {};

    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    // The first line tells the other copies where the certificate and the key are.
    if (ftruncate(output, 0) != 0 || dprintf(output, "%s\n", dataFolder.c_str()) < 0) return fail(std::strerror(errno));
    const int error = spawnDetached(
        child, {program, "--data", dataFolder, "--free-ports", "--while-locked", meetingFolder / "players"}, output,
        dataFolder / "server.log");
    if (error != 0) fail(program.string() + ": " + std::strerror(error));
}

void LocalServer::readAddresses() {
    std::ifstream output(meetingFolder / "server");
    std::string folder, readyLine;
    std::getline(output, folder);
    std::getline(output, readyLine);
    // Without addresses the state stays as it is, and a later poll reads the file again.
    if (auto addresses = loopbackAddresses(readyLine, folder)) {
        found = std::move(*addresses);
        state = State::running;
    }
}

void LocalServer::fail(std::string_view reason) {
    engine::warn("The local server could not be started: {}", reason);
    state = State::failed;
    found = {};
}

}  // namespace services
