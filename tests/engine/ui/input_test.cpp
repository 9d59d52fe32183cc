/*
 * Feeds touches and keys into a running stage and checks what the interface and the scene make of
 * them. SetUp shows a button inside a scroll view, whose listener counts into clicks. Input posted
 * before the next RunFrames shares a frame, while a RunFrames in between splits a gesture over
 * several.
 */
#include "engine/ui/input.h"

#include "engine/ui/button.h"
#include "tests/support/pointer_fixture.h"

namespace Engine {
namespace {

class InputTest : public PointerTest {
protected:
    /// A button of 200 x 200 pixels in the middle of a list.
    void SetUp() override {
        canvas = &Show(R"(
  - components: [ScrollView: {content: Content}]
    children:
      - name: Content
        children:
          - name: Button
            rect: {size: 400}
            components: [Image, Button]
            children: [{components: [Image: {raycastTarget: true}]}]
)");
        button = canvas->GetComponentInChildren<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }

    SceneObject* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(InputTest, ShakyTapWithinOneFrameBubblesUpAndClicks) {
    Down(kMiddle);
    // The press lands on the child image, which has no Button of its own, so the click must reach
    // the parent. Eight pixels of drift still make a tap; the 30 in the interruption test do not.
    Up(kMiddle + Vec2(0, 8));
    RunFrames();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, PressAtTheEdgeClicksThoughTheButtonShrinksFromUnderIt) {
    // The button reaches 100 pixels from its middle, so 98 is just inside until the press scales
    // it down.
    Down(kMiddle + Vec2(0, 98));
    RunSeconds(0.2);
    EXPECT_LT(button->transform().localToWorld().y.y, canvas->transform().localToWorld().y.y);
    Up(kMiddle + Vec2(0, 98));
    RunSeconds(0.5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->transform().localToWorld().y, canvas->transform().localToWorld().y);
}

TEST_F(InputTest, InterruptedPressIsNoClick) {
    const std::vector<std::function<void()>> interruptions = {
        [&] { Move(kMiddle + Vec2(0, 30)); },
        [&] {
            stage.SetPaused(true);
            EXPECT_EQ(Input::TouchCount(), 0);
            stage.SetPaused(false);
        },
        [&] { button->SetInteractable(false); },
        [&] {
            // Undoes the previous interruption, so that deactivation alone cancels this press.
            button->SetInteractable(true);
            button->object().SetActive(false);
        },
        [&] { canvas->Destroy(); },
    };
    // Destroying the canvas comes last because the button goes with it. Each round ends with Up,
    // so the next starts without a touch.
    for (const auto& interrupt : interruptions) {
        button->object().SetActive(true);
        RunSeconds(1);
        Down(kMiddle);
        RunFrames();
        EXPECT_EQ(Input::TouchCount(), 1);
        interrupt();
        RunFrames();
        Up(kMiddle);
        RunFrames();
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(InputTest, KeyPressLastsOneFrameAndHasOneTaker) {
    stage.Post(Platform::KeyDown{Key::Escape});
    stage.Post(Platform::KeyDown{Key::Return});
    RunFrames();
    EXPECT_TRUE(Input::TakeKey(Key::Escape));
    EXPECT_FALSE(Input::TakeKey(Key::Escape));
    EXPECT_TRUE(Input::KeyDown(Key::Return));
    stage.Post(Platform::KeyDown{.key = Key::Return, .repeat = true});
    RunFrames();
    EXPECT_FALSE(Input::KeyDown(Key::Return));
}

struct TapCounter final : Component {
    void OnHostPointerDown() override { ++presses; }
    void OnHostClick() override { ++clicks; }

    int presses = 0;
    int clicks = 0;
};

TEST_F(InputTest, ColliderHearsPressesUnderTheInterfaceAndReleasesOverItself) {
    auto& counter = Spawn("components: [BoxCollider]").AddComponent<TapCounter>();
    RunFrames();
    Down(kMiddle);
    Up(kMiddle);
    Down(kMiddle);
    // Released away from the collider: the second press counts but makes no click, hence 2 and 1.
    Up({5, 5});
    RunFrames();
    EXPECT_EQ(counter.presses, 2);
    EXPECT_EQ(counter.clicks, 1);
}

}  // namespace
}  // namespace Engine
