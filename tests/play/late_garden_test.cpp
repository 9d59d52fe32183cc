#include <fmt/format.h>

#include "engine/ui/label.h"
#include "game/boost/boost.h"
#include "tests/play/garden.h"
#include "tests/play/sight.h"
#include "tests/support/full_garden.h"

namespace VSK {
namespace {

/// A garden with everything bought, planted and grown, and the tea machine running at double speed.
class LateGarden : public testing::TestWithParam<std::pair<const char*, Vec2i>> {
protected:
    LateGarden() {
        FillGarden(WorldOf(player));
        player.Restart();
        for (const auto& item : WorldOf(player).boost->items) {
            if (item->config().key() == "faster") item->Active();
        }
    }

    std::string Shot(std::string_view name) const { return fmt::format("late_{}_{}", name, GetParam().first); }

    Player player{{.size = GetParam().second}};
};

struct Price {
    std::string text;
    Rect ink;
    const SceneObject* piece;  ///< The cup or the sale it belongs to, whose parts are laid out together.
};

/// The prices of the cups and of their sales.
std::vector<Price> PricesOnTheShelf() {
    std::vector<Price> prices;
    for (const Label* label : Sight::VisibleLabels()) {
        for (const SceneObject* above = &label->object(); above->parent(); above = above->parent()) {
            if (above->name != "Sell#cup" && above->parent()->name != "Sales") continue;
            prices.push_back({Sight::PlainText(*label), Sight::InkOf(*label), above});
            break;
        }
    }
    return prices;
}

TEST_P(LateGarden, NoTwoPricesOverTheShelfOverlapWhileCupsComeAndGo) {
    player.Wait(20);
    int overlaps = 0;
    std::string first;
    for (int frame = 0; frame < 600; ++frame) {
        // Now and then the player sells the oldest cup before the garden does.
        if (frame % 45 == 0 && player.CanTap("Shelf/Sell")) player.TapAt(player.PlaceOf("Shelf/Sell"));
        player.WaitFrames();
        const std::vector<Price> prices = PricesOnTheShelf();
        for (std::size_t i = 0; i < prices.size(); ++i) {
            for (std::size_t j = i + 1; j < prices.size(); ++j) {
                if (prices[i].piece == prices[j].piece || !prices[i].ink.Overlaps(prices[j].ink)) continue;
                if (++overlaps > 1) continue;
                player.Screenshot(Shot("overlapping_prices"));
                first = fmt::format("\"{}\" and \"{}\" in frame {}", prices[i].text, prices[j].text, frame);
            }
        }
    }
    EXPECT_EQ(overlaps, 0) << "first " << first;
}

INSTANTIATE_TEST_SUITE_P(Shapes, LateGarden,
                         testing::Values(std::pair{"9x16", Vec2i(540, 960)}, std::pair{"9x21", Vec2i(432, 1008)},
                                         std::pair{"3x4", Vec2i(720, 960)}),
                         [](const auto& shape) { return shape.param.first; });

}  // namespace
}  // namespace VSK
