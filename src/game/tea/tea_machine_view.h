#pragma once

#include <string>
#include <vector>

#include "game/buildee/buildee_view.h"
#include "game/tea/tea_machine.h"

namespace Engine {
class AudioSource;
class SkeletonAnimation;
struct AudioClip;
}  // namespace Engine

namespace VSK {

/// The teapot house, which shakes and pours in turn for as long as it stands.
class TeaMachineView final : public BuildeeViewOf<TeaMachineViewable> {
public:
    static void Describe(Type<TeaMachineView>& type);

    AudioSource* audioSource = nullptr;
    Transform* teaPoint = nullptr;  ///< The spout, from which new cups fly.
    SkeletonAnimation* skeletonAnimation = nullptr;
    std::vector<std::string> animations;
    std::vector<const AudioClip*> teaPotShakeAudios;
    const AudioClip* teaPouringAudio = nullptr;

    void OnHostFirstFrame() override;
    void OnEditorValidate() override;

private:
    void PlayNext();

    std::size_t counter_ = 0;
    Subscription completion_;
};

}  // namespace VSK
