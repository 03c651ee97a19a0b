/*
 * Starts the whole set of services on a temporary folder and checks what they read from it, keep
 * in it and report about it. A test writes its settings or texts first and then calls start().
 * Starting again on the same folder plays the part of a restart, since only files link the two.
 * Smaller tests drive rewarded videos, the analytics log, localisation and GUIDs on their own.
 */
#include "services/services.h"

#include <gmock/gmock.h>

#include "services/files.h"
#include "services/guid.h"
#include "support/temp_dir.h"

namespace {

using namespace services;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A whole certificate in PEM form. One test uses it as it is, another cuts it short to get a
// damaged file.
constexpr const char* certificatePem = R"(-----BEGIN CERTIFICATE-----
MIIBfjCCASWgAwIBAgIUCQQmjcm6KY4qMGsfoX5+IAnsuxkwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJbG9jYWxob3N0MCAXDTI2MTIyOTE4MTE1N1oYDzIxMjYxMjA1
MTgxMTU3WjAUMRIwEAYDVQQDDAlsb2NhbGhvc3QwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQGUi3aOdBUbkQgSymWebz1DOyF+MJJURcG4srKqEC16GNqOfj41Adc
K5LS6zc/VIg/Y2p+XAgKz65C4vDGpfbGo1MwUTAdBgNVHQ4EFgQU6b+QnVE/8LhG
0tB+uLKUmu7O+IwwHwYDVR0jBBgwFoAU6b+QnVE/8LhG0tB+uLKUmu7O+IwwDwYD
VR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNHADBEAiB+uKDwtm5gbGL7LyoXa21/
U1ClilH0jQelwE1ZdvpmuwIgW4nK8HvRLIyV6vXHga2ZzWGLsSRoiGE3XXbZpNcP
MMs=
-----END CERTIFICATE-----
)";

struct Install : testing::Test {
    // Every start with the same name uses the same folder. An empty name means the temporary
    // folder itself, which is where the tests write settings.yaml.
    Services start(const char* name = "") const {
        return Services({.folders = Folders::allIn(dir.path() / name), .contentFolder = SCRAPWING_CONTENT});
    }

    TempDir dir;
};

TEST_F(Install, TheSettingsFileNamesServersLinksAndIds) {
    const auto certificate = dir.write("cert.pem", certificatePem);
    dir.write("settings.yaml", R"(
servers: {scores: "a.example:443", rooms: "b.example:5055", certificate: cert.pem, rankingKey: secret}
links: {store: "https://example.org/?id=1"}
ids: {advertising: "", achievements: {pets: zoo}}
)");
    // The certificate is named relative to the settings file, yet comes out as the full path that
    // dir.write() returned.
    auto services = start();
    EXPECT_EQ(services.servers.addresses().scores, "a.example:443");
    // A single rooms address counts for every region. The map form, with a key such as eu, appears
    // among the broken cases below.
    EXPECT_THAT(services.servers.addresses().rooms, testing::Each("b.example:5055"));
    EXPECT_EQ(services.servers.addresses().certificate, certificate);
    EXPECT_EQ(services.settings.links.store, "https://example.org/?id=1");
    EXPECT_EQ(services.settings.advertisingID, "");
    // The settings map the achievement pets to the ID zoo, and the store keeps the unlock under
    // that ID.
    services.gameServices.unlock(Achievement::pets);
    EXPECT_TRUE(services.store.hasKey("achievement.zoo"));
}

TEST_F(Install, ABrokenSettingsFileIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"links: {}\nserver: x", "settings.yaml:2: expected one of the keys servers, links, ids, snapshots"},
        {"servers:\n  rooms:\n    eu: host:70000", ":3: expected HOST:PORT"},
        {"servers:\n  scores: host/path:80", ":2: expected HOST:PORT"},
        {"servers:\n  certificate: nowhere.pem", ":2: expected the path of a certificate"},
        {"servers:\n  certificate: noise.pem", ":2: expected the path of a certificate file in PEM form"},
        {"servers:\n  certificate: cut.pem", ":2: expected the path of a certificate file in PEM form"},
        {"snapshots: nowhere/at/all", ":1: expected a folder that exists"},
        {"links:\n  store: https://x');alert('", ":2: expected an http"},
        {"links: [a]", ":1: expected a map"},
        {"snapshots: [a]", ":1: expected a single value"},
        {"links: {}\nids: {a", ":2: expected YAML"},
    };
    // These two files exist, so they have to fail on their contents, unlike nowhere.pem, which
    // fails for being absent.
    dir.write("noise.pem", "\x9a\x04\xff random bytes \x01");
    dir.write("cut.pem", std::string(certificatePem).substr(0, 200));
    for (const auto& [text, message] : cases) {
        dir.write("settings.yaml", text);
        EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
    // Refusing a snapshot folder that does not exist must not create it as a side effect.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "nowhere"));
}

