#pragma once

#include <concepts>
#include <utility>

#include "engine/content/node.h"
#include "engine/content/template.h"
#include "engine/scene/object.h"

namespace engine {

/// Reads a map of content key by key, and refuses the keys that nobody asked for:
///
///     void Spawner::describe(Fields& fields) {
///         fields("spawnCount", spawnCount);
///         fields("objSpawn", objSpawn);
///     }
///
/// A key that is absent leaves its field as it is. A Ref is stated as a path from the component's own object, and
/// is looked up anew in every instance; for that, describe() runs again on the instance with all other keys absent.
class Fields {
public:
    explicit Fields(Node map) : map(std::move(map)) {}

    /// Points the Refs of an instance's component at the instance's own objects.
    static void link(Component& component, const Node& settings);

    template <class T>
    void operator()(std::string_view key, T& field) {
        if (const Node* node = take(key)) read(*node, field);
    }

    template <class T>
    void operator()(std::string_view key, Ref<T>& field) {
        if (const Node* path = takeLink(key)) field = follow<T>(*path);
    }

    template <class T>
    void operator()(std::string_view key, std::vector<Ref<T>>& field) {
        if (const Node* paths = takeLink(key)) {
            field.clear();
            for (const Node& path : paths->items()) field.emplace_back(follow<T>(path));
        }
    }

    /// A field that is one of a few named values.
    template <class T>
    void choice(std::string_view key, T& field, std::initializer_list<std::pair<std::string_view, T>> options) {
        const Node* node = take(key);
        if (!node) return;
        std::string names;
        for (const auto& [name, value] : options) {
            if (name == node->text()) {
                field = value;
                return;
            }
            names.append(names.empty() ? "one of " : ", ").append(name);
        }
        node->expected(names);
    }

    template <class T>
    T valueOr(std::string_view key, T fallback) {
        (*this)(key, fallback);
        return fallback;
    }

    /// The value under a key, or none. The key must outlive this reader.
    const Node* take(std::string_view key);
    /// The value under a key that must be there. Not for describe().
    const Node& require(std::string_view key);
    /// Fails on the first key that was not asked for. The engine does this after describe().
    void finish() const;

    const Node& node() const { return map; }
    bool hasLinks() const { return sawLinks; }

private:
    const Node* takeLink(std::string_view key);

    template <class T>
    T* follow(const Node& path) const {
        Object* object = origin->find(path.text());
        T* target = nullptr;
        if constexpr (std::same_as<T, Object>) {
            target = object;
        } else if (object) {
            target = object->get<T>();
        }
        if (!target) reportBrokenLink(path);
        return target;
    }

    static void reportBrokenLink(const Node& path);

    Node map;
    std::vector<std::string_view> asked;
    Object* origin = nullptr;
    bool sawLinks = false;
};

}  // namespace engine
