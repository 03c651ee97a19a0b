#pragma once

#include <gmock/gmock.h>

#include <map>

#include "engine/scene/scene.h"
#include "game/core/geometry.h"
#include "game/enemies/enemy.h"
#include "game/flow/bosses.h"
#include "game/stage/play_field.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"
#include "support/stage_test.h"

class ScriptTest : public StageTest {
protected:
    /// How many shots of each weapon kind.
    using Shots = std::map<int, int>;

    static inline const engine::Vec3 facingLeft{0, -90, 0};

    /// An enemy of a template that is defined on the spot, with `rest` as its keys.
    engine::Ref<game::Enemy> enemy(const std::string& name, engine::Vec3 position, engine::Vec3 angles = {},
                                   const std::string& rest = "components: {Enemy: {}}") {
        define(name + ": {" + rest + "}");
        return place<game::Enemy>(name, position, angles);
    }

    /// A player's hit, deadly unless it is refused.
    static void strike(game::GameObj& victim) {
        auto& shot = engine::createObject().add<game::Character>();
        shot.teamID = game::team::players;
        shot.damage = 1e6f;
        victim.onHurt(shot);
    }

    /// Runs on, and gives what was fired meanwhile.
    Shots shotsDuring(int ticks) {
        Shots shots;
        for (int tick = 0; tick < ticks; ++tick) {
            run();
            for (game::Weapon* shot : game::MapManager::rootRoom->getAllInChildren<game::Weapon>()) {
                if (shot->teamID == game::team::enemies) ++shots[shot->weaponType];
                engine::destroy(&shot->object());
            }
        }
        return shots;
    }

    /// The shots of one shooter over so many ticks; then it goes, with whatever it still had in flight.
    Shots shotsOfAlone(const engine::Ref<game::Enemy>& shooter, int ticks) {
        Shots shots = shotsDuring(ticks);
        game::MapManager::removeObject(shooter);
        shotsDuring(1);
        return shots;
    }

    static game::GameObj& part(const engine::Ref<game::Enemy>& boss, size_t link) {
        return *boss->link(link)->get<game::GameObj>();
    }

    /// The stage may end, and the boss has paid.
    static void expectBeaten(const engine::Ref<game::Enemy>& boss) {
        EXPECT_FALSE(boss);
        EXPECT_EQ(game::GameUI::bossList.size(), 1u);
        EXPECT_EQ(game::GameUI::getBossHP(), 0);
        EXPECT_GT(game::GameUI::bossCoinCount, 200);
    }
};
