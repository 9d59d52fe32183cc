/*
 * Moves the garden along through its screen: wait until a control is ready, tap it, then pause
 * before anything else is measured. Grow is the exception, as it adds its building through the
 * world directly. Larger steps rest on smaller ones, such as a purchase, which ends in placing the
 * building and confirming it with the cursor. Several steps throw Player::Stuck with a reason when
 * the game does not get where they need it.
 */
#include "tests/play/steps.h"

#include "engine/scene/scene_object.h"
#include "game/buildee/buildee.h"
#include "game/editing/edit_world_page.h"
#include "game/lab/plant_item.h"
#include "game/main/game_page_view.h"
#include "game/main/game_viewable.h"
#include "game/plant/plant.h"
#include "game/roadmap/roadmap.h"
#include "game/world/area.h"
#include "tests/play/garden.h"

void WatchAd(Player& player, const std::string& adButton) {
    const auto shows = [&](const char* state) { return player.Find(adButton + state).activeInHierarchy(); };
    player.WaitFrames();
    player.WaitUntil([&] { return shows("/IsLoaded") || shows("/IsNoAd"); }, 5);
    // Read before the tap, because the state the button had at that moment decides whether an ad
    // has to be answered afterwards.
    const bool needsAd = shows("/IsLoaded");
    player.Tap(adButton + "/Show");
    if (needsAd) player.Tap("SampleAd/Reward");
}

void Grow(const Player& player, const std::string& key) {
    const VSK::EntityConfig& kind = GameOf(player).config().GetEntityKey(key)->config();
    VSK::Buildee& buildee = WorldOf(player).AddNewBuildee(dynamic_cast<const VSK::BuildeeConfig&>(kind));
    GameOf(player).viewable->navigator->Pop<VSK::EditWorldPage>();
    // The change is relative: with 90 seconds left it is -90, which brings the rest to zero.
    buildee.ChangeActivationTime(-buildee.activateLeftTime);
}

void CloseDialogs(Player& player) {
    constexpr int kMostPages = 10;
    for (int i = 0; !GameOf(player).viewable->IsHomeOnTop(); ++i) {
        // Home is looked for before the count, so the tenth press still gets its check, and a
        // garden already at home gets no press at all.
        if (i == kMostPages) throw Player::Stuck("The back key does not lead to the home page");
        player.PressKey(Platform::Key::Escape);
        player.Wait(0.4);
    }
}

void SellCup(Player& player) {
    player.WaitUntil([&] { return !WorldOf(player).teas.empty() && player.CanTap("Shelf/Sell"); }, 10);
    player.Tap("Shelf/Sell");
}

void EarnCoins(Player& player, double coins) {
    while (WorldOf(player).coins < coins) SellCup(player);
}

void TapSlot(Player& player, const VSK::Slot& slot) {
    auto& scene = player.stage().scene();
    player.WaitUntil([&] { return !scene.FindComponent<VSK::GamePageView>()->isMoving(); });
    Engine::SceneObject& view = scene.FindComponent<VSK::WorldView>()->GetSlotView(slot)->object();
    // A standing building is tapped through its own area, an empty slot through the plot's.
    Engine::SceneObject* building = slot.buildee.value() ? view.Find("Buildee/TapArea") : nullptr;
    Engine::SceneObject& plot = building ? *building : *view.Find("TapArea");
    const Engine::Vec2 middle = player.PlaceOf("Touch");
    // A plot at the edge takes taps on its visible part, but its building and its cursor would stand out of sight or
    // under the bars.
    const auto inReach = [&] {
        // With the middle at (270, 480), a plot is in reach when it lies less than 216 across and
        // 240 up or down from there.
        const Engine::Vec2 offset = glm::abs(player.PlaceOf(plot) - middle);
        return player.CanTap(plot) && offset.x < middle.x * 0.8f && offset.y < middle.y * 0.5f;
    };
    for (int drags = 0; drags < 5 && !inReach(); ++drags) {
        // The map follows the finger, so a drag by this way brings the plot towards the middle.
        // The clamp keeps the finger on the screen: with a middle of 270, a plot 400 to the left
        // is dragged by 216 and ends 184 away, which is in reach.
        const Engine::Vec2 way = middle - player.PlaceOf(plot);
        player.DragAt(middle, middle + glm::clamp(way, -middle * 0.8f, middle * 0.8f));
    }
    player.Tap(plot);
    player.Wait(0.35);
}

VSK::Buildee& BuyNext(Player& player) {
    const VSK::World& world = WorldOf(player);
    // Copied as a plain number, since the roadmap's own value moves on with the purchase; if it is
    // still the same afterwards, nothing was bought.
    const int progress = world.roadmap->progress;
    player.Tap("OpenCraft");
    player.Tap("RoadmapItems/Current/Purchase");
    if (world.roadmap->progress == progress) throw Player::Stuck("The next building is too dear");
    return PlaceNewBuildee(player);
}

VSK::Buildee& PlaceNewBuildee(Player& player) {
    const VSK::World& world = WorldOf(player);
    // The newest building is taken to be the last in the list. While it has no place, an alert has
    // to be accepted first.
    if (!world.IsPlaced(*world.GetEntities<VSK::Buildee>().back())) {
        player.WaitUntil([&] { return player.CanTap("AlertPage/Ok"); }, 5);
        player.Tap("AlertPage/Ok");
        player.WaitFrames(2);
    }
    if (GameOf(player).viewable->navigator->Has<VSK::EditWorldPage>()) TapCursor(player, "ConfirmFace");
    player.Wait(0.3);
    return *world.GetEntities<VSK::Buildee>().back();
}

void TapCursor(Player& player, const std::string& face) {
    player.WaitUntil([&] { return !player.stage().scene().FindComponent<VSK::GamePageView>()->isMoving(); });
    player.Wait(0.35);
    player.TapAt(player.PlaceOf("Cursor/" + face));
    player.Wait(0.35);
}

Engine::SceneObject& LabCard(const Player& player, std::string_view plant) {
    for (const auto* view : player.Find("LabPage").GetComponentsInChildren<VSK::Pages::LabPage::PlantItemView>()) {
        // A closed card is passed over even when its plant matches.
        if (view->isOpen() && view->viewable().plant.key() == plant) return view->anchor->object();
    }
    throw Player::Stuck("There is no card of " + std::string(plant));
}

void Fuse(Player& player, std::string_view first, std::string_view second) {
    for (const std::string_view plant : {first, second}) {
        // Each card is looked up just before its tap, after the one before has had time to move.
        player.Tap(LabCard(player, plant));
        player.Wait(0.4);
    }
    player.Tap("LabPage/Infuse");
    player.Wait(0.4);
}
