/*
 * Wraps a parsed nlohmann tree so that lookups and conversions give none instead of throwing. Each
 * Json made from another shares ownership of the whole tree, so it stays valid after the root is
 * gone. An absent value is an empty pointer that reads as JSON null, so lookups can be chained
 * past a missing key.
 */
#include "services/web/json.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace services {
namespace {

const nlohmann::json& valueOf(const std::shared_ptr<const void>& node) {
    static const nlohmann::json missing;
    return node ? *static_cast<const nlohmann::json*>(node.get()) : missing;
}

template <class Wide>
std::optional<int> narrow(Wide number) {
    return std::in_range<int>(number) ? std::optional(static_cast<int>(number)) : std::nullopt;
}

}  // namespace

Json Json::parse(std::string_view text) {
    return Json(std::make_shared<nlohmann::json>(nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false)));
}

bool Json::isArray() const {
    return valueOf(node).is_array();
}

Json Json::operator[](std::string_view key) const {
    const auto& object = valueOf(node);
    const auto member = object.find(key);
    // The pointer is to the member but its count is that of the tree. On anything but an object
    // find gives end, so no type check is needed.
    return member == object.end() ? Json(nullptr) : Json({node, &*member});
}

std::vector<Json> Json::items() const {
    std::vector<Json> result;
    // Without this check, iterating an object would yield its values and a lone number would yield
    // itself.
    if (!isArray()) return result;
    for (const auto& item : valueOf(node)) result.push_back(Json({node, &item}));
    return result;
}

std::optional<int> Json::integer() const {
    const auto& value = valueOf(node);
    // Unsigned comes first because is_number_integer is true for it too: 18446744073709551615 read
    // as signed would be -1 and pass as an int.
    if (value.is_number_unsigned()) return narrow(value.get<std::uint64_t>());
    if (value.is_number_integer()) return narrow(value.get<std::int64_t>());
    return std::nullopt;
}

std::optional<std::string> Json::text() const {
    const auto& value = valueOf(node);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

}  // namespace services
