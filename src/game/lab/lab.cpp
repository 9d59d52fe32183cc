/*
 * Runs the lab through a cycle of four states. Idle accepts plants, Infuse takes payment and
 * starts the fusion, OnTick ends it in Finished, Claim unlocks the plant and starts Cooldown, and
 * OnTick returns to Idle. The `result` follows the plants in the mix, so the recipe is never
 * stored separately. Mixes that were started are remembered and refused later. Loading repairs
 * saved values in an order in which each step relies on the ones before.
 */
#include "game/lab/lab.h"

#include "corvane/members/scene_members.h"
#include "game/audio/audio_manager.h"
#include "game/dialogs/alert_page.h"
#include "game/flagger/flagger.h"
#include "game/lab/lab_page.h"
#include "game/main/game.h"
#include "game/notifications/notification_manager.h"
#include "game/numbers/level.h"
#include "game/numbers/number.h"
#include "game/save/keyed_records.h"
#include "game/world/world.h"
#include "services/analytics_service.h"

namespace VSK {

namespace {

// Plants are saved by type name, in the order of the mix.
std::vector<std::string> TypesOf(LabMix mix) {
    std::vector<std::string> types;
    for (const PlantConfig* plant : mix) types.push_back(plant->type());
    return types;
}

}  // namespace

void LabCustomRecipeData::Describe(Type<LabCustomRecipeData>& type) {
    type.Field("plants", &LabCustomRecipeData::plants, JsonDataAttribute{});
}

// True if each remembered plant is in the given mix; order and further plants do not matter. A
// remembered A and B match B, A and C, but A alone does not match. An empty record matches any
// mix.
bool LabCustomRecipeData::Check(LabMix mix) const {
    const std::vector<std::string> given = TypesOf(mix);
    return std::ranges::all_of(plants, [&](const auto& type) { return std::ranges::find(given, type) != given.end(); });
}

void LabData::Describe(Type<LabData>& type) {
    type.Field("plants", &LabData::plants, JsonDataAttribute{});
    type.Field("recipes", &LabData::recipes, JsonDataAttribute{});
    type.Field("customRecipes", &LabData::customRecipes, JsonDataAttribute{});
}

void LabRecipeIngredient::Describe(Type<LabRecipeIngredient>& type) {
    type.Field("plant", &LabRecipeIngredient::plant);
    type.Field("cost", &LabRecipeIngredient::cost);
}

void LabConfig::Describe(Type<LabConfig>& type) {
    type.Base<BuildeeConfig>();
    type.Field("maxPlants", &LabConfig::maxPlants);
    type.Field("fusionTime", &LabConfig::fusionTime);
    type.Field("cooldown", &LabConfig::cooldown);
    type.Field("skipInfuseCost", &LabConfig::skipInfuseCost, Required{});
    type.Field("skipCooldownCost", &LabConfig::skipCooldownCost, Required{});
    type.Field("ingredients", &LabConfig::ingredients);
    type.Field("recipes", &LabConfig::recipes);
    type.Field("audioShitPlant", &LabConfig::audioShitPlant);
    type.Field("audioNewPlant", &LabConfig::audioNewPlant);
    type.Field("audioInfuseClick", &LabConfig::audioInfuseClick);
    type.Field("audioInfuse", &LabConfig::audioInfuse);
    type.Field("audioLabInfo", &LabConfig::audioLabInfo);
}

// Adds up the ingredients' costs: plants at 30 and 50 make 80. A plant that is not an ingredient
// adds nothing.
int LabConfig::GetCost(LabMix mix) const {
    int cost = 0;
    for (const PlantConfig* plant : mix) {
        const auto row = std::ranges::find_if(ingredients, [&](auto& each) { return &each.plant->config() == plant; });
        if (row != ingredients.end()) cost += row->cost;
    }
    return cost;
}

void LabConfig::OnEditorValidate() {
    BuildeeConfig::OnEditorValidate();
    RequireAtLeast(maxPlants, Lab::kSmallestMix, "maxPlants");
    RequireAtLeast(fusionTime, 0, "fusionTime");
    RequireAtLeast(cooldown, 0, "cooldown");
    for (const auto& [cost, name] :
         {std::pair{skipInfuseCost, "skipInfuseCost"}, {skipCooldownCost, "skipCooldownCost"}}) {
        // A curve that is not set is passed over here.
        if (cost) RequireNotNegativeAtAnyLevel(cost->config(), name);
    }
    for (const LabRecipeIngredient& ingredient : ingredients) {
        Require(ingredient.plant, "ingredients.plant");
        RequireAtLeast(ingredient.cost, 0, "ingredients.cost");
    }
    RefuseRepeatedKeys(recipes);
    // Cards are dealt from the ingredients alone, so a recipe that needs any other plant could not
    // be put together.
    for (const LabRecipeConfig* recipe : recipes) {
        for (const PlantEntry* plant : recipe->plants) {
            if (std::ranges::find(ingredients, plant, &LabRecipeIngredient::plant) != ingredients.end()) continue;
            throw std::invalid_argument(
                fmt::format("'{}' needs '{}', which is not an ingredient", recipe->key(), plant->object().name));
        }
    }
}

// The mix, the recipes and the tried mixes are not listed here; Save and Load handle them by hand.
void Lab::Describe(Type<Lab>& type) {
    type.Base<Buildee>();
    type.Field("state", &Lab::state, JsonDataStateAttribute{});
    type.Field("leftTime", &Lab::leftTime, JsonDataStateAttribute{});
}

void Lab::OnContext() {
    // Made before `result`, whose FindRecipe searches them.
    recipes = CreateThings<LabRecipe>(config().recipes);
    result.Create([this] { return FindRecipe(); }, plants);
    SignalBroker::WithContext(context()).Listen<OnApplicationPauseSignal>(
        [this](const OnApplicationPauseSignal& signal) { RemindWhenReady(signal.pauseStatus); });
}

void Lab::Setup() {
    flaggerSource = &world().GetFlaggerSource("lab");
    const auto refresh = [this] { flaggerSource->Set(state == LabState::Finished); };
    state.onChanged.AddListener(refresh);  // Its own state, which goes with it.
    // The listener hears later changes only, so the flag is set once here for the present state.
    refresh();
}

// The first match in the config's order wins. The pointer belongs to `recipes`, and null means
// that the mix makes nothing.
LabRecipe* Lab::FindRecipe() const {
    const auto found = std::ranges::find_if(recipes, [&](const auto& recipe) { return recipe->Check(plants.value()); });
    return found == recipes.end() ? nullptr : found->get();
}

// Refuses a plant when the lab is busy, the mix is full or the plant is already in it, so a mix
// holds no duplicates.
bool Lab::AddPlant(const PlantConfig& plant) {
    if (state != LabState::Idle || plants.Count() >= config().maxPlants || plants.Contains(&plant)) return false;
    // Changed before anyone is told, so that listeners see the new mix. RemovePlant keeps the same
    // order.
    plants.Add(&plant);
    onPlantAdded.Raise(plant);
    SignalBroker::Call(context(), LabPlantsChangedSignal{.lab = *this});
    return true;
}

bool Lab::RemovePlant(const PlantConfig& plant) {
    if (state != LabState::Idle || !plants.Contains(&plant)) return false;
    plants.Remove(&plant);
    onPlantRemoved.Raise(plant);
    SignalBroker::Call(context(), LabPlantsChangedSignal{.lab = *this});
    return true;
}

// Unlike RemovePlant, this raises neither `onPlantRemoved` nor the signal.
void Lab::ClearPlants() {
    if (state == LabState::Idle) plants.Clear();
}

// All refusals come before the purchase, so a mix that is turned down costs nothing.
bool Lab::Infuse() {
    if (state != LabState::Idle || plants.Count() < kSmallestMix) return false;
    if (const LabRecipe* recipe = result; recipe && recipe->unlocked) {
        AlertPage::Show(context(), "Already unlocked!");
        return false;
    }
    if (std::ranges::any_of(customRecipes, [&](const auto& tried) { return tried.Check(plants.value()); })) {
        AlertPage::Show(context(), "Tried that one already!");
        return false;
    }
    if (!world().TryPurchaseInfuse(GetInfuseCost(), "labMix")) return false;

    state.SetValue(LabState::Infusing);
    leftTime.SetValue(config().fusionTime);
    // Remembered at the start and whatever the outcome, so the mix counts as tried even while its
    // fusion is still running.
    customRecipes.push_back({TypesOf(plants.value())});
    SignalBroker::Call(context(), InfuseSignal{.lab = *this});
    AudioManager::PlayUI(config().audioInfuseClick);
    AudioManager::PlayUI(config().audioInfuse);
    return true;
}

void Lab::OnTick() {
    Buildee::OnTick();
    if (state != LabState::Infusing && state != LabState::Cooldown) return;
    // The stage ends on the tick after the count reaches 0: from 3, three ticks count down and the
    // fourth moves on. A wait of 0 therefore ends at the next tick.
    if (leftTime > 0) {
        leftTime -= 1;
        return;
    }
    state == LabState::Infusing ? FinishFusion() : state.SetValue(LabState::Idle);
    world().game().Save();
}

// The recipe stays locked here; Claim unlocks it. A null result means that the mix failed.
void Lab::FinishFusion() {
    state.SetValue(LabState::Finished);
    if (const LabRecipe* recipe = result) {
        AudioManager::PlayUI(config().audioNewPlant);
        Analytics().NewDesignEvent("page_lab:lab_fusion_success:" + recipe->config().key());
        return;
    }
    // A loaded mix may be shorter than the one that was started.
    const auto name = [&](int index) { return index < plants.Count() ? plants[index]->key() : std::string(); };
    AudioManager::PlayUI(config().audioShitPlant);
    Analytics().NewDesignEvent(fmt::format("page_lab:lab_fusion_fail_wrongCombo:{},{}", name(0), name(1)));
}

void Lab::Claim() {
    if (state != LabState::Finished) return;
    // Fetched before the plants are cleared, since `result` follows them and would no longer give
    // this recipe.
    LabRecipe* recipe = result;
    if (recipe && !recipe->unlocked) {
        recipe->Unlock();
        SignalBroker::Call(context(), LabClaimSignal{.recipe = *recipe});
    }
    // A failed mix has no wait: it enters Cooldown with 0 left and is Idle again at the next tick.
    // The time is set before the state, so listeners to the state find the new wait.
    leftTime.SetValue(recipe ? config().cooldown : 0);
    state.SetValue(LabState::Cooldown);
    // Cleared directly, because ClearPlants does nothing outside Idle.
    plants.Clear();
    world().game().Save();
}

// The curve is read at the ticks still left, so the price changes as the wait runs down.
double Lab::GetSkipCost(const NumberFunctionEntry& curve) const {
    return RoundHalfEven(curve.config().GetAt(leftTime));
}

// Without time left there is nothing to sell, so no gems are taken. Paying just sets the time to
// 0, and the next tick finishes the fusion in the usual way.
void Lab::SkipInfusing() {
    if (leftTime <= 0 || state != LabState::Infusing) return;
    if (world().TryPurchaseGem(GetSkipInfusingCost(), "skipInfusing")) leftTime.SetValue(0);
}

void Lab::SkipCooldown() {
    if (leftTime <= 0 || state != LabState::Cooldown) return;
    // Kept for the analytics event, since the price is worked out from `leftTime`, which is 0 by
    // then.
    const double price = GetSkipCooldownCost();
    if (!world().TryPurchaseGem(price, "skipCooldown")) return;
    leftTime.SetValue(0);
    Analytics().NewDesignEvent("page_lab:lab_cooldown", static_cast<float>(price));
}

// Shortens the wait but leaves the state alone. A fusion that ran out in the meantime finishes at
// the next tick, with its sound and save.
void Lab::PassedTicks(int ticks) {
    Buildee::PassedTicks(ticks);
    leftTime.SetValue(CountDown(leftTime, ticks));
}

std::shared_ptr<Page> Lab::GetPage() {
    return std::make_shared<LabPage>(*this);
}

void Lab::RemindWhenReady(bool paused) const {
    const Game& game = world().game();
    // Built in either case, as cancelling needs its key too.
    const NotificationData reminder{"Lab", "Lab is ready", "Lab is ready to use again",
                                    NotificationData::LocalTimeIn(game.TickToTime(leftTime))};
    // Schedules a reminder when the game pauses during a fusion. Resuming, or pausing in another
    // state, cancels it.
    paused&& state == LabState::Infusing ? game.notificationManager->ScheduleNotification(reminder)
                                         : game.notificationManager->CancelNotification(reminder.key);
}

void Lab::Save(JsonData& data) const {
    data.Write("lab", LabData{TypesOf(plants.value()), SaveByKey(recipes), customRecipes});
}

void Lab::Load(const JsonData& data) {
    Buildee::Load(data);
    // A number that names no state would match none of the checks on `state` and leave the lab
    // stuck, so it becomes Idle.
    if (EnumName(state.value()).empty()) {
        repairs().Note(fmt::format("the lab's state cannot be {}", static_cast<int>(state.value())));
        state.SetValue(LabState::Idle);
    }
    // One limit serves both waits: with a fusion of 600 and a cooldown of 300, a saved 900 comes
    // down to 600 in either state. Negative times are raised to 0 first.
    const int longestWait = std::max(config().fusionTime, config().cooldown);
    leftTime.SetValue(repairs().Clamp("the lab's leftTime", std::max(leftTime.value(), 0), 0, longestWait));

    auto record = data.Read<LabData>("lab");
    plants.Clear();
    // An idle lab starts with an empty mix, even if plants were saved. The state must be repaired
    // before this check.
    if (state != LabState::Idle) LoadMix(record.plants);
    // Has to come before the tried mixes, which are checked against the recipes' unlocks and the
    // current result.
    LoadByKey(recipes, record.recipes, context());
    LoadTriedMixes(std::move(record.customRecipes));
}

void Lab::LoadMix(const std::vector<std::string>& types) {
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (plants.Count() == config().maxPlants) {
            // With room for 3 and 5 valid types saved, this is reached at index 3 and reports 2
            // left out.
            repairs().Note(fmt::format("{} plants beyond the {} of the lab's mix are left out", types.size() - i,
                                       config().maxPlants));
            return;
        }
        const std::string& type = types[i];
        // The cast gives null for a type that is unknown or not a plant. Such types and repeated
        // ones are noted and skipped, and the rest still load.
        const auto* entry = dynamic_cast<const PlantEntry*>(world().game().config().GetEntity(type));
        if (entry && !plants.Contains(&entry->config())) {
            plants.Add(&entry->config());
        } else {
            repairs().NoteOfKind("mix " + type, "the lab's mix cannot take '" + type + "'");
        }
    }
}

