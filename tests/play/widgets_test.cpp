/*
 * Tries the stock widgets in a small gallery scene, written as text here and put among the stage's
 * content before the player starts. The tests touch, drag, scroll and type through Player, and
 * read the results from the components or from the text on screen. The gallery's dialog opens and
 * closes through onClick entries in the text itself, so those tests also cover calls that are
 * wired up by content.
 */
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/play/player.h"
#include "tests/support/stage_fixture.h"

namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The gallery refers to this as sample_card. Its button is named Buy, which gives the tests paths
// such as First/Buy.
constexpr const char* kCard = R"(
use: widgets/card
children:
  - {use: text/title, text: Lavender, rect: {anchor: left, position: [40, 30], size: [420, 64]}, align: Left}
  - {use: text/caption, text: "A calm, costly cup.", rect: {anchor: left, position: [40, -34], size: [420, 48]}, align: Left}
  - {name: Buy, use: widgets/price_button, rect: {anchor: right, position: [-28, 0]}, set: {Label: {text: 45a}}}
)";

// The tests lean on several details here: the slider runs to 10 in whole numbers, Saffron is the
// seventh option, the dialog starts inactive, and eight cards are more than the list can show at
// once. The card written as "Last#8" is found under the name Last.
constexpr const char* kGallery = R"(
name: Gallery
children:
  - {name: Camera, components: [Camera], position: [0, 0, -10]}
  - name: Home
    components: [Canvas]
    children:
      - {components: [Image: {color: grass}]}
      - {use: widgets/counter, rect: {anchor: top_left, position: [40, -40]}, set: {Label: {text: 48.6a}}}
      - {use: widgets/counter, rect: {anchor: top, position: [10, -40]}, set: {Label: {text: "120"}, Icon: {sprite: icons/gem}}}
      - name: Open
        use: widgets/icon_button
        rect: {anchor: top_right, position: [-40, -24]}
        onClick: [{target: Dialog, call: SetActive, with: true}]
        children: [{use: widgets/badge}]
      - rect: {anchor: fill, margin: [60, 240, 60, 40]}
        components: [VerticalLayout: {spacing: 28, alignment: Top}]
        children:
          - {name: Green, use: widgets/green_button, set: {Label: {key: Claim}}}
          - {use: widgets/paper_button, set: {Label: {key: Later}}}
          - {use: widgets/yellow_button, set: {Label: {key: Upgrade}}}
          - {use: widgets/red_button, set: {Label: {key: Remove}}}
          - {use: widgets/teal_button, set: {Label: {key: Watch}}}
          - {use: widgets/purple_button, interactable: false, set: {Label: {key: Fuse}}}
          - {name: Bar, use: widgets/bar, value: 0.02}
          - {name: Volume, use: widgets/slider, maxValue: 10, wholeNumbers: true}
          - {name: Music, use: widgets/toggle}
          - {name: Field, use: widgets/input_field, set: {Placeholder: {key: Your name}}}
          - {name: Tea, use: widgets/dropdown, options: [Mint, Apple, Lemon, Cherry, Peach, Rose, Saffron]}
  - name: Dialog
    use: widgets/dialog
    active: false
    set:
      Title: {key: Craft}
      Panel: {rect: {size: [980, 1300]}}
      Back: {onClick: [{target: Dialog, call: SetActive, with: false}]}
    children:
      Body:
        - rect: {anchor: top_fill, size: [0, 116]}
          components: [HorizontalLayout: {spacing: 14, controlWidth: true, expandWidth: true}]
          children:
            - {use: widgets/tab, set: {Label: {key: Garden}, Selected: {active: true}}}
            - {use: widgets/tab, set: {Label: {key: Lab plants}}}
        - name: List
          use: widgets/scroll_list
          rect: {margin: [0, 140, 0, 0]}
          children:
            Content: [{name: First, use: sample_card}, {use: sample_card}, {use: sample_card}, {use: sample_card},
                      {use: sample_card}, {use: sample_card}, {use: sample_card}, {name: "Last#8", use: sample_card}]
)";

class WidgetsTest : public testing::Test {
protected:
    template <class T>
    T& The(const char* path) {
        // The object at the path must carry a T, as the component is dereferenced straight away.
        return *player.Find(path).GetComponent<T>();
    }

    // Built anew for each test, so toggles, text and scrolling start from the state the gallery
    // gives them.
    Player player{{.scene = "templates/gallery", .prepare = [](Stage& stage) {
                       stage.content().AddFile("templates/sample_card.yaml", kCard);
                       stage.content().AddFile("templates/gallery.yaml", kGallery);
                   }}};
};

