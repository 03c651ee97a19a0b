#pragma once

#include <cstddef>
#include <string>

#include "engine/content/node.h"

namespace engine {

/// Copies of copies, or of YAML aliases, can ask one template for billions of objects and shapes. While one of these
/// lives, what the template that it names makes is counted, and too much is an error at that template's line.
class Expansion {
public:
    /// Far above the largest template that the game has.
    static constexpr std::size_t most = 1'000'000;

    Expansion(std::string name, std::string where);
    Expansion(const Expansion&) = delete;
    ~Expansion();

    /// Counts objects, shapes or the values written for them, asked for by `by`. Throws ContentError past the limit.
    static void add(std::size_t made, const Node* by = nullptr);

private:
    std::string name;
    std::string where;
    std::size_t made = 0;
    /// The last that asked, so that the error can point at the copies.
    Node lastBy;
    Expansion* outer;
};

}  // namespace engine
