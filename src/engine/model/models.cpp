/*
 * Turns nodes that describe shapes into shared models. `read` takes a list and passes each entry
 * to `addCopies`, which splits off its place and motion and leaves the bare shape to `readShape`.
 * That one builds a solid, picture or halo itself, goes back to `read` for a group, and goes
 * through `addTemplate` for a model made from a blueprint. Finished lists and shapes are kept in
 * one table under the hash of their node.
 */
#include "engine/model/models.h"

#include "engine/content/blueprint_reader.h"
#include "engine/content/copies.h"
#include "engine/content/fields.h"
#include "engine/model/model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// Counts templates being read inside one another: 16 deep is accepted, and the next one down
// fails.
constexpr int deepestNesting = 16;

constexpr std::pair<std::string_view, FormReader*> forms[] = {
    {"box", readBox},       {"wedge", readWedge},     {"extrude", readExtrusion}, {"hull", readHull},
    {"sphere", readSphere}, {"dome", readDome},       {"cylinder", readCylinder}, {"cone", readCone},
    {"lathe", readLathe},   {"torus", readTorus},     {"tube", readTube},         {"rock", readRock},
    {"ridge", readRidge},   {"terrain", readTerrain},
};

// The first name in the table that the node holds decides the form. The form is read before the
// paint, and the list of names is gathered for the message in case none fits.
Model::Piece readSolid(Fields& fields) {
    std::string names;
    for (const auto& [name, readForm] : forms) {
        if (fields.node().find(name)) {
            Form form = readForm(fields.require(name), fields);
            return {std::make_shared<Solid>(std::move(form), Paint::read(fields))};
        }
        names.append(name).append(", ");
    }
    fields.node().fail("expected a shape: one of " + names + "halo, picture, group or model");
}

Model::Picture readPicture(const Node& name, Fields& fields) {
    const auto* sprite = name.as<const Sprite*>();
    if (!sprite) name.expected("the name of a picture");
    return {sprite, sprite->fitted(readSpriteSize(fields.require("size"))), false, fields.valueOr("additive", false)};
}

// The node gives a radius while a picture has a full size, so 1.5 becomes 3 by 3.
Model::Picture readHalo(const Node& radius) {
    return {radius.makeText("glow").as<const Sprite*>(), Vec2(2 * radius.as<float>()), true, true};
}

// Walks the tree with `place` as the finished matrix of `object` itself. A child that is not
// active is left out with all below it, whereas a disabled renderer hides just its own model and
// its children are still visited.
void addMeshes(Model& model, const Blueprint& object, const Mat4& place) {
    const auto* renderer = object.get<MeshRenderer>();
    if (renderer && renderer->model && renderer->isEnabled()) model.add(*renderer->model, place, renderer->tint());
    for (const Blueprint& child : object.children) {
        if (child.active) addMeshes(model, child, place * child.pose.matrix());
    }
}

}  // namespace

std::shared_ptr<const Model> Models::read(const Node& shapes) {
    if (const auto found = known.find(shapes.hash()); found != known.end()) return found->second;
    const auto model = std::make_shared<Model>();
    for (const Node& shape : shapes.items()) addCopies(*model, shape);
    // Looked up afresh, because reading the shapes may have added entries to the table in the
    // meantime. Storing comes last, so a reading that breaks off leaves no half-filled model
    // behind.
    return known[shapes.hash()] = model;
}

void Models::addCopies(Model& model, const Node& shape) {
    for (const Copy& copy : copiesOf(shape)) {
        Fields fields(copy.body);
        const Mat4 place = copy.place(readPose(fields)).matrix();
        const Motion motion = Motion::read(fields);
        // Without these fields, two boxes that differ just in position have the same hash and
        // share one part. Each field that `Motion::read` takes has to be listed here, or it would
        // count as part of the shape.
        const auto part = readShape(
            copy.body.without({"position", "rotation", "scale", "spin", "bob", "sway", "pulse", "period", "phase"}));
        // A still part is dissolved into the lists of the model, so its pieces can be merged with
        // the others. A moving one stays a model of its own, to be placed anew as it moves.
        if (motion.isStill()) {
            model.add(*part, place);
        } else {
            model.movers.push_back({{part, motion}, place});
        }
    }
}

std::shared_ptr<const Model> Models::readShape(const Node& shape) {
    if (const auto found = known.find(shape.hash()); found != known.end()) return found->second;
    Fields fields(shape);
    Model plain;
    if (const Node* group = fields.take("group")) {
        plain.add(*read(*group), Mat4(1));
    } else if (const Node* name = fields.take("model")) {
        addTemplate(plain, *name, fields.take("with"));
    } else if (const Node* picture = fields.take("picture")) {
        plain.pictures.push_back({readPicture(*picture, fields)});
    } else if (const Node* radius = fields.take("halo")) {
        plain.pictures.push_back({readHalo(*radius)});
    } else {
        // A solid returns early because `Paint::read` has already used its colour. For the other
        // kinds, "colour" is a tint over all that they contain, so tints of nested groups
        // multiply: 0.5 within 0.5 gives 0.25.
        const auto solid = std::make_shared<Model>();
        solid->pieces.push_back(readSolid(fields));
        fields.finish();
        return known[shape.hash()] = solid;
    }
    const auto tinted = std::make_shared<Model>();
    tinted->add(plain, Mat4(1), fields.valueOr("colour", white));
    fields.finish();
    return known[shape.hash()] = tinted;
}

// A template that contains itself is not in the table yet when it is met again, so the depth is
// what stops the recursion. The reading goes through a nameless blueprint that has the template as
// its base and the arguments under "with".
void Models::addTemplate(Model& model, const Node& name, const Node* arguments) {
    if (nesting >= deepestNesting) name.expected("a template that does not contain itself");
    std::vector<Node::Entry> definition{{name.makeText("base"), name}};
    if (arguments) definition.push_back({name.makeText("with"), *arguments});

    ++nesting;
    // Used as a guard: its deleter lowers the count on every way out, also when reading fails with
    // an exception.
    const std::unique_ptr<int, void (*)(int*)> leave(&nesting, [](int* count) { --*count; });
    const Blueprint blueprint = readBlueprint(name.text(), name.makeMap(std::move(definition)));
    // Of the root's pose only the scale is kept, as the shape that names the template has a place
    // of its own. The children keep their full poses.
    addMeshes(model, blueprint, Pose{.scale = blueprint.pose.scale}.matrix());
}

}  // namespace engine
