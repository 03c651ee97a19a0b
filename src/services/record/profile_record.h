#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

/// Integers by key, in the order in which the keys were added: what the cloud copy and the save transfer carry.
/// As bytes it is an MS-NRBF dictionary of String to Int32.
class ProfileRecord {
public:
    using Entry = std::pair<std::string, int>;

    /// None unless the bytes are such a dictionary, of a sensible size. No bytes are an empty record.
    static std::optional<ProfileRecord> fromBytes(std::string_view bytes);
    std::string toBytes() const;
    /// The bytes as they travel in a save transfer.
    static std::optional<ProfileRecord> fromBase64(std::string_view text);
    std::string toBase64() const;

    bool hasKey(std::string_view key) const;
    /// A missing key reads as 0.
    int getInt(std::string_view key) const;
    void setInt(std::string_view key, int value);
    /// Floats are kept as thousandths, truncated toward zero.
    float getFloat(std::string_view key) const;
    void setFloat(std::string_view key, float value);

    const std::vector<Entry>& entries() const { return pairs; }
    bool operator==(const ProfileRecord&) const = default;

private:
    std::vector<Entry> pairs;
};

}  // namespace services
