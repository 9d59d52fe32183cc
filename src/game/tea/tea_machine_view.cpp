/*
 * Plays the teapot's animations one after another without end, with sounds to match. The first
 * frame starts the chain, and the completion of each animation starts the next through PlayNext.
 */
#include "game/tea/tea_machine_view.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/audio/audio_source.h"
#include "utility/extensions.h"

namespace VSK {

void TeaMachineView::Describe(Type<TeaMachineView>& type) {
    type.Base<ViewOf>();
    type.Field("audioSource", &TeaMachineView::audioSource, Required{});
    type.Field("teaPoint", &TeaMachineView::teaPoint, Required{});
    type.Field("skeletonAnimation", &TeaMachineView::skeletonAnimation, Required{});
    type.Field("animations", &TeaMachineView::animations);
    type.Field("teaPotShakeAudios", &TeaMachineView::teaPotShakeAudios);
    type.Field("teaPouringAudio", &TeaMachineView::teaPouringAudio);
}

void TeaMachineView::OnEditorValidate() {
    for (const std::string& name : animations) skeletonAnimation->RequireAnimation(name);
}

void TeaMachineView::OnHostFirstFrame() {
    View::OnHostFirstFrame();
    // An empty list must stop here, because PlayNext takes the counter modulo its size.
    if (animations.empty()) return;
    completion_ = skeletonAnimation->onComplete.Subscribe([this](int, std::string_view) { PlayNext(); });
    PlayNext();
}

void TeaMachineView::PlayNext() {
    const std::string& name = animations[counter_++ % animations.size()];
    // Played without looping, so that it completes and onComplete can start the next one. With two
    // names the counter gives indexes 0, 1, 0, 1.
    skeletonAnimation->SetAnimation(0, name, false);
    // The sounds hang on these exact names, so renaming an animation in the content silences it.
    if (name == "tea1" && !teaPotShakeAudios.empty()) audioSource->PlayOneShot(Extensions::Random(teaPotShakeAudios));
    if (name == "tea2") audioSource->PlayOneShot(teaPouringAudio);
}

}  // namespace VSK
