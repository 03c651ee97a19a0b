/*
 * Keeps colours by name, read from "#rrggbb" texts; colour() turns a failed find() into an error
 * at the place that used the name.
 */
#include "engine/content/palette.h"

#include <charconv>

namespace engine {

void Palette::add(const Node& colours) {
    for (const auto& [name, value] : colours.entries()) {
        // Without quotes, # starts a YAML comment and the value is nothing. It becomes an empty
        // text here, which the length check refuses.
        const std::string_view hex = value.isText() ? std::string_view(value.text()) : "";
        unsigned rgb = 0;
        if (hex.size() != 7 || hex[0] != '#' || std::from_chars(&hex[1], hex.end(), rgb, 16).ptr != hex.end()) {
            value.expected("\"#rrggbb\" in quotes");
        }
        // "#ff8000" gives 255/255 = 1, 128/255 = 0.502 and 0.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 255) / 255; };
        if (!named.emplace(name.text(), Color{channel(16), channel(8), channel(0), 1}).second) {
            name.expected("a name that the palette does not have yet");
        }
    }
}

const Color* Palette::find(std::string_view name) const {
    const auto entry = named.find(name);
    return entry == named.end() ? nullptr : &entry->second;
}

Color Palette::colour(const Node& name) const {
    const Color* found = find(name.text());
    if (!found) name.expected("a colour of the palette");
    return *found;
}

}  // namespace engine
