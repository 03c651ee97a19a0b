/*
 * Finds templates and their parts by name, and leaves the making of objects to the current scene.
 */
#include "engine/content/template.h"

#include "engine/base/missing.h"
#include "engine/content/library.h"
#include "engine/scene/scene.h"

namespace engine {

// For "legs/left", the child "legs" is asked for "left". The first child of a matching name
// decides: later ones of the same name are not tried.
const Blueprint* Blueprint::find(std::string_view path) const {
    if (path == ".") return this;
    const size_t slash = path.find('/');
    for (const Blueprint& child : children) {
        if (child.name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? &child : child.find(path.substr(slash + 1));
    }
    return nullptr;
}

void read(const Node& node, Template& value) {
    value = Library::current().find(node.text());
    // "none" is looked up like any other name and means no template only if that finds nothing.
    if (!value && node.text() != "none") node.expected("the name of a template");
}

Template loadTemplate(std::string_view name) {
    const Template found = Library::current().find(name);
    // There is no node here to give a file and line, so the name alone is reported.
    if (!found) reportMissing("template", name);
    return found;
}

Object& instantiate(const Blueprint& blueprint) {
    return Scene::current().create(blueprint, blueprint.pose, nullptr);
}

Object& instantiate(const Blueprint& blueprint, Vec3 position, Quat rotation) {
    return Scene::current().create(blueprint, {position, rotation, blueprint.pose.scale}, nullptr);
}

Object& instantiate(const Blueprint& blueprint, Object& parent) {
    return Scene::current().create(blueprint, blueprint.pose, &parent);
}

}  // namespace engine
