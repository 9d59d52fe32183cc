/*
 * Plays a film of camera shots over the map. The viewable's state names the config that is wanted,
 * and the view's OnRender brings the scene in line with it: it removes a copy made from another
 * config, then instantiates the new template and calls Setup. From there the copy drives itself,
 * moving on whenever a step's timeline runs out. When the steps are used up it only clears the
 * state, and the next render destroys it.
 */
#include "game/cutscene/cutscene.h"

#include "corvane/members/scene_members.h"
#include "engine/animation/timeline.h"
#include "engine/scene/scene.h"
#include "game/main/game_page_view.h"
#include "utility/camera/the_camera.h"

namespace VSK {

void CutsceneConfig::Describe(Type<CutsceneConfig>& type) {
    type.Base<Config>();
    type.Field("cutsceneTemplate", &CutsceneConfig::cutsceneTemplate, Required{});
}

void CutsceneStep::Describe(Type<CutsceneStep>& type) {
    type.Base<Component>();
    type.Field("cam", &CutsceneStep::cam, Required{});
    type.Field("timeline", &CutsceneStep::timeline, Required{});
}

void Cutscene::Describe(Type<Cutscene>& type) {
    type.Base<Component>();
    type.Field("steps", &Cutscene::steps);
}

void Cutscene::Setup(CutscenePlayerView& player, const CutsceneConfig& madeFrom) {
    cutscenePlayer = &player;
    config = &madeFrom;
    PlayStep(0);
}

void Cutscene::PlayStep(int index) {
    // Stored before the range check, so that after the last step OnHostFrame finds the index out
    // of range and doesn't end the film again each frame.
    stepIndex = index;
    if (index >= std::ssize(steps)) return End();
    for (const CutsceneStep* step : steps) step->object().SetActive(step == steps[index]);
    steps[index]->cam->Activate();
    steps[index]->timeline->Play();
}

void Cutscene::End() const {
    // Another may have been asked for earlier in this frame.
    if (cutscenePlayer->isOpen() && cutscenePlayer->viewable().cutscene == config)
        cutscenePlayer->viewable().EndCutscene();
}

void Cutscene::OnHostFrame() {
    // The player is null until Setup has run.
    if (!cutscenePlayer || stepIndex >= std::ssize(steps)) return;
    const Timeline& timeline = *steps[stepIndex]->timeline;
    if (timeline.time() >= timeline.duration()) PlayStep(stepIndex + 1);
}

void CutscenePlayerViewable::Describe(Type<CutscenePlayerViewable>& type) {
    type.Base<Viewable>();
    type.Field("cutscene", &CutscenePlayerViewable::cutscene);
    type.Field("hasCutscene", &CutscenePlayerViewable::hasCutscene, SceneObjectCrewAttribute{});
    type.Method("Skip", &CutscenePlayerViewable::Skip, CrewMethodAttribute{});
}

CutscenePlayerViewable::CutscenePlayerViewable() {
    hasCutscene.Create([this] { return cutscene.value() != nullptr; }, cutscene);
}

void CutscenePlayerView::OnRender() {
    const CutsceneConfig* wanted = viewable().cutscene;
    if (cutscene && cutscene->config != wanted) {
        Cutscene& ended = *std::exchange(cutscene, {});
        // A film that ran out has its index one past the end: with 3 steps, min(3, 2) gives 2, the
        // last shot. One skipped during step 1 gives 1, and one without steps gives -1, so no shot
        // is handed over.
        const int last = std::min(ended.stepIndex, static_cast<int>(std::ssize(ended.steps)) - 1);
        if (auto* map = Scene::Current().FindComponent<GamePageView>()) {
            map->cam->Activate();
            // A screen of another shape than the last shot's sees the map from elsewhere, and glides there.
            if (last >= 0) map->TakeOver(*ended.steps[last]->cam->cam());
        }
        ended.object().Destroy();
    }
    // The copy that plays already matches the wanted config here, since any other was let go
    // above.
    if (cutscene || !wanted) return;
    cutscene = &Instantiate(*wanted->cutsceneTemplate, &object());
    cutscene->Setup(*this, *wanted);
}

void Eyelid::Describe(Type<Eyelid>& type) {
    type.Base<Component>();
    type.Field("open", &Eyelid::open);
    type.Field("up", &Eyelid::up, Required{});
    type.Field("down", &Eyelid::down, Required{});
}

void Eyelid::OnHostLateFrame() {
    // With open at 0.5 the lids sit at y 0.5 and -0.5, and at 0 they meet. Local x and z are
    // overwritten with 0.
    up->SetLocalPosition({0, open, 0});
    down->SetLocalPosition({0, -open, 0});
}

}  // namespace VSK
