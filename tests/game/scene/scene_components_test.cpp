#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/scene/keep_clear.h"
#include "game/scene/sprite_layer_controller.h"
#include "game/types.h"
#include "tests/support/stage_fixture.h"

namespace {

using namespace VSK;
using testing::ElementsAre;
using testing::FloatEq;

class SceneComponentsTest : public StageTest {
protected:
    SceneComponentsTest() { VSK::RegisterSceneTypes(); }
};

TEST_F(SceneComponentsTest, SpriteLayersSpreadTheShownSpritesAndSkipThoseThatAreGone) {
    SceneObject& stack = Spawn(R"({
        components: [{SpriteLayerController: {start: 0, end: 1, sortingOrder: 7, sprites: [A, B, C, D, E]}}],
        children: [{name: A, components: [SpriteRenderer]}, {name: B, active: false, components: [SpriteRenderer]},
                   {name: C, components: [SpriteRenderer]}, {name: D, components: [SpriteRenderer]},
                   {name: E, components: [SpriteRenderer]}]})");
    const auto depths = [&] {
        std::vector<float> each;
        for (const char* name : {"A", "C", "E"}) each.push_back(stack.Find(name)->transform().localPosition().z);
        return each;
    };
    RunFrames(1);
    EXPECT_THAT(depths(), ElementsAre(FloatEq(0), FloatEq(0.25f), FloatEq(0.75f)));

    stack.Find("D")->Destroy();
    RunFrames(1);
    auto& layers = *stack.GetComponent<SpriteLayerController>();
    layers.sortingOrder = 9;
    layers.Build();
    EXPECT_THAT(depths(), ElementsAre(FloatEq(0), FloatEq(1 / 3.0f), FloatEq(2 / 3.0f)));
    EXPECT_EQ(stack.Find("E")->GetComponent<SpriteRenderer>()->sortingOrder, 9);
}

TEST_F(SceneComponentsTest, APieceKeepsItsMarginFromTheScreensEdgeInTheInterfacesUnitsOnATallScreen) {
    headless.nullGpu.Resize({432, 1008});
    Spawn("{position: [0, 0, -20], components: [{Camera: {orthographicSize: 10}}]}");
    const SceneObject& piece = Spawn("{position: [-4.5, 0], rect: {size: 1}, components: [KeepClear]}");
    RunFrames(1);
    // At 9:21 the interface is 2520 units high, and the view 20 world units high and 60/7 wide.
    EXPECT_NEAR(piece.rect()->WorldBounds().min.x, -30 / 7.0f + 12 * 20 / 2520.0f, 1e-4f);
}

TEST_F(SceneComponentsTest, APieceThatStandsAwaySlidesItsPointerTowardsItsOwnPlaceWithinItsWidth) {
    SceneObject& camera = Spawn("{position: [0, 0, -20], components: [{Camera: {orthographicSize: 10}}]}");
    SceneObject& piece = Spawn(R"({position: [-5.5, 0], rect: {size: 1}, components: [{KeepClear: {pointer: Tail}}],
        children: [{name: Tail, rect: {anchor: bottom, pivot: [0.5, 1], size: [0.2, 0.1]}}]})");
    const auto tail = [&] { return piece.Find("Tail")->rect()->WorldBounds(); };
    RunFrames(1);
    // Pushed in from the left edge by more than its half width, it points as far left as its bottom edge goes.
    EXPECT_NEAR(tail().min.x, piece.rect()->WorldBounds().min.x, 1e-4f);

    camera.transform().SetPosition({-2, 0, -20});
    RunFrames(1);
    // Back where it fits, it points from its middle again.
    EXPECT_NEAR(tail().Center().x, -5.5f, 1e-4f);
}

TEST_F(SceneComponentsTest, APieceMovesWithAnObstacleThatMovesAfterAQuietFrame) {
    Spawn("{position: [0, 0, -20], components: [{Camera: {orthographicSize: 10}}]}");
    SceneObject& zone = Spawn("{position: [0, 0.5], rect: {size: [4, 1]}, components: [{ClearZone: {edge: Top}}]}");
    const SceneObject& piece = Spawn("{rect: {size: 1}, components: [{KeepClear: {margin: 0}}]}");
    const auto top = [&] { return piece.rect()->WorldBounds().max.y; };
    RunFrames(2);
    EXPECT_NEAR(top(), 0, 1e-4f);

    // The same question, with one obstacle moved, has another answer.
    zone.transform().SetPosition({0, 0.25f, 0});
    RunFrames(1);
    EXPECT_NEAR(top(), -0.25f, 1e-4f);
    zone.transform().SetPosition({0, 5, 0});
    RunFrames(1);
    EXPECT_NEAR(top(), 0.5f, 1e-4f);
}

TEST_F(SceneComponentsTest, ABubbleStaysOverItsOwnBuildingAndHidesWhereItWouldHaveToLeaveIt) {
    SceneObject& camera = Spawn("{position: [0, 0, -20], components: [{Camera: {orthographicSize: 10}}]}");
    SceneObject& building = Spawn(R"({children: [
        {name: Footing, position: [0, 0], rect: {size: [2, 2]}, components: [{ClearZone: {building: true}}]},
        {name: Balloon, position: [0, 0.9], rect: {size: [1, 0.5], pivot: [0.5, 0]},
         components: [{KeepClear: {margin: 0, offBuildings: true, pointer: Tail}}],
         children: [{name: Tail, rect: {anchor: bottom, pivot: [0.5, 1], size: [0.2, 0.1]}}]}]})");
    SceneObject& neighbour =
        Spawn("{position: [0, 5], rect: {size: [6, 2]}, components: [{ClearZone: {building: true}}]}");
    const SceneObject& balloon = *building.Find("Balloon");
    const auto tip = [&] { return balloon.Find("Tail")->rect()->WorldBounds(); };
    const auto shown = [&] { return balloon.transform().localScale().x > 0; };
    RunFrames(1);
    EXPECT_TRUE(shown());
    EXPECT_NEAR(balloon.rect()->WorldBounds().min.y, 0.9f, 1e-4f);

    // A neighbour over its place sends it down over its own building, and its tail still ends there.
    neighbour.transform().SetPosition({0, 2.2f, 0});
    RunFrames(1);
    ASSERT_TRUE(shown());
    EXPECT_NEAR(balloon.rect()->WorldBounds().max.y, 1.2f, 1e-4f);
    EXPECT_TRUE(building.Find("Footing")->rect()->WorldBounds().Contains({tip().Center().x, tip().min.y}));

    // Where room lies only beyond its own ground, it hides rather than stand over another building.
    neighbour.transform().SetPosition({0, 0.4f, 0});
    RunFrames(1);
    EXPECT_FALSE(shown());

    // And while its building is out of sight, so is it, even where it would reach into view.
    neighbour.transform().SetPosition({0, 50, 0});
    camera.transform().SetPosition({0, 11.2f, -20});
    RunFrames(1);
    EXPECT_FALSE(shown());
    camera.transform().SetPosition({0, 0, -20});
    RunFrames(1);
    EXPECT_TRUE(shown());
}

}  // namespace
