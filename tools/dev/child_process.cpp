/*
 * Runs a function in a forked child and turns its exit status into an outcome, which the parent
 * polls without blocking and keeps once the child is reaped.
 */
#include "dev/child_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace dev {

ChildProcess::ChildProcess(const std::function<void()>& work) : id(fork()) {
    if (id < 0) throw std::runtime_error("cannot fork");
    if (id > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        work();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        _exit(EXIT_FAILURE);
    }
    // The child must end here: returning would let it run on as a second copy of the caller.
    _exit(EXIT_SUCCESS);
}

ChildProcess::~ChildProcess() {
    if (outcome()) return;
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
}

std::optional<bool> ChildProcess::outcome() {
    int status = 0;
    if (!hasSucceeded && waitpid(id, &status, WNOHANG) == id) hasSucceeded = status == 0;
    return hasSucceeded;
}

}  // namespace dev
