/*
 * Plays through the lab: mixing two plants, waiting or paying to skip, claiming the result and
 * planting the blend it unlocks. The helper puts a lab into the garden directly, while the first
 * journey buys it from the roadmap. Where a test does not care about the waiting, it hands the lab
 * its remaining time and lets the views catch up.
 */
#include "game/lab/lab.h"

#include "game/roadmap/roadmap.h"
#include "platform/headless_host.h"
#include "tests/play/garden.h"
#include "tests/play/steps.h"
#include "tests/support/stage_fixture.h"

namespace VSK {
namespace {

// The roadmap progress at which the lab is the next thing to buy; one more means that it has been
// bought.
constexpr int kStepsBeforeLab = 5;

// The garden must already have a lab, since the result is dereferenced without a check.
Lab& LabOf(const Player& player) {
    return *WorldOf(player).GetEntity<Lab>();
}

/// In a garden that has these plants.
void OpenLab(Player& player, std::initializer_list<const char*> plants = {"mint", "apple", "lime"}) {
    // Growing puts the plants and the lab in place without a purchase, so the roadmap is moved
    // past the lab by hand to agree with them.
    for (const char* key : plants) Grow(player, key);
    WorldOf(player).roadmap->progress.SetValue(kStepsBeforeLab + 1);
    Grow(player, "lab");
    player.Wait(0.5);
    player.Tap("OpenLab");
    player.Wait(0.5);
}

// Follows a pair that works from the purchase of the lab to the first cup of its blend, paying to
// skip both the infusing and the cooldown.
TEST(LabJourney, AGoodFusionWithBothSkipsGivesAPlantThatBrews) {
    Player player;
    World& world = WorldOf(player);
    for (const char* key : {"mint", "apple", "lime"}) Grow(player, key);
    world.roadmap->progress.SetValue(kStepsBeforeLab);
    // Just enough for the lab, whose button must stay hidden until it is bought.
    world.coins.SetValue(world.roadmap->GetCurrentItem()->config().cost);
    player.Wait(0.5);
    EXPECT_FALSE(player.IsVisible("OpenLab"));
    BuyNext(player);
    player.Tap("OpenLab");
    player.Wait(0.5);
    player.Screenshot("lab_idle");
    Fuse(player, "mint", "lime");
    EXPECT_EQ(player.TextOf("LabPage/Fusion"), "30");
    EXPECT_EQ(player.TextOf("IsInfusing/Timer"), "00:01:59");
    EXPECT_FALSE(player.Sees("Limint"));
    player.Wait(1);
    player.Screenshot("lab_infusing");

    player.Tap("SkipInfusing");
    player.Wait(0.6);
    EXPECT_TRUE(player.Sees("Limint"));
    player.Screenshot("lab_success");
    player.Tap("HasResult/Claim");
    player.Wait(1);
    player.Screenshot("lab_cooldown");
    player.Tap("SkipCooldown");
    player.Wait(0.4);
    // The two skips cost 3 and 4 of the 100 gems, which leaves 93.
    EXPECT_EQ(GameOf(player).gems, 100 - 3 - 4);

    // The same pair in the opposite order, which must count as known. One plant alone says nothing
    // yet, so the text is checked to be absent before each tap and present after both.
    for (const char* plant : {"lime", "mint"}) {
        EXPECT_FALSE(player.Sees("Already Unlocked"));
        player.Tap(LabCard(player, plant));
        player.Wait(0.4);
    }
    EXPECT_TRUE(player.Sees("Already Unlocked")) << "the bench tells before the fusion is tried";
    player.Tap("LabPage/Infuse");
    player.Wait(0.4);
    EXPECT_TRUE(player.Sees("Already unlocked!"));
    player.Tap("AlertPage/Ok");
    player.Wait(0.4);
    player.Screenshot("lab_known_pair");
    player.Tap("LabPage/Recipes#tab");
    player.Wait(0.2);
    player.Screenshot("lab_recipes");
    player.Tap("LabPage/Back");

    player.Tap("OpenCraft");
    player.Tap("LabTab");
    player.Tap("LabItems/Purchase");
    player.Wait(0.4);
    EXPECT_TRUE(player.Sees("We need more coins"));
    // Closes the message about coins, so that the second purchase starts from the craft page.
    player.PressKey(Platform::Key::Escape);
    world.coins.SetValue(3e5);
    player.Wait(0.5);
    EXPECT_TRUE(player.IsVisible("LabFlagger/Badge"));
    player.Screenshot("craft_lab");
    player.Tap("LabItems/Purchase");
    PlaceNewBuildee(player).SkipActivation();
    // The newest cup is the last in the list, which is tested for being empty before its end is
    // read.
    player.WaitUntil([&] { return !world.teas.empty() && world.teas.value().back()->config().key() == "limint"; });
}

TEST(LabJourney, AFailedPairIsNotPaidForTwice) {
    Player player({.size = {540, 1260}});
    OpenLab(player);
    Fuse(player, "mint", "apple");
    player.Tap("LabPage/OpenInfo");
    player.Wait(2.5);
    player.Screenshot("lab_info");
    player.Tap("LabInfoPage/Back#done");
    // Ends the fusion at once by giving the lab all the time it still needs.
    LabOf(player).PassedTicks(LabOf(player).leftTime);
    player.Wait(1.5);
    EXPECT_TRUE(player.Sees("Invalid combination"));
    player.Screenshot("lab_failure");
    player.Tap("HasNotResult/Claim");
    player.Wait(0.4);

    // The order is swapped, so the failure must be remembered for the pair and not for the order.
    // The 30 left shows that the second try took nothing.
    Fuse(player, "apple", "mint");
    EXPECT_TRUE(player.Sees("Tried that one already!"));
    EXPECT_EQ(WorldOf(player).fusion, 30);
}

// The row both scrolls and gives out cards, so the direction of a drag decides: sideways moves the
// row, upwards lifts the card into the mix. Six plants make the row long enough to scroll.
TEST(LabJourney, ACardJoinsTheMixOnlyWhenItIsDroppedAboveTheRow) {
    Player player({.size = {720, 960}});
    OpenLab(player, {"mint", "apple", "lime", "chamomile", "hibiscus", "sour_cherry"});
    const Lab& lab = LabOf(player);

    // Mostly sideways and only 20 up, so it scrolls the row until its last card can be tapped and
    // leaves the mix empty.
    player.Drag(LabCard(player, "lime"), {-300, 20});
    player.Wait(0.6);
    EXPECT_TRUE(lab.plants.empty());
    EXPECT_TRUE(player.CanTap(LabCard(player, "sour_cherry")));

    player.Drag(LabCard(player, "sour_cherry"), {0, 200});
    player.Wait(0.6);
    EXPECT_LT(glm::distance(player.PlaceOf(LabCard(player, "sour_cherry")), player.PlaceOf("LabPage/Slot")), 1);
    // One plant is not a mix yet, so there is nothing to infuse.
    EXPECT_FALSE(player.IsVisible("LabPage/Infuse"));

    // Read before the tap, so that the check right after it can tell a card on its way from one
    // that has already arrived.
    const Vec2 start = player.PlaceOf(LabCard(player, "hibiscus"));
    player.Tap(LabCard(player, "hibiscus"));
    EXPECT_LT(glm::distance(player.PlaceOf(LabCard(player, "hibiscus")), start), 60) << "it flies, and does not jump";
    player.Wait(0.6);
    EXPECT_EQ(player.TextOf("InfuseCost"), "40");
    player.Screenshot("lab_mixed");

    // Tapping a card that is in the mix takes it out again.
    player.Tap(LabCard(player, "sour_cherry"));
    EXPECT_EQ(lab.plants.Count(), 1);
}

TEST(LabJourney, PausingDuringAFusionSchedulesAReminderAndTheGardenShowsItsEnd) {
    Player player;
    // Searches the host's pending notifications by title, so reminders of other kinds do not
    // matter.
    const auto reminded = [&] {
        const auto& pending = player.host().notifications.pending();
        return std::ranges::any_of(pending, [](const auto& each) { return each.second.title == "Lab is ready"; });
    };
    OpenLab(player);
    Fuse(player, "apple", "lime");
    player.Tap("LabPage/Back");
    player.Wait(1.5);
    EXPECT_TRUE(player.IsVisible("Lab/HasTimer"));
    player.Screenshot("lab_world_infusing");

    // The reminder exists only while the player is away: pausing schedules it and coming back
    // withdraws it. After the result is claimed, pausing again must schedule none.
    player.Pause();
    EXPECT_TRUE(reminded());
    player.Resume();
    EXPECT_FALSE(reminded());

    LabOf(player).PassedTicks(LabOf(player).leftTime);
    player.Wait(0.5);
    EXPECT_TRUE(player.IsVisible("Lab/IsFinished/Icon"));
    EXPECT_TRUE(player.IsVisible("OpenLab/Badge"));
    player.Screenshot("lab_world_finished");
    // Taps the spot on the screen where the icon stands, as a finger would, which brings up the
    // button that opens the lab.
    player.TapAt(player.PlaceOf("Lab/IsFinished/Icon"));
    TapCursor(player, "OpenFace");
    player.Tap("HasResult/Claim");
    player.Pause();
    EXPECT_FALSE(reminded());
}

}  // namespace
}  // namespace VSK
