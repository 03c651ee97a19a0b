/*
 * Fills in $names throughout a tree of nodes. substitute() walks down and rebuilds just the
 * branches that hold a $. At each map it hides the name that the map counts its copies by, so that
 * an outer value does not replace the inner index. Texts end in substituteText(), which hands over
 * a whole node or splices text together.
 */
#include "engine/content/parameters.h"

#include <algorithm>

#include "engine/content/arithmetic.h"
#include "engine/content/expansion.h"

namespace engine {
namespace {

// A sum keeps its meaning inside another only in brackets.
std::string spliced(const Node& value) {
    const std::string& text = value.text();
    // The search starts at 1 so that the sign of "-3" does not make it a sum. "2+1" put into
    // "$n*4" gives "(2+1)*4", which is 12; without brackets it would be 6.
    const bool isSum = text.find_first_of("+-*/%", 1) != std::string::npos;
    // A text that still starts with $ cannot be evaluated yet but may become a number, so it
    // counts as one.
    const bool isNumeric = evaluate(text) || text.starts_with('$');
    return isSum && isNumeric ? "(" + text + ")" : text;
}

Node substituteText(const Node& node, const Node& values) {
    const std::string& text = node.text();
    // Looks up all that follows the $. For "$a+1" that is "a+1", which is normally no name, and
    // the text is spliced below.
    if (const Node* whole = text.starts_with('$') ? values.find(std::string_view(text).substr(1)) : nullptr) {
        return *whole;
    }
    std::string result;
    for (auto at = text.begin(); at != text.end();) {
        // Only letters and digits belong to a name: with i = 2, "leg$i_x" becomes "leg2_x".
        const auto end =
            *at == '$' ? std::find_if_not(at + 1, text.end(), [](unsigned char c) { return std::isalnum(c); }) : at + 1;
        const Node* value = *at == '$' ? values.find(std::string_view(at + 1, end)) : nullptr;
        result += value ? spliced(*value) : std::string(at, end);
        at = end;
    }
    return node.makeText(std::move(result));
}

}  // namespace

std::string_view indexNameOf(const Node& map) {
    if (const Node* repeat = map.find("repeat")) {
        const Node* index = repeat->isMap() ? repeat->find("index") : nullptr;
        return index ? std::string_view(index->text()) : "i";
    }
    return map.find("at") ? "i" : "";
}

Node substitute(const Node& node, const Node& values) {
    if (!node.hasParameters() || values.entries().empty()) return node;
    // A YAML alias shares what it stands for, and filling in parameters makes it a copy.
    Expansion::add(1, &node);
    if (node.isText()) return substituteText(node, values);
    if (node.isList()) {
        std::vector<Node> items;
        for (const Node& item : node.items()) items.push_back(substitute(item, values));
        return node.makeList(std::move(items));
    }
    // Given n = 3 and i = 7, a map with "repeat: $n" gets its 3, while each $i inside it stays for
    // its own copies.
    const Node visible = values.without({indexNameOf(node)});
    std::vector<Node::Entry> entries;
    for (const auto& [key, value] : node.entries()) {
        // A child's key is its name, which counts by the child's own index.
        const Node forKey = value.isMap() && key.hasParameters() ? values.without({indexNameOf(value)}) : values;
        entries.push_back({substitute(key, forKey), substitute(value, visible)});
    }
    return node.makeMap(std::move(entries));
}

}  // namespace engine
