#include "engine/content/template.h"
#include "engine/ui/layout.h"
#include "game/core/game_obj.h"
#include "game/flow/hud_fade.h"
#include "game/stage/play_field.h"
#include "game/stage/player.h"
#include "game/stage/spawning.h"
#include "menus/menu_fixture.h"

namespace game {
namespace {

/// The first map on a screen of 2.2 to 1, at the first ticks of play.
struct Hud : MenuFixture {
    Hud() {
        game.engine.input.post(event::ScreenResized{screen});
        mapID = 1;
        enter(ST_READY);
        while (state != ST_GAME || !Player::GetMyPlayer()) game.step();
        run(settling);
    }

    void press(MouseButton button) {
        game.engine.input.post(event::MouseButtonChanged{button, true});
        game.engine.input.post(event::MouseButtonChanged{button, false});
        run(2);
    }

    static float opacityOf(std::string_view panel) { return findComponent<HudFade>(panel)->opacity(); }

    /// Keeps a thing for half a second at a share of the camera's reach from its middle.
    void holdAt(Object& thing, Vec2 share, float below = 0) {
        for (int tick = 0; tick < 30; ++tick) {
            thing.setPosition(MapManager::targetCamPos +
                              Vec3(share.x * MapManager::camRangeX, share.y * MapManager::camRangeY - below, 0));
            game.step();
        }
    }

    /// As wide as the picture goes; beyond that come bars.
    const Vec2 screen{2376, 1080};
};

TEST_F(Hud, TheFireButtonIsForTheMouseAndKeepsToTheEdgeOfAWideScreen) {
    press(MouseButton::right);
    ASSERT_TRUE(findObject("btnGameA/mouse"));
    EXPECT_FALSE(findObject("special/keys"));
    const Vec2 at = pixelOf(*findObject("btnGameA/mouse"));
    EXPECT_GT(at.x, screen.x - 320) << "it stands in the fight";
    EXPECT_LT(at.y, 200);

    hands.hold(Key::space, true);
    run(2);
    hands.hold(Key::space, false);
    EXPECT_FALSE(findObject("btnGameA/mouse"));
    EXPECT_FALSE(findObject("btnGameA/touch"));
    EXPECT_TRUE(findObject("special/keys"));
}

TEST_F(Hud, APanelFadesWhileTheShipIsBehindItAndComesBack) {
    EXPECT_EQ(opacityOf("coins"), 1);
    Player& ship = *Player::GetMyPlayer();
    ship.invFrame = 1 << 30;
    const auto holdShipAt = [&](Vec2 share) {
        for (int tick = 0; tick < 30; ++tick) {
            const Vec3 at =
                MapManager::targetCamPos + Vec3(share.x * MapManager::camRangeX, share.y * MapManager::camRangeY, 0);
            ship.object().setPosition(at);
            ship.pos = at;
            game.step();
        }
    };
    // The coin panel stands a quarter of the way in from the left, on the top edge.
    holdShipAt({-0.55f, 0.92f});
    EXPECT_LT(opacityOf("coins"), 0.5f);
    EXPECT_EQ(opacityOf("weapon"), 1) << "only the panel that hides something fades";
    holdShipAt({0, 0});
    EXPECT_EQ(opacityOf("coins"), 1);
}

TEST_F(Hud, ATallHazardWhoseTopIsBehindAPanelFadesItThoughItsMiddleIsLower) {
    // A door stretched to thirty units high, under the weapon panel on the right of the top edge: its middle stays
    // well down the screen while its top reaches the panel.
    Object& door = *MapManager::spawnOnStage(loadTemplate("stage4door"), MapManager::targetCamPos);
    door.setLocalScale({1, 2.5f, 1});
    door.get<GameObj>()->invFrame = 1 << 30;
    const struct {
        float below;
        bool isFaded;
    } heights[] = {{15, true}, {18, true}, {32, false}};
    for (const auto& [below, isFaded] : heights) {
        holdAt(door, {0.75f, 0.92f}, below);
        EXPECT_EQ(opacityOf("weapon") < 0.5f, isFaded) << below << " below the top edge";
    }
}

}  // namespace
}  // namespace game
