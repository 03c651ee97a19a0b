#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "engine/base/current.h"

namespace services {

/// Named events, one to a line of a log that never leaves this machine.
class Analytics : public engine::Current<Analytics> {
public:
    /// A log that has reached mostBytes replaces FILE.old and starts afresh.
    explicit Analytics(std::filesystem::path file, std::size_t mostBytes = 256 * 1024);

    void customEvent(std::string_view name);

private:
    std::filesystem::path file;
    std::size_t mostBytes;
};

}  // namespace services
