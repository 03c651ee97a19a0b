#pragma once

namespace game {

class Enemy;

/// What some rows of the catalogue do that no column can say.
namespace prepare {

void ghost(Enemy& ghost);
void tumblerHub(Enemy& hub);
void bossPart(Enemy& part);
void cargo(Enemy& cargo);
void invidious(Enemy& prince);
void crew(Enemy& boss);
void atomicBoy(Enemy& boy);
void thruster(Enemy& thruster);
void threeWayTurret(Enemy& turret);
void crushinator(Enemy& boss);
void slowDrift(Enemy& rock);
void fastDrift(Enemy& boulder);
void terrivore(Enemy& head);
void terrivoreSegment(Enemy& segment);
void building(Enemy& building);
void blackBird(Enemy& boss);
void kojorius(Enemy& boss);
void kojoriusBird(Enemy& bird);
void moored(Enemy& ship);
void bigWorm(Enemy& worm);
void protohydra(Enemy& boss);
void snake(Enemy& head);
void purpleWorm(Enemy& head);
void watcher(Enemy& watcher);
void maliceHelper(Enemy& helper);
void baby(Enemy& baby);
void greatOne(Enemy& boss);

}  // namespace prepare
}  // namespace game
