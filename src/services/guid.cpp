/*
 * Formats random bits as a version 4 GUID: the literal 4 marks the version, and 0x8000 over 14
 * random bits the variant.
 */
#include "services/guid.h"

#include <fmt/core.h>

#include <random>

namespace services {

std::string newGuid() {
    std::random_device random;
    const auto bits = [&](unsigned mask) { return random() & mask; };
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", random(), bits(0xffff), bits(0xfff),
                       0x8000 | bits(0x3fff), bits(0xffff), random());
}

}  // namespace services
