/*
 * Plays whole runs in simulated steps, from building the stage through charging, dying and
 * continuing to bosses and the map that follows. Tests steer by key events, button presses or
 * direct writes to the static state, then step the game and read the state, the scene, the store
 * and the analytics. Nothing happens between steps, so the step counts are part of what is tested:
 * one more or fewer can fall on the other side of a limit.
 */
#include "game/core/clock.h"
#include "game/flow/blocks.h"
#include "game/flow/bosses.h"
#include "game/flow/cloud.h"
#include "game/flow/controls.h"
#include "game/flow/flow_fixture.h"
#include "game/stage/pickup.h"
#include "game/stage/play_field.h"
#include "game/stage/registry.h"
#include "game/stage/spawning.h"
#include "game/weapons/weapon.h"

namespace game::GameUI {
namespace {

using testing::ElementsAre;

// Adds helpers for boss fights. Since addBoss puts its object under MapManager::rootRoom, the
// stage has to be built first, as startStage does in these tests.
struct StageRun : FlowFixture {
    static GameObj& addBoss(float hp) {
        GameObj& boss = createObject("bosstest", MapManager::rootRoom).add<GameObj>();
        boss.teamID = 2;
        boss.hp = boss.maxHP = hp;
        setBoss(boss, "TEST");
        return boss;
    }

