/*
 * Turns a template's definition into a tree of blueprints. Each object is first flattened, so that
 * what it inherits is read like its own keys, then its components are made and its children read
 * by recursion, once for each copy they ask for. Preparing the components comes last, when the
 * object has its components and children in place. A fault in the content ends the whole reading
 * with an exception.
 */
#include "engine/content/blueprint_reader.h"

#include "engine/content/copies.h"
#include "engine/content/expansion.h"
#include "engine/content/fields.h"
#include "engine/content/inheritance.h"
#include "engine/content/library.h"

namespace engine {
namespace {

// The outermost object has depth 0, so depth 64 still passes and 65 fails. This is what ends a
// template that has itself as a child.
constexpr int deepestChild = 64;

// The settings stay with the part because links cannot be followed yet: they are paths between the
// objects of an instance, and Fields::link() reads the same settings again there. The key
// "enabled" is taken here, so no component has to ask for it.
Blueprint::Part readComponent(const Node& typeName, const Node& settings) {
    const ComponentType& type = Library::current().componentNamed(typeName);
    std::shared_ptr<Component> component = type.make();
    Fields fields(settings);
    component->setEnabled(fields.valueOr("enabled", true));
    component->describe(fields);
    fields.finish();
    return {&type, std::move(component), settings, fields.hasLinks()};
}

/// An object's `shapes` are those of its mesh renderer, which it need not otherwise mention.
std::vector<Node::Entry> listComponents(Fields& fields) {
    const Node stated = fields.valueOr("components", Node());
    std::vector<Node> shapes = fields.valueOr("shapes", std::vector<Node>());
    for (const Node& shape : fields.valueOr("moreShapes", std::vector<Node>())) shapes.push_back(shape);
    // Without shapes the components stay exactly as stated, a MeshRenderer among them.
    if (shapes.empty()) return {stated.entries().begin(), stated.entries().end()};

    const Node& at = shapes.front();
    std::vector<Node::Entry> settings{{at.makeText("shapes"), at.makeList(shapes)}};
    if (const Node* more = stated.find("MeshRenderer")) {
        settings.insert(settings.end(), more->entries().begin(), more->entries().end());
    }
    // The stated renderer is taken out and added again at the end with the shapes in its settings,
    // so the object gets one renderer and not two.
    const Node others = stated.without({"MeshRenderer"});
    std::vector<Node::Entry> components(others.entries().begin(), others.entries().end());
    components.push_back({at.makeText("MeshRenderer"), at.makeMap(std::move(settings))});
    return components;
}

// An object without a layer of its own takes its parent's, and a child without a name takes that
// of its base.
Blueprint readObject(const Node& stated, const std::string& defaultName, int parentLayer, int depth) {
    if (depth > deepestChild) stated.fail("expected a template that does not contain itself");
    // Counted before flattening, so that a template past the limit stops before more work is done
    // on it.
    Expansion::add(1, &stated);
    Fields fields(flatten(stated));
    Blueprint object;
    object.name = fields.valueOr("name", defaultName);
    const Node* layer = fields.take("layer");
    object.layer = layer ? Library::current().layers.number(*layer) : parentLayer;
    fields("active", object.active);
    object.pose = readPose(fields);
    const std::vector<Node::Entry> components = listComponents(fields);
    const Node children = fields.valueOr("children", Node());
    fields.finish();

    for (const auto& [typeName, settings] : components) object.components.push_back(readComponent(typeName, settings));
    for (const Node& child : listChildren(children)) {
        for (const Copy& copy : copiesOf(child)) {
            const Node* base = copy.body.find("base");
            Blueprint& made =
                object.children.emplace_back(readObject(copy.body, base ? base->text() : "", object.layer, depth + 1));
            // Done after the child is read, because its pose may come from its base and is known
            // only once flattened.
            made.pose = copy.place(made.pose);
        }
    }
    // Over a copy of the list: preparing may take components out of it.
    for (const Blueprint::Part& part : std::vector(object.components)) part.original->prepare(object);
    return object;
}

}  // namespace

Blueprint readBlueprint(const std::string& name, const Node& definition) {
    return readObject(definition, name, 0, 0);
}

}  // namespace engine