TEST_F(Install, AchievementProgressOutlivesARestartAndEachUnlockIsAnnouncedOnce) {
    // This Services object lives only until the end of the statement, so the 9 steps must be in
    // the stored files by then.
    start().gameServices.increment(Achievement::someDeaths, 9);

    auto services = start();
    std::vector<Achievement> announced;
    services.gameServices.onUnlocked = [&](const AchievementInfo& info) { announced.push_back(info.achievement); };
    EXPECT_FALSE(services.gameServices.isUnlocked(Achievement::someDeaths));
    // The second round repeats both unlocks and must add nothing to the announcements.
    for (int repeat = 0; repeat < 2; ++repeat) {
        // The stored 9 plus 0x7fffffff is more than an int can hold. Progress has to stop at the
        // goal of 10 instead of wrapping round to a negative number.
        services.gameServices.increment(Achievement::someDeaths, 0x7fffffff);
        services.gameServices.unlock(Achievement::level3);
    }
    services.update();
    EXPECT_THAT(announced, ElementsAre(Achievement::someDeaths, Achievement::level3));
    EXPECT_EQ(services.gameServices.progress(Achievement::someDeaths), 10);
}

TEST_F(Install, InstallsThatShareASnapshotFolderSeeEachOthersSaves) {
    std::vector<std::string> loaded;
    // The length is given because the data begins with a zero byte, where a plain C string would
    // end.
    const std::string data("\0\n\1", 3);
    std::filesystem::create_directory(dir.path() / "saves");
    for (const std::string name : {"one", "two"}) {
        // The path is relative to the install's own settings file, so "one" and "two" both arrive
        // at the same saves folder.
        dir.write(name + "/settings.yaml", "snapshots: ../saves");
        auto services = start(name.c_str());
        auto& cloud = services.gameServices;
        cloud.onSnapshotLoaded = [&](const Snapshot& found) { loaded.push_back(found.description + found.data); };
        cloud.signIn();
        services.update();
        cloud.loadSnapshot("GameSave");
        // This name leads out of the shared folder, to a settings file that exists by the second
        // round. Of the four loads in both rounds only two reach the callback, an empty one first
        // and then what "one" saved.
        cloud.loadSnapshot("../two/settings");
        services.update();
        // Saving comes after loading, so the first install finds nothing and the second finds the
        // first one's data.
        cloud.saveSnapshot("GameSave", {data, name});
    }
    EXPECT_THAT(loaded, ElementsAre("", "one" + data));
}

TEST(RewardedVideos, GiveOneResultEach) {
    RewardedVideos videos;
    std::vector<ShowResult> results;
    // Asks for a video and then runs the given number of steps. The results of all the calls
    // gather in one list, in order.
    const auto watch = [&](int steps) {
        videos.show("rewardedVideo", [&](ShowResult result) { results.push_back(result); });
        for (int step = 0; step < steps; ++step) videos.update();
    };
    watch(1);
    videos.initialise("game");
    watch(1);

    int cards = 0;
    // Counts the open cards and always reports success, as the count is at least 1 after the
    // increment. A final count of 0 means that each opened card was closed.
    videos.openCard = [&] { return ++cards > 0; };
    videos.closeCard = [&] { --cards; };
    // Stops one step short of the full length, so the video is still running when skip() comes.
    watch(RewardedVideos::lengthInSteps - 1);
    videos.skip();
    watch(1);
    // Runs for twice the length, so that a second result for the same video would show up in the
    // list.
    watch(2 * RewardedVideos::lengthInSteps);
    EXPECT_THAT(results, ElementsAre(ShowResult::failed, ShowResult::skipped, ShowResult::finished));
    EXPECT_EQ(cards, 0);
}

TEST_F(Install, TheAnalyticsLogStaysSmallAndKeepsTheLatestEvents) {
    const auto file = dir.path() / "events.log";
    Analytics analytics(file, 200);
    // A hundred events are far more than 200 bytes can hold, so the log has to give up older ones
    // on the way.
    for (int i = 0; i < 100; ++i) analytics.customEvent("buyPet" + std::to_string(i));
    // Reading with a limit of 240 must still end with the newest event, which leaves the log
    // little room to exceed its 200 bytes.
    EXPECT_THAT(readFile(file, 240).value(), testing::EndsWith(" buyPet99\n"));
    EXPECT_TRUE(readFile(file.string() + ".old", 240));
}

TEST_F(Install, TheChosenLanguageIsRememberedAndEveryAchievementHasItsTexts) {
    start().localisation.setLanguage("Deutsch");
    // The object that set the language is gone by now, so the choice has to come from the stored
    // files.
    const auto services = start();
    EXPECT_EQ(localise("Village"), "Dorf");
    // A term without a translation comes back unchanged.
    EXPECT_EQ(localise("No such term"), "No such term");
    for (const auto& info : allAchievements()) {
        EXPECT_TRUE(services.localisation.hasTerm(info.title) && services.localisation.hasTerm(info.description))
            << info.id;
    }
}

TEST_F(Install, ATermThatLacksALanguageIsReported) {
    // "Buy" has both languages, while "Sell" on the second line lacks German. The message has to
    // name the file, the line and the missing key.
    dir.write("text/shop.yaml", "Buy: {es: Comprar, de: Kaufen}\nSell: {es: Vender}");
    StoredSettings store(dir.path() / "profile.json");
    EXPECT_THAT([&] { Localisation(dir.path() / "text", store); },
                ThrowsMessage<std::runtime_error>(HasSubstr("shop.yaml:2: expected the key \"de\"")));
}

TEST(Guid, IsRandomAndInItsUsualForm) {
    EXPECT_THAT(newGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(newGuid(), newGuid());
}

}  // namespace
