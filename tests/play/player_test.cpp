/*
 * Tries the Player itself on a tiny scene of its own, where a clear panning surface lies over
 * colliders in the world, and checks that taps pass through it while a pinch does not.
 */
#include "tests/play/player.h"

#include "tests/support/stage_fixture.h"
#include "utility/input/drag_rect.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kMeadow = R"(
children:
  - {components: [Camera], position: [0, 0, -10]}
  - {name: Tree, components: [CircleCollider], position: [2, 3]}
  - {name: FarTree, components: [CircleCollider], position: [6, 0]}
  - components: [Canvas]
    children: [{name: Surface, components: [Image: {color: clear, raycastTarget: true}, DragRect]}]
)";

// Counts the clicks that arrive, so a tap that lands twice fails as well as one that is lost.
struct Fruit final : Engine::Component {
    void OnHostClick() override { ++picked; }

    int picked = 0;
};

TEST(PlayerTest, ReachesTheWorldThroughThePanningSurfaceOfAWideWindow) {
    Player player({.scene = "templates/meadow", .size = {1200, 800}, .prepare = [](Engine::Stage& stage) {
                       stage.content().AddFile("templates/meadow.yaml", kMeadow);
                   }});
    const Fruit& fruit = player.Find("Tree").AddComponent<Fruit>();
    player.Tap("Tree");
    EXPECT_EQ(fruit.picked, 1);
    // The text comes from Sight::Obstacle, for an object with no visible part.
    EXPECT_THAT([&] { player.Tap("FarTree"); }, ThrowsMessage<Player::Stuck>(HasSubstr("off screen")));

    auto& surface = *player.Find("Surface").GetComponent<DragRect>();
    float spread = 0;
    // Adds up the zoom of all drag steps, as one step holds only its share of the pinch.
    const auto watch = surface.onDrag.Subscribe([&] { spread += surface.zoomDelta; });
    player.Pinch("Surface", 2);
    EXPECT_NEAR(spread, 150, 0.1);
}

}  // namespace
