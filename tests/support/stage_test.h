#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/game_obj.h"
#include "game/stage/player.h"

/// A stage without the flow: the clock, the scroll and the camera run over an empty play area of the usual size, on a
/// new profile on Normal. Ships, weapons, effects and coins are bare stand-ins until a test lists its own.
class StageTest : public testing::Test {
protected:
    StageTest();
    ~StageTest() override;

    /// Adds templates, or replaces those of the same names.
    void define(const std::string& yaml);
    /// Builds the stage anew from a template of the test's own called "stage1".
    void rebuildStage();

    /// An instance under the stage root, started but not yet ticked.
    engine::Object& place(const std::string& name, engine::Vec3 position, engine::Vec3 angles = {});
    template <class T>
    engine::Ref<T> place(const std::string& name, engine::Vec3 position, engine::Vec3 angles = {}) {
        return place(name, position, angles).get<T>();
    }

    /// The local ship, past its fly-in and its invulnerability, with its gun silent while GameUI::kPressA stays 1.
    engine::Ref<game::Player> launchShip(engine::Vec3 position, int charID = 0);

    void run(int ticks = 1);

    /// The active actors under the stage root that have that name, or that weapon kind.
    std::vector<game::GameObj*> actorsNamed(std::string_view name);
    std::vector<game::GameObj*> weaponsOfKind(int kind);

private:
    struct Systems;
    std::unique_ptr<Systems> systems;
};
