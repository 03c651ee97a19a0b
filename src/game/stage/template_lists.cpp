/*
 * Grows the list to the highest number met, so numbers that the map skips are left with a default
 * Template.
 */
#include "game/stage/template_lists.h"

namespace game {

void read(const Node& node, TemplateList& list) {
    for (const auto& [number, name] : node.entries()) {
        const int index = number.as<int>();
        if (index < 0 || index > 999) number.expected("a number from 0 to 999");
        if (index >= list.size()) list.entries.resize(index + 1);
        list.entries[index] = name.as<Template>();
    }
}

}  // namespace game
