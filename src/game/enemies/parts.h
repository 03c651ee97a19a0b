#pragma once

#include <string_view>

#include "game/enemies/script.h"

/// What an enemy carries, and what comes out of it.
namespace game {

/// An entry of objLink that the template must have; an absent one is treated as Object::child() treats it.
Object& linked(Enemy& enemy, size_t index);
/// The actor of an entry of objLink, or none once it is gone.
GameObj* linkedActor(const Enemy& enemy, size_t index);

/// Plays a clip on a part that has an animation of its own.
void playClip(const Object& part, std::string_view clip);
/// Stretches a flame by up to `flare`, on a shared draw, and flips it every two ticks.
void flickerFlame(const Enemy& enemy, Object& flame, Vec3 scale, float flare);

/// An entry of objSpawn, some way off along a heading and with a random index of its own. None if it is missing.
GameObj* shedPiece(Enemy& enemy, int spawnType, float heading, float radius);
/// Sends a fighter up from a bay of a ship in the background, into the play plane.
void launchFromBay(Enemy& bay, float size, Vec3 facing);

}  // namespace game
