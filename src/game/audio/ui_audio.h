#pragma once

#include "corvane/reactive/view.h"
#include "game/audio/audio_manager.h"

namespace Engine {
class Button;
}

namespace VSK {

/// For content to wire a sound to any event.
class UIAudioPlayer final : public Component {
public:
    static void Describe(Type<UIAudioPlayer>& type);

    void PlayAudio(const AudioClip* clip) { AudioManager::PlayUI(clip); }
};

/// Sounds as a view opens and closes. `view` defaults to the one on the same object.
class ViewAudio final : public Component {
public:
    static void Describe(Type<ViewAudio>& type);

    const AudioClip* open = nullptr;
    const AudioClip* close = nullptr;
    View* view = nullptr;

    void OnHostCreate() override;
    void OnEditorReset() override { view = object().GetComponent<View>(); }

private:
    Subscription opening_;
    Subscription closing_;
};

/// The click of a button. `button` defaults to the one on the same object.
class AudioButton final : public Component {
public:
    static void Describe(Type<AudioButton>& type);

    const AudioClip* clip = nullptr;
    Button* button = nullptr;

    void OnHostFirstFrame() override;
    void OnEditorReset() override;

private:
    Subscription click_;
};

}  // namespace VSK
