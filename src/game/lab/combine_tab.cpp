/*
 * Connects the lab's mixing tab to the Lab, which holds the mix and its state. The viewable deals
 * a card for each usable plant and derives lists, prices and flags from the lab, so a tap changes
 * the lab first and the lists follow. The view draws both lists, moves cards between them when the
 * lab reports a change, and keeps the timer running.
 */
#include "game/lab/combine_tab.h"

#include "corvane/langer/langer_text.h"
#include "corvane/members/graphic_members.h"
#include "corvane/members/scene_members.h"
#include "engine/core/format.h"
#include "game/main/game.h"
#include "game/world/world.h"

namespace VSK::Pages::LabPage {

namespace {

// Gives one of two fixed texts, or the title of the plant to be found when the recipe is still
// locked.
std::string NameOf(const LabRecipe* recipe) {
    if (!recipe) return "Invalid combination";
    return recipe->unlocked ? "Already Unlocked" : recipe->config().result->config().title;
}

}  // namespace

void CombineTabViewable::Describe(Type<CombineTabViewable>& type) {
    type.Base<Viewable>();
    type.Field("allPlants", &CombineTabViewable::allPlants);
    type.Field("selectedPlants", &CombineTabViewable::selectedPlants);
    type.Field("infuse", &CombineTabViewable::infuse, SceneObjectCrewAttribute{});
    type.Field("result", &CombineTabViewable::result, LangerTextCrewAttribute{});
    type.Field("resultIcon", &CombineTabViewable::resultIcon, ImageCrewAttribute{});
    type.Field("hasResult", &CombineTabViewable::hasResult, SceneObjectCrewAttribute{});
    type.Field("hasNotResult", &CombineTabViewable::hasNotResult, SceneObjectCrewAttribute{});
    type.Field("isUnlocked", &CombineTabViewable::isUnlocked, SceneObjectCrewAttribute{});
    type.Field("isIdle", &CombineTabViewable::isIdle, SceneObjectCrewAttribute{});
    type.Field("IsInfusing", &CombineTabViewable::IsInfusing, SceneObjectCrewAttribute{});
    type.Field("isFinished", &CombineTabViewable::isFinished, SceneObjectCrewAttribute{});
    type.Field("isCooldown", &CombineTabViewable::isCooldown, SceneObjectCrewAttribute{});
    type.Field("infuseCost", &CombineTabViewable::infuseCost, TextCrewAttribute{});
    type.Field("skipInfuseCost", &CombineTabViewable::skipInfuseCost, TextCrewAttribute{});
    type.Field("skipCooldownCost", &CombineTabViewable::skipCooldownCost, TextCrewAttribute{});
    type.Method("Infuse", &CombineTabViewable::Infuse, CrewMethodAttribute{});
    type.Method("Claim", &CombineTabViewable::Claim, CrewMethodAttribute{});
    type.Method("SkipInfusing", &CombineTabViewable::SkipInfusing, CrewMethodAttribute{});
    type.Method("SkipCooldown", &CombineTabViewable::SkipCooldown, CrewMethodAttribute{});
}

// The cards come first, because the selectors made after them look plants up in `plantsPool`.
CombineTabViewable::CombineTabViewable(Lab& shown) : lab(shown) {
    DealCards();
    FollowMix();
    FollowResult();
    FollowState();

    // A copy, since whoever hears of one removal may make more.
    const std::vector<const PlantConfig*> mix = lab.plants;
    // Takes out plants that have no card, which the player could not tap to remove. The lab
    // refuses this unless it is idle, so a mix that is being fused stays whole.
    for (const PlantConfig* plant : mix | std::views::reverse) {
        if (!FindCard(*plant)) lab.RemovePlant(*plant);
    }
}

// Deals one card per ingredient, however many such plants stand in the garden. One activated plant
// is enough. Cards keep the order of the config's ingredients.
void CombineTabViewable::DealCards() {
    const std::vector<Plant*> garden = lab.world().GetEntities<Plant>();
    for (const LabRecipeIngredient& ingredient : lab.config().ingredients) {
        const PlantConfig& kind = ingredient.plant->config();
        // Kinds are compared by the address of their config, as in FindCard.
        const auto owned = [&](const Plant* plant) { return &plant->config() == &kind && plant->activated(); };
        if (std::ranges::none_of(garden, owned)) continue;
        plantsPool.push_back(std::make_shared<PlantItemViewable>(kind, [this](auto& card) { TogglePlant(card); }));
    }
}

void CombineTabViewable::FollowMix() {
    // Works on a copy of the pool, so the cards taken out here remain available to FindCard. The
    // rest keep the pool's order.
    const auto outside = [this] {
        Cards cards = plantsPool;
        std::erase_if(cards, [&](const auto& card) { return lab.plants.Contains(&card->plant); });
        return cards;
    };
    // Follows the order in which plants joined the mix, not that of the pool. A plant without a
    // card is passed over, so this list can be shorter than the lab's.
    const auto inside = [this] {
        Cards cards;
        for (const PlantConfig* plant : lab.plants) {
            if (auto card = FindCard(*plant)) cards.push_back(std::move(card));
        }
        return cards;
    };
    allPlants.Create(outside, lab.plants);
    selectedPlants.Create(inside, lab.plants);
    // Counts the cards shown as selected, so it follows `selectedPlants` and must be made after
    // it.
    infuse.Create([this] { return std::ssize(selectedPlants.value()) >= Lab::kSmallestMix; }, selectedPlants);
    infuseCost.Create([this] { return FormatValue(lab.GetInfuseCost(), "N0"); }, lab.plants);
}

// `hasResult` is made before the selectors that read it. It also guards them against the null
// result of a mix that matches no recipe.
void CombineTabViewable::FollowResult() {
    result.Create([this] { return NameOf(lab.result); }, lab.result);
    hasResult.Create([this] { return lab.result.value() != nullptr; }, lab.result);
    hasNotResult.Create([this] { return !hasResult; }, hasResult);
    isUnlocked.Create([this] { return hasResult && lab.result.value()->unlocked; }, lab.result);
    resultIcon.Create([this] { return hasResult ? lab.result.value()->config().result->config().icon : nullptr; },
                      hasResult);
}

// Each flag compares the lab's state with a different value, so no two of them are true together.
void CombineTabViewable::FollowState() {
    const auto follow = [this](StateSelector<bool>& flag, LabState state) {
        // `state` is captured by value because the selector runs this again after `follow` has
        // returned.
        flag.Create([this, state] { return lab.state == state; }, lab.state);
    };
    follow(isIdle, LabState::Idle);
    follow(IsInfusing, LabState::Infusing);
    follow(isFinished, LabState::Finished);
    follow(isCooldown, LabState::Cooldown);
    // Both prices depend on the time left, so they are refreshed as it runs down and not just when
    // the state changes.
    skipInfuseCost.Create([this] { return FormatNumber(lab.GetSkipInfusingCost()); }, lab.leftTime);
    skipCooldownCost.Create([this] { return FormatNumber(lab.GetSkipCooldownCost()); }, lab.leftTime);
}

// Looks in the whole pool, so a card is found whichever list it is in.
std::shared_ptr<PlantItemViewable> CombineTabViewable::FindCard(const PlantConfig& plant) const {
    const auto found = std::ranges::find_if(plantsPool, [&](const auto& card) { return &card->plant == &plant; });
    return found == plantsPool.end() ? nullptr : *found;
}

// The lab may refuse, for instance when the mix is full or a fusion is running. Then nothing
// changes and the card stays where it is.
void CombineTabViewable::TogglePlant(PlantItemViewable& card) {
    lab.plants.Contains(&card.plant) ? lab.RemovePlant(card.plant) : lab.AddPlant(card.plant);
}

void CombineTabView::Describe(Type<CombineTabView>& type) {
    type.Base<ViewOf>();
    type.Field("timer", &CombineTabView::timer);
    type.Field("allPlants", &CombineTabView::allPlants, Required{});
    type.Field("selectedPlants", &CombineTabView::selectedPlants, Required{});
}

// The subscriptions last while the view is open. A removal is the same move as an addition with
// the lists swapped.
void CombineTabView::OnViewOpen() {
    Lab& lab = viewable().lab;
    WhileOpen(lab.onPlantAdded.Subscribe([this](auto& plant) { MoveCard(plant, *allPlants, *selectedPlants); }));
    WhileOpen(lab.onPlantRemoved.Subscribe([this](auto& plant) { MoveCard(plant, *selectedPlants, *allPlants); }));
}

void CombineTabView::OnRender() {
    RenderList(*allPlants);
    RenderList(*selectedPlants);
    // Sets the timer along with the lists, without waiting for the next frame.
    OnHostFrame();
}

void CombineTabView::OnHostFrame() {
    if (!isOpen()) return;
    const Lab& lab = viewable().lab;
    leftTime_.Show(timer, lab.world().game().TickToTime(lab.leftTime));
}

void CombineTabView::RenderList(ListLoader& list) const {
    // Picks the cards by which loader was passed in, so `list` has to be one of this view's two
    // loaders.
    list.UpdateItems(&list == allPlants ? viewable().allPlants : viewable().selectedPlants);
}

// The lab has already changed its mix when this runs. `to` is rendered first so that the arriving
// view exists, and `from` last so that the leaving view is still there to give its position.
// Rendering `from` earlier would lose the start of the flight.
void CombineTabView::MoveCard(const PlantConfig& plant, ListLoader& from, ListLoader& to) {
    RenderList(to);
    if (const auto card = viewable().FindCard(plant)) {
        const auto* leaving = dynamic_cast<PlantItemView*>(from.ViewFor(*card));
        auto* arriving = dynamic_cast<PlantItemView*>(to.ViewFor(*card));
        // If either view is missing the card appears without a flight; both lists are still
        // brought up to date.
        if (leaving && arriving) arriving->FlyFrom(leaving->anchor->position());
    }
    RenderList(from);
}

}  // namespace VSK::Pages::LabPage
