/*
 * Keeps the pairs in a vector and finds keys by linear search, so the order of insertion carries
 * over into the bytes and also counts in a comparison. Base64 is only a wrapping around the binary
 * form, in both directions.
 */
#include "services/record/profile_record.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "services/web/encoding.h"

namespace services {

std::optional<ProfileRecord> ProfileRecord::fromBase64(std::string_view text) {
    const auto bytes = decodeBase64(text);
    // Text that fails to decode gives no record, while text that decodes to no bytes gives an
    // empty one.
    return bytes ? fromBytes(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

std::string ProfileRecord::toBase64() const {
    const auto bytes = toBytes();
    return encodeBase64(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

bool ProfileRecord::hasKey(std::string_view key) const {
    return std::ranges::find(pairs, key, &Entry::first) != pairs.end();
}

int ProfileRecord::getInt(std::string_view key) const {
    const auto found = std::ranges::find(pairs, key, &Entry::first);
    return found == pairs.end() ? 0 : found->second;
}

void ProfileRecord::setInt(std::string_view key, int value) {
    const auto found = std::ranges::find(pairs, key, &Entry::first);
    if (found == pairs.end()) {
        pairs.emplace_back(key, value);
    } else {
        found->second = value;
    }
}

float ProfileRecord::getFloat(std::string_view key) const {
    return static_cast<float>(getInt(key)) / 1000;
}

void ProfileRecord::setFloat(std::string_view key, float value) {
    using Limits = std::numeric_limits<int>;
    const float thousandths = std::isnan(value) ? 0 : value * 1000;
    // NaN has become 0 by now, as it has no int value. The clamp works in double, which holds both
    // limits exactly; a float would round the upper one to 2147483648, too large for the cast.
    // 1.2345 is stored as 1234.
    setInt(key, static_cast<int>(std::clamp<double>(thousandths, Limits::min(), Limits::max())));
}

}  // namespace services
