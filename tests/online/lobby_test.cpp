/*
 * Drives the lobby screen of a real game while a bare client, Ann, is connected to the same
 * server. Rows and focus are tested with lists handed straight to the screen by show(), regions
 * and reconnecting with rooms that Ann opens on the server. Ann is polled after the game's steps,
 * so any wait on the game keeps her connection moving too. The last test loads screen templates
 * and collects the names they fail to resolve.
 */
#include "engine/base/missing.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/net/netplay_menu.h"
#include "game/net/room_list.h"
#include "online/online_game.h"
#include "support/test_clients.h"

namespace game {
namespace {

using namespace GameUI;
using services::ListedRoom;
using services::RoomsState;

// Map and mode are of type Value, so a test can put a number where text belongs, as in room("a",
// 1, 3), or the reverse.
ListedRoom room(std::string name, int players, services::Value map, services::Value gameMode = 0) {
    return {name, players, {{"map", map}, {"rating", 1}, {"maxPlayer", 5}, {"gameMode", gameMode}}};
}

struct LobbyScreen : testing::Test {
    LobbyScreen() {
        // Has to be set before the waits below: Ann's connection gets on only while she is polled,
        // and that happens in the game's steps.
        me.afterStep = [this] { other.rooms.poll(); };
        other.rooms.connect("1.1");
        me.enterLobby();
        me.playUntil("the other", [this] { return other.rooms.isConnected(); });
    }

    void show(const std::vector<ListedRoom>& list) {
        NetplayMenu::showRoomList(list);
        me.step();
    }

