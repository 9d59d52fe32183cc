#include "game/audio/settings.h"
#include "game/main/game_viewable.h"
#include "game/numbers/level.h"
#include "game/plant/plant.h"
#include "game/roadmap/roadmap.h"
#include "game/turbine/turbine.h"
#include "game/world/area.h"
#include "tests/play/garden.h"
#include "tests/play/steps.h"
#include "tests/support/stage_fixture.h"

namespace VSK {
namespace {

constexpr double kHour = 3600;

/// A new game, played by taps alone. The model is only ever read.
class FirstGarden : public testing::Test {
protected:
    World& world() const { return WorldOf(player); }
    Buildee& newest() const { return *world().GetEntities<Buildee>().back(); }
    double nextCost() const { return world().roadmap->GetCurrentItem()->config().cost; }

    /// All that was bought or chosen, and where it stands.
    std::string Belongings() const {
        std::string text = fmt::format("step {}, {} gems, music {};", world().roadmap->progress.value(),
                                       GameOf(player).gems.value(), GameOf(player).settings->music.value());
        for (const Buildee* buildee : world().GetEntities<Buildee>()) {
            const Slot* slot = buildee->GetMySlot();
            const auto* upgradable = dynamic_cast<const IUpgradable*>(buildee);
            text += fmt::format(" {} L{} faster {} at {};", buildee->config().key(),
                                upgradable ? upgradable->level().level.value() : 0, buildee->accelerated.value(),
                                slot ? slot->area().config().key() + "/" + slot->config().key() : "storage");
        }
        return text;
    }

    void Reopen(double secondsAway, Player::Exit exit) {
        player.Restart(secondsAway, exit);
        player.Wait(GameOf(player).config().openingTime + 0.5);
    }

    void ExpectToSurviveAKill() {
        player.Wait(0.1);
        const std::string before = Belongings();
        Reopen(0, Player::Exit::Kill);
        EXPECT_EQ(Belongings(), before);
    }

    void SaveUpForNext() {
        while (world().coins < nextCost()) {
            Reopen(3 * kHour, Player::Exit::Quit);
            player.Tap("ComebackPage/Buttons/Claim");
            CloseDialogs(player);
        }
    }

    void SellTheFirstCup() {
        player.WaitUntil([&] { return player.IsVisible("TeaCup"); });
        EXPECT_LT(glm::distance(player.PlaceOf("TeaCup"), player.PlaceOf("TeaPoint")), 60);
        player.Wait(1.2);
        EXPECT_LT(glm::distance(player.PlaceOf("TeaCup"), player.PlaceOf("Coaster")), 40);
        SellCup(player);
        player.WaitFrames();
        EXPECT_EQ(player.TextOf("HomePage/Coins"), "350");
    }

    void FallShortAndVisitTheShop() {
        player.Tap("OpenCraft");
        player.Tap("Current/Purchase");
        player.Tap("NotEnoughResourcesPage/Shop");
        player.Wait(0.4);
        EXPECT_TRUE(player.IsVisible("ShopPage"));
        EXPECT_FALSE(player.Sees("more coins"));
        CloseDialogs(player);
    }

    void WaitForAPlantAndUpgradeIt() {
        EXPECT_FALSE(player.IsVisible("OpenEditWorld"));
        EarnCoins(player, nextCost());
        TapSlot(player, *BuyNext(player).GetMySlot());
        player.WaitUntil([&] { return player.Sees("All done"); }, 11);
        player.Tap("Activated/Back");

        EarnCoins(player, world().GetEntity<Plant>()->level().GetCost());
        TapSlot(player, *newest().GetMySlot());
        TapCursor(player, "UpgradeFace");
        player.Tap("PlantPage/Upgrade");
        player.WaitFrames();
        EXPECT_EQ(player.TextOf("PlantPage/CurrentLevel"), "Level 2");
    }

