#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/current.h"

namespace services {

/// Integers, floats and texts by key, kept between runs. A key that is missing or of another type reads as 0 or "";
/// an integer also reads as a float.
class StoredSettings : public engine::Current<StoredSettings> {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    enum class Kind { integer, number, text };
    /// What some keys must hold. A number may stand where a float is expected.
    using Kinds = std::map<std::string, Kind, std::less<>>;

    /// Reads the file. A damaged one, or one where a key of `kinds` holds something else, is set aside as
    /// FILE.damaged-N, and the copy from the flush before is used.
    explicit StoredSettings(std::filesystem::path file, Kinds kinds = {});

    bool hasKey(std::string_view key) const { return values.contains(key); }
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    /// Puts every change on the disk. On failure it says why through onFlushFailed and the log; the next flush retries.
    bool flush();
    /// The next flush leaves the backup as it is: what it writes was neither read nor played.
    void keepBackup() { isBackupKept = true; }

    std::function<void(const std::string& reason)> onFlushFailed;

private:
    bool load(const std::filesystem::path& from);
    void set(std::string_view key, Value value);
    std::error_code write();

    std::filesystem::path file;
    Kinds kinds;
    Values values;
    bool hasChanges = false;
    bool isBackupKept = false;
    /// Why a damaged file is still in the way, if one is.
    std::error_code setAsideError;
};

}  // namespace services
