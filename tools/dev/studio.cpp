/*
 * Builds a scene around one template so that it can be looked at on its own. The constructor
 * places stripped copies of the company and the subject, turns the subject, starts and plays it
 * for the wanted ticks, and aims a camera last, at the pose then reached. Framing a model also
 * fills in `extent`; for scenes and points it stays empty, which is how the painting and the
 * caption know to leave out the ruler and the size. The destructor clears the engine's whole
 * scene, so studios on one engine must follow one another.
 */
#include "dev/studio.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "engine/render/view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint.h"
#include "game/stage/map_manager.h"

namespace dev {
namespace {

using namespace engine;

/// An actor's forward is its +z, and in play it is turned to face along x.
Quat turnFor(const std::string& view) {
    // A quarter turn about y takes +z to +x. It is also the answer for any view not named below.
    const Quat side = fromEuler({0, 90, 0});
    // The right-hand factor applies first: the model is turned about its own upright axis, then
    // tipped about the picture's x.
    if (view == "quarter") return fromEuler({-22, 0, 0}) * fromEuler({0, 128, 0});
    if (view == "front") return fromEuler({0, 180, 0});
    if (view == "top") return fromEuler({-90, 0, 0}) * side;
    return side;
}

template <class T>
bool holds(const Blueprint& object) {
    return object.get<T>() || std::ranges::any_of(object.children, holds<T>);
}

/// The game's components need a game round them, and a loose body would fall out of the picture.
void stripBehaviour(Blueprint& object) {
    std::erase_if(object.components, [](const Blueprint::Part& part) {
        const Component& component = *part.original;
        // GCC and Clang mangle a class nested in namespace `engine` to a name that starts with
        // N6engine, 6 being the length of the word. Under another naming scheme the test would
        // strip every component.
        return !std::string_view(typeid(component).name()).starts_with("N6engine") ||
               dynamic_cast<const Rigidbody*>(&component);
    });
    for (Blueprint& child : object.children) stripBehaviour(child);
}

Bounds extentOf(const Object& subject) {
    Bounds box;
    for (const Renderer* renderer : subject.getAllInChildren<Renderer>()) {
        if (renderer->isRunning()) box.add(renderer->bounds().placed(renderer->object().worldMatrix()));
    }
    // Nothing visible still yields a box, so the camera has something to frame and `extent` is not
    // left empty.
    return box.isEmpty() ? Bounds::around(Vec3(0), Vec3(1)) : box;
}

void addBackdrop() {
    Atmosphere& air = createObject("backdrop").add<Sky>().atmosphere;
    air.top = {0.17f, 0.24f, 0.40f};
    air.middle = {0.24f, 0.33f, 0.50f};
    air.horizon = air.bottom = {0.33f, 0.43f, 0.58f};
    air.level = -0.8f;
    air.haze = 0;
}

void drawLine(Painter& painter, const View& view, Vec3 from, Vec3 to, Color color) {
    // A point level with the camera or behind it has no place in the picture, and the division by
    // clip.w would mirror it or blow up. Such a line is dropped whole, not cut.
    if (view.depthOf(from) <= 0 || view.depthOf(to) <= 0) return;
    const Rect area = pictureArea(painter.size());
    const auto pixel = [&](Vec3 point) {
        const glm::vec4 clip = view.toClip * glm::vec4(point, 1);
        // Clip space runs from -1 to 1 with y upwards, pixels run downwards. In an area of 480 x
        // 360 at the origin, (0.5, 0.5) after the division lands on (360, 90).
        return area.centre() + Vec2(clip.x, -clip.y) / clip.w * area.size() / 2.0f;
    };
    painter.line(pixel(from), pixel(to), 1.5f, color);
}

/// A bar for every unit, or for every five under something large, and a cross at the origin.
void drawRuler(Painter& painter, const View& view, const Bounds& extent) {
    // The scale holds at the depth of the extent's centre. At 20 pixels to a unit the five bars
    // are 20 wide and read "5 units"; at 4 pixels each bar covers five units, is again 20 wide,
    // and they read "25 units".
    const float unit = view.pixelsPerUnit(extent.centre());
    const float units = unit >= 12 ? 1 : 5;
    const Vec2 corner(10, painter.size().y - 14), bar(unit * units, 5);
    for (int i = 0; i < 5; ++i) {
        const Vec2 at = corner + Vec2(bar.x * static_cast<float>(i), 0);
        painter.fill({at, at + bar}, (i % 2 == 0 ? white : black).withAlpha(0.7f));
    }
    painter.text(fmt::format("{} units", 5 * units), corner - Vec2(0, 17), {.size = 13, .bold = false});
    for (const Vec3& arm : {axis::right, axis::up}) {
        // Dividing by the scale keeps each arm about 4 pixels long, whatever the distance.
        drawLine(painter, view, arm * (-4 / unit), arm * (4 / unit), white.withAlpha(0.5f));
    }
}

}  // namespace

bool Studio::isScene(const Blueprint& blueprint) {
    return holds<Canvas>(blueprint) || holds<Sky>(blueprint) || holds<Camera>(blueprint);
}

Studio::Studio(Engine& engine, const SheetOptions& options, const Sitting& sitting, Vec2 pixels)
    : engine(engine), options(options), sitting(sitting), pixels(pixels) {
    addBackdrop();
    for (const std::string& name : options.company) place(name);
    subject = &place(sitting.name);
    // The unstripped template is asked. Scenes, points and the view "placed" keep the rotation
    // that the template came with.
    if (!sitting.point && !isScene(*loadTemplate(sitting.name)) && sitting.view != "placed") {
        subject->setRotation(turnFor(sitting.view));
    }
    // Switched on ahead of startPending, so that these children start along with the rest, and
    // ahead of the clip, the ticks and the measuring.
    for (const std::string& path : options.shown) subject->child(path).setActive(true);
    engine.scene.startPending();
    if (!options.clip.empty()) {
        for (Animation* player : subject->getAllInChildren<Animation>()) player->play(options.clip);
        for (Animator* player : subject->getAllInChildren<Animator>()) player->play(options.clip);
    }
    for (int tick = 0; tick < sitting.ticks; ++tick) engine.step();
    aimCamera();
    // The camera was created after the first call and has to be started as well.
    engine.scene.startPending();
}

Studio::~Studio() {
    engine.scene.clear();
}

Object& Studio::place(const std::string& name) {
    const Template found = engine.library.find(name);
    if (!found) throw std::runtime_error("There is no template named " + name);
    // A copy is stripped, so the library's template keeps its behaviour for later lookups and for
    // isScene.
    Blueprint bare = *found;
    stripBehaviour(bare);
    bare.active = true;
    return instantiate(bare);
}

void Studio::aimCamera() {
    // A camera that came with the subject or its company is used as it is, unless a point was
    // asked for.
    if (!sitting.point && Camera::active()) return;
    Camera& camera = createObject("camera").add<Camera>();
    camera.depth = 1000;
    if (sitting.point || isScene(*loadTemplate(sitting.name))) {
        const Vec3 point(sitting.point.value_or(Vec2(0)), 0);
        camera.object().setPosition(point + Vec3(0, game::MapManager::cameraHeight, -options.distance));
        camera.object().lookAt(point);
        return;
    }
    extent = extentOf(*subject);
    const Vec2 area = pictureArea(pixels).size();
    // How far off the unchanged lens would have to be for the width and for the height, with 15%
    // to spare. This must be worked out before the lens is narrowed, as the narrowing is
    // multiplied in separately below.
    const Vec2 distances = 1.15f * Vec2(extent.halfSize()) / camera.halfView(area.x / area.y);
    // A narrow lens from afar, since in play a model is a small part of the picture.
    constexpr float narrowing = 3;
    // The tangent of the half angle is divided, not the angle itself: 60 degrees becomes about
    // 21.8. The picture at any distance is then exactly a third as wide, which tripling the
    // distance makes up for.
    camera.fieldOfView = 2 * toDegrees(std::atan(std::tan(toRadians(camera.fieldOfView / 2)) / narrowing));
    // The larger need wins, and 2 keeps tiny models from being approached too closely. Half the
    // depth is added because the distance counts from the front of the box: needs of 2.3 and 1.5
    // with a half depth of 1 give 2.3 * 3 + 1 = 7.9.
    const float distance = std::max({distances.x, distances.y, 2.0f}) * narrowing + extent.halfSize().z;
    camera.object().setPosition(extent.centre() + axis::back * distance);
    camera.farClip += distance;
}

void Studio::annotate(Painter& painter) const {
    paintUi(painter);
    // aimCamera has made sure that there is one.
    const Camera& camera = *Camera::active();
    const View view(camera, camera.object().worldMatrix(), pictureArea(pixels).size(), 0);
    if (!extent.isEmpty()) drawRuler(painter, view, extent);
    if (!options.showsColliders) return;
    for (const Collider* collider : subject->getAllInChildren<Collider>()) {
        // Triggers are green, solid colliders magenta. The company's are not drawn.
        const Color color = collider->isTrigger ? Color{0.3f, 1, 0.4f, 0.9f} : Color{1, 0.3f, 0.9f, 0.9f};
        for (const auto& [from, to] : collider->outline()) drawLine(painter, view, from, to, color);
    }
}

std::string Studio::caption() const {
    std::string text = sitting.name;
    if (sitting.point) text += fmt::format("  at {}, {}", sitting.point->x, sitting.point->y);
    if (!extent.isEmpty()) text += fmt::format("  {:.1f} x {:.1f}", extent.size().x, extent.size().y);
    if (sitting.ticks > 0) text += fmt::format("  tick {}", sitting.ticks);
    return text;
}

}  // namespace dev
