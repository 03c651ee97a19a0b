/*
 * Counts what a template makes and throws once it is too much. The living counters of a thread
 * form a stack through their outer pointers, and the newest one gets the count, so a template
 * loaded in the middle of another has its own allowance.
 */
#include "engine/content/expansion.h"

#include <fmt/core.h>

#include <utility>

namespace engine {
namespace {

thread_local Expansion* current = nullptr;

}  // namespace

Expansion::Expansion(std::string templateName, std::string at)
    : name(std::move(templateName)), where(std::move(at)), outer(std::exchange(current, this)) {}

// Hands counting back to the outer template, also when an exception ends the inner one. Counters
// must die in the reverse order of their making.
Expansion::~Expansion() {
    current = outer;
}

void Expansion::add(std::size_t count, const Node* by) {
    // Content read outside a template is not counted.
    if (!current) return;
    Expansion& expansion = *current;
    expansion.made += count;
    if (by) expansion.lastBy = *by;
    // Exactly the limit still passes.
    if (expansion.made <= most) return;
    throw ContentError(
        fmt::format("{}: expected a template that makes at most {} objects and shapes, but \"{}\" makes "
                    "more{}",
                    expansion.where, most, expansion.name,
                    expansion.lastBy.kind() == Node::Kind::nothing ? "" : ", the last at " + expansion.lastBy.where()));
}

}  // namespace engine