/// A tried mix is refused for ever, so one that would bar a recipe that is still to be found is forgotten.
void Lab::LoadTriedMixes(std::vector<LabCustomRecipeData> tried) {
    customRecipes = std::move(tried);
    for (const auto& recipe : recipes) {
        // An unlocked recipe has nothing left to bar. The current result is spared too, because
        // Infuse has already recorded its mix as tried.
        if (recipe->unlocked || recipe.get() == result) continue;
        // A tried mix need not equal the recipe to bar it: a tried A and B would also refuse a
        // recipe of A, B and C.
        if (std::erase_if(customRecipes, [&](const auto& each) { return each.Check(recipe->config().mix()); }) > 0) {
            repairs().Note("a tried mix barred the recipe '" + recipe->config().key() + "'");
        }
    }
}

void LabViewable::Describe(Type<LabViewable>& type) {
    type.Base<BuildeeViewable>();
    type.Field("isInfusing", &LabViewable::isInfusing, SceneObjectCrewAttribute{});
    type.Field("isFinished", &LabViewable::isFinished, SceneObjectCrewAttribute{});
}

// Both flags follow the lab's state alone; in Idle and Cooldown neither is true.
void LabViewable::Setup() {
    isInfusing.Create([this] { return lab().state == LabState::Infusing; }, lab().state);
    isFinished.Create([this] { return lab().state == LabState::Finished; }, lab().state);
}

}  // namespace VSK
