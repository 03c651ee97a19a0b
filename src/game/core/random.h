#pragma once

namespace game {

class GameObj;

/// Every peer draws from the same table of hundredths, so the order of draws is part of the game. C++ leaves the
/// order of operands and arguments open: make one draw a statement, or put several in braces.
namespace Common {

/// The entry that the last shared draw read.
inline int rndID = 0;
/// The map seed, 0 to 999, at which the shared index starts in every stage.
inline int mapRndID = 0;

void setRndID(int val);

/// A shared draw, from 0 up to but not including the range.
int Rnd(int range);
float Rnd(float range);

/// A draw on the actor's own index, which leaves the shared one alone.
int Rnd(int range, GameObj& obj);
float Rnd(float range, GameObj& obj);

/// A draw that differs between peers.
int RndReal(int range);
float RndReal(float range);

}  // namespace Common
}  // namespace game
