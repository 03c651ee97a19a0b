#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

/// Something wrong in a content file. The message names file, line and what was expected.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value of a YAML file that knows where it was written. It never changes, and copies share it.
class Node {
public:
    enum class Kind { nothing, text, list, map };
    struct Entry;

    Node();

    static Node parse(const std::string& yaml, std::string fileName);
    static Node parseFile(const std::string& path);

    /// New nodes that count as written where this one was.
    Node makeText(std::string text) const;
    Node makeList(std::vector<Node> items) const;
    Node makeMap(std::vector<Entry> entries) const;

    Kind kind() const;
    bool isText() const { return kind() == Kind::text; }
    bool isList() const { return kind() == Kind::list; }
    bool isMap() const { return kind() == Kind::map; }

    /// Each fails on a node of another kind; nothing counts as an empty list or map.
    const std::string& text() const;
    std::span<const Node> items() const;
    std::span<const Entry> entries() const;

    /// The value under a key of this map, or none.
    const Node* find(std::string_view key) const;
    /// This map without some keys.
    Node without(std::initializer_list<std::string_view> keys) const;

    template <class T>
    T as() const {
        T value{};
        read(*this, value);
        return value;
    }

    /// Equal for nodes that say the same, wherever they were written: a key for caches.
    uint64_t hash() const;
    /// Some text in it holds a $.
    bool hasParameters() const;

    /// "file:line"
    std::string where() const;
    int line() const;
    /// Throws "file:line: expected ..., found ...".
    [[noreturn]] void expected(std::string_view what) const;
    /// Throws "file:line: message".
    [[noreturn]] void fail(std::string_view message) const;

private:
    struct Data;
    class Builder;

    explicit Node(Data data);

    std::shared_ptr<const Data> data;
};

struct Node::Entry {
    Node key;
    Node value;
};

/// The types that content can state. Add an overload beside a type to make it one of them.
void read(const Node& node, Node& value);
void read(const Node& node, std::string& value);
void read(const Node& node, bool& value);
/// Numbers may be sums: "2*(3+1)".
void read(const Node& node, float& value);
void read(const Node& node, int& value);
/// [x, y]; one number stands for both.
void read(const Node& node, Vec2& value);
/// [x, y, z]; [x, y] has z = 0; one number stands for all three.
void read(const Node& node, Vec3& value);
/// A name of the palette: steel; lighter or darker: steel*0.8; see-through: [steel, 0.5].
void read(const Node& node, Color& value);

template <class T>
void read(const Node& node, std::vector<T>& values) {
    values.clear();
    for (const Node& item : node.items()) values.push_back(item.as<T>());
}

}  // namespace engine