    TestServer server;
    TestPeers peers{server.addresses()};
    TestPeer& other = peers.add("Ann");
    TempDir data;
    // Declared after the peers, so that the game's own clients are the newest, and after the
    // server and the folder its constructor needs.
    OnlineGame me{server, data};
    services::RoomsClient& rooms = me.app->services.rooms;
};

TEST_F(LobbyScreen, ListsOnlyRoomsThatAreInPlay) {
    show({room("ÄbcdefghijklMNO", 4, "map1"),
          room("choosing", 1, "choosing"),
          room("packed", 5, "map2", 2),
          room("a", 1, 3),
          room("b", 1, "map21"),
          room("c", 1, "map1", "hard"),
          {"d", 1, {}},
          {"e", 2, {{"map", "map3"}, {"gameMode", 0}}},
          room("hard", 1, "map1", 1)});
    std::vector<std::string> shown;
    for (Object* button : findObject("Content")->children()) {
        shown.push_back(button->get<Text>("txtRoom")->text() + " " + button->get<Image>()->sprite->name());
    }
    // Five of nine rooms remain. Left out are the one still choosing, the numeric map, the mode
    // given as text and the room without properties. An unknown map such as map21 keeps its row
    // but has no stage name, and a missing maxPlayer does no harm. Names are cut to 12 characters,
    // not bytes: the Ä counts once.
    ASSERT_THAT(shown,
                testing::ElementsAre("Äbcdefghijkl Village 4p btnbeige", "packed Space Mine full btnredsquare",
                                     "b  1p btnbeige", "e Wasted City 2p btnbeige", "hard Village 1p btnorangesquare"));

    // A full room does not react, so the client stays in the lobby.
    NetplayMenu::buttonList[1]->get<Button>()->click();
    EXPECT_EQ(rooms.state(), RoomsState::inLobby);
    // This room exists in the handed list but not on the server, which therefore refuses the join.
    NetplayMenu::buttonList[0]->get<Button>()->click();
    me.playUntil("the refusal", [] { return textAt("txtStatus").starts_with("Error: Can't join room"); });
    me.run(1);
    EXPECT_THAT(textAt("txtStatus"), testing::Not(testing::StartsWith("Error")));
}

TEST_F(LobbyScreen, KeepsTheFocusInAListThatShrinks) {
    show(std::vector(4, room("a", 1, "map1")));
    me.press(Key::up);
    selectedButton = NetplayMenu::buttonList[3]->get<Selectable>();
    show(std::vector(2, room("a", 1, "map1")));
    // The focus was on index 3; with two rows left it goes to the last of them, index 1. With no
    // rows at all it falls back to the button for a new game.
    EXPECT_EQ(selectedButton.get(), NetplayMenu::buttonList[1]->get<Selectable>());
    show({});
    me.step();
    EXPECT_EQ(selectedButton->object().name(), "btnNewGame");
}

TEST_F(LobbyScreen, OpensARoomUnderTheTypedNameWithAPad) {
    me.plugInPad();
    findComponent<InputField>("inputField")->setText("");
    // Opens the name field, which type() needs. It was emptied before, so the typed text is the
    // whole name.
    me.press(PadAction::btnX);
    me.type("A very long nickname");
    EXPECT_EQ(me.app->services.store.getString("playerName"), "A very long nickname");
    EXPECT_EQ(selectedButton->object().name(), "btnName");

    me.press(PadAction::btnY);
    me.playUntil("the room", [&] { return !other.rooms.roomList().empty() && state == ST_STAGESELECT; });
    // The store keeps the full name, but the room gets its first 12 characters, the trailing blank
    // included. Its map reads "choosing" until a stage is picked.
    EXPECT_EQ(other.rooms.roomList().front(), room("A very long ", 1, "choosing"));
}

TEST_F(LobbyScreen, ShowsOnlyTheRoomsOfItsRegion) {
    // Just the properties of the sample are used; its name and player count play no part.
    other.rooms.createRoom("Ann", 10, room("", 0, "map1").properties);
    me.playUntil("the room", [] { return findObject("roombutton"); });
    me.click("btnJapan");
    EXPECT_EQ(state, ST_LEAVEGAMEMULTI);
    me.playUntil("the new region", [&] { return state == ST_LOBBY && rooms.state() == RoomsState::inLobby; });
    EXPECT_EQ(findObject("roombutton"), nullptr);
    EXPECT_GT(findObject("btnJapan")->localScale().x, findObject("btnUSA")->localScale().x);

    me.click("btnBack");
    me.playUntil("the title", [&] { return state == ST_TITLE && !rooms.isConnected(); });
    EXPECT_EQ(savedInt(data, "regionID"), 2);
}

TEST_F(LobbyScreen, TriesAgainWithTheSameVersion) {
    other.rooms.createRoom("Ann", 10, room("", 0, "map1").properties);
    me.click("btnUSA");
    me.playUntil("the old connection to close", [&] { return !rooms.isConnected(); });
    // The first attempt is given up before it can get anywhere.
    me.app->engine.updateServices = [&] {
        // Cuts the connection on each update before frame 100. The services are still updated
        // afterwards, because this hook takes the place of the engine's own.
        if (stateFrame < 100) rooms.disconnect();
        me.app->services.update();
    };
    me.playUntil("the room", [] { return findObject("roombutton"); });
    // The disturbance ends at frame 100, yet the room is not back before 180, so a new attempt
    // waits a while rather than following at once.
    EXPECT_GE(stateFrame, 180);
}

TEST_F(LobbyScreen, ReportsALostServerInAPopupThatTakesKeys) {
    // Leaves the name field open when the server goes, so the space below must reach the popup and
    // not the field.
    me.click("btnName");
    server.stop();
    me.waitFor(ST_DISCONNECTLOBBY);
    EXPECT_NE(findObject("uinoconnection"), nullptr);
    me.press(Key::space);
    EXPECT_EQ(state, ST_TITLE);
    EXPECT_FALSE(objOverlay);
}

TEST_F(LobbyScreen, LeadsToAStageSelectThatALostServerShutsDown) {
    me.click("btnNewGame");
    me.waitFor(ST_STAGESELECT);
    server.stop();
    me.waitFor(ST_DISCONNECT);
    EXPECT_EQ(textAt("txtLarge"), "CONNECTION LOST");
    me.click("btnLaunch");
    EXPECT_EQ(state, ST_DISCONNECT);
}

TEST_F(LobbyScreen, AndItsNeighboursNameOnlyHandlersAndTermsThatExist) {
    // Empties the record of what earlier steps missed, so that the check at the end covers these
    // templates alone.
    takeMissing();
    Object& host = objUI->child("uiLobby");
    for (const char* name :
         {"lobbyscreen", "multiscreen", "uiranking", "uicountry", "uiTransferSave", "uiTransferLoad"}) {
        Object& screen = instantiate(*loadTemplate(name), host);
        checkHandlers(screen);
        // The text is read for its side effect: a term that does not exist is put on record.
        // Hidden labels are included.
        for (const Text* label : screen.getAllInChildren<Text>(Include::inactive)) label->text();
    }
    EXPECT_THAT(takeMissing(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
