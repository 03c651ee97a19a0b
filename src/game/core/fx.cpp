/*
 * Runs the puffs, rings and flames from a table of looks keyed by object name. start() copies the
 * matching row into the actor's motion fields and adds a few special cases, and it runs again when
 * the pool reuses the actor. tick() then turns, grows, moves and fades the object until it has all
 * but vanished or its time is up.
 */
#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/clock.h"
#include "game/core/effects.h"
#include "game/core/random.h"
#include "game/stage/camera.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"

namespace game {
namespace {

struct Kind {
    std::string_view name;
    float alpha = 0.5f;
    // Added to alpha each tick: fxsmoke starts at 1, loses 0.06 a tick, and is removed on tick 17.
    float fade = -0.01f;
    Vec3 spin{0, 0, 10};
    // Multiplies the scale each tick, so it compounds: 1.05 makes about 2.3 times the size after
    // 17 ticks.
    float grow = 1.01f;
    Vec3 vel{0};
    /// Speed along its own forward axis.
    float thrust = 0;
    Vec3 damp{1};
    Vec3 grav{0};
};

// clang-format off
const Kind kinds[] = {
    {.name = "fxregen", .alpha = 0.9f, .fade = -0.02f, .spin = {}, .vel = {-0.1f, 0.1f, 0}},
    {.name = "fxsmokeorange", .fade = -0.02f, .grow = 1.02f, .vel = {-0.7f, 0, 0}, .damp = Vec3(0.8f)},
    {.name = "fxsmoke", .alpha = 1, .fade = -0.06f, .grow = 1.05f},
    {.name = "fxsmokepurple", .alpha = 1, .fade = -0.06f, .grow = 1.05f},
    {.name = "charbuffyheart", .fade = -0.02f, .spin = {}, .vel = {-0.1f, 0.1f, 0}},
    {.name = "charspongebobballfx", .fade = -0.02f, .spin = {}},
    {.name = "charhangersonicfx", .spin = {}, .grow = 1.03f, .thrust = 0.1f, .damp = Vec3(0.98f)},
    {.name = "fxringred", .fade = -0.02f, .spin = {0, 10, 0}, .grow = 1.02f},
    {.name = "fxringyellow", .fade = -0.05f, .spin = {0, 30, 0}, .grow = 1.04f},
    {.name = "fxringblue", .fade = -0.05f, .spin = {0, 30, 0}, .grow = 1.04f},
    {.name = "trail", .spin = {}, .grow = 1.002f},
    {.name = "charangelicaflame", .alpha = 1.1f, .fade = -0.06f, .spin = {0, 0, 20}, .grow = 1.07f, .thrust = 0.3f,
     .damp = {0.7f, 1, 0.7f}, .grav = {0, 0.004f, 0}},
};
// clang-format on

Kind kindNamed(std::string_view name) {
    const Kind* row = std::ranges::find(kinds, name, &Kind::name);
    // A name without a row is no error: it gets the defaults of Kind.
    return row == std::end(kinds) ? Kind{} : *row;
}

}  // namespace

void FX::describe(Fields& fields) {
    GameObj::describe(fields);
    fields("isAttachCamera", isAttachCamera);
}

void FX::start() {
    isRecyclable = true;
    // Has to come before the lookup: it cuts the name down to the kind, and the rows match only
    // whole names.
    GameObj::start();
    pos = object().position();

    const Kind kind = kindNamed(name());
    alpha = kind.alpha;
    fadeSpeed = kind.fade;
    spin = kind.spin;
    grow = Vec3(kind.grow);
    // The heading is read before the cases below turn the object to the camera, so a flame flies
    // the way it was spawned.
    vel = kind.vel + object().forward() * kind.thrust;
    velDamp = kind.damp;
    grav = kind.grav;

    if (name() == "fxregen") isAttachCamera = true;
    if (name() == "charbuffyheart") object().lookAt(MyCamera::position());
    if (name() == "charangelicaflame") scatterFlame();
    if (name() == "trail") {
        teamID = team::harmless;
        initFlash();
        endFrame = Common::FrameCount() + 300;
    }
}

void FX::scatterFlame() {
    object().lookAt(MyCamera::position());
    // Only pos is shifted here; the object itself follows when tick() calls placeAt().
    pos.x += Common::Rnd(0.4f) - 0.2f;
    pos.y += Common::Rnd(0.4f) - 0.2f;
    setRoll(object(), static_cast<float>(Common::Rnd(360)));
    object().setLocalScale(Vec3(1 + Common::Rnd(0.5f)));
}

void FX::tick() {
    Object& self = object();
    if (stateFrame++ == 0) {
        const auto meshes = self.getAllInChildren<MeshRenderer>();
        meshRender.assign(meshes.begin(), meshes.end());
        spriteRender = self.getInChildren<SpriteRenderer>();
    }
    // Moving along with the scroll keeps it in place on the screen.
    if (isAttachCamera) pos += MapManager::scrollVel;
    self.setEulerAngles(self.eulerAngles() + spin);
    self.setLocalScale(self.localScale() * grow);
    alpha += fadeSpeed;
    placeAt(pos + vel);
    // This tick has already moved at the old speed. For fxsmokeorange x goes from -0.7 to -0.56,
    // then on towards 0.
    vel = (vel + grav) * velDamp;
    applyAlpha();

    // An endFrame of 0 means no time limit, and fading alone ends it.
    if (alpha <= 0.01f || (endFrame > 0 && endFrame < Common::FrameCount())) MapManager::removeObject(this);
}

void FX::applyAlpha() {
    if (spriteRender) spriteRender->color.a = alpha;
    for (MeshRenderer* mesh : meshRender) {
        if (mesh) mesh->material.color.a = alpha;
    }
}

}  // namespace game
