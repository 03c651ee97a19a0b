/*
 * Reads the table of layers in two passes, numbers first, so that a layer may name one that stands
 * further down. Meeting is written into the masks of both sides.
 */
#include "engine/content/layers.h"

#include "engine/content/fields.h"

namespace engine {

void Layers::add(const Node& table) {
    for (const auto& [name, settings] : table.entries()) {
        Fields fields(settings);
        const Node& stated = fields.require("number");
        // Taken so that finish() accepts it; the second pass reads it.
        fields.take("meets");
        fields.finish();
        const int layer = stated.as<int>();
        // Each layer needs a bit in a mask of 32.
        if (layer < 0 || layer >= count) stated.expected("a number from 0 to 31");
        numbers[name.text()] = layer;
    }
    for (const auto& [name, settings] : table.entries()) {
        const Node* others = settings.find("meets");
        if (!others) continue;
        for (const Node& other : others->items()) {
            // If layer 3 names layer 5, mask 3 gains bit 5 (32) and mask 5 gains bit 3 (8).
            masks[number(name)] |= 1u << number(other);
            masks[number(other)] |= 1u << number(name);
        }
    }
}

int Layers::number(const Node& name) const {
    const auto entry = numbers.find(name.text());
    if (entry == numbers.end()) name.expected("a layer of layers.yaml");
    return entry->second;
}

}  // namespace engine
