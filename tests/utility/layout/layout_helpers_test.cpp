/*
 * Checks layout components by the sizes and positions they give after frames have run. Both scenes
 * are written as YAML, with numbers that can be worked out by hand.
 */
#include "tests/support/stage_fixture.h"
#include "utility/types.h"

namespace {

class LayoutHelpersTest : public StageTest {
protected:
    LayoutHelpersTest() { RegisterUtilityTypes(); }
};

TEST_F(LayoutHelpersTest, CellsFillTheWidthInTheFrameItChanges) {
    Engine::SceneObject& grid = Spawn(R"(
rect: {size: [400, 0]}
components:
  - GridLayout: {padding: [10, 0, 10, 0], spacing: 20}
  - AdjustGridLayoutCellSize: {count: 3, ratioMode: Fixed, cellRatio: 1.5}
  - ContentSizeFitterHelper: {verticalFit: Preferred}
children: [{name: A}, {name: B}, {name: C}]
)");
    // Settles the layout at a width of 400, so that the next frame has to react to a change.
    RunFrames();
    grid.rect()->SetSize({1000, 0});
    RunFrames();
    // 1000 less 20 of padding and two gaps of 20 leaves 940, a third of which is 313.33. The
    // height is 1.5 times that, 470, for the single row.
    EXPECT_NEAR(grid.Find("C")->rect()->size().x, 313.33, 0.01);
    EXPECT_NEAR(grid.rect()->size().y, 470, 0.01);
}

TEST_F(LayoutHelpersTest, CurveLerpStaysBetweenItsEnds) {
    const Engine::SceneObject& mover = Spawn(R"(
components: [TransformCurveLerp: {target: Target, a: A, b: B, curve: [[0, 0], [2, 2]]}]
children: [{name: Target}, {name: A, position: [2, 0]}, {name: B, position: [6, 0]}]
)");
    RunSeconds(0.5);
    // The curve gives 0.5 after half a second, which is halfway from 2 to 6.
    EXPECT_NEAR(mover.Find("Target")->transform().position().x, 4, 1e-3);
    RunSeconds(1.5);
    // After two seconds the curve gives 2, but the target stops at B.
    EXPECT_EQ(mover.Find("Target")->transform().position().x, 6);
}

}  // namespace
