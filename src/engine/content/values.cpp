/*
 * Turns nodes into the types that content can state, or fails at the place where the node was
 * written. The larger types are read through the smaller: vectors and opacities through float,
 * colours through the palette of the current library, which must hold the name by then.
 */
#include "engine/content/arithmetic.h"
#include "engine/content/library.h"
#include "engine/content/node.h"

namespace engine {

void read(const Node& node, Node& value) {
    value = node;
}

void read(const Node& node, std::string& value) {
    value = node.text();
}

void read(const Node& node, bool& value) {
    if (!node.isText() || (node.text() != "true" && node.text() != "false")) node.expected("true or false");
    value = node.text() == "true";
}

void read(const Node& node, float& value) {
    const auto number = node.isText() ? evaluate(node.text()) : std::nullopt;
    // The limit lies well within the range of a float, which ends near 3.4e38, so the cast cannot
    // overflow.
    if (!number || std::abs(*number) > 1e30) node.expected("a number");
    value = static_cast<float>(*number);
}

void read(const Node& node, int& value) {
    const auto number = node.isText() ? evaluate(node.text()) : std::nullopt;
    // "2*1.5" is 3 and passes, 2.5 does not. The limit of 2e9 lies just below the largest 32-bit
    // int, 2147483647.
    if (!number || *number != std::floor(*number) || std::abs(*number) > 2e9) node.expected("a whole number");
    value = static_cast<int>(*number);
}

void read(const Node& node, Vec2& value) {
    if (node.isText()) {
        value = Vec2(node.as<float>());
        return;
    }
    if (!node.isList() || node.items().size() != 2) node.expected("[x, y]");
    value = {node.items()[0].as<float>(), node.items()[1].as<float>()};
}

void read(const Node& node, Vec3& value) {
    if (node.isText()) {
        value = Vec3(node.as<float>());
        return;
    }
    if (!node.isList() || node.items().size() < 2 || node.items().size() > 3) node.expected("[x, y, z]");
    const auto items = node.items();
    value = {items[0].as<float>(), items[1].as<float>(), items.size() == 3 ? items[2].as<float>() : 0};
}

void read(const Node& node, Color& value) {
    if (node.isList()) {
        if (node.items().size() != 2) node.expected("[colour, opacity]");
        // The first item is read as a colour in full, so [steel*0.8, 0.5] works too.
        value = node.items()[0].as<Color>().withAlpha(node.items()[1].as<float>());
        return;
    }
    const std::string& text = node.text();
    const size_t star = text.find('*');
    // makeText() keeps the line, so an unknown name is still reported where it was written.
    // Without a star, substr() takes the whole text.
    value = Library::current().palette.colour(node.makeText(text.substr(0, star)));
    // The factor is all that follows the first star. The old alpha is put back, so that the factor
    // changes brightness and not opacity.
    if (star != std::string::npos)
        value = (value * node.makeText(text.substr(star + 1)).as<float>()).withAlpha(value.a);
}

}  // namespace engine
