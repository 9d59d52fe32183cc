/*
 * Walks through the game's dialogs in a grown garden and takes a screenshot of each, at four
 * screen sizes, then watches the cards of two explaining pages frame by frame. The first test is
 * one long run whose order matters: a claimed honey pot is needed for the waiting page, and a
 * running fusion for the lab's later states. CloseDialogs between the sections brings the garden
 * back to the front, so that the next tap reaches it.
 */
#include <set>

#include "game/chest/treasure_chest.h"
#include "game/dialogs/confirmation_page.h"
#include "game/honey/honey.h"
#include "game/lab/lab.h"
#include "game/lab/lab_page.h"
#include "game/main/game_viewable.h"
#include "game/rating/rating_us.h"
#include "game/roadmap/roadmap.h"
#include "game/tea_book/tea_book_page.h"
#include "tests/play/garden.h"
#include "tests/play/sight.h"
#include "tests/play/steps.h"
#include "tests/support/stage_fixture.h"

namespace VSK {
namespace {

/// Every dialog of a garden that has them all, at each shape of screen: each shot fails on a label that overflows.
class DialogScreens : public testing::TestWithParam<std::pair<const char*, Vec2i>> {};

TEST_P(DialogScreens, FitTheScreen) {
    Player player({.size = GetParam().second});
    // Waits before the shot so that the dialog can settle. The shape's name ends the file name, as
    // in "dialogs/news_9x16", so the four runs do not overwrite each other's pictures.
    const auto shoot = [&](const std::string& name, double settle = 0.5) {
        player.Wait(settle);
        player.Screenshot("dialogs/" + name + "_" + GetParam().first);
    };
    World& world = WorldOf(player);
    Game& game = GameOf(player);
    for (const char* key : {"simple", "mint", "mushroom", "apple", "lime", "honey", "chest", "lab"}) Grow(player, key);
    world.roadmap->progress.SetValue(6);
    shoot("news", 3);
    CloseDialogs(player);
    // The camera goes to see the news once its dialog has closed.
    player.Wait(2);

    TapSlot(player, *world.GetEntity<Honey>()->GetMySlot());
    TapCursor(player, "OpenFace");
    shoot("honey_ready", 2.5);
    player.Tap("HoneyPage/Claim");
    shoot("reward_plain");
    player.Tap("RewardPage/ShowClaim/Claim");
    player.Wait(2);
    // The same slot again, now that its honey has been claimed, shows the page in its waiting
    // state.
    TapSlot(player, *world.GetEntity<Honey>()->GetMySlot());
    TapCursor(player, "OpenFace");
    shoot("honey_waiting");
    CloseDialogs(player);

    TapSlot(player, *world.GetEntity<TreasureChest>()->GetMySlot());
    TapCursor(player, "OpenFace");
    shoot("chest_offer", 2);
    EXPECT_TRUE(player.IsVisible("TreasureChestPage/AdButton"));
    CloseDialogs(player);

    world.GiveReward({RewardType::Gem, 5, true, "gift"}, "test", true);
    // The first shot comes half a second after the reward, while the ad is loading; the second
    // comes 1.6 seconds after that, when it is ready.
    shoot("reward_ad_loading");
    shoot("reward_ad_ready", 1.6);
    player.Tap("RewardPage/AdButton/Show");
    shoot("sample_ad_pouring", 1.8);
    shoot("sample_ad_cheering", 1.6);
    // The back key must leave the ad open, or the tap on Skip in the next line would find nothing.
    player.PressKey(Platform::Key::Escape);
    player.Tap("SampleAd/Skip");
    shoot("reward_ad_retry");
    CloseDialogs(player);

    player.Tap("OpenLab");
    shoot("lab_idle");
    Fuse(player, "mint", "apple");
    shoot("lab_infusing", 1);
    player.Tap("LabPage/OpenInfo");
    shoot("lab_info", 2.5);
    player.Tap("LabInfoPage/Back#done");
    Lab& lab = *world.GetEntity<Lab>();
    // Passes all the ticks the fusion still needs in one call, in place of waiting for them.
    lab.PassedTicks(lab.leftTime);
    shoot("lab_failure", 1.5);
    player.Tap("HasNotResult/Claim");
    player.Wait(0.4);
    // Mint with apple ended in a failure above; mint with lime gives a result, so both outcomes
    // get a picture.
    Fuse(player, "mint", "lime");
    player.Tap("SkipInfusing");
    shoot("lab_success", 0.6);
    player.Tap("HasResult/Claim");
    shoot("lab_cooldown", 1);
    player.Tap("SkipCooldown");
    player.Wait(0.4);
    // The pair that was just fused, in the other order, brings up an alert.
    Fuse(player, "lime", "mint");
    shoot("alert");
    player.Tap("AlertPage/Ok");
    player.Tap("LabPage/Recipes#tab");
    shoot("lab_recipes");
    CloseDialogs(player);

    game.ratingUs->Rate();
    player.Tap("Star4/UnRated");
    shoot("rating");
    CloseDialogs(player);

    ConfirmationPage::Ask(game.context(), "More tea?", [] {}, [] {});
    shoot("confirmation");
    CloseDialogs(player);

    // Enough for the first level of some teas but not of others.
    world.energy.SetValue(130);
    player.Tap("OpenTeaBook");
    shoot("tea_book");
    player.Tap("TeaBookPage/OpenInfo");
    shoot("tea_book_info", 2.5);
    CloseDialogs(player);

    player.Tap("OpenShop");
    // Taking the pack that an ad pays for puts its button into the cooling state that the next
    // shot shows.
    WatchAd(player, "gems_small/AdButton");
    player.Tap("RewardPage/ShowClaim/Claim");
    shoot("shop_cooling", 1.5);
    game.gems.SetValue(1000);
    player.Tap("no_ads_short/Purchase");
    shoot("shop_no_ads");
    // With no gems left the next purchase cannot be paid, and the shot shows how the shop answers.
    game.gems.SetValue(0);
    player.Tap("fusion_large/Purchase");
    shoot("shop_short", 1);
    CloseDialogs(player);
}

// The last size has the proportions of the first at twice the scale, 2 x 540 by 2 x 960. The
// lambda returns the shape's name as the end of the test's name, where GoogleTest allows no
// characters such as a colon.
INSTANTIATE_TEST_SUITE_P(Shapes, DialogScreens,
                         testing::Values(std::pair{"9x16", Vec2i(540, 960)}, std::pair{"9x21", Vec2i(411, 960)},
                                         std::pair{"3x4", Vec2i(720, 960)}, std::pair{"1080x1920", Vec2i(1080, 1920)}),
                         [](const auto& shape) { return shape.param.first; });

/// The three cards of a page that explains in steps go round one place each; a card that comes to its place lands on
/// the one that is leaving it, and must never be seen under it.
TEST(InfoSteps, ACardThatComesToItsPlaceIsNeverUnderTheOneLeavingIt) {
    Player player;
    // Holds functions that make the pages, so each page is built only when its turn comes.
    const std::vector<std::pair<const char*, std::function<std::shared_ptr<Page>()>>> pages{
        {"LabInfoPage", [] { return std::make_shared<LabInfoPage>(); }},
        {"TeaBookInfoPage", [] { return std::make_shared<TeaBookInfoPage>(); }},
    };
    for (const auto& [name, make] : pages) {
        GameOf(player).viewable->navigatorContext().PushDialog(make());
        player.WaitFrames();
        std::vector<SceneObject*> cards;
        for (const char* card : {"Step1", "Step2", "Step3"})
            cards.push_back(&player.Find(fmt::format("{}/{}", name, card)));
        // A set, because the same pair can overlap for many frames and should be reported once.
        std::set<std::string> covered;
        for (int frame = 0; frame < 150; ++frame) {
            for (std::size_t i = 0; i < cards.size(); ++i) {
                const SceneObject& landing = *cards[i];
                // The next card in the ring is the one being left. For i = 2 the index is (2 + 1)
                // % 3 = 0, so Step3 lands on Step1.
                const SceneObject& leaving = *cards[(i + 1) % cards.size()];
                // A later sibling is drawn on top. If the leaving card comes earlier in the order
                // it lies underneath, and an overlap hides nothing of the landing one.
                if (leaving.siblingIndex() < landing.siblingIndex()) continue;
                // Only the landing card's picture counts; an overlap with the rest of that card is
                // let through.
                if (!Sight::BoundsOf(leaving).Overlaps(Sight::BoundsOf(*landing.Find("Picture")))) continue;
                // Has to come before the insert, as the empty set is what marks the first overlap,
                // the only one that gets a picture.
                if (covered.empty()) player.Screenshot(fmt::format("dialogs/{}_covered", name));
                covered.insert(fmt::format("{} over {}", leaving.name, landing.name));
            }
            if (frame == 70) player.Screenshot(fmt::format("dialogs/{}_swinging", name));
            player.WaitFrames();
        }
        EXPECT_THAT(covered, testing::IsEmpty()) << name;
        player.Screenshot(fmt::format("dialogs/{}_steps", name));
        CloseDialogs(player);
    }
}

}  // namespace
}  // namespace VSK
