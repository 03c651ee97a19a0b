#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>

namespace dev {

/// Work in a copy of this process, for a second game: the game's state is static. Start it before making a game
/// here. It is killed when this object or this process ends.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& work);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Whether the work returned without throwing; none while it runs.
    std::optional<bool> outcome();

private:
    pid_t id;
    std::optional<bool> hasSucceeded;
};

}  // namespace dev
