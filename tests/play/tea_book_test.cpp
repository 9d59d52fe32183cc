#include "game/tea_book/tea_book.h"

#include "game/main/game_viewable.h"
#include "game/tea_book/tea_book_page.h"
#include "tests/play/garden.h"
#include "tests/play/steps.h"
#include "tests/support/stage_fixture.h"

namespace VSK {
namespace {

void OpenTeaBook(Player& player) {
    GameOf(player).viewable->navigatorContext().PushDialog(std::make_shared<TeaBookPage>(WorldOf(player)));
    player.Wait(0.4);
}

std::string RecommendedTea(const Player& player) {
    for (const auto* row : player.Find("TeaBookPage").GetComponentsInChildren<Pages::TeaBook::TeaBookItemView>()) {
        if (row->viewable().recommended) return row->viewable().item.config().key();
    }
    return {};
}

TEST(TeaBookJourney, ALevelRaisesThePriceOfTheNextCup) {
    Player player;
    World& world = WorldOf(player);
    for (const char* key : {"mint", "apple", "mushroom"}) Grow(player, key);
    world.energy.SetValue(230);
    OpenTeaBook(player);
    EXPECT_EQ(RecommendedTea(player), "simple");

    player.Tap("TeaBookPage/Upgrade");
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("Green tea Level 1 upgraded to 2!"));
    EXPECT_EQ(player.TextOf("TeaBookPage/Level"), "Level: 2");
    EXPECT_EQ(player.TextOf("TeaBookPage/Multiplier"), "+10%");
    EXPECT_EQ(RecommendedTea(player), "mint");
    player.Screenshot("tea_book");

    const Tea& plain = *world.GetTeaCreators().front()->CreateTea();
    world.teas.Clear();
    const auto isGreen = [&](const auto& cup) { return &cup->config() == &plain.config(); };
    player.WaitUntil([&] { return std::ranges::any_of(world.teas, isGreen); });
    EXPECT_DOUBLE_EQ((*std::ranges::find_if(world.teas, isGreen))->price, plain.price * 1.1);

    player.Tap("TeaBookPage/OpenInfo");
    player.Wait(2.5);
    player.Screenshot("tea_book_info");
    player.Tap("TeaBookInfoPage/Back");
    player.Tap("TeaBookPage/Back");
}

TEST(TeaBookJourney, APlantThatFinishesGrowingGetsItsRowInTheOpenBook) {
    Player player({.size = {720, 960}});
    for (const char* key : {"mushroom", "lime", "sour_cherry", "mintquince", "safricot"}) Grow(player, key);
    OpenTeaBook(player);
    EXPECT_FALSE(player.Sees("Mint tea"));
    Grow(player, "mint");
    player.Wait(0.2);
    EXPECT_TRUE(player.Sees("Mint tea"));
    EXPECT_TRUE(player.Sees("+510"));
    player.Screenshot("tea_book_wide");
}

}  // namespace
}  // namespace VSK
