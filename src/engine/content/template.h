#pragma once

#include "engine/content/node.h"
#include "engine/scene/object.h"

namespace engine {

/// One object of a template, with everything beneath it, ready to be copied into the scene.
struct Blueprint {
    struct Part {
        const ComponentType* type;
        std::shared_ptr<Component> original;
        Node settings;
        bool hasLinks;
    };

    std::string name;
    int layer = 0;
    bool active = true;
    Pose pose;
    std::vector<Part> components;
    std::vector<Blueprint> children;

    /// The component as the template states it, or none.
    template <class T>
    T* get() const {
        for (const Part& part : components) {
            if (T* match = dynamic_cast<T*>(part.original.get())) return match;
        }
        return nullptr;
    }

    /// The descendant at a path, or none.
    const Blueprint* find(std::string_view path) const;
};

/// A template of the library, or none. It lasts as long as the library.
using Template = const Blueprint*;

/// A template's name, or "none".
void read(const Node& node, Template& value);

/// The template of that name. One that does not exist is reported as missing.
Template loadTemplate(std::string_view name);

/// A copy of the template under its own name, with no parent, standing as the template says. Its start-ups run
/// once the calling routine has returned.
Object& instantiate(const Blueprint& blueprint);
/// The same at a world position and rotation, with the template's scale.
Object& instantiate(const Blueprint& blueprint, Vec3 position, Quat rotation = {});
/// The same beneath a parent, standing in the parent's space as the template says.
Object& instantiate(const Blueprint& blueprint, Object& parent);

}  // namespace engine
