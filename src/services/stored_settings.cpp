/*
 * Holds keyed integers, floats and texts in memory and mirrors them to a file as one JSON object.
 * Construction loads the file, or else its ".bak" copy; whichever of them turns out damaged is
 * renamed out of the way. Setters change only the map and mark it as changed. The disk is written
 * in flush, which links the present file as the backup and then replaces it. If a damaged file
 * could not be renamed, the error is kept and makes each later write fail, so that file is not
 * overwritten.
 */
#include "services/stored_settings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "services/files.h"

namespace services {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr std::size_t mostBytes = 1 << 20;

// Appends to the name without a path separator, unlike "/=": "a.json" becomes "a.json.bak". The
// path is taken by value, so the caller's stays as it was.
fs::path withSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

fs::path backupOf(const fs::path& file) {
    return withSuffix(file, ".bak");
}

// A path that cannot be examined counts as absent, since exists returns false on an error.
bool isThere(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

// Compares as double, which holds each int exactly, so 2147483648 is refused for int before get
// could change it. The lower bound is lowest, because min of a float is its smallest positive
// value.
template <class T>
bool fits(const Json& number) {
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

bool isOfKind(const StoredSettings::Value& value, StoredSettings::Kind kind) {
    using enum StoredSettings::Kind;
    switch (kind) {
        case integer: return std::holds_alternative<int>(value);
        case number: return !std::holds_alternative<std::string>(value);
        case text: return std::holds_alternative<std::string>(value);
    }
    return false;
}

/// A profile whose numbers came back as texts would otherwise read as a new one, and its coins be saved over.
bool holdsKinds(const StoredSettings::Values& values, const StoredSettings::Kinds& kinds) {
    // Only keys that are present are checked, so a listed key may be missing and an unlisted one
    // may hold anything.
    return std::ranges::all_of(values, [&](const auto& entry) {
        const auto kind = kinds.find(entry.first);
        return kind == kinds.end() || isOfKind(entry.second, kind->second);
    });
}

// All or nothing: a boolean, null, list, nested object or number out of range rejects the whole
// text. 3000000000 is an integer but fits no int, and it is no float either, so it ends in the
// last branch.
std::optional<StoredSettings::Values> parse(const std::string& text) {
    const auto json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    StoredSettings::Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && fits<int>(value)) {
            values[key] = value.get<int>();
        } else if (value.is_number_float() && fits<float>(value)) {
            values[key] = value.get<float>();
        } else {
            return std::nullopt;
        }
    }
    return values;
}

std::string print(const StoredSettings::Values& values) {
    auto json = Json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    // A text with broken UTF-8 would make dump throw; with this handler the bad bytes become
    // replacement characters and the save goes on.
    return json.dump(1, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::error_code setAside(const fs::path& file) {
    fs::path aside;
    // Takes the first free number: with ".damaged-1" present the file becomes ".damaged-2". The
    // empty path only lets the first round begin.
    for (int number = 1; aside.empty() || isThere(aside); ++number) {
        aside = withSuffix(file, fmt::format(".damaged-{}", number));
    }
    engine::warn("{} is damaged: setting it aside as {}", file.string(), aside.string());
    std::error_code error;
    fs::rename(file, aside, error);
    return error;
}

template <class T>
T valueOf(const StoredSettings::Values& values, std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return T{};
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    // Widening goes one way: a stored 3 reads as 3.0f through getFloat, while a stored 2.5f reads
    // as 0 through getInt.
    const int* whole = std::get_if<int>(&found->second);
    if constexpr (std::is_same_v<T, float>) return whole ? static_cast<float>(*whole) : 0.0f;
    return T{};
}

}  // namespace

StoredSettings::StoredSettings(fs::path path, Kinds expected) : file(std::move(path)), kinds(std::move(expected)) {
    // Values that came from the backup count as changed, so the next flush writes the main file
    // anew. If neither loads, the map stays empty and there is nothing to write.
    if (!load(file)) hasChanges = load(backupOf(file));
}

bool StoredSettings::load(const fs::path& from) {
    if (!isThere(from)) return false;
    // A file that gives no bytes is parsed as an empty text, which is not JSON, so it is set aside
    // like a damaged one.
    auto parsed = parse(readFile(from, mostBytes).value_or(""));
    if (parsed && !holdsKinds(*parsed, kinds)) parsed.reset();
    if (parsed) {
        values = std::move(*parsed);
    } else if (const auto error = setAside(from)) {
        setAsideError = error;
    }
    return parsed.has_value();
}

int StoredSettings::getInt(std::string_view key) const {
    return valueOf<int>(values, key);
}

float StoredSettings::getFloat(std::string_view key) const {
    return valueOf<float>(values, key);
}

std::string StoredSettings::getString(std::string_view key) const {
    return valueOf<std::string>(values, key);
}

void StoredSettings::setInt(std::string_view key, int value) {
    set(key, value);
}

void StoredSettings::setFloat(std::string_view key, float value) {
    // JSON cannot spell the others, and the whole file would read back as damaged.
    set(key, std::isfinite(value) ? value : 0.0f);
}

void StoredSettings::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void StoredSettings::set(std::string_view key, Value value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    // try_emplace puts an integer 0 under a new key, so setting a new key to 0 would look
    // unchanged without isNew. The comparison includes the type: 1 and 1.0f differ.
    hasChanges = hasChanges || isNew || entry->second != value;
    entry->second = std::move(value);
}

bool StoredSettings::flush() {
    if (!hasChanges) {
        isBackupKept = false;
        return true;
    }
    // On failure both flags stay as they are, so the retry still has its changes and still spares
    // a backup that was to be kept.
    if (const auto error = write()) {
        engine::warn("Cannot save {}: {}", file.string(), error.message());
        if (onFlushFailed) onFlushFailed(error.message());
        return false;
    }
    hasChanges = isBackupKept = false;
    return true;
}

std::error_code StoredSettings::write() {
    if (setAsideError) return setAsideError;
    if (isThere(file) && !isBackupKept) {
        // Saving matters more than the backup, which some file systems cannot link.
        std::error_code ignored;
        // A hard link cannot take a name in use, so the old backup goes first. The link shares its
        // contents with the file, so the backup keeps the old values only while replaceFile puts a
        // new file in place instead of writing into this one.
        fs::remove(backupOf(file), ignored);
        fs::create_hard_link(file, backupOf(file), ignored);
    }
    return replaceFile(file, print(values));
}

}  // namespace services
