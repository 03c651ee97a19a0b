/*
 * Drives the game's transfer panel from the outside, by clicking buttons, typing into fields and
 * reading the texts that come back, against a server the fixture runs for the test. What happened
 * is then judged by the game's global values, the settings saved in the data folder and the log
 * lines gathered by the fixture. Those globals belong to the process, so the test that needs two
 * devices plays the first one in a child process and passes its id and code on through the saved
 * files.
 */
#include "game/flow/transfer.h"

#include "dev/child_process.h"
#include "engine/base/log.h"
#include "engine/ui/input_field.h"
#include "online/online_game.h"
#include "services/record/profile_record.h"
#include "support/test_clients.h"

namespace game {
namespace {

using namespace GameUI;

struct Transfer : testing::Test {
    Transfer() {
        // A newline follows each logged line, so a search can tie a message to the start of its
        // line. The sink writes into this fixture, which is why the destructor has to take it away
        // again.
        setLogSink([this](std::string_view line) { logged.append(line) += '\n'; });
    }
    ~Transfer() override { setLogSink({}); }

    /// The options screen hides both buttons.
    static void open(OnlineGame& me, const std::string& button) {
        // A test may open the panel twice. After btnQuit the game is still on the options screen,
        // and clicking btnOptions again would be wrong there.
        if (state != ST_OPTIONS) me.click("btnOptions");
        me.waitFor(ST_OPTIONS);
        objUI->child("uioptions/" + button).get<Button>()->click();
        me.run(2);
    }

    static void retrieve(OnlineGame& me, std::string id, std::string code) {
        for (auto [field, text] : {std::pair("InputFieldID", id), std::pair("InputFieldCODE", code)}) {
            // The fields also show the panel's complaints, so what an earlier attempt left, such
            // as WRONG ID / CODE, must go before typing.
            findComponent<InputField>(field)->setText("");
            me.click(field);
            me.type(text);
        }
        me.click("btnRetrieve");
    }

    void waitForLog(OnlineGame& me, std::string_view line) {
        // The whole log since the fixture was built is searched, so a line that was logged earlier
        // ends the wait at once.
        me.playUntil(line, [&] { return logged.find(line) != logged.npos; });
    }

    TestServer server;
    TestWebClient web{server.addresses()};
    TempDir data;
    std::string logged;
};

TEST_F(Transfer, CarriesTheLatestUploadToAnotherDevice) {
    TempDir first;
    // The first opening obtains a code of ten characters. The values are changed only after that,
    // so the second opening has to send an update under the same id, and the other device must
    // receive these later values.
    dev::ChildProcess uploader([&] {
        OnlineGame me(server, first);
        open(me, "btnSave");
        me.playUntil("a code", [] { return textAt("InputFieldCODE/txt").size() == 10; });
        me.click("btnQuit");
        myCoin = 4321;
        charXP[0] = 12.5f;
        unlockedPet[3] = true;
        myPetID[1] = 99;
        open(me, "btnSave");
        waitForLog(me, "update ok");
    });
    ASSERT_TRUE(waitUntil([&] { return uploader.outcome().has_value(); }, std::chrono::seconds(300)));
    ASSERT_EQ(uploader.outcome(), true);
    // The child's memory is out of reach here, so its id and code are read from the files it
    // saved.
    const std::string id = std::to_string(savedInt(first, "Transferid"));
    const std::string code = services::StoredSettings(first.path() / "profile.json").getString("Transfercode");

    OnlineGame me(server, data);
    const std::string userID = myUserID;
    open(me, "btnLoad");
    // The letters and the empty code are answered without waiting for a reply, while the wrong
    // guess below needs a wait for the server's refusal.
    retrieve(me, "12a", code);
    EXPECT_EQ(textAt("InputFieldID/txt"), "MUST BE A NUMBER");
    retrieve(me, id, "");
    EXPECT_EQ(textAt("InputFieldCODE/txt"), "WRONG ID / CODE");
    retrieve(me, id, "GUESS");
    me.playUntil("the refusal", [] { return textAt("InputFieldCODE/txt") == "WRONG ID / CODE"; });
    EXPECT_EQ(myCoin, 0);

    // Leading zeros must not matter: with id 1 the player types 001.
    retrieve(me, "00" + id, code);
    me.playUntil("the panel to close", [] { return !objOverlay; });
    EXPECT_EQ(charXP[0], 12.5f);
    EXPECT_TRUE(unlockedPet[3]);
    // The uploader had 99 here, which must not arrive with the rest of the profile. The device
    // likewise keeps its own user ID.
    EXPECT_EQ(myPetID[1], 0);
    EXPECT_EQ(myUserID, userID);
    me.click("btnBack");
    EXPECT_EQ(savedInt(data, "myCoin"), 4321);
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr(code)));
}