    void ComeBackForDouble() {
        Reopen(2 * kHour, Player::Exit::Quit);
        const double coins = world().coins;
        const double earned = world().GetComebackCoin(GameOf(player).TimeToTick(world().comebackTime));
        WatchAd(player, "ComebackPage/AdButton");
        player.WaitUntil([&] { return player.IsVisible("Flying/FlyingCoin"); }, 3);
        player.WaitUntil(
            [&] { return glm::distance(player.PlaceOf("Flying/FlyingCoin"), player.PlaceOf("CoinCounter/Icon")) < 30; },
            3);
        EXPECT_NEAR(world().coins, coins + 2 * earned, earned * 0.01);
        CloseDialogs(player);
    }

    void HurryAPlantWithAnAd() {
        TapSlot(player, *BuyNext(player).GetMySlot());
        WatchAd(player, "BuildeeActivationPage/AdButton");
        player.WaitUntil([&] { return player.Sees("Double speed"); }, 1);
        player.WaitUntil([&] { return newest().activated(); }, 8);
    }

    void FinishATurbineWithGemsAndCollect() {
        TapSlot(player, *BuyNext(player).GetMySlot());
        player.Tap("BuildeeActivationPage/Skip");
        EXPECT_LT(GameOf(player).gems, 100);
        CloseDialogs(player);
        player.WaitUntil([&] { return world().GetEntity<Turbine>()->energy > 0; }, 4);
        TapSlot(player, *newest().GetMySlot());
        EXPECT_GT(world().energy, 0);
    }

    void HoldTheBestUpgrade() {
        const double cheapest = world().GetBestUpgradable()->level().GetCost();
        player.Hold("CanUpgrade/Upgrade", 3);
        EXPECT_GT(world().GetBestUpgradable()->level().GetCost(), 2 * cheapest);
    }

    void MoveTheNewest() {
        Slot& from = *newest().GetMySlot();
        Slot& to = *world().GetEmptySlot();
        player.Tap("OpenEditWorld");
        TapSlot(player, from);
        TapCursor(player, "MoveFace");
        TapSlot(player, to);
        TapCursor(player, "ConfirmFace");
        EXPECT_EQ(newest().GetMySlot(), &to);
        EXPECT_EQ(from.buildee.value(), nullptr);
    }

    void StoreTheNewest() {
        player.Tap("OpenEditWorld");
        TapSlot(player, *newest().GetMySlot());
        TapCursor(player, "StoreFace");
        player.Tap("ConfirmationPage/Confirm");
        player.Tap("EditWorldPage/Close");
        player.Wait(0.3);
        EXPECT_TRUE(player.IsVisible("OpenStorage"));
    }

    void PlaceItAgain() {
        player.Tap("OpenStorage");
        player.Tap("StoragePage/Place");
        TapCursor(player, "ConfirmFace");
        EXPECT_TRUE(world().IsPlaced(newest()));
        EXPECT_TRUE(player.IsVisible("OpenCraft"));
        EXPECT_FALSE(player.IsVisible("OpenStorage"));
    }

    void OutgrowTheFirstArea() {
        while (world().areas.front()->IsPlaced(newest())) {
            SaveUpForNext();
            BuyNext(player);
        }
        EXPECT_TRUE(world().areas.front()->IsFull());
        EXPECT_TRUE(world().IsPlaced(newest()));
    }

    void SwitchTheMusicOff() {
        player.Tap("OpenSettings");
        player.Tap("SettingsPage/Music");
        EXPECT_FALSE(GameOf(player).settings->music);
        EXPECT_TRUE(GameOf(player).settings->sfx);
    }

    Player player;
};

TEST_F(FirstGarden, GrowsFromOneTeapotIntoASecondArea) {
    SellTheFirstCup();
    FallShortAndVisitTheShop();
    WaitForAPlantAndUpgradeIt();
    ExpectToSurviveAKill();
    ComeBackForDouble();
    HurryAPlantWithAnAd();
    ExpectToSurviveAKill();
    FinishATurbineWithGemsAndCollect();
    HoldTheBestUpgrade();
    MoveTheNewest();
    ExpectToSurviveAKill();
    StoreTheNewest();
    ExpectToSurviveAKill();
    PlaceItAgain();
    OutgrowTheFirstArea();
    SwitchTheMusicOff();
    ExpectToSurviveAKill();
}

}  // namespace
}  // namespace VSK
