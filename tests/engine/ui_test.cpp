/*
 * Builds a screen from templates, feeds it input events and checks which handlers were called. The
 * fixture registers its recorder and the templates, instantiates the screen and steps once, so a
 * test begins with a running screen. post() queues one event and steps the engine, and the pointer
 * helpers are built on it. The note handlers append to a list that heard() returns and empties, so
 * an expectation covers what came since the last reading.
 */
#include "engine/ui/ui.h"

#include <gmock/gmock.h>

#include "engine/base/missing.h"
#include "engine/engine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_fit.h"

namespace engine {
namespace {

using testing::ElementsAre;

// key is the common button, 100 by 60, whose id ends up in the words it notes. The list shows 200
// of its ten rows of 60, which leaves 600 - 200 = 400 to scroll. The popup starts inactive on a
// canvas of its own with a higher order, and one of its buttons names a handler that does not
// exist on purpose. Many expected numbers below follow from these sizes and positions, so change
// them together.
constexpr auto templates = R"(
key:
  params: {id: none}
  components:
    Rect: {size: [100, 60]}
    Button: {onDown: note down $id, onUp: note up $id, onClick: note click $id, focusMark: mark}
  children:
    mark: {active: false}
screen:
  components: {Canvas: {}, Recorder: {}}
  children:
    zone: {components: {PointerArea: {onDrag: drag}}}
    a: {base: key, with: {id: a}}
    b: {base: key, with: {id: b}, position: [400, 0]}
    c: {base: key, with: {id: c}, position: [130, -200]}
    corner: {base: key, position: [-60, -40], components: {Rect: {anchor: topRight}}}
    decoration: {components: {Image: {}, Text: {term: Hello}}}
    field:
      position: [0, 300]
      components: {Rect: {size: 60}, InputField: {maxLength: 4, onEndEdit: note typed}}
    list:
      position: [-500, 0]
      components: {Rect: {size: [100, 200], clip: true}, ScrollView: {content: rows, spacing: 0}}
      children:
        rows:
          children:
            - {name: row$i, base: key, with: {id: $i}, repeat: {count: 10}}
    popup:
      active: false
      components: {Canvas: {order: 1}, PointerArea: {}}
      children:
        yes: {base: key, position: [-200, 100], components: {Button: {onClick: nobodyHasThis}}}
        no: {base: key, position: [600, 100]}
)";

struct Recorder : Component {
    void expose(Handlers& handlers) override {
        // The text after the handler's name arrives as one string, as in "down a". The lambdas
        // capture this, so they must not be called once the recorder is gone.
        handlers("note", [this](const std::string& what) { heard.push_back(what); });
        handlers("drag", [this](Vec2 delta) { drags.push_back(delta); });
    }

    std::vector<std::string> heard;
    std::vector<Vec2> drags;
};

struct UiTest : testing::Test {
    UiTest() {
        // Comes before the screen is instantiated, since the template names this component.
        engine.library.addComponent<Recorder>("Recorder");
        engine.library.addTemplates(templates);
        screen = &instantiate(*loadTemplate("screen"));
        recorder = screen->get<Recorder>();
        engine.step();
    }

    // One step for each event, so that a press and its release are handled in separate steps.
    // Tests that need several events in one step post to engine.input directly.
    void post(InputEvent event) {
        engine.input.post(std::move(event));
        engine.step();
    }
    void moveTo(std::string_view path, Vec2 offset = {}) {
        post(event::MouseMoved{pixelOf(screen->child(path)) + offset});
    }
    void hold(bool isDown) { post(event::MouseButtonChanged{MouseButton::left, isDown}); }
    void click(std::string_view path) {
        moveTo(path);
        hold(true);
        hold(false);
    }
    // Takes the list and leaves it empty, so a second call without new input returns nothing.
    std::vector<std::string> heard() { return std::exchange(recorder->heard, {}); }
    // An empty string means that no neighbour was found.
    std::string neighbour(std::string_view path, Direction direction) {
        const Selectable* found = screen->get<Selectable>(path)->findNeighbour(direction);
        return found ? found->object().name() : "";
    }

