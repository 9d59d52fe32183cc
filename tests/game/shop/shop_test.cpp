/*
 * Checks how offers are priced, paid for and timed: cost strings are parsed, a purchase takes its
 * currency only when the balance suffices, and a cooldown or ad-free period then runs down over
 * restarts too. Balances are set directly, and purchases go through the cost object. Items are
 * looked up by key again after a restart rather than held across it.
 */
#include "game/shop/shop.h"

#include "game/ads/no_ad.h"
#include "game/buildee/buildee.h"
#include "game/dialogs/alert_page.h"
#include "game/shop/shop_cost.h"
#include "game/shop/shop_items.h"
#include "tests/game/game_fixture.h"

namespace VSK {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class ShopTest : public GameTest {
protected:
    ShopTest() { Start(); }

    ShopItem& Item(std::string_view key) const { return *world().shop->GetItem(key); }
};

// The type is read by name or first letter in either case, spaces around the parts are dropped and
// whatever follows a second colon is ignored. An ad needs no second part. A gem price needs a
// whole amount that fits a 32-bit int, so 2147483648, one above the largest, gives no price.
TEST(ShopPriceTest, ReadsTheCostGrammar) {
    using enum ShopCostType;
    const std::pair<const char*, std::optional<ShopPrice>> cases[] = {
        {"coin:500", {{Coin, 500}}},
        {" C : 500 :more", {{Coin, 500}}},
        {"Energy:0", {{Energy, 0}}},
        {"g:25", {{Gem, 25}}},
        {"A:Bonus", {{Ad, 0, "Bonus"}}},
        {"ad", {{Ad}}},
        {"coins:5", {}},
        {"", {}},
        {"gem", {}},
        {"gem:-1", {}},
        {"gem:1.5", {}},
        {"gem:2147483648", {}},
    };
    for (const auto& [text, price] : cases) EXPECT_EQ(ShopPrice::Parse(text), price) << text;
}

// Whole hours are spelled out and other spans take the short form. Days are not split off, so 25
// hours and 5 minutes stay "25h 5m".
TEST(ClockPackTest, ShowsItsTotalHours) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {30min, "0h 30m"}, {1h, "1 hour"}, {2h, "2 hours"}, {24h, "24 hours"}, {25h + 5min, "25h 5m"}};
    for (const auto& [span, text] : cases) EXPECT_EQ(Pages::NSShop::ClockItemViewable::FormatTime(span), text);
}

TEST_F(ShopTest, ABadPriceIsAContentError) {
    EXPECT_THAT(ErrorOf("components: [{RewardShopItemConfig: {cost: 'gem:-5'}}]"), HasSubstr("'gem:-5'"));
    EXPECT_THAT(ErrorOf("components: [{NoAdShopItemConfig: {cost: 'pebbles:5'}}]"), HasSubstr("'pebbles:5'"));
}

TEST_F(ShopTest, EachCurrencyBuysWithExactlyEnoughAndAlertsWithLess) {
    const std::tuple<const char*, State<double>*, const char*> cases[] = {
        {"coin:100", &world().coins, "Not enough Coins"},
        {"energy:100", &world().energy, "Not enough Energy"},
        {"gem:100", &game().gems, "Not enough Gem"}};
    for (const auto& [text, balance, alert] : cases) {
        const auto cost = ShopCost::FromString(world().context(), text);
        int granted = 0;
        // Counts over both attempts, so a final 1 shows that the refused one granted nothing.
        cost->onPurchased = [&] { ++granted; };

        balance->SetValue(99);
        cost->Purchase();
        EXPECT_EQ(balance->value(), 99);
        ASSERT_TRUE(game().viewable->navigator->Has<AlertPage>());
        EXPECT_EQ(game().viewable->navigator->Get<AlertPage>()->message, alert);
        // Otherwise the next currency's check could find this alert instead of its own.
        game().viewable->navigator->Pop<AlertPage>();

        balance->SetValue(100);
        cost->Purchase();
        EXPECT_EQ(balance->value(), 0);
        EXPECT_EQ(granted, 1);
    }
}

TEST_F(ShopTest, AnOfferTakesNoPriceUntilItsCooldownHasRunOutHereOrAway) {
    game().gems.SetValue(1000);
    Item("coins_medium").cost->Purchase();
    const double gems = game().gems;
    ASSERT_LT(gems, 1000);
    EXPECT_THAT(AnalyticsEvents(), testing::Contains(HasSubstr("page_shop:purchase_coins_medium:ComebackCoin")));

    Item("coins_medium").cost->Purchase();
    EXPECT_EQ(game().gems, gems);

    const int cooldown = Item("coins_medium").config().cooldown;
    Tick(30);
    Restart(60);
    // Of the cooldown, 30 went in ticks and 1800 in the 60 seconds away, where a second counts as
    // 30.
    EXPECT_NEAR(Item("coins_medium").leftTime, cooldown - 30 - 1800, 1);
    Restart(3 * 86'400);
    EXPECT_EQ(Item("coins_medium").leftTime, 0);
    Item("coins_medium").cost->Purchase();
    EXPECT_LT(game().gems, gems);
}

TEST_F(ShopTest, AnEnergyPackIsNotSoldBeforeTheFirstTurbine) {
    game().gems.SetValue(1000);
    ShopItem& pack = Item("energy_medium");
    EXPECT_FALSE(pack.isOnSale());
    pack.cost->Purchase();
    EXPECT_EQ(game().gems, 1000);
    // A refused purchase must not start the cooldown either.
    EXPECT_EQ(pack.leftTime, 0);

    Build("mushroom");
    EXPECT_TRUE(pack.isOnSale());
    pack.cost->Purchase();
    EXPECT_LT(game().gems, 1000);
    EXPECT_GT(pack.leftTime, 0);
}

TEST_F(ShopTest, NoAdsStartsAgainWithEachPurchaseAndRunsOutWhileAway) {
    game().gems.SetValue(1000);
    EXPECT_FALSE(game().noAd->isActive());
    Item("no_ads_long").cost->Purchase();
    Item("no_ads_short").cost->Purchase();
    // The second purchase sets the period anew instead of adding to it. The restarts below pass 71
    // hours and then 3601 seconds, which ends one second beyond the 72 hours.
    EXPECT_EQ(game().noAd->leftTime(), 72h);

    Restart(71 * 3600);
    EXPECT_TRUE(game().noAd->isActive());
    Restart(3601);
    EXPECT_FALSE(game().noAd->isActive());
}

}  // namespace
}  // namespace VSK
