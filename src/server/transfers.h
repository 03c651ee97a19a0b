#pragma once

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace server {

/// Uploaded profiles, each behind an id and a code. Only a salted hash of the code is kept. Any thread may use it.
class Transfers {
public:
    struct Ticket {
        int id = 0;
        /// May be typed in either case, and with spaces or dashes.
        std::string code;
    };

    explicit Transfers(const std::filesystem::path& file);

    /// Ids count up from 1.
    Ticket add(const std::string& record);
    /// False for a wrong id or code.
    bool update(const Ticket& ticket, const std::string& record);
    std::optional<std::string> retrieve(const Ticket& ticket);

private:
    std::optional<std::string> open(const Ticket& ticket) const;

    std::mutex mutex;
    SQLite::Database database;
};

}  // namespace server
