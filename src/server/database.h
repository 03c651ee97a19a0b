#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <stdexcept>

namespace server {

/// A database in which a statement that has returned is on the disk.
inline SQLite::Database openDatabase(const std::filesystem::path& file, const char* schema) {
    // Long enough to sit out a backup.
    constexpr int busyTimeoutMs = 5000;
    try {
        SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs);
        database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
        database.exec(schema);
        return database;
    } catch (const SQLite::Exception& error) {
        // SQLite's own words, such as "file is not a database", do not say which file.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

/// A prepared statement with its parameters bound in order.
template <class... Parameters>
SQLite::Statement prepare(const SQLite::Database& database, const char* sql, const Parameters&... parameters) {
    SQLite::Statement statement(database, sql);
    [[maybe_unused]] int index = 0;
    (statement.bind(++index, parameters), ...);
    return statement;
}

}  // namespace server
