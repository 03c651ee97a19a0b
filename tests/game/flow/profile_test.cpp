/*
 * Checks how progress is loaded, repaired, saved and merged with a copy from the cloud. Values
 * live in three places: the game's globals, the platform's store with its file on the disk, and
 * the record that is uploaded as a snapshot. loadRecord() brings the store into the globals and
 * saveRecord() takes them back, while a copy from another device is merged in later. Tests
 * therefore set one place, run the step in question and look at another.
 */
#include "game/flow/profile.h"

#include "game/flow/cloud.h"
#include "game/flow/flow_fixture.h"
#include "game/flow/profile_keys.h"
#include "game/flow/reports.h"
#include "game/flow/rewards.h"
#include "services/files.h"

namespace game::GameUI {
namespace {

using services::Achievement;
using services::ProfileRecord;
using Entries = std::vector<ProfileRecord::Entry>;

struct Profile : FlowFixture {
    /// Another device's copy arrives.
    static void receiveCloudCopy(const Entries& entries) {
        // The record holds whole numbers only, so experience is given in thousandths: 2500 stands
        // for 2.5. The description "elsewhere" marks the copy as another device's; one that this
        // device wrote asks for no merge.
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

    // Opened anew from the file, so the values checked are those that reached the disk and not
    // just the store's memory.
    const services::StoredSettings disk(dir.path() / "profile.json");
    for (const char* key : {"myLevel", "hasSound", "hasMusic", "questID", "mapID", "stat9_2", "charLevel9",
                            "unlockedPet0", "unlockedChar0"}) {
        EXPECT_EQ(disk.getInt(key), 1) << key;
    }
    EXPECT_EQ(disk.getInt("myContinue"), 3);
    EXPECT_EQ(disk.getFloat("sensitivity"), 1);
    // The length of a UUID in text form: 32 hex digits and 4 hyphens.
    EXPECT_EQ(disk.getString("myUserID").size(), 36);
    EXPECT_THAT(disk.getString("nickName"), testing::MatchesRegex("[a-z]+[0-9]{1,3}"));
    EXPECT_TRUE(disk.hasKey("stageScore20") && !disk.hasKey("stageScore0"));
    EXPECT_EQ(profileKeys().size(), 135);
    // Loading alone, even after the cloud's answer, uploads nothing.
    EXPECT_FALSE(std::filesystem::exists(snapshotFile()));
}

// An id outside its table falls back to its default, as map 21 becomes 1, while levels go to the
// nearest limit, as 99 becomes 7 and -1 becomes 1. Values such as stageScore7 and playCount have
// no limits and come back unchanged, even when negative.
TEST_F(Profile, StoredValuesOutsideTheirTablesAreRepaired) {
    const struct {
        const char* key;
        int* value;
        int stored;
        int loaded;
    } numbers[] = {
        {"myCharID", &myCharID, 8, 0},
        {"myPetID0", &myPetID[0], 7, 7},
        {"myPetID1", &myPetID[1], -1, 0},
        {"questID", &questID, 4, 1},
        {"mapID", &mapID, 21, 1},
        {"qualityLevel", &qualityLevel, 3, 0},
        {"powerLv", &powerLv, 6, 0},
        {"regionID", &regionID, 4, 0},
        {"myCoin", &myCoin, -5, 0},
        {"myContinue", &myContinue, 2147483647, 99'999'999},
        {"stat3_1", &stat[3][1], -3, 1},
        {"stat3_2", &stat[3][2], 2147483647, 5},
        {"charLevel2", &charLevel[2], 2, 2},
        {"charLevel4", &charLevel[4], 99, 7},
        {"charLevel5", &charLevel[5], -1, 1},
        {"unlockedStage3", &unlockedStage[3], 99, 99},
        {"stageScore7", &stageScore[7], -4, -4},
        {"playCount", &playCount, -9, -9},
    };
    const struct {
        const char* key;
        float* value;
        float stored;
        float loaded;
    } floats[] = {
        {"difficulty", &difficulty, 7, 1},         {"difficulty", &difficulty, -1, 0},
        {"difficulty", &difficulty, 0.25f, 0.25f}, {"sensitivity", &sensitivity, 0.5f, 0.5f},
        {"sensitivity", &sensitivity, -2, -2},     {"controlDirX", &controlDirX, 0, 1},
        {"charXP2", &charXP[2], 20000, 15000},     {"charXP2", &charXP[2], -1, 0},
    };
    auto& store = platform.store;
    // Marks the store as holding a profile. Without it a new one would be made over the values
    // under test.
    store.setInt("myLevel", 1);
    for (const auto& [key, value, stored, loaded] : numbers) store.setInt(key, stored);
    for (const auto& [key, value, stored, loaded] : floats) {
        store.setFloat(key, stored);
        loadRecord();
        // Checked within the loop, because some keys have several rows and the next row overwrites
        // the value.
        EXPECT_EQ(*value, loaded) << key << " " << stored;
    }
    for (const auto& [key, value, stored, loaded] : numbers) EXPECT_EQ(*value, loaded) << key;
    EXPECT_EQ(mySkinID, 0);
}

TEST_F(Profile, AProfileOfTheWrongKindsIsSetAsideAndNoNewProfileReplacesTheBackup) {
    const auto file = dir.path() / "profile.json";
    const auto coinsIn = [](const std::filesystem::path& copy) {
        return services::StoredSettings(copy).getInt("myCoin");
    };
    platform.store.setInt("myLevel", 1);
    // Two flushes are needed: the second leaves 5000 in the file and moves 4000 to the backup.
    for (const int coins : {4000, 5000}) {
        platform.store.setInt("myCoin", coins);
        ASSERT_TRUE(platform.store.flush());
    }
    // Valid JSON, but the coins are text and the name is a number, so only the kinds given on
    // opening can tell that it is wrong.
    const std::string written = R"({"myLevel": 1, "myCoin": "5000", "nickName": 3})";
    dir.write("profile.json", written);
    {
        // loadRecord() takes no store, so the test relies on this one being in use until the block
        // ends.
        const services::StoredSettings reopened(file, profileKinds());
        loadRecord();
        EXPECT_EQ(myCoin, 4000);
        EXPECT_EQ(services::readFile(file.string() + ".damaged-1", 100), written);
        // Saving twice turns over both the file and its backup, so a wrong value in either would
        // show below.
        saveRecord();
        saveRecord();
    }
    EXPECT_EQ(std::pair(coinsIn(file), coinsIn(file.string() + ".bak")), std::pair(4000, 4000));

    // A file without a profile is read, but the new profile made over it was neither read nor played.
    dir.write("profile.json", R"({"language": "de"})");
    const services::StoredSettings unread(file, profileKinds());
    loadRecord();
    EXPECT_EQ(std::pair(myCoin, coinsIn(file.string() + ".bak")), std::pair(0, 4000));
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
    // 250 and not 500: the second save must not report the same coins again.
    EXPECT_EQ(platform.gameServices.progress(Achievement::manyCoins), 250);
    // The shared difficulty of 1 stays in force for the running game, but the player's own 0.5 is
    // what gets stored.
    EXPECT_EQ(platform.store.getFloat("difficulty"), 0.5f);
    EXPECT_EQ(difficulty, 1);
}

TEST_F(Profile, QuittingOnAScreenKeepsWhatItsBackButtonWouldSave) {
    step(3);
    loadRecord();
    for (const int screen : {ST_OPTIONS, ST_STAGESELECT, ST_CHARSELECT, ST_LOBBY}) {
        state = screen;
        // Moves on to another valid region for each screen, so a value saved in an earlier round
        // cannot pass for this one.
        regionID = (regionID + 1) % 4;
        saveOnQuit();
        EXPECT_EQ(services::StoredSettings(dir.path() / "profile.json").getInt("regionID"), regionID) << screen;
    }
}

TEST_F(Profile, NothingIsUploadedUntilTheCloudHasAnswered) {
    step();
    loadRecord();
    // One step is too early for the cloud's answer, so this save must stay on the disk. The same
    // call after the next step does fill the record.
    saveRecord();
    EXPECT_FALSE(std::filesystem::exists(snapshotFile()));

    step();
    charXP[1] = 1.5f;
    saveRecord();
    ASSERT_EQ(record.entries().size(), 118);
    EXPECT_EQ(record.entries().back().first, "myCoin");
    // Experience goes into the record in thousandths, so 1.5 becomes 1500.
    EXPECT_EQ(record.getInt("charXP1"), 1500);

    // Emptied first, so that the entries counted below can only come from the snapshot read back
    // after signing in.
    record = {};
    OnAuthenticationSucceeded();
    step();
    EXPECT_EQ(record.entries().size(), 118);
    EXPECT_FALSE(isNeedCompare) << "this device wrote that copy";
    // Data that cannot be read must not start a merge, even from another device.
    OnLoadSnapshotSucceeded({.data = "garbage", .description = "elsewhere"});
    EXPECT_FALSE(isNeedCompare);
}

// Each purse pays for what only the other copy has, and the larger remainder is kept. In the first
// case the cloud's 9000 pays 7500 for three stat levels, leaving 1500, more than the local 100.
TEST_F(Profile, EachCopyPaysForWhatOnlyTheOtherHas) {
    struct Case {
        Entries local, cloud;
        int coins;
    };
    // The second case shows that pet 5 costs at least 7000 and pet 3 at least 5000. In the fourth
    // neither purse can pay, so the larger one, 300, is kept whole. In the last the stat is far
    // beyond its table, yet its price ends at 13500.
    const Case cases[] = {
        {{{"myCoin", 100}, {"stat2_1", 4}}, {{"myCoin", 9000}, {"stat2_1", 1}}, 1500},
        {{{"myCoin", 9000}, {"unlockedPet3", 1}}, {{"myCoin", 7000}, {"unlockedPet5", 1}}, 2000},
        {{{"myCoin", 1000}, {"unlockedPet7", 1}}, {{"myCoin", 500}}, 1000},
        {{{"myCoin", 300}, {"unlockedPet3", 1}}, {{"myCoin", 200}, {"unlockedPet5", 1}}, 300},
        {{{"myCoin", 50}}, {{"charLevel4", 6}, {"unlockedChar4", 1}, {"unlockedStage13", 12}}, 50},
        {{{"myCoin", 20000}}, {{"stat0_0", 0x7fffffff}}, 6500},
    };
    for (const auto& [local, cloud, coins] : cases) {
        // Setting all keys to zero and loading wipes out the previous case before the local values
        // are put in.
        for (const auto& key : profileKeys()) platform.store.setInt(key.name, 0);
        loadRecord();
        for (const auto& [key, value] : local) platform.store.setInt(key, value);
        loadRecord();
        receiveCloudCopy(cloud);
        setState(ST_TITLE);

        EXPECT_EQ(myCoin, coins);
        for (const Entries& copy : {local, cloud}) {
            // Apart from coins, the merged profile may not fall behind either copy in anything.
            for (const auto& [key, value] : copy) EXPECT_TRUE(key == "myCoin" || platform.store.getInt(key) >= value);
        }
    }
    // One event for all the cases together: the one in which both purses would have gone below
    // zero.
    EXPECT_THAT(analytics(), testing::ElementsAre("coin_negative"));
}

TEST_F(Profile, AMergeKeepsWhatWasEarnedSinceTheLastSave) {
    loadRecord();
    // These values are in the globals only. A merge that started from the store would lose them.
    myCoin = 700;
    unlockedChar.fill(true);
    charXP[0] = 10;
    receiveCloudCopy({{"unlockedStage0", 5}, {"charXP0", 5000}, {"charXP1", 2500}});
    saveRecord();
    EXPECT_EQ(std::tuple(myCoin, unlockedStage[0], unlockedChar[7]), std::tuple(700, 5, true));
    // The higher experience wins for each character: 10 here against the cloud's 5, and the
    // cloud's 2.5 against nothing.
    EXPECT_EQ(std::tuple(charXP[0], charXP[1]), std::tuple(10.0f, 2.5f));
}

TEST_F(Profile, ANewInstallTakesOverTheCloudsProgress) {
    receiveCloudCopy({{"myCoin", 4321}, {"charLevel0", 5}, {"unlockedPet7", 1}, {"myContinue", 9}});
    // No profile has been loaded, so there is nothing to pay for: the coins arrive in full, and
    // the 9 continues replace a new profile's 3.
    doCompare();
    EXPECT_EQ(std::tuple(myCoin, charLevel[0], unlockedPet[7], myContinue), std::tuple(4321, 5, true, 9));
}

TEST_F(Profile, OnlyAFinishedVideoPays) {
    loadRecord();
    myContinue = 20;
    platform.videos.initialise("game");
    showRewardAd();
    // A skipped video pays nothing, which is why the coins are still 0 below.
    platform.videos.skip();
    step();
    showEarnContinueAd();
    // Asked for while the first video is showing, so it is ignored: only the continue is paid,
    // from 20 to 21.
    showRewardAd();
    step(services::RewardedVideos::lengthInSteps);
    EXPECT_EQ(std::pair(myCoin, myContinue), std::pair(0, 21));
    showRewardAd();
    step(services::RewardedVideos::lengthInSteps);
    EXPECT_EQ(platform.store.getInt("myCoin"), 300);
}

TEST_F(Profile, TheLocationNamesModeDifficultyMapAndSection) {
    // Difficulties 0, 0.5 and 1 are written as 1, 2 and 3. The section depends on the map as well
    // as the check point: check point 3 is section 1 on map 1 but section 2 on map 9.
    const std::tuple<bool, float, int, int, const char*> cases[] = {
        {false, 0, 1, 3, "Solo1.1.1"}, {false, 0.5f, 1, 4, "Solo2.1.2"}, {true, 1, 9, 4, "Coop3.9.3"},
        {false, 0, 9, 3, "Solo1.9.2"}, {false, 0, 2, 0, "Solo1.2.1"},
    };
    for (const auto& row : cases) {
        std::string location;
        // Assigns a whole row at once, straight into the globals that getLocation() reads.
        std::tie(isMulti, difficulty, mapID, checkPointID, location) = row;
        EXPECT_EQ(getLocation(), location);
    }
}

}  // namespace
}  // namespace game::GameUI
