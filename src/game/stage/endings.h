#pragma once

#include "game/core/game_obj.h"
#include "game/stage/ending_dialogue.h"

namespace game {

/// A ship of the escape, which holds its place in the formation until the story has other plans for it.
class EndingChar : public GameObj {
public:
    static constexpr int END_FLY = 1;
    static constexpr int END_ESCAPE = 2;
    static constexpr int END_DIE = 3;
    static constexpr int END_COMEBACK = 4;

    void start() override;
    void tick() override;

private:
    void hover();
};

/// The escape from the exploding ship, told further the harder the game was. Its object travels, and the game camera
/// with it.
class EndingCamera : public Component {
public:
    void describe(Fields& fields) override;
    void start() override;
    void tick() override;

    /// The fourth is Otis and the fifth Roland.
    std::vector<Ref<EndingChar>> objPlayers;
    Ref<Object> objShip;
    int stateFrame = 0;

private:
    void carryCamera();
    void direct();
    void command(size_t ship, int state);

    EndingDialogue dialogue;
};

/// The end of Schlurgle, seen from where its object stands.
class EndingCamera2 : public Component {
public:
    void describe(Fields& fields) override;
    void start() override;
    void tick() override;

    /// Schlurgle, the Messenger, and three who look on.
    std::vector<Ref<Object>> charList;
    int stateFrame = 0;

private:
    void sinkSchlurgle();
    void fetchSkull();
    void raiseHeart();

    /// Where each of charList is to stand.
    std::array<Vec3, 5> pos;
    EndingDialogue dialogue;
};

}  // namespace game
