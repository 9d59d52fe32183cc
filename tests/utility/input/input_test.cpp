/*
 * Plays touches and the wheel on one gesture component at a time. Surface puts the component on a
 * canvas with an image that catches the pointer, the test posts events, and the frames it then
 * runs deliver them. Places are in screen pixels while sizes are in canvas units, two to a pixel.
 */
#include "tests/support/pointer_fixture.h"
#include "utility/input/drag_rect.h"
#include "utility/input/joystick.h"
#include "utility/input/real_click.h"
#include "utility/input/resizeable_tab.h"
#include "utility/types.h"

namespace {

using Engine::Vec2;

class GestureTest : public PointerTest {
protected:
    GestureTest() { RegisterUtilityTypes(); }

    template <class T>
    T& Surface(const std::string& component, const std::string& children = "[]") {
        // The braces and brackets are YAML, so both arguments have to be valid inside a flow
        // mapping.
        return *Show("  - {components: [Image: {raycastTarget: true}, " + component + "], children: " + children + "}")
                    .template GetComponentInChildren<T>();
    }
};

TEST_F(GestureTest, DragRectGivesPanPinchAndWheelForOneFrame) {
    auto& rect = Surface<DragRect>("DragRect");
    int downs = 0;
    int ups = 0;
    rect.onPointerDown.AddListener([&] { ++downs; });
    rect.onPointerUp.AddListener([&] { ++ups; });

    Down({100, 100});
    Move({110, 100});
    RunFrames();
    EXPECT_EQ(rect.delta, Vec2(10, 0));
    EXPECT_EQ(rect.zoomDelta, 0);

    Down({210, 100}, 1);
    // The fingers go from 110 and 210 to 105 and 215: their distance grows from 100 to 110, a zoom
    // of 10, while the middle stays at 160, so there is no pan. The normalized zoom is divided by
    // the screen's height, 960.
    Move({105, 100});
    Move({215, 100}, 1);
    RunFrames();
    EXPECT_EQ(rect.delta, Vec2(0));
    EXPECT_FLOAT_EQ(rect.zoomDelta, 10);
    EXPECT_FLOAT_EQ(rect.zoomDeltaNormalized, 10.0f / 960);

    Up({105, 100});
    // The second finger is still down, so the lift above does not count as an up. One step of the
    // wheel zooms by 96, a tenth of the screen's height.
    stage.Post(Platform::Wheel{.delta = {0, 1}, .position = kMiddle});
    RunFrames();
    EXPECT_FLOAT_EQ(rect.zoomDelta, 96);
    EXPECT_EQ(ups, 0);

    // Disabling ends the press that is still held: the up is sent and the zoom cleared at once,
    // without a frame.
    rect.SetEnabled(false);
    EXPECT_EQ(rect.zoomDelta, 0);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(GestureTest, RealClickTakesOnlyShortStillTaps) {
    int clicks = 0;
    Surface<RealClick>("RealClick").onClick.AddListener([&] { ++clicks; });
    // Seconds held, pixels moved and clicks expected. The first tap passes, the second moves too
    // far and the third lasts too long: 0.32 s comes to 19 frames, about 0.317 s.
    for (const auto& [seconds, pixels, expected] : {std::tuple{0.2, 25, 1}, {0.2, 30, 0}, {0.32, 0, 0}}) {
        clicks = 0;
        Down(kMiddle);
        RunSeconds(seconds);
        Up(kMiddle + Vec2(pixels, 0));
        RunFrames();
        EXPECT_EQ(clicks, expected) << seconds << " s, " << pixels << " pixels";
    }
}

TEST_F(GestureTest, ResizeableTabSnapsAfterADragAndSwitchesOnAClick) {
    auto& tab = Surface<ResizeableTab>("ResizeableTab: {canvas: Canvas, rect: Panel, speed: 0.5}",
                                       "[{name: Panel, rect: {size: 40}}]");
    // The gap between 40 and 400 is 360, so a drag of 180 is just enough to open the tab and 179
    // falls back. No movement is a click, which switches to the other end.
    for (const auto& [from, pixelsLeft, to] : {std::tuple{40, 180, 400}, {40, 179, 40}, {40, 0, 400}, {400, 0, 40}}) {
        tab.SetValue(static_cast<float>(from));
        Down(kMiddle);
        Up(kMiddle - Vec2(pixelsLeft, 0));
        // Leaves the tab time to reach its end before the size is compared.
        RunSeconds(2);
        EXPECT_EQ(tab.value(), to) << from << " dragged by " << pixelsLeft;
        EXPECT_NEAR(tab.rect->size().x, to, 0.01);
    }
}

TEST_F(GestureTest, JoystickAppearsUnderTheFingerAndStaysWithinItsBase) {
    auto& stick = Surface<Joystick>("Joystick: {container: Base, handle: Knob}",
                                    "[{name: Base, rect: {size: 200}, children: [{name: Knob, rect: {size: 50}}]}]");
    Vec2 last{0};
    stick.onUp.AddListener([&](Vec2 value) { last = value; });
    Down({100, 100});
    // 25 pixels are 50 units, half of the base's radius of 100, so the value is 0.5 and the knob
    // stands 50 units out.
    Move({125, 100});
    RunFrames();
    EXPECT_NEAR(stick.value().x, 0.5, 1e-3);
    EXPECT_NEAR(stick.handle->anchoredPosition().x, 50, 0.1);

    // 300 pixels are far beyond the base, so the value is held at 1. The listener gets it before
    // the stick returns to zero and hides its base.
    Up({100, 400});
    RunFrames();
    EXPECT_NEAR(last.y, 1, 1e-3);
    EXPECT_EQ(stick.value(), Vec2(0));
    EXPECT_FALSE(stick.container->object().activeSelf());
}

}  // namespace
