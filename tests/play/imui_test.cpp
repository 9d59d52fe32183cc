/*
 * Checks the immediate-mode interface by giving its manager a function that draws controls, then
 * pressing, dragging and typing as a player would. The drawing functions write what the controls
 * return into local variables, so each test compares those with what the screen shows. Views are
 * kept between builds, which is why some tests look at the views themselves.
 */
#include <gmock/gmock.h>

#include "corvane/imui/imui_manager.h"
#include "corvane/imui/view_params.h"
#include "engine/content/content.h"
#include "tests/play/controls.h"

namespace {

using namespace Corvane::ImUI;
using Engine::Vec2;
using testing::ElementsAre;

class ImmediateUI : public testing::Test {
protected:
    // Runs while the stage is prepared, so that the scene named in the player's options can be
    // found when it loads.
    static void AddScene(Engine::Stage& stage) {
        stage.content().AddFile("templates/sample.yaml",
                                "{name: Sample, components: [Canvas], children: [{use: overlay/panel}]}");
    }

    // The frame after setting the function lets the first build happen before a test looks for
    // controls.
    void Show(ImUIManager::ViewBuilder panel) {
        manager.SetViewBuilder(std::move(panel));
        player.WaitFrames();
    }

    Player player{{.scene = "templates/sample", .prepare = AddScene}};
    // Declared after the player because it is found in the player's scene.
    ImUIManager& manager = *player.stage().scene().FindComponent<ImUIManager>();
};

// Two builds in a whole second show that nothing is rebuilt without a reason. After one press the
// count is odd, so Stir is not drawn and its view goes to the pool; after the second it is drawn
// again with the same view.
TEST_F(ImmediateUI, APressIsSeenByOneBuildAndAViewThatIsNotDrawnIsPooled) {
    int presses = 0;
    int builds = 0;
    Show([&](ImUIBuilder& ui) {
        ++builds;
        presses += ui.Button("Pour");
        if (presses % 2 == 0) ui.Button("Stir");
    });
    const auto views = manager.currentViews();
    player.Wait(1);
    EXPECT_EQ(builds, 2);

    Press(player, "Pour");
    EXPECT_EQ(presses, 1);
    EXPECT_THAT(manager.currentViews(), ElementsAre(views[0]));
    EXPECT_TRUE(views[1]->pooled());
    Press(player, "Pour");
    EXPECT_EQ(manager.currentViews(), views);
}

TEST_F(ImmediateUI, ASliderClampsItsValueAndLocksTheOthersWhileItIsHeld) {
    int cups = 5;
    bool hot = false;
    Show([&](ImUIBuilder& ui) {
        // Starts at 5, below the range, and comes back as 10. A press in the middle of the bar
        // later gives 15, halfway from 10 to 20.
        cups = ui.Slider("Cups", cups, 10, 20);
        ui.Slider("Milk", 0.5f, 0.0f, 1.0f);
        hot = ui.Toggle("Hot", hot);
    });
    EXPECT_EQ(cups, 10);
    EXPECT_THAT(player.VisibleTexts(), ElementsAre("Cups", "10", "Milk", ".50", "Hot"));

    const Vec2 bar = player.PlaceOf(Control(player, "Cups"));
    const Vec2 toggle = player.PlaceOf(Control(player, "Hot"));
    // One finger holds the slider while another taps the toggle, which must ignore it until the
    // slider is released.
    player.FingerDown(bar, 1);
    player.TapAt(toggle);
    EXPECT_EQ(cups, 15);
    EXPECT_FALSE(hot);
    player.FingerUp(bar, 1);
    player.TapAt(toggle);
    EXPECT_TRUE(hot);

    // Hidden while it is held, it never hears the release.
    player.FingerDown(bar);
    manager.object().SetActive(false);
    player.FingerUp(bar);
    manager.object().SetActive(true);
    player.WaitFrames();
    // The toggle was on, so turning off proves that hiding the slider gave up its lock.
    player.TapAt(toggle);
    EXPECT_FALSE(hot);
}

TEST_F(ImmediateUI, TextsAndNumbersAreTypedAndNumbersDragged) {
    std::string name = "mint";
    int count = 1;
    Show([&](ImUIBuilder& ui) {
        name = ui.Text("Name", name);
        count = ui.Number("Count", count);
    });
    Press(player, "Name");
    player.Type("y");
    player.PressKey(Platform::Key::Return);
    Press(player, "Count");
    // Typing adds to the 1 already there, making 12.75, and the whole number keeps 12.
    player.Type("2.75");
    player.PressKey(Platform::Key::Return);
    EXPECT_EQ(name, "minty");
    EXPECT_THAT(player.VisibleTexts(), ElementsAre("Name", "minty", "Count", "12"));

    player.Drag(Control(player, "Count"), {100, 0});
    // A drag of 100 to the right adds about 9, with 1 allowed either way.
    EXPECT_NEAR(count, 21, 1);
    EXPECT_FALSE(manager.isEditing());
}

TEST_F(ImmediateUI, ASectionIndentsItsContentAndARowSharesItsWidth) {
    bool pressedLocked = false;
    Show([&](ImUIBuilder& ui) {
        ui.Title("Kitchen");
        ui.Tab("Pots", [&] {
            ui.Button("Inside");
            ui.Row([&] {
                ui.Button("Wide", {std::make_shared<VPLayoutFlexibleWidth>(3)});
                // Gathers presses with an or, so that one seen in any build would not be lost in
                // the next.
                pressedLocked |= ui.Button("Locked", {std::make_shared<VPDisabled>()});
            });
        });
        ui.Button("After");
    });
    EXPECT_THAT(player.VisibleTexts(), ElementsAre("Kitchen", "Pots >", "After"));
    // Finds the control again on each call, since opening or closing the section may change which
    // view shows it.
    const auto sizeOf = [&](const char* label) { return Control(player, label).rect()->size(); };
    const Vec2 usual = sizeOf("After");

    Press(player, "Pots >");
    player.Screenshot("overlay/imui");
    // The section moves its content in by 40, which is taken off the width. In the row the weight
    // of 3 makes Wide more than twice as wide as Locked.
    EXPECT_FLOAT_EQ(sizeOf("Inside").x, usual.x - 40);
    EXPECT_GT(sizeOf("Wide").x, 2 * sizeOf("Locked").x);
    player.TapAt(player.PlaceOf(Control(player, "Locked")));
    EXPECT_FALSE(pressedLocked);

    Press(player, "Pots <");
    EXPECT_THAT(player.VisibleTexts(), ElementsAre("Kitchen", "Pots >", "After"));
    EXPECT_EQ(sizeOf("After"), usual);
}

}  // namespace