TEST_F(Transfer, UploadsAfreshWhenTheServerHasForgottenTheCode) {
    OnlineGame me(server, data);
    // This server has just started and has issued nothing, so the stored pair is unknown to it.
    // The upload must then fall back to asking for a new id, which is 1, the first one given out.
    me.app->services.store.setInt("Transferid", 77);
    me.app->services.store.setString("Transfercode", "FORGOTTEN");
    open(me, "btnSave");
    me.playUntil("a new id", [&] { return textAt("InputFieldID/txt") == "1"; });
    EXPECT_EQ(savedInt(data, "Transferid"), 1);
}

TEST_F(Transfer, KeepsTheProfileWhenTheRecordHoldsNone) {
    // The record is well formed and the server accepts it, but it holds no profile. The refusal
    // therefore has to come from the game, before it overwrites the 50 coins.
    services::ProfileRecord record;
    record.setInt("somethingElse", 1);
    const auto ticket = services::Json::parse(
        web.post(services::WebService::transfer, "/api/transfer", {{"record", record.toBase64()}}).text());
    OnlineGame me(server, data);
    myCoin = 50;
    open(me, "btnLoad");
    retrieve(me, std::to_string(ticket["id"].integer().value()), ticket["code"].text().value());
    waitForLog(me, "cannot be read");
    EXPECT_EQ(myCoin, 50);
    EXPECT_TRUE(objOverlay);
}

TEST_F(Transfer, KeepsPostingToAServerThatIsDownUntilThePanelIsClosed) {
    OnlineGame me(server, data);
    server.stop();
    // The panel logs the bare error; the rating's tries put their own words before it.
    const std::string refused = "\nCouldn't connect";
    // The newline at the front of the search text leaves out lines where the error follows other
    // words. It also leaves out a match on the very first logged line, which has no newline before
    // it.
    const auto refusals = [&] {
        int count = 0;
        for (auto at = logged.find(refused); at != logged.npos; at = logged.find(refused, at + 1)) ++count;
        return count;
    };
    open(me, "btnSave");
    me.playUntil("many tries", [&] { return refusals() > 20; });
    me.click("btnQuit");
    // The count is taken after closing, and an unchanged count later shows that the retries ended
    // with the panel.
    const int tries = refusals();
    me.run(120);
    EXPECT_EQ(refusals(), tries);
    EXPECT_EQ(savedInt(data, "Transferid"), 0);
}

TEST_F(Transfer, AnswersToAPadAlone) {
    OnlineGame me(server, data);
    me.plugInPad();
    open(me, "btnLoad");
    for (const auto action : {PadAction::up, PadAction::btnA, PadAction::up, PadAction::btnB}) me.press(action);
    EXPECT_EQ(textAt("InputFieldCODE/txt"), "A");
    me.press(PadAction::btnB);
    EXPECT_FALSE(objOverlay);
    EXPECT_EQ(state, ST_OPTIONS);
}

}  // namespace
}  // namespace game
