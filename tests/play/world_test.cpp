/*
 * Plays the garden itself: the camera and its limits, buildings on their slots, the hints while
 * rearranging, questions and toasts, and the screen without a connection. Most journeys set up the
 * world directly through Stand or the world's values, then act and look through Player. What
 * should outlast a restart is set before Restart and looked up again in the new scene. Positions
 * are compared with a small tolerance, since the camera's movement is not exact to the pixel.
 */
#include "engine/render/camera.h"
#include "game/buildee/buildee.h"
#include "game/buildee/buildee_view.h"
#include "game/dialogs/confirmation_page.h"
#include "game/dialogs/toaster.h"
#include "game/main/game_viewable.h"
#include "game/numbers/level.h"
#include "game/roadmap/roadmap.h"
#include "game/world/area.h"
#include "tests/play/garden.h"
#include "tests/play/shapes.h"
#include "tests/play/sight.h"
#include "tests/play/steps.h"
#include "tests/support/stage_fixture.h"

namespace VSK {
namespace {

/// Stands a building on a slot without any of the flow of buying it.
Buildee& Stand(World& world, const EntityConfig& kind, Slot& slot) {
    // The kind must be a building's, or the cast to a reference throws. The area is unlocked
    // before the slot gets its building, so the building does not stand on locked ground even for
    // a moment.
    auto& buildee = dynamic_cast<Buildee&>(world.AddEntity(kind));
    slot.area().unlocked.SetValue(true);
    slot.buildee.SetValue(&buildee);
    return buildee;
}

TEST(WorldJourney, TheCameraFollowsDragWheelAndPinchWithinItsBounds) {
    Player player;
    player.Wait(0.5);
    player.Screenshot("world_start");
    const Camera& camera = *Camera::Main();
    const Vec2 before = player.PlaceOf("Statue");

    player.DragAt({270, 600}, {170, 500});
    // The ground sticks to the finger: a drag by (-100, -100) moves the statue by the same amount,
    // within two pixels.
    EXPECT_LT(glm::distance(player.PlaceOf("Statue"), before - Vec2(100)), 2);

    const float zoom = camera.orthographicSize;
    player.Pinch("Touch", 1.5f);
    // A smaller orthographic size shows less of the world, so spreading the fingers has to lower
    // it.
    EXPECT_LT(camera.orthographicSize, zoom);
    // Off the middle, what lies under the fingers or the wheel stays put.
    for (const float wheel : {2.0f, -2.0f}) {
        // Measured anew for each turn of the wheel, so that small errors from the first do not add
        // to the second.
        const Vec2 statue = player.PlaceOf("Statue");
        const float size = camera.orthographicSize;
        player.Wheel("Statue", wheel);
        EXPECT_NE(camera.orthographicSize, size);
        EXPECT_LT(glm::distance(player.PlaceOf("Statue"), statue), 2) << wheel << " steps";
    }
    const Vec2 statue = player.PlaceOf("Statue");
    player.Pinch("Statue", 0.8f);
    EXPECT_LT(glm::distance(player.PlaceOf("Statue"), statue), 2);
    player.Wheel("Touch", -30);
    // Thirty steps out go far past the limit, so the size has to stop at exactly 20.
    EXPECT_EQ(camera.orthographicSize, 20);
    player.Screenshot("world_zoomed_out");

    // The finger moves left and down, which sends the camera right and up. Four drags add up to
    // 1040 by 1400 pixels, enough to run into the corner, where the view's edge must meet the
    // TopRight marker.
    for (int i = 0; i < 4; ++i) player.DragAt({400, 700}, {140, 350});
    EXPECT_LT(glm::distance(camera.WorldBounds().max, Vec2(player.Find("TopRight").transform().position())), 0.01);
    player.Screenshot("world_top_right");
}

TEST(WorldJourney, AViewLargerThanTheBoundsRestsOnTheirRightAndBottomEdges) {
    Player player;
    const Vec3 low = player.Find("BottomLeft").transform().position();
    // Leaves bounds of two by two units, smaller than the view, so the view cannot keep within all
    // four edges at once.
    player.Find("TopRight").transform().SetPosition(low + Vec3(2, 2, 0));
    const Camera& camera = *Camera::Main();
    // Several frames are checked, because a camera that corrects one edge after the other could be
    // right in one frame and wrong in the next.
    for (int frame = 0; frame < 4; ++frame) {
        player.WaitFrames(1);
        EXPECT_NEAR(camera.WorldBounds().max.x, low.x + 2, 0.01) << "frame " << frame;
        EXPECT_NEAR(camera.WorldBounds().min.y, low.y, 0.01) << "frame " << frame;
    }
}

TEST(WorldJourney, BubblesStayClearOfTheButtonsWhereverTheCameraGoes) {
    Player player;
    World& world = WorldOf(player);
    world.roadmap->progress.SetValue(4);
    const EntityConfig& glowcap = GameOf(player).config().GetEntityKey("mushroom")->config();
    while (!world.IsSlotsFull()) Stand(world, glowcap, *world.GetEmptySlot());
    player.Restart();
    // Without a bubble on screen the checks below would pass with nothing to compare.
    player.WaitUntil([&] { return player.IsVisible("CollectEnergy"); });

    const auto overlapsButtons = [&] {
        for (const SceneObject* bubble : Sight::Named("CollectEnergy")) {
            // A bubble that does not show may lie behind a button without harm.
            if (!Sight::IsVisible(*bubble)) continue;
            const Rect place = Sight::BoundsOf(*bubble);
            for (const char* button :
                 {"OpenSettings", "OpenEditWorld", "OpenDailyMissions", "OpenBoost", "Counters", "Shelf"})
                if (place.Overlaps(Sight::BoundsOf(player.Find(button)))) return true;
        }
        return false;
    };
    for (const float zoom : {30.0f, -8.0f}) {
        player.Wheel("Touch", zoom);
        for (const Vec2 drag :
             {Vec2(0, 160), Vec2(160, 0), Vec2(0, -160), Vec2(-160, 0), Vec2(-160, 0), Vec2(0, 160)}) {
            // Three steps of 160 make 480 pixels in each direction. The six directions lead the
            // camera round in a loop and then past its starting point on the other side.
            for (int step = 0; step < 3; ++step) {
                player.DragAt({270, 480}, Vec2(270, 480) + drag);
                player.WaitFrames(2);
                EXPECT_FALSE(overlapsButtons()) << "zoom " << zoom << ", drag " << drag.x << "," << drag.y;
            }
        }
    }
    player.Screenshot("world_bubbles_clear");
}

TEST(WorldJourney, EveryKindOfBuildingStandsInTheGardenAndIsThereAfterARestart) {
    Player player({.size = {1080, 1440}});
    World& world = WorldOf(player);
    for (const EntityEntry* entry : GameOf(player).config().entities) {
        // The tea machine is left out because a new garden already has one. Entries that are not
        // for buildings are skipped as well.
        if (entry->config().key() == "tea_machine" || !dynamic_cast<const BuildeeEntry*>(entry)) continue;
        // Has to come before the search for an empty slot, whose result is used at once.
        if (world.IsSlotsFull()) world.UnlockEdgeArea();
        Buildee& buildee = Stand(world, entry->config(), *world.GetEmptySlot());
        // Not every building has levels; those that do are raised to 20, so that the restart has
        // more than fresh buildings to bring back.
        if (auto* upgradable = dynamic_cast<IUpgradable*>(&buildee)) upgradable->level().level.SetValue(20);
    }
    const std::size_t buildings = world.GetEntities<Buildee>().size();

    player.Restart();
    player.Wait(5);
    player.Wheel("Touch", -30);
    player.Screenshot("world_full");

    // One view for each building counted before the restart: a lost building or a doubled view
    // would both show here.
    EXPECT_EQ(player.stage().scene().FindComponents<BuildeeView>().size(), buildings);
}

/// Each shape of screen; the rearranging hint says what the selected building can do.
class RearrangeScreens : public testing::TestWithParam<Shape> {};

TEST_P(RearrangeScreens, TheHintOffersOnlyWhatTheBuildingCanDo) {
    Player player({.size = GetParam().second});
    for (const char* key : {"simple", "honey"}) Grow(player, key);
    World& world = WorldOf(player);
    world.roadmap->progress.SetValue(7);
    const auto hintFor = [&](const char* key, const std::string& shot) {
        const auto& kind = GameOf(player).config().GetEntityKey(key)->config();
        const std::vector<Buildee*> buildings = world.GetEntities<Buildee>();
        // Buildings of one kind share their config object, so its address finds them. The kind
        // must already stand in the garden, as the result is used without a check.
        const auto found =
            std::ranges::find_if(buildings, [&](const Buildee* each) { return &each->config() == &kind; });
        TapSlot(player, *(*found)->GetMySlot());
        player.Wait(0.5);
        player.Screenshot("edit_" + shot + "_" + GetParam().first);
        return player.TextOf("EditWorldPage/HasSelected");
    };
    player.Tap("OpenEditWorld");
    player.Wait(0.5);
    // The three cases differ in what is allowed: the plant can be moved and stored, the honey
    // building can be moved but not stored, and the teapot house can do neither.
    EXPECT_EQ(hintFor("simple", "plant"), "Move it or store it?");
    EXPECT_EQ(hintFor("honey", "honey"), "Move it to a new spot. This one stays out of storage.");
    EXPECT_EQ(hintFor("tea_machine", "teapot"), "The teapot house stays put. It keeps the garden brewing.");
}

INSTANTIATE_TEST_SUITE_P(Shapes, RearrangeScreens, EveryShape(), ShapeName);

TEST(WorldJourney, APlantGrowsOnceItIsActivatedAndAnEmptiedSlotShowsNothing) {
    Player player;
    World& world = WorldOf(player);
    Slot& slot = *world.GetEmptySlot();
    Stand(world, GameOf(player).config().GetEntityKey("apple")->config(), slot).activateLeftTime.SetValue(90);

    player.Wait(1.2);
    EXPECT_EQ(player.TextOf("ApplePlant/ActivationLeftTime"), "00:00:01");
    player.Screenshot("world_activating");
    player.Wait(2.5);
    EXPECT_TRUE(player.IsVisible("ApplePlant/Stage1"));
    EXPECT_FALSE(player.IsVisible("ApplePlant/Sprout"));

    // The building itself is not removed from the world here; emptying the slot has to be enough
    // to take its view away.
    slot.buildee.SetValue(nullptr);
    player.WaitFrames();
    EXPECT_FALSE(player.IsVisible("ApplePlant"));
}

TEST(WorldJourney, AQuestionLeftByTheBackKeyIsANoAndToastsPass) {
    Player player;
    // Each answer adds a letter, so the final "ny" proves the order and also that no question was
    // answered twice.
    std::string answers;
    const auto ask = [&] {
        ConfirmationPage::Ask(GameOf(player).context(), "More tea?", [&] { answers += 'y'; }, [&] { answers += 'n'; });
        player.Wait(0.5);
    };

    for (const char* text : {"One", "Two", "Three"}) Toaster::Toast(GameOf(player).context(), text);
    ask();
    EXPECT_TRUE(player.Sees("Three"));
    player.Screenshot("confirmation");
    // Leaving the question counts as a no. The wait that follows lets the page close before the
    // same question is asked again.
    player.PressKey(Platform::Key::Escape);
    player.Wait(2);
    ask();
    player.Tap("Confirm");

    EXPECT_EQ(answers, "ny");
    EXPECT_FALSE(player.Sees("Three"));
}

TEST(WorldJourney, WithoutAConnectionTheSyncScreenSaysSo) {
    Player player({.prepare = [](Stage& stage) {
        // Set before the game starts, so that the very first request for the time already goes to
        // a host that is not expected to answer.
        stage.content().Load<Main>("templates/scenes/main").timeHosts = {"http://127.0.0.1:1"};
    }});

    player.WaitUntil([&] { return player.Sees("No connection"); }, 600);

    player.Screenshot("sync_offline");
}

}  // namespace
}  // namespace VSK
