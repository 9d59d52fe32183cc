/*
 * Turns view and button events into interface sounds through AudioManager::PlayUI. The components
 * that listen keep their subscriptions in fields, because the callbacks capture the component
 * itself.
 */
#include "game/audio/ui_audio.h"

#include "engine/ui/button.h"

namespace VSK {

void UIAudioPlayer::Describe(Type<UIAudioPlayer>& type) {
    type.Base<Component>();
    type.Method("PlayAudio", &UIAudioPlayer::PlayAudio);
}

void ViewAudio::Describe(Type<ViewAudio>& type) {
    type.Base<Component>();
    type.Field("open", &ViewAudio::open);
    type.Field("close", &ViewAudio::close);
    type.Field("view", &ViewAudio::view);
}

void ViewAudio::OnHostCreate() {
    if (!view) return;
    // The clip is read when the event fires, so one assigned later is still heard, and a null one
    // is skipped by Play.
    opening_ = view->onOpen.Subscribe([this] { AudioManager::PlayUI(open); });
    closing_ = view->onClose.Subscribe([this] { AudioManager::PlayUI(close); });
}

void AudioButton::Describe(Type<AudioButton>& type) {
    type.Base<Component>();
    type.Field("clip", &AudioButton::clip);
    type.Field("button", &AudioButton::button);
}

void AudioButton::OnHostFirstFrame() {
    // The button is looked at once, on the first frame; one assigned after that gets no sound.
    if (button) click_ = button->onClick.Subscribe([this] { AudioManager::PlayUI(clip); });
}

void AudioButton::OnEditorReset() {
    button = object().GetComponent<Button>();
}

}  // namespace VSK
