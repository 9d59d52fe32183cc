#include <algorithm>
#include <array>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/boost/boost.h"
#include "game/main/game.h"
#include "game/main/game_viewable.h"
#include "game/scene/keep_clear.h"
#include "game/world/area.h"
#include "game/world/world_view.h"
#include "tests/play/garden.h"
#include "tests/play/shapes.h"
#include "tests/play/sight.h"
#include "tests/play/steps.h"
#include "tests/support/full_garden.h"

namespace VSK {
namespace {

/// A garden with everything bought, planted and grown, and the tea machine running at double speed.
class LateGarden : public testing::TestWithParam<Shape> {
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
                first = fmt::format(R"("{}" and "{}" in frame {})", prices[i].text, prices[j].text, frame);
            }
        }
    }
    EXPECT_EQ(overlaps, 0) << "first " << first;
}

/// Drags the map until the middle of the area is in the middle of the screen, or as near as the map's edges let it.
void LookAt(Player& player, const Area& area) {
    const SceneObject& view = player.stage().scene().FindComponent<WorldView>()->GetAreaView(area)->object();
    for (int drags = 0; drags < 8; ++drags) {
        const Vec2 middle = player.PlaceOf("Touch");
        const Vec2 way = middle - CameraView::Main().WorldToScreen().Apply(Vec2(view.transform().position()));
        if (glm::length(way) < 10) break;
        player.DragAt(middle, middle + glm::clamp(way, -middle * 0.6f, middle * 0.6f));
    }
    player.Wait(0.5);
}

/// The flying cups drawn over a bar of the interface, which a camera canvas draws in the order of its hierarchy.
std::string CupsOverTheBars() {
    std::vector<const SceneObject*> drawn;
    Scene::Current().Visit(Inactive::Skip, [&](SceneObject& object) { drawn.push_back(&object); });
    const auto order = [&](const SceneObject& object) { return std::ranges::find(drawn, &object) - drawn.begin(); };
    std::string over;
    for (const char* bar : {"HomePage/Counters", "HomePage/BottomBar"}) {
        const SceneObject& under = *Sight::Named(bar).front();
        for (const SceneObject* cup : Sight::Named("Shelf/Sell#cup/TeaCup")) {
            if (Sight::IsVisible(*cup) && Sight::BoundsOf(*cup).Overlaps(Sight::BoundsOf(under)) &&
                order(*cup) > order(under))
                over += fmt::format("{} over {}; ", cup->Path(), bar);
        }
    }
    return over;
}

TEST_P(LateGarden, CupsFlyingFromASpoutOutOfSightPassUnderTheBars) {
    player.Wait(3);
    for (const auto& area : WorldOf(player).areas) {
        LookAt(player, *area);
        for (int frame = 0; frame < 120; ++frame) {
            player.WaitFrames();
            const std::string over = CupsOverTheBars();
            if (over.empty()) continue;
            player.Screenshot(Shot("cup_over_bar"));
            FAIL() << area->config().object().name << ": " << over;
        }
    }
}

/// What a bubble over a building must not cover: another bubble, the rows of buttons over buildings, the ground of
/// every other building, and the interface that keeps the world's pieces off it, such as the counters, the buttons and
/// the cups.
std::string CoveredByBubbles() {
    std::vector<const SceneObject*> bubbles;
    for (const char* name : {"CollectEnergy", "OpenHoneyPage", "IsFinished/Balloon"}) {
        for (const SceneObject* bubble : Sight::Named(name))
            if (Sight::IsVisible(*bubble)) bubbles.push_back(bubble);
    }
    // A row of buttons is measured by its buttons rather than by the room it has for them.
    std::vector<const SceneObject*> others;
    std::vector<const SceneObject*> grounds;
    for (const ClearZone* zone : ClearZone::shown()) {
        if (zone->building)
            grounds.push_back(&zone->object());
        else if (!zone->children)
            others.push_back(&zone->object());
    }
    for (const SceneObject* item : Sight::Named("Cursor/CursorItem"))
        if (Sight::IsVisible(*item)) others.push_back(item);
    std::string covered;
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        const Rect place = Sight::BoundsOf(*bubbles[i]);
        for (std::size_t j = i + 1; j < bubbles.size(); ++j) {
            if (place.Overlaps(Sight::BoundsOf(*bubbles[j])))
                covered += fmt::format("{} covers {}; ", bubbles[i]->Path(), bubbles[j]->Path());
        }
        for (const SceneObject* other : others) {
            if (!other->IsSelfOrDescendantOf(*bubbles[i]) && place.Overlaps(Sight::BoundsOf(*other)))
                covered += fmt::format("{} covers {}; ", bubbles[i]->Path(), other->Path());
        }
        for (const SceneObject* ground : grounds) {
            if (!bubbles[i]->IsSelfOrDescendantOf(*ground->parent()) && place.Overlaps(Sight::BoundsOf(*ground)))
                covered += fmt::format("{} covers {}; ", bubbles[i]->Path(), ground->Path());
        }
    }
    return covered;
}

