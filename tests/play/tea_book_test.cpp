/*
 * Plays the tea book from the garden: one journey buys a level and follows its bonus to the price
 * of the next cup, the other has a plant finish growing while the book is open. Both set progress
 * and coins directly and then buy the mushroom, after which the book can be opened. The helpers
 * read the rows' views, so that the checks rest on what the page shows.
 */
#include "game/tea_book/tea_book.h"

#include "game/plant/plant.h"
#include "game/roadmap/roadmap.h"
#include "game/tea_book/tea_book_page.h"
#include "tests/play/garden.h"
#include "tests/play/steps.h"
#include "tests/support/stage_fixture.h"

namespace VSK {
namespace {

// Roadmap progress at which the next purchase is the mushroom, as the first journey confirms by
// its key.
constexpr int kStepsBeforeMushroom = 2;

void OpenTeaBook(Player& player) {
    player.Tap("OpenTeaBook");
    player.Wait(0.4);
}

/// Whether the row of that tea shows its buy button as live: green, over the grey one.
bool LooksAffordable(const Player& player, std::string_view tea) {
    for (const auto* row : player.Find("TeaBookPage").GetComponentsInChildren<Pages::TeaBook::TeaBookItemView>()) {
        if (row->viewable().item.config().key() == tea) return player.IsVisible(*row->object().Find("CanUpgrade"));
    }
    // Throws instead of answering false, so that a missing row cannot pass for a tea that is too
    // dear.
    throw std::invalid_argument("No row for " + std::string(tea));
}

// Gives the first recommended row, or an empty string when no row is marked, which matches none of
// the expected keys.
std::string RecommendedTea(const Player& player) {
    for (const auto* row : player.Find("TeaBookPage").GetComponentsInChildren<Pages::TeaBook::TeaBookItemView>()) {
        if (row->viewable().recommended) return row->viewable().item.config().key();
    }
    return {};
}

TEST(TeaBookJourney, ALevelRaisesThePriceOfTheNextCup) {
    Player player({.size = {432, 1008}});
    World& world = WorldOf(player);
    for (const char* key : {"mint", "apple"}) Grow(player, key);
    world.roadmap->progress.SetValue(kStepsBeforeMushroom);
    world.coins.SetValue(6000);
    player.Wait(0.5);
    EXPECT_FALSE(player.IsVisible("OpenTeaBook"));
    EXPECT_EQ(BuyNext(player).config().key(), "mushroom");
    // Enough for the green tea's first upgrade and then the mint's, but too little for a second
    // one of the green tea in between. The checks below depend on this balance.
    world.energy.SetValue(230);
    player.WaitFrames(2);
    EXPECT_TRUE(player.IsVisible("OpenTeaBook/Badge"));
    OpenTeaBook(player);
    EXPECT_EQ(RecommendedTea(player), "simple");
    EXPECT_TRUE(LooksAffordable(player, "simple"));
    EXPECT_TRUE(LooksAffordable(player, "mint"));

    player.Tap("TeaBookPage/Upgrade");
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("Green tea Level 1 upgraded to 2!"));
    EXPECT_EQ(player.TextOf("TeaBookPage/Level"), "Level: 2");
    EXPECT_EQ(player.TextOf("TeaBookPage/Multiplier"), "+10%");
    EXPECT_EQ(RecommendedTea(player), "mint");
    // The energy left buys the mint's next level but not the green tea's, nor the apple's.
    EXPECT_FALSE(LooksAffordable(player, "simple"));
    EXPECT_TRUE(LooksAffordable(player, "mint"));
    EXPECT_FALSE(LooksAffordable(player, "apple"));
    player.Screenshot("tea_book");

    const Tea& plain = *world.GetTeaCreators().front()->CreateTea();
    // Clears away the cups made before the upgrade, so that the green one found below was made
    // after it.
    world.teas.Clear();
    // Cups of one tea share their config object, so comparing addresses tells the kind.
    const auto isGreen = [&](const auto& cup) { return &cup->config() == &plain.config(); };
    player.WaitUntil([&] { return std::ranges::any_of(world.teas, isGreen); });
    // A cup straight from its creator has the price without the bonus: one of 50 has to reach the
    // shelf at 55, in line with the "+10%" on the page.
    EXPECT_DOUBLE_EQ((*std::ranges::find_if(world.teas, isGreen))->price, plain.price * 1.1);

    player.Tap("TeaBookPage/OpenInfo");
    player.Wait(2.5);
    player.Screenshot("tea_book_info");
    player.Tap("TeaBookInfoPage/Back");
    player.Tap("TeaBookPage/Back");
}

TEST(TeaBookJourney, APlantThatFinishesGrowingGetsItsRowInTheOpenBook) {
    Player player({.size = {720, 960}});
    World& world = WorldOf(player);
    world.roadmap->progress.SetValue(kStepsBeforeMushroom);
    world.coins.SetValue(6000);
    BuyNext(player);
    for (const char* key : {"mint", "sour_cherry", "mintquince", "safricot"}) Grow(player, key);
    Buildee& mint = *world.GetEntity<Plant>();
    // Grow has already finished the mint, so it is put back into growing before the book opens;
    // otherwise its row would be there from the start.
    mint.ChangeActivationTime(1000);
    // The list of entities itself is unchanged, so its listeners are told by hand that something
    // in it is different.
    world.entities.Changed();
    OpenTeaBook(player);
    EXPECT_FALSE(player.Sees("Mint tea"));
    mint.SkipActivation();
    // The book is not reopened: the row has to appear on the page that is already showing.
    player.Wait(0.2);
    EXPECT_TRUE(player.Sees("Mint tea"));
    EXPECT_TRUE(player.Sees("+990"));
    player.Screenshot("tea_book_wide");
}

}  // namespace
}  // namespace VSK
