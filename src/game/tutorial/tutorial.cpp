/*
 * Lets a tutorial reach the game and world around it, wait for a frame's end, and be saved and
 * loaded with its manager. A tutorial finds its world through its context, and the game through
 * that world. Saving goes by key rather than by position.
 */
#include "game/tutorial/tutorial.h"

#include "game/main/game.h"
#include "game/main/game_viewable.h"
#include "game/save/keyed_records.h"
#include "game/world/world.h"

namespace VSK {

namespace {

// Takes `check` by value, since a coroutine keeps such parameters alive across the suspension,
// where a reference could dangle.
Task<> RunAtEndOfFrame(std::function<void()> check) {
    co_await EndOfFrame();
    check();
}

}  // namespace

void TutorialData::Describe(Type<TutorialData>& type) {
    type.Field("data", &TutorialData::data, JsonDataAttribute{});
}

void TutorialManagerData::Describe(Type<TutorialManagerData>& type) {
    type.Field("tutorials", &TutorialManagerData::tutorials, JsonDataAttribute{});
}

Game& Tutorial::game() const {
    return world().game();
}

World& Tutorial::world() const {
    return World::Of(context());
}

// False as well while the game has no viewable.
bool Tutorial::IsHomeOnTop() const {
    return game().viewable && game().viewable->IsHomeOnTop();
}

TaskHandle Tutorial::Defer(std::function<void()> check) const {
    return context().StartTask(RunAtEndOfFrame(std::move(check)));
}

void Tutorial::AfterResourcesChange(std::function<void()> check) const {
    // `pending` lives on inside the listener, so ten balance changes in one frame start one task.
    // This relies on the handle testing false again once its task has ended.
    Listen<ResourceChangedSignal>([this, check = std::move(check), pending = TaskHandle()](const auto&) mutable {
        if (!pending) pending = Defer(check);
    });
}

void TutorialManagerConfig::Describe(Type<TutorialManagerConfig>& type) {
    type.Base<Config>();
    type.Field("tutorials", &TutorialManagerConfig::tutorials);
    type.Field("_fetch", &TutorialManagerConfig::_fetch);
}

void TutorialManagerConfig::OnEditorValidate() {
    // Reading the flag also clears it, so setting it once fetches once, and later validations
    // leave a list edited by hand alone.
    if (std::exchange(_fetch, false)) tutorials = object().GetComponentsInChildren<TutorialConfig>(Inactive::Include);
    RefuseRepeatedKeys(tutorials);
}

TutorialManagerData TutorialManager::SaveData() const {
    return {SaveByKey(tutorials)};
}

void TutorialManager::LoadData(const TutorialManagerData& data) {
    LoadByKey(tutorials, data.tutorials, context());
}

}  // namespace VSK
