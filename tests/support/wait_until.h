#pragma once

#include <chrono>
#include <thread>

/// Asks again and again, for what another process or thread has to do. False if it has not happened in good time.
template <class Condition>
[[nodiscard]] bool waitUntil(Condition isMet, std::chrono::seconds patience = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!isMet()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
