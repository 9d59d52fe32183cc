/*
 * Spawns small layout trees from text, runs frames and compares the placed boxes with sums done by
 * hand. Resizing, new text, an edited field or a destroyed child between frames shows what makes
 * the layout run again.
 */
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_system.h"
#include "tests/support/stage_fixture.h"

namespace Engine {
namespace {

using LayoutTest = StageTest;

/// Left, top, width and height within the parent.
Vec4 BoxOf(const SceneObject& root, std::string_view name) {
    const SceneObject& object = *root.Find(name);
    const Rect own = object.rect()->WorldBounds();
    const Rect outer = object.parent()->rect()->WorldBounds();
    // World y grows upwards, so the top offset is the parent's max.y minus the child's.
    return glm::round(Vec4(own.min.x - outer.min.x, outer.max.y - own.max.y, own.Size()));
}

TEST_F(LayoutTest, RowSharesSpareRoomAndSqueezesTowardsMinimums) {
    SceneObject& row = Spawn(R"(
rect: {size: [500, 100]}
components: [HorizontalLayout: {padding: [10, 5, 30, 15], spacing: 20, controlWidth: true, alignment: BottomLeft}]
children:
  - {name: A, rect: {size: 40}, components: [LayoutElement: {minWidth: 50, preferredWidth: 150}]}
  - {name: Hidden, active: false}
  - {name: Free, rect: {size: 8}, components: [LayoutElement: {ignoreLayout: true}]}
  - {name: B, rect: {size: 60}, components: [LayoutElement: {preferredWidth: 100, flexibleWidth: 1}]}
)");
    RunFrames();
    // Padding is left, top, right, bottom. Of 500, 40 go to padding and 20 to the one gap, since
    // Hidden and Free take no part. The 440 left cover the preferred 150 + 100, and the spare 190
    // goes to the flexible B: 290.
    EXPECT_EQ(BoxOf(row, "A"), Vec4(10, 45, 150, 40));
    EXPECT_EQ(BoxOf(row, "B"), Vec4(180, 25, 290, 60));
    EXPECT_EQ(BoxOf(row, "Free"), Vec4(246, 46, 8, 8));

    row.rect()->SetSize({210, 100});
    RunFrames();
    // Now 150 remain for a preferred 250 with minimums 50 and 0. Each child gets half of the way
    // from minimum to preferred: A 50 + 50, B 0 + 50.
    EXPECT_EQ(BoxOf(row, "A"), Vec4(10, 45, 100, 40));
    EXPECT_EQ(BoxOf(row, "B"), Vec4(130, 25, 50, 60));
}

TEST_F(LayoutTest, NestedLayoutsFollowTheirTextInOneFrameAndThenRest) {
    SceneObject& column = Spawn(R"(
rect: {size: [300, 0]}
components:
  - VerticalLayout: {controlWidth: true, controlHeight: true, expandWidth: true}
  - ContentSizeFitter: {verticalFit: Preferred}
children:
  - components: [VerticalLayout: {padding: 10, controlWidth: true, controlHeight: true}]
    children: [{name: Text, components: [Label: {wrap: true}], text: Tea}]
  - {name: Last, components: [LayoutElement: {minHeight: 50}]}
)");
    RunFrames();
    const float oneLine = column.rect()->size().y;
    Label& label = *column.GetComponentInChildren<Label>();
    label.SetText("A long line of words that has to wrap several times");
    RunFrames();
    EXPECT_GT(column.rect()->size().y, oneLine + 60);
    // The label is 300 - 2 x 10 = 280 wide, and Last begins below its height plus both paddings.
    EXPECT_EQ(BoxOf(column, "Last").y, std::round(label.PreferredHeight(280) + 20));

    const auto& system = stage.GetSystem<LayoutSystem>();
    const auto rebuilds = system.rebuildCount();
    // Moving the column changes no size, so the rebuild count must stand still.
    column.rect()->SetAnchoredPosition({40, 40});
    RunFrames(3);
    EXPECT_EQ(system.rebuildCount(), rebuilds);

    column.Find("Last")->GetComponent<LayoutElement>()->minHeight = 70;
    RunFrames();
    EXPECT_EQ(BoxOf(column, "Last").w, 70);
}

TEST_F(LayoutTest, GridWrapsAndClosesTheGapOfARemovedCell) {
    SceneObject& grid = Spawn(R"(
rect: {size: [250, 0]}
components: [GridLayout: {cellSize: [100, 50], spacing: 10, alignment: Top}, ContentSizeFitter: {verticalFit: Preferred}]
children: [{name: A}, {name: B}, {name: C}]
)");
    RunFrames();
    // Two columns take 210 of the 250, as a third would need 320; Top centres them, 20 from the
    // left. C opens the second row at 50 + 10.
    EXPECT_EQ(BoxOf(grid, "C"), Vec4(20, 60, 100, 50));
    EXPECT_EQ(grid.rect()->size().y, 110);

    grid.Find("A")->Destroy();
    RunFrames();
    EXPECT_EQ(BoxOf(grid, "C"), Vec4(130, 0, 100, 50));
    EXPECT_EQ(grid.rect()->size().y, 50);
}

}  // namespace
}  // namespace Engine