    Engine engine;
    // Plain pointers into the scene of the engine above. The recorder sits on the screen itself,
    // so it stays when a test destroys one of the children.
    Object* screen;
    Recorder* recorder;
};

TEST_F(UiTest, AClickPassesDecorationAndFollowsThePointerUp) {
    // decoration lies over the middle of a and comes later in the template, yet its image and text
    // let the pointer through.
    click("a");
    EXPECT_THAT(heard(), ElementsAre("down a", "up a", "click a"));

    hold(true);
    moveTo("b");
    hold(false);
    // The release over b goes to a, where the press began, and counts as a click on neither.
    EXPECT_THAT(heard(), ElementsAre("down a", "up a"));
}

TEST_F(UiTest, APressedObjectThatGoesAwayStillSendsItsPointerUp) {
    moveTo("a");
    hold(true);
    destroy(screen->find("a"));
    // The object goes at the end of a step, so a second one gives its pointer up time to be sent.
    engine.step();
    engine.step();
    EXPECT_THAT(heard(), ElementsAre("down a", "up a"));
    // The press was already closed, so the real release must not send a second up.
    hold(false);
    EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(UiTest, LosingTheFocusLetsGoWithoutAClick) {
    moveTo("a");
    hold(true);
    // The button is still down here: losing the focus must itself end the press, without counting
    // as a click.
    post(event::FocusChanged{false});
    EXPECT_THAT(heard(), ElementsAre("down a", "up a"));
}

TEST_F(UiTest, AButtonThatIsNotInteractableIgnoresEveryClick) {
    Button& button = *screen->get<Button>("a");
    button.interactable = false;
    click("a");
    // A call from code is refused like the pointer's click, which does not even note a down or an
    // up.
    button.click();
    EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(UiTest, OneFingerDragsWhileAnotherHoldsAButton) {
    post(event::Touched{1, {800, 500}, true});
    post(event::Touched{2, pixelOf(screen->child("b")), true});
    // Posted without a step, so that both moves fall into the next one and arrive as a single
    // drag: (803 - 800, 504 - 500) = (3, 4).
    engine.input.post(event::Touched{1, {801, 502}, true});
    post(event::Touched{1, {803, 504}, true});
    engine.step();
    EXPECT_THAT(recorder->drags, ElementsAre(Vec2(3, 4)));
    EXPECT_THAT(heard(), ElementsAre("down b"));
}

TEST_F(UiTest, AnchorsKeepToTheEdgesOfThePicture) {
    // The button sits 60 and 40 in from the top right. Twice the size doubles that: 2560 - 120 =
    // 2440. A taller screen keeps the scale and gains height. At 3000 by 720 the picture stops at
    // 1584 wide and is centred, so its right edge is at 1500 + 792.
    const std::pair<Vec2, Vec2> cases[] = {
        {{2560, 1440}, {2440, 1360}}, {{1280, 960}, {1220, 920}}, {{3000, 720}, {1500 + 792 - 60, 680}}};
    for (const auto& [size, corner] : cases) {
        post(event::ScreenResized{size});
        // The hit test and pixelOf must agree on the place after each resize.
        EXPECT_EQ(engine.ui.areaAt(corner), screen->get<Button>("corner")) << size.x;
        EXPECT_NEAR(pixelOf(screen->child("corner")).x, corner.x, 1);
        EXPECT_NEAR(pixelOf(screen->child("corner")).y, corner.y, 1);
    }
}

TEST_F(UiTest, TheFocusPrefersWhatIsInLineAndStaysInAPopup) {
    // c is nearer, but b is level with a and wins.
    EXPECT_EQ(neighbour("a", Direction::right), "b");
    EXPECT_EQ(neighbour("a", Direction::down), "c");
    EXPECT_EQ(neighbour("corner", Direction::up), "");
    // Even one just below and to the right, as the next row of an options screen is, waits its turn.
    screen->child("c").setLocalPosition({130, -80, 0});
    EXPECT_EQ(neighbour("a", Direction::right), "b");
    EXPECT_EQ(neighbour("a", Direction::down), "c");
    screen->get<Button>("b")->interactable = false;
    // A button that cannot be used is no target, so the search falls back to c although it is out
    // of line.
    EXPECT_EQ(neighbour("a", Direction::right), "c");

    screen->child("popup").setActive(true);
    click("a");
    // The open popup covers the screen and takes the click meant for a.
    EXPECT_THAT(heard(), ElementsAre());
    // a lies nearer, but behind the popup, so the search passes it and goes on to no.
    EXPECT_EQ(neighbour("popup/yes", Direction::right), "no");

    screen->get<Button>("a")->select();
    screen->get<Button>("c")->select();
    // Selecting c must also take the mark off a, so that one button is marked at a time.
    EXPECT_FALSE(screen->child("a/mark").isActive());
    EXPECT_TRUE(screen->child("c/mark").isActive());
}

TEST_F(UiTest, TypedKeysReachNothingButTheField) {
    const InputField& field = *screen->get<InputField>("field");
    click("field");
    post(event::KeyChanged{Key::a, true});
    // While the field is being edited, a pressed key does not count as held for the rest of the
    // game.
    EXPECT_FALSE(engine.input.isHeld(Key::a));
    post(event::TextTyped{"añoñez"});
    // The limit of 4 counts characters and not bytes; añoñ takes six bytes in UTF-8.
    EXPECT_EQ(field.text(), "añoñ");
    // Removes the whole last character, both bytes of the ñ.
    post(event::KeyChanged{Key::backspace, true});
    // Ends the editing, keeps the text and notes it once. The key that did this is not seen as
    // held either.
    post(event::KeyChanged{Key::escape, true});
    EXPECT_FALSE(engine.input.isHeld(Key::escape));
    EXPECT_EQ(field.text(), "año");
    EXPECT_THAT(heard(), ElementsAre("typed"));

    post(event::KeyChanged{Key::d, true});
    EXPECT_TRUE(engine.input.isHeld(Key::d));
}

TEST_F(UiTest, APadSpellsAndNoEndOfTypingLeavesTheKeysCaptive) {
    InputField& field = *screen->get<InputField>("field");
    field.activate();
    post(event::PadConnected{1, "Pad"});
    // Spells BA in an empty field without a keyboard; the last press ends the typing.
    for (const auto action : {PadAction::right, PadAction::up, PadAction::right, PadAction::btnA}) {
        post(event::PadChanged{1, action, true});
    }
    EXPECT_EQ(field.text(), "BA");
    EXPECT_FALSE(engine.input.isTyping());

    field.activate();
    // A click elsewhere ends the typing too, and its note comes before the button's down.
    click("a");
    EXPECT_THAT(heard(), ElementsAre("typed", "typed", "down a", "up a", "click a"));

    field.activate();
    // No end of editing is requested here; the keys must be released because the field is gone.
    destroy(&field.object());
    engine.step();
    EXPECT_FALSE(engine.input.isTyping());
}

TEST_F(UiTest, AListScrollsByDragWheelAndFocusAndHidesWhatIsOutside) {
    const ScrollView& list = *screen->get<ScrollView>("list");
    // row5 begins 5 * 60 = 300 below the top, outside the visible 200, so the clipped row must not
    // get the click.
    click("list/rows/row5");
    EXPECT_THAT(heard(), ElementsAre());

    moveTo("list/rows/row2");
    hold(true);
    // Dragging 100 of the 400 that can be scrolled moves the position from 1 at the top to 1 - 100
    // / 400 = 0.75. Having become a drag, the press ends without a click.
    moveTo("list/rows/row2", {0, 100});
    hold(false);
    EXPECT_THAT(heard(), ElementsAre("down 2", "up 2"));
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 0.75f);

    post(event::WheelTurned{50});
    // The wheel would go beyond the top, and the position stops at 1.
    EXPECT_EQ(list.verticalNormalizedPosition(), 1);

    // The focus scrolls its row into view, here to the very bottom. The list then shows 400 to
    // 600, and its middle at 500 falls in row8, which spans 480 to 540.
    screen->get<Button>("list/rows/row9")->select();
    click("list");
    EXPECT_EQ(list.verticalNormalizedPosition(), 0);
    EXPECT_THAT(heard(), ElementsAre("down 8", "up 8", "click 8"));
}

TEST_F(UiTest, AHandlerThatNobodyHasIsFoundEvenInAHiddenPopup) {
    takeMissing();
    // Looks into inactive objects as well: the popup has not been opened when its button is
    // reported.
    checkHandlers(*screen);
    EXPECT_THAT(takeMissing(), ElementsAre("handler nobodyHasThis"));
}

TEST_F(UiTest, ATermFollowsTheLanguageUntilATextIsSet) {
    Text& text = *screen->get<Text>("decoration");
    // Set after the screen was built, yet the text follows it, so the translation is not fixed at
    // creation.
    engine.ui.localise = [](std::string_view term) { return term == "Hello" ? "Hola" : "?"; };
    EXPECT_EQ(text.text(), "Hola");
    // Hello is also a known term; that it stays untranslated shows that setText cuts the link to
    // the term.
    text.setText("Hello");
    EXPECT_EQ(text.text(), "Hello");
}

TEST(TextFit, ShrinksOnlyAsNeededAndBreaksNoWord) {
    EXPECT_EQ(fitText("OK", {.size = 30}, {200, 60}, false).style.size, 30);
    for (const bool wraps : {false, true}) {
        const auto [style, lines] = fitText("Geschwindigkeitsbegrenzung ist hier aus", {.size = 30}, {200, 60}, wraps);
        // The long first word must stay whole, so the size has to shrink until that word fits the
        // width, with wrapping or without.
        EXPECT_THAT(std::string(lines.front()), testing::StartsWith("Geschwindigkeitsbegrenzung"));
        EXPECT_EQ(lines.size() > 1, wraps);
        // The lines must fit the height together, not just one by one.
        EXPECT_LE(lines.size() * lineHeight(style), 60);
        for (const std::string_view line : lines) EXPECT_LE(textWidth(line, style), 200);
    }
}

}  // namespace
}  // namespace engine