/// The grounds of buildings, its own among them, that the row of buttons over the selected building covers.
std::string CoveredByTheRow() {
    std::string covered;
    for (const SceneObject* item : Sight::Named("Cursor/CursorItem")) {
        if (!Sight::IsVisible(*item)) continue;
        for (const ClearZone* zone : ClearZone::shown()) {
            if (zone->building && Sight::BoundsOf(*item).Overlaps(Sight::BoundsOf(zone->object())))
                covered += fmt::format("{} covers {}; ", item->Path(), zone->object().Path());
        }
    }
    return covered;
}

/// The texts of bubbles that read smaller than the interface's least text.
std::string TooSmallInBubbles(const Player& player) {
    constexpr float kLeastText = 31.5f;
    const Affine toScreen = CameraView::Main().WorldToScreen();
    const SceneObject& screen = player.Find("Touch");
    const float pixelsPerUnit = Sight::BoundsOf(screen).Size().y / screen.rect()->size().y;
    std::string small;
    for (const SceneObject* bubble : Sight::Named("CanCollect/CollectEnergy")) {
        const auto* label = bubble->Find("Energy")->GetComponent<Label>();
        if (!Sight::IsVisible(*bubble)) continue;
        const Affine toPixels = toScreen * label->transform().localToWorld();
        const float size = label->ShownFontSize() * glm::length(toPixels.y) / pixelsPerUnit;
        if (size < kLeastText) small += fmt::format("{} at {:.0f}; ", label->text(), size);
    }
    return small;
}

/// How many bubbles in sight hide, having found no clear place near their buildings.
int HiddenBubbles() {
    return static_cast<int>(
        std::ranges::count_if(Scene::Current().FindComponents<KeepClear>(),
                              [](const KeepClear* piece) { return piece->hidden() && piece->crowd; }));
}

TEST_P(LateGarden, BubblesKeepOffOtherBuildingsAndClearOfEachOtherTheButtonRowsAndTheCupsInEveryAreaAtEveryZoom) {
    player.Wait(3);
    const World& world = WorldOf(player);
    // Bubbles in sight that found no clear place even farther off, zoomed in and out, over all the areas.
    std::array<int, 2> hidden{};
    for (const auto& area : world.areas) {
        player.Wheel("Touch", 30);
        LookAt(player, *area);
        // Its building nearest the middle shows its row of buttons, which keeps its size on screen.
        const WorldView& view = *player.stage().scene().FindComponent<WorldView>();
        const Slot* nearest = nullptr;
        float nearestWay = 0;
        for (const auto& slot : area->slots) {
            SceneObject* building = view.GetSlotView(*slot)->object().Find("Buildee/TapArea");
            if (!slot->buildee.value() || !building || !player.CanTap(*building)) continue;
            const float way = glm::distance(player.PlaceOf(*building), player.PlaceOf("Touch"));
            if (!nearest || way < nearestWay) std::tie(nearest, nearestWay) = std::pair(slot.get(), way);
        }
        if (nearest) TapSlot(player, *nearest);
        const auto rowHeight = [&] { return Sight::BoundsOf(player.Find("Cursor/CursorItem")).Size().y; };
        const float closeUp = rowHeight();
        const std::string name = area->config().object().name;
        for (const auto& [zoom, steps] : {std::pair{"in", 0.0f}, {"out", -30.0f}}) {
            if (steps != 0) player.Wheel("Touch", steps);
            player.Wait(1);
            player.Screenshot(Shot(name + "_" + zoom));
            hidden[zoom == std::string_view("out")] += HiddenBubbles();
            EXPECT_EQ(CoveredByBubbles(), "") << name << ", zoomed " << zoom;
            EXPECT_EQ(CoveredByTheRow(), "") << name << ", zoomed " << zoom;
            EXPECT_EQ(TooSmallInBubbles(player), "") << name << ", zoomed " << zoom;
            EXPECT_NEAR(rowHeight(), closeUp, 1) << name;
        }
    }
    // A few in the thickest corners still hide, most of them zoomed out, where a bubble is large beside the buildings
    // and could find room only away from its own: at most so many in and out at each shape.
    const std::map<std::string_view, std::array<int, 2>> most{{"9x16", {1, 14}}, {"9x21", {1, 9}}, {"3x4", {1, 14}}};
    EXPECT_LE(hidden[0], most.at(GetParam().first)[0]);
    EXPECT_LE(hidden[1], most.at(GetParam().first)[1]);
}

