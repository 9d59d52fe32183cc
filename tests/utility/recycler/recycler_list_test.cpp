/*
 * Scrolls and resizes a list of 50 rows, each 100 high, in a viewport of 400 by 250, and checks
 * which rows it builds. The fixture's builder notes each index that it is asked for, and
 * `ScrollTo` runs a frame and hands those notes over.
 */
#include "utility/recycler/recycler_list.h"

#include "corvane/types.h"
#include "tests/support/stage_fixture.h"
#include "utility/types.h"

namespace {

using testing::ElementsAre;

class RecyclerTest : public StageTest {
protected:
    RecyclerTest() {
        Corvane::RegisterTypes();
        RegisterUtilityTypes();
        list = Spawn(R"(
rect: {size: [400, 250]}
components: [RecyclerListLoader: {viewport: ., container: Content, template: Row, itemsCount: 50, bottomMargin: 30}]
children: [{name: Content, rect: {anchor: top_fill}}, {name: Row, components: [RecyclerListItem]}]
)")
                   .GetComponent<RecyclerListLoader>();
        list->itemBuilder = [this](int index) { return built.emplace_back(index); };
    }

    /// The indexes that were built in a frame at that scroll.
    std::vector<int> ScrollTo(float y) {
        list->container->SetAnchoredPosition({0, y});
        RunFrames();
        // Leaves `built` empty, so that the next call reports its own frames alone.
        return std::exchange(built, {});
    }

    RecyclerListLoader* list = nullptr;
    std::vector<int> built;
};

TEST_F(RecyclerTest, BuildsOnlyTheRowsThatChanged) {
    EXPECT_THAT(ScrollTo(0), ElementsAre(0, 1, 2));
    EXPECT_EQ(list->container->size().y, 5030);
    EXPECT_THAT(ScrollTo(99), ElementsAre());
    EXPECT_THAT(ScrollTo(1000), ElementsAre(10, 11, 12));
    // Slot 1 holds row 11, which reaches from -1100 down to -1200.
    EXPECT_EQ(list->currentItems()[1]->rect().offsetMin(), Engine::Vec2(0, -1200));
    EXPECT_EQ(list->currentItems()[1]->rect().size(), Engine::Vec2(400, 100));
    list->MarkDirty();
    EXPECT_THAT(ScrollTo(1000), ElementsAre(10, 11, 12));
    // Half a row above the top, the window starts at row -1. That has no item, so slot 0 is
    // switched off and only rows 0 and 1 are built.
    EXPECT_THAT(ScrollTo(-50), ElementsAre(0, 1));
    EXPECT_FALSE(list->currentItems()[0]->object().activeSelf());
}

TEST_F(RecyclerTest, RowsFollowTheViewportAndComeBackFromThePool) {
    for (const auto& [height, rows] : {std::pair(350, 5), {250, 3}, {350, 5}}) {
        list->viewport->SetSize(Engine::Vec2(400, height));
        list->ForceUpdate();
        EXPECT_EQ(list->currentItems().size(), rows);
    }
    // The second growth to 5 reused the rows dropped at 3, or there would be more children.
    EXPECT_EQ(list->container->object().childCount(), 5);

    list->itemsCount = 0;
    list->MarkDirty();
    RunFrames();
    EXPECT_EQ(list->container->size().y, 30);
    for (const auto* row : list->currentItems()) EXPECT_FALSE(row->object().activeSelf());
}

}  // namespace