TEST_F(WidgetsTest, ControlsAnswerToFingersAndKeys) {
    player.Tap("Music");
    EXPECT_TRUE(The<Toggle>("Music").value());
    player.Drag("Volume", {55, 0});
    // Whole numbers make the slider settle on exactly 7, so no tolerance is needed.
    EXPECT_EQ(The<Slider>("Volume").value(), 7);
    // A bar shows a value but takes no taps, unlike the slider that follows it in the gallery.
    EXPECT_FALSE(player.CanTap("Bar"));

    std::vector<std::string> edits;
    The<InputField>("Field").onEndEdit.AddListener([&](const std::string& text) { edits.push_back(text); });
    EXPECT_TRUE(player.Sees("Your name"));
    player.Tap("Field");
    player.Type("Théé!");
    // Left puts the caret before the exclamation mark, and Backspace then removes the second "é"
    // as one character, although it takes two bytes in UTF-8. The "o" goes in at the same spot,
    // which makes "Théo!".
    player.PressKey(Key::Left);
    player.PressKey(Key::Backspace);
    player.Type("o");
    EXPECT_EQ(player.TextOf("Field"), "Théo!");
    EXPECT_FALSE(player.Sees("Your name"));
    player.Screenshot("widgets_controls");

    player.Tap("Tea");
    // Tapping another control ends the editing, which also reports "Théo!" for the first time.
    EXPECT_FALSE(player.host().textInput);
    player.Screenshot("widgets_dropdown");
    player.Tap("Tea/Saffron");
    // Options count from zero, so the seventh is 6.
    EXPECT_EQ(The<Dropdown>("Tea").value(), 6);
    EXPECT_FALSE(player.Sees("Peach"));

    player.Tap("Field");
    player.Type("oops");
    player.PressKey(Key::Escape);
    // Escape drops "oops" but still ends the edit, so the listener hears the old text a second
    // time.
    EXPECT_THAT(edits, testing::ElementsAre("Théo!", "Théo!"));
}

TEST_F(WidgetsTest, DialogCoversTheScreenAndItsListScrolls) {
    // The dialog is still inactive, so its Back button exists but cannot be tapped.
    EXPECT_THAT([&] { player.Tap("Back"); }, ThrowsMessage<Player::Stuck>(HasSubstr("is hidden")));
    player.Tap("Open");
    player.Screenshot("widgets_dialog");
    EXPECT_THAT([&] { player.Tap("Green"); }, ThrowsMessage<Player::Stuck>(HasSubstr("is covered by")));

    int bought = 0;
    // One counter serves both cards: it shows that no gesture below passes for a click, and later
    // that the tap on the last card counts once.
    for (const char* path : {"First/Buy", "Last/Buy"}) The<Button>(path).onClick.AddListener([&] { ++bought; });
    const ScrollView& list = The<ScrollView>("List");
    player.Drag("First/Buy", {0, -150});
    // The top of the list is at 1, so a downward pull from there stretches it past its end. Once
    // released, it has to spring back within a second.
    EXPECT_GT(list.normalizedPosition().y, 1);
    player.Wait(1);
    EXPECT_NEAR(list.normalizedPosition().y, 1, 1e-3);

    player.Flick("First/Buy", {0, 60});
    // Taken as the finger lifts. The list has to glide on by more than 0.2 from here, so a list
    // that stops dead on release fails.
    const float released = list.normalizedPosition().y;
    player.WaitUntil([&] { return list.atRest(); }, 5);
    EXPECT_LT(list.normalizedPosition().y, released - 0.2);
    // Far more steps than the way back needs, yet the wheel has to stop at the top without the
    // stretch that a finger causes.
    player.Wheel("List", 50);
    EXPECT_NEAR(list.normalizedPosition().y, 1, 1e-3);
    EXPECT_EQ(bought, 0);

    EXPECT_FALSE(player.IsVisible("Last"));
    // The card is out of sight, so Tap has to bring it into view before it can press the button.
    player.Tap("Last/Buy");
    EXPECT_EQ(bought, 1);
    player.Tap("Dialog/Back");
    EXPECT_FALSE(player.Sees("Craft"));
}

TEST_F(WidgetsTest, RestartKeepsOnlyThePreferences) {
    player.Tap("Music");
    player.host().prefs.SetInt("cups", 3);
    const auto before = player.host().clock.UtcNow();
    // Ends the game without a farewell and starts it again an hour later. The toggle falls back to
    // the scene's state, while the preferences and the clock belong to the host and carry on.
    player.Restart(3600, Player::Exit::Kill);
    EXPECT_FALSE(The<Toggle>("Music").value());
    EXPECT_EQ(player.host().prefs.GetInt("cups"), 3);
    // At least an hour, not exactly, because the clock may also move while the game starts.
    EXPECT_GE(player.host().clock.UtcNow() - before, std::chrono::hours(1));
}

}  // namespace
