/*
 * Reads and checks the counts, axes, number lists and points that shape readers have in common,
 * and places points on the unit circle. Bad values are reported through the node that holds them.
 */
#include "engine/model/forms.h"

#include <fmt/core.h>

#include "engine/content/fields.h"

namespace engine {

// Only a value that was given is checked against the limits; the fallback is returned as it is.
int readCount(Fields& fields, std::string_view key, int fallback, int least, int most) {
    const Node* node = fields.take(key);
    if (!node) return fallback;
    const int count = node->as<int>();
    if (count < least || count > most) node->expected(fmt::format("a number from {} to {}", least, most));
    return count;
}

int readSides(Fields& fields, int fallback) {
    return readCount(fields, "sides", fallback, 3, 64);
}

int readAxis(Fields& fields, int fallback) {
    fields.choice("axis", fallback, {{"x", 0}, {"y", 1}, {"z", 2}});
    return fallback;
}

std::vector<float> readNumbers(const Node& node, size_t least, size_t most, std::string_view what) {
    if (!node.isList() || node.items().size() < least || node.items().size() > most) node.expected(what);
    return node.as<std::vector<float>>();
}

template <class Point>
std::vector<Point> readPoints(const Node& node, size_t least) {
    // The size test comes before items()[0], so a `least` of 1 or more guarantees a first item.
    if (!node.isList() || node.items().size() < least || !node.items()[0].isList()) {
        node.expected(fmt::format("a list of at least {} points", least));
    }
    return node.as<std::vector<Point>>();
}

// The template's body is visible only here, so another point type needs its own line.
template std::vector<Vec2> readPoints(const Node&, size_t);
template std::vector<Vec3> readPoints(const Node&, size_t);

Vec2 circlePoint(int index, int sides) {
    // The half step puts the first of four points at 45 degrees, about (0.71, -0.71), which leaves
    // the sides level and upright.
    const float angle = (static_cast<float>(index) + 0.5f) * 2 * pi / static_cast<float>(sides);
    return {std::sin(angle), -std::cos(angle)};
}

}  // namespace engine
