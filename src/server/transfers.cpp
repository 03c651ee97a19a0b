/*
 * Keeps records in an SQLite table, where a row is reached by its id together with a random code.
 * The code leaves add() in plain form once; after that update() and retrieve() rely on open(),
 * which hashes what was typed with the row's salt and compares. The public methods take the mutex
 * and open() does not, so it must be called with the lock held.
 */
#include "server/transfers.h"

#include "server/database.h"
#include "server/secrets.h"

#include <cctype>

namespace server {
namespace {

constexpr std::size_t codeLength = 10;
constexpr std::size_t saltLength = 26;

constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS transfers (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        salt TEXT NOT NULL,
        code_hash TEXT NOT NULL,
        record TEXT NOT NULL);
)";

std::string hashCode(std::string salt, const std::string& typed) {
    // Reduces what was typed to the form that randomCode() produces: "ab-c d" is hashed as ABCD
    // after the salt.
    for (const unsigned char c : typed) {
        if (c != ' ' && c != '-') salt += static_cast<char>(std::toupper(c));
    }
    return hashOf(salt);
}

}  // namespace

Transfers::Transfers(const std::filesystem::path& file) : database(openDatabase(file, schema)) {}

Transfers::Ticket Transfers::add(const std::string& record) {
    const std::string code = randomCode(codeLength);
    const std::string salt = randomCode(saltLength);
    const std::lock_guard lock(mutex);
    prepare(database, "INSERT INTO transfers (salt, code_hash, record) VALUES (?, ?, ?)", salt, hashCode(salt, code),
            record)
        .exec();
    // SQLite keeps the last row id per connection, so it must be read under the same lock as the
    // insert, or another thread's id could be returned.
    return {static_cast<int>(database.getLastInsertRowid()), code};
}

bool Transfers::update(const Ticket& ticket, const std::string& record) {
    const std::lock_guard lock(mutex);
    if (!open(ticket)) return false;
    prepare(database, "UPDATE transfers SET record = ? WHERE id = ?", record, ticket.id).exec();
    return true;
}

std::optional<std::string> Transfers::retrieve(const Ticket& ticket) {
    const std::lock_guard lock(mutex);
    return open(ticket);
}

std::optional<std::string> Transfers::open(const Ticket& ticket) const {
    auto row = prepare(database, "SELECT salt, code_hash, record FROM transfers WHERE id = ?", ticket.id);
    if (!row.executeStep()) return std::nullopt;
    // A wrong code gives the same empty result as an unknown id.
    if (!isSameSecret(hashCode(row.getColumn(0).getString(), ticket.code), row.getColumn(1).getString())) {
        return std::nullopt;
    }
    return row.getColumn(2).getString();
}

}  // namespace server
