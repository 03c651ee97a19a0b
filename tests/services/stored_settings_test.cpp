/*
 * Checks that stored settings survive restarts, damaged files, failed writes and a killed process.
 * Each test works on one profile in a temporary folder and usually reads it back through a fresh
 * StoredSettings, so that it sees the file and not the values in memory. Nothing reaches the file
 * without flush().
 */
#include "services/stored_settings.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>

#include "services/files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using services::StoredSettings;

struct Stored : testing::Test {
    void saveCoins(int coins) const {
        StoredSettings store(file);
        store.setInt("coins", coins);
        ASSERT_TRUE(store.flush());
    }

    TempDir dir;
    // Built from dir, so it has to be declared after it.
    const fs::path file = dir.path() / "profile.json";
};

TEST_F(Stored, FlushedValuesComeBackWithTheirTypesAndForTheUserAlone) {
    {
        StoredSettings store(file);
        store.setInt("coins", -7);
        store.setFloat("whole", 2);
        store.setFloat("tenth", 0.1f);
        // A value that is not a number, and below it a text cut off inside a UTF-8 character, must
        // not make the flush fail.
        store.setFloat("broken", NAN);
        store.setString("name", "Añ\"a\n");
        store.setString("cut", "A\xc3");
        ASSERT_TRUE(store.flush());
        // Set after the flush, so it is lost: the destructor does not save.
        store.setInt("unsaved", 1);
    }
    const StoredSettings store(file);
    EXPECT_EQ(store.getInt("coins"), -7);
    EXPECT_EQ(store.getFloat("whole"), 2);
    EXPECT_EQ(store.getFloat("tenth"), 0.1f);
    EXPECT_EQ(store.getString("name"), "Añ\"a\n");
    // A key that holds another type reads as the default, 0 for an int.
    EXPECT_EQ(store.getInt("name"), 0);
    EXPECT_FALSE(store.hasKey("unsaved"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Stored, EachDamagedFileIsKeptAndTheLastGoodOneIsUsed) {
    int number = 0;
    for (const std::string damage : {"", "{\"coins\": 2", "[]", "{\"coins\": 99999999999}"}) {
        // Two saves leave 2 in the profile and 1 in the previous good copy. With the profile
        // damaged, reading has to fall back to 1.
        saveCoins(1);
        saveCoins(2);
        dir.write("profile.json", damage);
        EXPECT_EQ(StoredSettings(file).getInt("coins"), 1) << damage;
        saveCoins(3);
        // Each damaged file is kept unchanged under the next free number, here 1 to 4.
        EXPECT_EQ(services::readFile(file.string() + ".damaged-" + std::to_string(++number), 100), damage);
    }
}

TEST_F(Stored, AFullDiskIsReportedAndLosesNothing) {
    saveCoins(1);
    StoredSettings store(file);
    int reports = 0;
    store.onFlushFailed = [&](const std::string&) { ++reports; };
    store.setInt("coins", 2);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // No file may grow beyond 4 bytes, so writing the profile fails as it would on a full disk.
    const rlimit full{4, usual.rlim_max};
    // By default this signal would end the test process. Ignored, it lets the write return an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = store.flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(StoredSettings(file).getInt("coins"), 1);
    // The failed flush kept the new value in memory, so trying again is enough to save it.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(StoredSettings(file).getInt("coins"), 2);
}

TEST_F(Stored, AProcessKilledWhileSavingLeavesAWholeProfile) {
    saveCoins(1);
    for (int attempt = 0; attempt < 30; ++attempt) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child saves in an endless loop and never returns to the test framework; only the
            // kill ends it.
            for (StoredSettings store(file);; store.flush()) store.setInt("coins", store.getInt("coins") + 1);
        }
        // The wait grows from 1000 to 4973 microseconds over the 30 attempts, so the kill strikes
        // at different moments of a save.
        usleep(1000 + attempt * 137);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        ASSERT_GE(StoredSettings(file).getInt("coins"), 1);
        ASSERT_FALSE(fs::exists(file.string() + ".damaged-1"));
    }
}

}  // namespace
