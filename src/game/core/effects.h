#pragma once

#include "game/core/game_obj.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// A puff, ring or flame that drifts, grows and fades as its name says.
class FX : public GameObj {
public:
    void describe(Fields& fields) override;
    void start() override;
    void onReuse() override { start(); }
    void tick() override;

    bool isAttachCamera = false;

private:
    void scatterFlame();
    void applyAlpha();

    std::vector<Ref<MeshRenderer>> meshRender;
    Ref<SpriteRenderer> spriteRender;
};

/// An effect that plays the animator state of its own name, and is gone after `duration` ticks.
class FXRecycle : public GameObj {
public:
    void describe(Fields& fields) override;
    void start() override;
    void onReuse() override { start(); }
    void frame() override;

    int duration = 30;
};

/// Turns to the game camera, once.
class FaceCamera : public Component {
public:
    void describe(Fields& fields) override;
    void start() override;

    bool isRandomRot = false;
};

/// Keeps facing the game camera.
class FaceCameraConst : public Component {
public:
    void describe(Fields& fields) override;
    void start() override;
    void afterFrame() override;

    /// Stretches along the line of sight, so that its collider hits whatever it covers on the screen.
    bool isLongCol = false;
    bool isStraight = false;

private:
    void face();

    int frames = 0;
};

/// Ends its object after `lifeSpan` seconds.
class SelfDestructer : public Component {
public:
    void describe(Fields& fields) override;
    void start() override;
    void tick() override;

    float lifeSpan = 10;

private:
    int endFrame = 0;
};

/// The sign that rises over the middle of the screen when a character gains a level.
class LevelUp : public Component {
public:
    void tick() override;

private:
    int stateFrame = 0;
};

/// Lets a clip's events play a sound, a limited number of times.
class PlaySound : public Component {
public:
    void describe(Fields& fields) override;
    void expose(Handlers& handlers) override;

    void PlayForcedSound(const std::string& fileName);

    int playCount = 1;
};

/// Sets the z angle, and keeps the other two.
void setRoll(Object& object, float degrees);

}  // namespace game
