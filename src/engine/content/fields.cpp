/*
 * Serves two readings through the same describe() calls. In the first, plain keys are read and
 * remembered for finish(), and links are only checked; in the second, with an origin set, plain
 * keys seem absent and links are followed. A component therefore states its keys once for both.
 */
#include "engine/content/fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/missing.h"

namespace engine {

void Fields::link(Component& component, const Node& settings) {
    Fields fields(settings);
    fields.origin = &component.object();
    component.describe(fields);
}

const Node* Fields::take(std::string_view key) {
    // While linking, plain fields must keep the values that the instance already has.
    if (origin) return nullptr;
    asked.push_back(key);
    return map.find(key);
}

const Node& Fields::require(std::string_view key) {
    const Node* value = take(key);
    if (!value) map.fail(fmt::format("expected the key \"{}\"", key));
    return *value;
}

const Node* Fields::takeLink(std::string_view key) {
    if (origin) return map.find(key);
    if (const Node* paths = take(key)) {
        // Noted so that a reader can tell whether its component needs linking at all.
        sawLinks = true;
        // The converted list is dropped; the conversion checks that the entries are texts.
        if (paths->isList()) paths->as<std::vector<std::string>>();
        if (!paths->isList() && !paths->isText()) paths->expected("a path");
    }
    return nullptr;
}

void Fields::finish() const {
    for (const auto& [key, value] : map.entries()) {
        if (std::ranges::find(asked, key.text()) != asked.end()) continue;
        // A misspelt key is reported at its own place, with the keys that would have been
        // accepted.
        key.expected(asked.empty() ? "no keys" : fmt::format("one of the keys {}", fmt::join(asked, ", ")));
    }
}

void Fields::reportBrokenLink(const Node& path) {
    reportMissing("link", fmt::format("{} ({})", path.text(), path.where()));
}

}  // namespace engine
