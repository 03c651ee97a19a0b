#include "services/stored_settings.h"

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

fs::path withSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

fs::path backupOf(const fs::path& file) {
    return withSuffix(file, ".bak");
}

bool isThere(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

template <class T>
bool fits(const Json& number) {
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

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
    return json.dump(1, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::error_code setAside(const fs::path& file) {
    fs::path aside;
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
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

}  // namespace

StoredSettings::StoredSettings(fs::path path) : file(std::move(path)) {
    if (!load(file)) hasChanges = load(backupOf(file));
}

bool StoredSettings::load(const fs::path& from) {
    if (!isThere(from)) return false;
    auto parsed = parse(readFile(from, mostBytes).value_or(""));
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
    hasChanges = hasChanges || isNew || entry->second != value;
    entry->second = std::move(value);
}

bool StoredSettings::flush() {
    if (!hasChanges) return true;
    if (const auto error = write()) {
        engine::warn("Cannot save {}: {}", file.string(), error.message());
        if (onFlushFailed) onFlushFailed(error.message());
        return false;
    }
    hasChanges = false;
    return true;
}

std::error_code StoredSettings::write() {
    if (setAsideError) return setAsideError;
    if (isThere(file)) {
        // Saving matters more than the backup, which some file systems cannot link.
        std::error_code ignored;
        fs::remove(backupOf(file), ignored);
        fs::create_hard_link(file, backupOf(file), ignored);
    }
    return replaceFile(file, print(values));
}

}  // namespace services
