/*
 * Decides when the player can afford a certain building, blend, tea level or fusion, and leads
 * there with a hint of ordered steps. Each tutorial registers a check with `AfterResourcesChange`;
 * the check reads the world afresh and hands `KeepHint` a condition and a function that adds the
 * steps. The tutorials store no progress of their own, so a hint goes at the next check after its
 * condition has become false. The fusion tutorial also listens for changes of the lab's mix and
 * takes other plants out of it.
 */
#include "game/tutorial/purchase_tutorials.h"

#include "game/craft/craft_roadmap_item.h"
#include "game/lab/lab.h"
#include "game/lab/plant_item.h"
#include "game/numbers/level.h"
#include "game/plant/plant.h"
#include "game/roadmap/roadmap.h"
#include "game/tea/tea.h"
#include "game/tea_book/tea_book.h"
#include "game/tea_book/tea_book_page.h"
#include "game/world/world.h"

namespace VSK {

namespace {

// Matches the card by the address of its plant's config. The entry is captured by reference, so it
// has to outlive the hint's steps.
CueletStep::Predicate CardOf(const PlantEntry& plant) {
    return Showing<Pages::LabPage::PlantItemView>(
        [&plant](const auto& card) { return &card.plant == &plant.config(); });
}

}  // namespace

void RoadmapPurchaseTutorialConfig::Describe(Type<RoadmapPurchaseTutorialConfig>& type) {
    type.Base<TutorialConfig>();
    type.Field("buildee", &RoadmapPurchaseTutorialConfig::buildee, Required{});
    type.Field("openCraftStep", &RoadmapPurchaseTutorialConfig::openCraftStep, Required{});
    type.Field("selectRoadmapStep", &RoadmapPurchaseTutorialConfig::selectRoadmapStep, Required{});
    type.Field("selectItemStep", &RoadmapPurchaseTutorialConfig::selectItemStep, Required{});
}

void RoadmapPurchaseTutorial::OnContext() {
    AfterResourcesChange([this] { Check(); });
}

void RoadmapPurchaseTutorial::Check() const {
    const RoadmapItem* item = world().roadmap->GetCurrentItem();
    const bool isNext = item && &item->config().buildee->config() == &config().buildee->config();
    // `isNext` comes first because it is false for a null item, whose cost must not be read. The
    // cost itself is enough: at a cost of 100 the hint goes with 99 coins and comes with 100.
    KeepHint(isNext && world().coins >= item->config().cost, [&](Cuelet& hint) {
        hint.AddStep(*config().openCraftStep, AtHome(Key("open_craft")));
        hint.AddStep(*config().selectRoadmapStep, Key("craft_roadmap"));
        // The setup function may capture by reference, since it is passed as a `FunctionRef` to a
        // temporary. This test can be kept in the step after `Check` has returned, and so copies
        // the item pointer.
        hint.AddStep(*config().selectItemStep, [item](const CueletTarget& target) {
            return target.IsKey("purchase") && target.IsData<Pages::Craft::CraftRoadmapItemView>(
                                                   [&](const auto& card) { return &card.item == item; });
        });
    });
}

void LabPurchaseTutorialConfig::Describe(Type<LabPurchaseTutorialConfig>& type) {
    type.Base<TutorialConfig>();
    type.Field("plant", &LabPurchaseTutorialConfig::plant, Required{});
    type.Field("openCraftStep", &LabPurchaseTutorialConfig::openCraftStep, Required{});
    type.Field("selectLabStep", &LabPurchaseTutorialConfig::selectLabStep, Required{});
    type.Field("selectItemStep", &LabPurchaseTutorialConfig::selectItemStep, Required{});
}

void LabPurchaseTutorial::OnContext() {
    AfterResourcesChange([this] { Check(); });
}

void LabPurchaseTutorial::Check() const {
    const Lab* lab = world().GetEntity<Lab>();
    if (!lab) return;
    const auto isWithinReach = [this](const auto& recipe) {
        // Several recipes may give the same plant, and one that is unlocked, unpaid and affordable
        // is enough. Buying it sets `purchased`, so unless another recipe qualifies, the next
        // check removes the hint.
        return recipe->config().result == config().plant && recipe->unlocked && !recipe->purchased &&
               recipe->config().cost <= world().coins;
    };
    KeepHint(std::ranges::any_of(lab->recipes, isWithinReach), [this](Cuelet& hint) {
        hint.AddStep(*config().openCraftStep, AtHome(Key("open_craft")));
        hint.AddStep(*config().selectLabStep, Key("craft_lab"));
        hint.AddStep(*config().selectItemStep, Key("lab_purchase"));
    });
}

void TeaBookButtonTutorialConfig::Describe(Type<TeaBookButtonTutorialConfig>& type) {
    type.Base<TutorialConfig>();
    type.Field("tea", &TeaBookButtonTutorialConfig::tea, Required{});
    type.Field("level", &TeaBookButtonTutorialConfig::level);
    type.Field("roadmapIndex", &TeaBookButtonTutorialConfig::roadmapIndex);
    type.Field("selectTeaBookStep", &TeaBookButtonTutorialConfig::selectTeaBookStep, Required{});
    type.Field("selectItemStep", &TeaBookButtonTutorialConfig::selectItemStep, Required{});
}

void TeaBookButtonTutorial::OnContext() {
    AfterResourcesChange([this] { Check(); });
}

void TeaBookButtonTutorial::Check() const {
    const TeaBookItem* item = world().teaBook->GetItem(config().tea->config());
    // The level has to match exactly, while the roadmap may be further on. With level 2 and
    // roadmapIndex 5, a tea at level 2 is due at progress 5 or 8, but no longer once it reaches
    // level 3. A tea without an item is never due, which also keeps `GetCost` below from a null
    // item.
    const bool isDue =
        item && item->level().level == config().level && world().roadmap->progress >= config().roadmapIndex;
    KeepHint(isDue && world().energy >= item->level().GetCost(), [&](Cuelet& hint) {
        // Copies the pointer, because `Showing` stores this test in the step's predicate.
        const auto isItsRow = [item](const auto& row) { return &row.item == item; };
        hint.AddStep(*config().selectTeaBookStep, AtHome(Key("open_tea_book")));
        hint.AddStep(*config().selectItemStep, Showing<Pages::TeaBook::TeaBookItemView>(isItsRow));
    });
}

void LabTutorialConfig::Describe(Type<LabTutorialConfig>& type) {
    type.Base<TutorialConfig>();
    type.Field("plant1", &LabTutorialConfig::plant1, Required{});
    type.Field("plant2", &LabTutorialConfig::plant2, Required{});
    type.Field("fusionPoint", &LabTutorialConfig::fusionPoint);
    type.Field("selectLabStep", &LabTutorialConfig::selectLabStep, Required{});
    type.Field("selectCombineStep", &LabTutorialConfig::selectCombineStep, Required{});
    type.Field("selectPlant1Step", &LabTutorialConfig::selectPlant1Step, Required{});
    type.Field("selectPlant2Step", &LabTutorialConfig::selectPlant2Step, Required{});
    type.Field("selectInfuseStep", &LabTutorialConfig::selectInfuseStep, Required{});
}

void LabTutorial::OnContext() {
    AfterResourcesChange([this] { KeepHint(IsDue(), [this](Cuelet& hint) { AddSteps(hint); }); });
    // Not before the save is loaded, whose mix is to stay as it was.
    Defer([this] { Listen<LabPlantsChangedSignal>([this](const auto& signal) { RemoveStrayPlant(signal.lab); }); });
}

// True while the pair can be fused now and its outcome is still unknown. Both the hint and the
// removal of stray plants depend on it, so they start and stop under the same conditions.
bool LabTutorial::IsDue() const {
    const Lab* lab = world().GetEntity<Lab>();
    // Takes null as not ready, so a lab or plant that has not been built yet needs no check of its
    // own. For the lab it also has to run before `lab->state` is read.
    const auto isReady = [](const Buildee* buildee) { return buildee && buildee->activated(); };
    if (!isReady(lab) || lab->state != LabState::Idle || world().fusion < config().fusionPoint) return false;
    if (!isReady(FindBuildee(config().plant1->config())) || !isReady(FindBuildee(config().plant2->config())))
        return false;

    const std::array pair{&config().plant1->config(), &config().plant2->config()};
    // A pair counts as done if it is among the custom recipes or belongs to an unlocked recipe. A
    // recipe for the pair that is still locked does not count, since finding it is what the hint
    // leads to.
    return std::ranges::none_of(lab->customRecipes, [&](const auto& tried) { return tried.Check(pair); }) &&
           std::ranges::none_of(lab->recipes,
                                [&](const auto& recipe) { return recipe->unlocked && recipe->Check(pair); });
}

void LabTutorial::AddSteps(Cuelet& hint) const {
    // Only this step asks for the home page on top. The later ones have to match while another
    // page covers it.
    hint.AddStep(*config().selectLabStep, AtHome(Key("open_lab")));
    hint.AddStep(*config().selectCombineStep, Key("lab_combine"));
    hint.AddStep(*config().selectPlant1Step, CardOf(*config().plant1));
    hint.AddStep(*config().selectPlant2Step, CardOf(*config().plant2));
    hint.AddStep(*config().selectInfuseStep, Key("lab_infuse"));
}

/// The removal changes the mix again, and so leads to the next one.
void LabTutorial::RemoveStrayPlant(Lab& lab) const {
    // Takes one plant per signal. From a mix of plant1, A and B, the first call removes A, the
    // signal that follows removes B, and the next search finds nothing, which ends the chain.
    const auto stray = std::ranges::find_if(lab.plants.value(), [this](const PlantConfig* plant) {
        return plant != &config().plant1->config() && plant != &config().plant2->config();
    });
    // While the fusion is not due, the player may mix freely. `stray` points into the list that
    // `RemovePlant` changes, so it must not be used after the call.
    if (stray != lab.plants.value().end() && IsDue()) lab.RemovePlant(**stray);
}

}  // namespace VSK
