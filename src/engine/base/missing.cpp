/*
 * Keeps the names asked for in vain as a set, so a repeat is warned about once; takeMissing()
 * empties it, after which the same name warns again.
 */
#include "engine/base/missing.h"

#include <set>

#include "engine/base/log.h"

namespace engine {
namespace {

std::set<std::string> missing;

}  // namespace

void reportMissing(std::string_view kind, std::string_view name) {
    const auto [entry, isNew] = missing.insert(fmt::format("{} {}", kind, name));
    if (isNew) warn("missing {}", *entry);
}

std::vector<std::string> takeMissing() {
    std::vector<std::string> all(missing.begin(), missing.end());
    missing.clear();
    return all;
}

}  // namespace engine
