#include "engine/content/expansion.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

thread_local Expansion* current = nullptr;
std::size_t largestSoFar = 0;

}  // namespace

Expansion::Expansion(std::string templateName, std::string at)
    : name(std::move(templateName)), where(std::move(at)), outer(std::exchange(current, this)) {}

Expansion::~Expansion() {
    largestSoFar = std::max(largestSoFar, made);
    current = outer;
}

void Expansion::add(std::size_t count, const Node* by) {
    if (!current) return;
    Expansion& expansion = *current;
    expansion.made += count;
    if (by) expansion.lastBy = *by;
    if (expansion.made <= most) return;
    throw ContentError(
        fmt::format("{}: expected a template that makes at most {} objects and shapes, but \"{}\" makes "
                    "more{}",
                    expansion.where, most, expansion.name,
                    expansion.lastBy.kind() == Node::Kind::nothing ? "" : ", the last at " + expansion.lastBy.where()));
}

std::size_t Expansion::largest() {
    return largestSoFar;
}

}  // namespace engine
