#include "game/flow/profile.h"

#include "game/flow/cloud.h"
#include "game/flow/flow_fixture.h"
#include "game/flow/profile_keys.h"
#include "game/flow/reports.h"
#include "game/flow/rewards.h"

namespace game::GameUI {
namespace {

using services::Achievement;
using services::ProfileRecord;
using Entries = std::vector<ProfileRecord::Entry>;

struct Profile : FlowFixture {
    /// Another device's copy arrives.
    static void receiveCloudCopy(const Entries& entries) {
        ProfileRecord copy;
        for (const auto& [key, value] : entries) copy.setInt(key, value);
        OnLoadSnapshotSucceeded({.data = copy.toBytes(), .description = "elsewhere"});
    }

    std::filesystem::path snapshotFile() const { return dir.path() / "snapshots/GameSave.snapshot"; }
};

TEST_F(Profile, AFirstRunIsSavedOnTheDiskButNotInTheCloud) {
    step(3);
    ASSERT_TRUE(hasCloudAnswered);
    loadRecord();

    const services::StoredSettings disk(dir.path() / "profile.json");
    for (const char* key : {"myLevel", "hasSound", "hasMusic", "questID", "mapID", "stat9_2", "charLevel9",
                            "unlockedPet0", "unlockedChar0"}) {
        EXPECT_EQ(disk.getInt(key), 1) << key;
    }
    EXPECT_EQ(disk.getInt("myContinue"), 3);
    EXPECT_EQ(disk.getFloat("sensitivity"), 1);
    EXPECT_EQ(disk.getString("myUserID").size(), 36);
    EXPECT_THAT(disk.getString("nickName"), testing::MatchesRegex("[a-z]+[0-9]{1,3}"));
    EXPECT_TRUE(disk.hasKey("stageScore20") && !disk.hasKey("stageScore0"));
    EXPECT_EQ(profileKeys().size(), 135);
    EXPECT_FALSE(std::filesystem::exists(snapshotFile()));
}

TEST_F(Profile, StoredValuesOutsideTheirTablesAreRepaired) {
    auto& store = platform.store;
    const Entries stored{{"myLevel", 1}, {"myCharID", 8},     {"myPetID0", 7}, {"myPetID1", -1},  {"questID", 4},
                         {"mapID", 21},  {"qualityLevel", 3}, {"stat3_1", -3}, {"charLevel2", 2}, {"myCoin", -5}};
    for (const auto& [key, value] : stored) store.setInt(key, value);
    store.setFloat("difficulty", 7);
    store.setFloat("sensitivity", 0.5f);
    store.setFloat("charXP2", 20000);
    loadRecord();

    EXPECT_EQ(std::tuple(myCharID, mySkinID, myPetID[0], myPetID[1]), std::tuple(0, 0, 7, 0));
    EXPECT_EQ(std::tuple(questID, mapID, qualityLevel, difficulty), std::tuple(1, 1, 0, 0.0f));
    EXPECT_EQ(std::tuple(stat[3][1], charXP[2], myCoin), std::tuple(1, 15000.0f, -5));
    EXPECT_EQ(std::tuple(sensitivity, controlDirX), std::tuple(0.5f, 1.0f));
}

TEST_F(Profile, ASaveReportsCoinsOnceAndInCoopKeepsThePlayersOwnDifficulty) {
    loadRecord();
    coinCollectCount = 250;
    isMulti = true;
    difficulty = 1;
    myDifficulty = 0.5f;
    receiveCloudCopy({});
    saveRecord();
    saveRecord();
    EXPECT_EQ(platform.gameServices.progress(Achievement::manyCoins), 250);
    EXPECT_EQ(platform.store.getFloat("difficulty"), 0.5f);
    EXPECT_EQ(difficulty, 1);
}

TEST_F(Profile, NothingIsUploadedUntilTheCloudHasAnswered) {
    step();
    loadRecord();
    saveRecord();
    EXPECT_FALSE(std::filesystem::exists(snapshotFile()));

    step();
    charXP[1] = 1.5f;
    saveRecord();
    ASSERT_EQ(record.entries().size(), 118);
    EXPECT_EQ(record.entries().back().first, "myCoin");
    EXPECT_EQ(record.getInt("charXP1"), 1500);

    record = {};
    OnAuthenticationSucceeded();
    step();
    EXPECT_EQ(record.entries().size(), 118);
    EXPECT_FALSE(isNeedCompare) << "this device wrote that copy";
    OnLoadSnapshotSucceeded({.data = "garbage", .description = "elsewhere"});
    EXPECT_FALSE(isNeedCompare);
}

TEST_F(Profile, EachCopyPaysForWhatOnlyTheOtherHas) {
    struct Case {
        Entries local, cloud;
        int coins;
    };
    const Case cases[] = {
        {{{"myCoin", 100}, {"stat2_1", 4}}, {{"myCoin", 9000}, {"stat2_1", 1}}, 1500},
        {{{"myCoin", 9000}, {"unlockedPet3", 1}}, {{"myCoin", 7000}, {"unlockedPet5", 1}}, 2000},
        {{{"myCoin", 1000}, {"unlockedPet7", 1}}, {{"myCoin", 500}}, 1000},
        {{{"myCoin", 300}, {"unlockedPet3", 1}}, {{"myCoin", 200}, {"unlockedPet5", 1}}, 300},
        {{{"myCoin", 50}}, {{"charLevel4", 6}, {"unlockedChar4", 1}, {"unlockedStage13", 12}}, 50},
        {{{"myCoin", 20000}}, {{"stat0_0", 0x7fffffff}}, 6500},
    };
    for (const auto& [local, cloud, coins] : cases) {
        for (const auto& key : profileKeys()) platform.store.setInt(key.name, 0);
        loadRecord();
        for (const auto& [key, value] : local) platform.store.setInt(key, value);
        loadRecord();
        receiveCloudCopy(cloud);
        setState(ST_TITLE);

        EXPECT_EQ(myCoin, coins);
        for (const Entries& copy : {local, cloud}) {
            for (const auto& [key, value] : copy) EXPECT_TRUE(key == "myCoin" || platform.store.getInt(key) >= value);
        }
    }
    EXPECT_THAT(analytics(), testing::ElementsAre("coin_negative"));
}

TEST_F(Profile, AMergeKeepsWhatWasEarnedSinceTheLastSave) {
    loadRecord();
    myCoin = 700;
    unlockedChar.fill(true);
    charXP[0] = 10;
    receiveCloudCopy({{"unlockedStage0", 5}, {"charXP0", 5000}, {"charXP1", 2500}});
    saveRecord();
    EXPECT_EQ(std::tuple(myCoin, unlockedStage[0], unlockedChar[7]), std::tuple(700, 5, true));
    EXPECT_EQ(std::tuple(charXP[0], charXP[1]), std::tuple(10.0f, 2.5f));
}

TEST_F(Profile, ANewInstallTakesOverTheCloudsProgress) {
    receiveCloudCopy({{"myCoin", 4321}, {"charLevel0", 5}, {"unlockedPet7", 1}, {"myContinue", 9}});
    doCompare();
    EXPECT_EQ(std::tuple(myCoin, charLevel[0], unlockedPet[7], myContinue), std::tuple(4321, 5, true, 9));
}

TEST_F(Profile, OnlyAFinishedVideoPays) {
    loadRecord();
    myContinue = 20;
    platform.videos.initialise("game");
    showRewardAd();
    platform.videos.skip();
    step();
    showEarnContinueAd();
    showRewardAd();
    step(services::RewardedVideos::lengthInSteps);
    EXPECT_EQ(std::pair(myCoin, myContinue), std::pair(0, 21));
    showRewardAd();
    step(services::RewardedVideos::lengthInSteps);
    EXPECT_EQ(platform.store.getInt("myCoin"), 300);
}

TEST_F(Profile, TheLocationNamesModeDifficultyMapAndSection) {
    const std::tuple<bool, float, int, int, const char*> cases[] = {
        {false, 0, 1, 3, "Solo1.1.1"}, {false, 0.5f, 1, 4, "Solo2.1.2"}, {true, 1, 9, 4, "Coop3.9.3"},
        {false, 0, 9, 3, "Solo1.9.2"}, {false, 0, 2, 0, "Solo1.2.1"},
    };
    for (const auto& row : cases) {
        std::string location;
        std::tie(isMulti, difficulty, mapID, checkPointID, location) = row;
        EXPECT_EQ(getLocation(), location);
    }
}

}  // namespace
}  // namespace game::GameUI
