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

}  // namespace
