/*
 * Resolves what an object builds on into one plain map. Parameters are filled in first, so that
 * even the name of the base and its arguments may depend on them. The base is then flattened in
 * the same way, down to one that has no base, and on the way back each object is laid over what it
 * inherits. Errors point at the node that caused them, because new nodes are made from an existing
 * one.
 */
#include "engine/content/inheritance.h"

#include <algorithm>

#include "engine/content/library.h"
#include "engine/content/parameters.h"

namespace engine {
namespace {

// Ends a ring of templates that build on one another, which would otherwise recurse without end.
constexpr int deepestBase = 32;

Node pair(const Node& at, std::string key, const Node& value) {
    return at.makeMap({{at.makeText(std::move(key)), value}});
}

Node joined(const Node& at, std::vector<Node> first, std::span<const Node> second) {
    first.insert(first.end(), second.begin(), second.end());
    return at.makeList(std::move(first));
}

Node merge(const Node& under, const Node& over);

// The order of the cases matters. Children stated as maps on both sides merge by name, so an
// object can change one inherited child; if either side is a list, they are added up instead. A
// key with nothing after it leaves an inherited map as it was.
Node mergeValue(const std::string& key, const Node& under, const Node& over) {
    if (under.isMap() && (over.isMap() || over.kind() == Node::Kind::nothing)) return merge(under, over);
    if (key == "children") return joined(over, listChildren(under), listChildren(over));
    if (key == "moreShapes") return joined(over, under.as<std::vector<Node>>(), over.items());
    return over;
}

// Inherited keys keep their places and new ones follow: {a: 1, b: {c: 2}} under {b: {d: 3}, e: 4}
// gives {a: 1, b: {c: 2, d: 3}, e: 4}.
Node merge(const Node& under, const Node& over) {
    std::vector<Node::Entry> entries(under.entries().begin(), under.entries().end());
    for (const Node::Entry& entry : over.entries()) {
        const std::string& key = entry.key.text();
        const auto old = std::ranges::find_if(entries, [&](const Node::Entry& e) { return e.key.text() == key; });
        if (old == entries.end()) {
            entries.push_back(entry);
        } else if (entry.value.isText() && entry.value.text() == "none" && !old->value.isText()) {
            // Reached only if the inherited value is not a text. Over a text, "none" is an
            // ordinary new value.
            entries.erase(old);
        } else {
            *old = {entry.key, mergeValue(key, old->value, entry.value)};
        }
    }
    return over.makeMap(std::move(entries));
}

Node valueOrNothing(const Node& map, std::string_view key) {
    const Node* value = map.find(key);
    return value ? *value : Node();
}

/// Arguments that the object has no parameter for are handed on to its base.
Node flatten(const Node& object, const Node& arguments, int depth) {
    // With the defaults x: 1 and y: 2, the arguments x: 5 and z: 3 give x: 5 and y: 2 here, and z:
    // 3 goes on to the base.
    const Node defaults = valueOrNothing(object, "params");
    std::vector<Node::Entry> own, handedOn;
    for (const auto& [name, fallback] : defaults.entries()) {
        const Node* given = arguments.find(name.text());
        own.push_back({name, given ? *given : fallback});
    }
    for (const Node::Entry& argument : arguments.entries()) {
        if (!defaults.find(argument.key.text())) handedOn.push_back(argument);
    }
    const Node filled = substitute(object.without({"params"}), object.makeMap(std::move(own)));

    const Node* base = filled.find("base");
    if (!base) {
        // No base is left that could take the argument, so it is most likely misspelt.
        if (!handedOn.empty()) handedOn.front().key.expected("a parameter of the template");
        return filled;
    }
    if (depth > deepestBase) base->expected("a template that does not build on itself");
    // Arguments from outside lie over the object's own `with`, so whoever uses a template can
    // override what it passes to its base.
    const Node passed = merge(valueOrNothing(filled, "with"), object.makeMap(std::move(handedOn)));
    const Node inherited = flatten(Library::current().definition(*base), passed, depth + 1);
    // The base's name is left out, so an object that states none gets the default name of its
    // reader.
    return merge(inherited.without({"name"}), filled.without({"base", "with"}));
}

}  // namespace

Node flatten(const Node& object) {
    return flatten(object, Node(), 0);
}

// {wing: {base: plate}} becomes a list of {name: wing, base: plate}. A name stated inside the
// child wins over its key.
std::vector<Node> listChildren(const Node& children) {
    if (!children.isMap()) return children.as<std::vector<Node>>();
    std::vector<Node> list;
    for (const auto& [name, child] : children.entries()) list.push_back(merge(pair(name, "name", name), child));
    return list;
}

}  // namespace engine