    // Looks the bar up afresh on each call and dereferences the result, so call it while the bar
    // is on the screen.
    static float bossBar() { return findComponent<Image>("uibossbar2")->fillAmount; }
};

TEST_F(StageRun, TheStageIsBuiltThenTheShipArrivesThenPlayBegins) {
    loadRecord();
    myCharID = 1;
    myCoin = 7;
    controlDirX = -1;
    sendSpawnFrame = 31;
    setState(ST_READY);
    // Nine steps are enough for the room but one short of the ship, which the tenth brings.
    step(9);
    EXPECT_TRUE(MapManager::rootRoom);
    EXPECT_FALSE(Player::GetMyPlayer());
    EXPECT_EQ(sendSpawnFrame, 0) << "left over from a run that was quit";
    step();
    EXPECT_TRUE(Player::GetMyPlayer());
    stepUntil([] { return state == ST_GAME; });
    // The count is not back at zero when play begins: it reads 181 in the step that enters
    // ST_GAME.
    EXPECT_EQ(stateFrame, 181);

    EXPECT_EQ(textOf("txtWeapon"), "Ring x4");
    EXPECT_EQ(textOf("txtCoins"), "0007");
    EXPECT_EQ(textOf("txtLv"), "Lv.1");
    EXPECT_TRUE(findObject("char1") && !findObject("char0"));
    EXPECT_EQ(findObject("btnGameA")->localPosition().x, -455);
    EXPECT_LT(findComponent<Image>("imgWhite")->color.a, 0.02f);
    // Names that do not begin with "sound" fail here, while an empty list passes.
    EXPECT_THAT(takeMissing(), testing::Each(testing::StartsWith("sound")));
}

TEST_F(StageRun, ARetryThatFindsNoStageMakesNoShip) {
    sendSpawnFrame = 31;
    // Going straight to ST_GAME skips the ready state that builds the stage. The countdown still
    // falls from 31 to 30, but there is no room to put a ship in.
    setState(ST_GAME);
    step();
    EXPECT_EQ(sendSpawnFrame, 30);
    EXPECT_FALSE(Player::GetMyPlayer());
    EXPECT_TRUE(playerList.empty());
}

TEST_F(StageRun, ARestartAtACheckpointDropsTheTriggersThatItsBoundHasPassed) {
    world.library.addTemplates(R"(
drone: {components: {GameObj: {}}}
stage1:
  children:
    cameraBound0: {scale: 1.75, components: {CameraBound: {}}}
    cameraBound1: {position: [200, 0, 0], scale: 1.75, components: {CameraBound: {isCheckPoint: true}}}
    cameraBound2: {position: [500, 0, 0], scale: 1.75, components: {CameraBound: {}}}
    behind: {position: [150, 0, 0], components: {Spawner: {objSpawn: [drone], spawnCount: 1}}}
    ahead: {position: [300, 0, 0], components: {Spawner: {objSpawn: [drone], spawnCount: 1}}}
)");
    // The cloud's answer is awaited first, so that it cannot arrive after the record and
    // checkpoint have been set.
    stepUntil([] { return hasCloudAnswered; });
    loadRecord();
    checkPointID = 1;
    setState(ST_READY);
    step(10);
    // The restart is at the bound at x = 200, so the trigger at 150 lies behind it and the one at
    // 300 ahead. The id s150_0_0 would belong to the first drone of the dropped trigger.
    EXPECT_FALSE(findObject("behind"));
    EXPECT_TRUE(findObject("ahead"));
    EXPECT_FALSE(MapManager::getObject("s150_0_0"));
}

TEST_F(StageRun, TheLengthOfAHoldChoosesTheChargeShot) {
    startStage();
    // Holds are counted in steps and sit at the edges of the ranges: 20 gives no shot and 21 the
    // small one, 139 the middle one and 140 the largest.
    const std::pair<int, int> cases[] = {{14, 0},
                                         {20, 0},
                                         {21, Weapon::weaponChargeSmall},
                                         {51, Weapon::weaponCharge},
                                         {139, Weapon::weaponCharge},
                                         {140, Weapon::weaponCharge2}};
    for (const auto& [hold, kind] : cases) {
        post(event::KeyChanged{Key::space, true});
        step(hold);
        ASSERT_TRUE(ship().objCharge);
        // The effect changes before the shot does: a hold of 139 already shows fxCharge2 but still
        // fires weaponCharge.
        EXPECT_EQ(ship().objCharge->weaponType, hold < 130 ? Weapon::fxCharge : Weapon::fxCharge2);
        post(event::KeyChanged{Key::space, false});
        step();
        // A release after 14 steps counts as a tap, marked by -1. After 20 steps it is neither a
        // tap nor a charged shot.
        EXPECT_EQ(kPressA, hold < 15 ? -1 : 0);
        EXPECT_FALSE(ship().objCharge);
        auto* shot = findComponent<GameObj>("charge");
        EXPECT_EQ(shot ? shot->weaponType : 0, kind);
        // The shot is looked up by name, so one left over would be found again in the next round.
        if (shot) destroy(&shot->object());
        step();
    }
}

TEST_F(StageRun, DownAndRightWinOverTheirOpposites) {
    startStage();
    // Each direction is pressed together with its opposite, once as an arrow and once as a letter.
    // The result is right and down at full deflection, not zero.
    for (const Key key : {Key::up, Key::s, Key::left, Key::d}) post(event::KeyChanged{key, true});
    step();
    EXPECT_EQ(std::pair(joyX[0], joyY[0]), std::pair(50.0f, -50.0f));
}

TEST_F(StageRun, OneContinueIsOfferedInARunAndThenTheStageRestarts) {
    startStage();
    loseShip();
    EXPECT_EQ(textOf("btnContinue/txt"), "CONTINUE x 3");
    // The reference turns null when the room is destroyed, which tells a continue in the same
    // stage from a rebuilt one.
    const Ref<Object> stage = MapManager::rootRoom;
    pressButton("btnContinue");
    step();
    EXPECT_EQ(state, ST_GAME);
    EXPECT_TRUE(stage && !findObject("btnContinue"));
    EXPECT_EQ(platform.store.getInt("myContinue"), 2);
    EXPECT_GT(ship().invFrame, Common::FrameCount());

    loseShip();
    // The second loss in the run leads back to ST_READY without an offer. The third comes in a new
    // run, so the buttons are there again.
    EXPECT_EQ(state, ST_READY);
    loseShip();
    EXPECT_FALSE(stage);
    pressButton("btnDontContinue");
    step();
    EXPECT_EQ(state, ST_READY);
    EXPECT_THAT(analytics(), ElementsAre("startSolo1.1.1", "btnContinue", "dieNoContinueSolo1.1.1", "startSolo1.1.1",
                                         "btnDontContinue"));
}

TEST_F(StageRun, WithAnEmptyStockOnlyAWholeVideoContinues) {
    startStage();
    myContinue = 0;
    loseShip();
    pressButton("btnContinue");
    pressButton("btnEarn");
    platform.videos.skip();
    step(400);
    // 400 steps pass, yet the count stands at 60, so the skipped video neither continues the run
    // nor lets the game over screen time out.
    EXPECT_EQ(std::pair(state, stateFrame), std::pair(ST_GAMEOVER, 60));
    pressButton("btnEarn");
    step(services::RewardedVideos::lengthInSteps + 1);
    // The continue earned by the video is used at once, and the stock stays at 0.
    EXPECT_EQ(std::pair(state, myContinue), std::pair(ST_GAME, 0));
}

TEST_F(StageRun, TheBossBarStillComesAfterAContinueDuringTheBossesEntrance) {
    startStage();
    step(200);
    addBoss(10);
    loseShip();
    pressButton("btnContinue");
    // The bar is still missing 200 steps after the continue and present after 245.
    step(200);
    EXPECT_FALSE(findObject("uibossbar"));
    step(45);
    EXPECT_TRUE(findObject("uibossbar"));
}

TEST_F(StageRun, ABeatenMidBossTakesItsBarAwayUntilTheNextComes) {
    startStage();
    GameObj& first = createObject("midbosstest", MapManager::rootRoom).add<GameObj>();
    first.hp = first.maxHP = 20;
    setMidBoss(first, "FIRST");
    step(121);
    ASSERT_TRUE(findObject("uibossbar"));
    first.hp = 0;
    step();
    EXPECT_FALSE(findObject("uibossbar"));

    GameObj& second = createObject("midbosstest", MapManager::rootRoom).add<GameObj>();
    second.hp = second.maxHP = 20;
    setMidBoss(second, "SECOND");
    // One step is enough for the second bar, and it must be full with the new name, although the
    // first boss ended at 0 HP.
    step();
    EXPECT_TRUE(findObject("uibossbar"));
    EXPECT_EQ(std::pair(textOf("txtname"), bossBar()), std::pair(std::string("SECOND"), 1.0f));
}

TEST_F(StageRun, TheStageIsClearedWhenAllBossPartsAreDown) {
    startStage();
    GameObj& head = addBoss(30);
    GameObj& tail = addBoss(10);
    // Registering the head twice must not count it twice. With the tail gone the bar shows 30 of
    // 40, or 0.75; a doubled head would give 60 of 70.
    setBoss(head, "TEST");
    step(241);
    destroy(&tail.object());
    step(2);
    EXPECT_EQ(bossBar(), 0.75f);

    head.hp = -5;
    bossCoinCount = 1000;
    checkPointID = 1;
    step(2);
    EXPECT_EQ(std::tuple(state, unlockedStage[0], myContinue, checkPointID), std::tuple(ST_STAGECLEAR, 2, 4, 0));
    stepUntil([] { return state != ST_STAGECLEAR; });
    // The 1000 coins are paid out during the clear, and the last one overshoots by 5, hence -5.
    EXPECT_EQ(std::tuple(state, mapID, bossCoinCount), std::tuple(ST_STAGESELECT, 2, -5));
    EXPECT_EQ(platform.store.getInt("unlockedStage0"), 2);
}

TEST_F(StageRun, TheBossesCoinsComeInTheLargestThatFit) {
    startStage();
    for (bossCoinCount = 1000; bossCoinCount > 0;) doBossCoin();
    std::map<std::string, int> coins;
    for (const auto* coin : MapManager::rootRoom->getAllInChildren<Pickup>()) {
        // A pickup in another state adds 0 but still creates its key, so it would show up as a
        // mismatch.
        coins[coin->name()] += coin->state == Pickup::ST_BOSSCOIN;
    }
    // 2 x 100 + 23 x 25 + 23 x 10 = 1005, the first sum to bring the count of 1000 to zero or
    // below.
    EXPECT_EQ(coins, (std::map<std::string, int>{{"coin100", 2}, {"coin25", 23}, {"coin10", 23}}));
}

TEST_F(StageRun, AClearLeadsToTheNextMapOrTheEnding) {
    struct Case {
        bool isCoop;
        int map, quest, nextState, nextMap;
    };
    const Case cases[] = {
        {false, 10, 1, ST_END, 1}, {false, 15, 2, ST_END, 11}, {true, 20, 3, ST_END, 20}, {true, 11, 2, ST_READY, 12}};
    loadRecord();
    myContinue = 19;
    for (const Case& row : cases) {
        std::tie(isMulti, mapID, questID) = std::tuple(row.isCoop, row.map, row.quest);
        setState(ST_STAGECLEAR);
        step(541);
        // The first clear raises the continues from 19 to 20, and the later ones leave them there.
        // That makes 20 the limit.
        EXPECT_EQ(std::tuple(state, mapID, myContinue), std::tuple(row.nextState, row.nextMap, 20));
    }
    EXPECT_TRUE(platform.gameServices.isUnlocked(services::Achievement::questNormal));
    EXPECT_EQ(platform.gameServices.progress(services::Achievement::someCoopStages), 2);
}

}  // namespace
}  // namespace game::GameUI
