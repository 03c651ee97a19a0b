/*
 * Tests the rankings screen against a real server that a second web client fills with rivals.
 * Where the list matters, rivals are submitted before the game is made; openList() waits for the
 * own rank and opens the screen, and shownRows() waits for the list and turns it into text.
 * Placing the own row is also tested directly on rows made by hand, and a stopped server shows how
 * often the game tries before it gives up.
 */
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/flow/ranking.h"
#include "online/online_game.h"
#include "services/localisation.h"
#include "support/test_clients.h"

namespace game {
namespace {

using namespace GameUI;
using testing::ElementsAre;

struct Rankings : testing::Test {
    /// Each is better than a new player.
    void addRivals(int count, const std::string& country) {
        // Ratings fall from 9000 by one, so rival0 leads and the order of the list is known.
        for (int i = 0; i < count; ++i)
            rival.submit(fmt::format("id{}", i), fmt::format("rival{}", i), 9000 - i, country);
    }

    /// Each as "flag text", the own row with a star before it.
    static std::vector<std::string> shownRows(OnlineGame& me) {
        me.waitFor(ST_RANKING);
        // The screen opens before the list has arrived, so both have to be waited for.
        me.playUntil("the list", [] { return leaderBoardTimeoutFrame == 0; });
        std::vector<std::string> rows;
        for (Object* row : findObject("uirankingcanvas")->children()) {
            if (!row->isActive()) continue;
            rows.push_back(fmt::format("{}{} {}", row->child("bg").isActive() ? "*" : "",
                                       row->get<Image>("flag")->sprite->name(), row->get<Text>("txt")->text()));
        }
        return rows;
    }

    static void openList(OnlineGame& me) {
        me.playUntil("a rank", [] { return myRank > 0; });
        me.click("btnRankings");
    }

    TestServer server;
    TestWebClient rival{server.addresses()};
    TempDir data;
};

TEST_F(Rankings, ShowTheOwnRowAndSendThePickedFlag) {
    addRivals(1, "de");
    // This country is a path and not a flag; its row must fall back to the badge.
    rival.submit("odd", "last", 6900, "../fonts/Play");
    OnlineGame me(server, data);
    const std::string name = me.app->services.rooms.nickname();
    openList(me);
    // The share counts the players ahead: one of three is 33.33, shown as 33.4. In the next test
    // 44 of 45 is 97.78, shown as 97.8.
    EXPECT_THAT(shownRows(me), ElementsAre("flags/de_2x 1 rival0", "*flags/badge_2x 2 " + name + " top 33.4%",
                                           "flags/badge_2x 3 last"));

    me.click("btnCountry");
    me.waitFor(ST_COUNTRY);
    me.click("uicountrycanvas/za");
    EXPECT_EQ(shownRows(me).at(1), "*flags/za_2x 2 " + name + " top 33.4%");
    EXPECT_EQ(services::StoredSettings(data.path() / "profile.json").getString("myCountry"), "za");

    me.press(Key::escape);
    me.waitFor(ST_TITLE);
    // The flag is saved at once but reaches the server later, so the rival keeps asking for it.
    me.playUntil("the flag to arrive", [&] { return rival.ranks().text().find(R"("za")") != std::string::npos; });
}

TEST_F(Rankings, PutAPlayerBeyondTheListInItsLastRow) {
    addRivals(44, "jp");
    OnlineGame me(server, data);
    openList(me);
    const auto rows = shownRows(me);
    // The list ends at 30 rows, and rank 45 takes the last one in place of rival29.
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows[28], "flags/jp_2x 29 rival28");
    EXPECT_EQ(rows[29], "*flags/badge_2x 45 " + me.app->services.rooms.nickname() + " top 97.8%");
}

TEST_F(Rankings, MakeTheListAgreeWithAnOlderOrNewerRank) {
    OnlineGame me(server, data);
    me.app->services.rooms.setNickname("me");
    // With no total known, the share reads 0.1%.
    totalRanks = 0;
    const auto textsAtRank = [](int rank) {
        std::vector<RankingRow> rows{{0, "ann"}, {1, "bo"}, {2, "me"}};
        myRank = rank;
        placeOwnRow(rows);
        std::vector<std::string> texts;
        for (const RankingRow& row : rows) texts.push_back(rankingText(row));
        return texts;
    };
    EXPECT_THAT(textsAtRank(0), ElementsAre("1 ann", "2 bo", "3 me"));
    // A newer rank of 1 makes the own row change places with ann. Rank 4 leaves the three rows
    // alone, and 45 adds a row.
    EXPECT_THAT(textsAtRank(1), ElementsAre("1 me top 0.1%", "2 bo", "3 ann"));
    EXPECT_THAT(textsAtRank(4), ElementsAre("1 ann", "2 bo", "3 me"));
    EXPECT_THAT(textsAtRank(45), ElementsAre("1 ann", "2 bo", "3 me", "45 me top 0.1%"));
    services::Localisation::current().setLanguage("Español");
    EXPECT_EQ(textsAtRank(1).front(), "1 me entre los mejores 0.1%");
}

TEST_F(Rankings, GiveUpOnAServerThatIsDown) {
    server.stop();
    int failures = 0;
    // The sink refers to a local variable, so it has to be taken out again before the test ends.
    setLogSink([&](std::string_view line) { failures += line.starts_with("submitRating Error"); });
    OnlineGame me(server, data);
    me.click("btnRankings");
    me.playUntil("the last tries", [&] { return failures == 11 && leaderboardTryCount == 10; });
    // Time enough for a twelfth failure to show, if the game had not stopped after the first
    // attempt and ten more.
    me.run(300);
    setLogSink({});
    EXPECT_EQ(failures, 11);
    EXPECT_EQ(leaderboardTryCount, 10);
    EXPECT_EQ(myRank, 0);
}

}  // namespace
}  // namespace game