/// The bubbles in sight, each with the ground of the building it belongs to.
std::vector<std::pair<SceneObject*, const SceneObject*>> ShownBubbles() {
    std::vector<std::pair<SceneObject*, const SceneObject*>> shown;
    for (const char* name : {"CollectEnergy", "OpenHoneyPage", "IsFinished/Balloon"}) {
        for (SceneObject* bubble : Sight::Named(name)) {
            if (!Sight::IsVisible(*bubble)) continue;
            const SceneObject* building = bubble->parent();
            while (building && !building->Find("Footing")) building = building->parent();
            shown.emplace_back(bubble, building ? building->Find("Footing") : nullptr);
        }
    }
    return shown;
}

/// Where a bubble's tail ends, on screen.
Vec2 TipOf(const SceneObject& bubble) {
    const Rect tail = Sight::BoundsOf(*bubble.Find("Tail"));
    return {tail.Center().x, tail.min.y};
}

TEST_P(LateGarden, EveryBubbleInSightPointsAtItsOwnBuildingAndATapAtItsMiddleCollectsInEveryAreaAtEveryZoom) {
    player.Wait(3);
    const Game& game = GameOf(player);
    int bubbles = 0;
    for (const auto& area : WorldOf(player).areas) {
        player.Wheel("Touch", 30);
        LookAt(player, *area);
        const std::string name = area->config().object().name;
        for (const auto& [zoom, steps] : {std::pair{"in", 0.0f}, {"out", -30.0f}}) {
            if (steps != 0) player.Wheel("Touch", steps);
            player.Wait(1);
            player.Screenshot(Shot("bubbles_" + name + "_" + zoom));
            // Each tap changes what stands where, so the bubbles are looked for again after each.
            std::set<std::string> tapped;
            for (bool more = true; more;) {
                more = false;
                for (const auto& [bubble, ground] : ShownBubbles()) {
                    const std::string path = bubble->Path();
                    if (!tapped.insert(path).second) continue;
                    more = true;
                    ++bubbles;
                    const std::string where = fmt::format("{} in {}, zoomed {}", path, name, zoom);
                    ASSERT_NE(ground, nullptr) << where;
                    const Rect on = Sight::BoundsOf(*ground);
                    EXPECT_TRUE(on.Contains(TipOf(*bubble)))
                        << where << " points at " << TipOf(*bubble).x << ", " << TipOf(*bubble).y << ", off its ground "
                        << on.min.x << ", " << on.min.y << " to " << on.max.x << ", " << on.max.y;
                    const std::string before = Sight::Obstacle(*bubble);
                    const double energy = WorldOf(player).energy;
                    player.TapAt(Sight::BoundsOf(*bubble).Center());
                    const bool collected = WorldOf(player).energy > energy || !game.viewable->IsHomeOnTop();
                    EXPECT_TRUE(collected) << where << " took no tap: " << before;
                    player.Wait(0.6);
                    if (!game.viewable->IsHomeOnTop()) {
                        player.PressKey(Platform::Key::Escape);
                        player.Wait(0.6);
                    }
                    break;
                }
            }
        }
    }
    EXPECT_GT(bubbles, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LateGarden, EveryShape(), ShapeName);

}  // namespace
}  // namespace VSK
