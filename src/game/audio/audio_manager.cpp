#include "game/audio/audio_manager.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "game/audio/settings.h"

namespace VSK {

namespace {
float Decibels(bool on) {
    constexpr float kSilence = -80;
    return on ? 0 : kSilence;
}
}  // namespace

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Base<Component>();
    type.Field("audioMixer", &AudioManager::audioMixer, Required{});
    type.Field("musicSource", &AudioManager::musicSource);
    type.Field("uiSource", &AudioManager::uiSource);
}

void AudioManager::Play(const AudioClip* clip, AudioMixerType type) {
    AudioSource* source = instance ? instance->GetSource(type) : nullptr;
    if (source && clip) source->PlayOneShot(clip);
}

AudioSource* AudioManager::GetSource(AudioMixerType type) const {
    return type == AudioMixerType::UI ? uiSource : type == AudioMixerType::Music ? musicSource : nullptr;
}

void AudioManager::ApplySettings(const SettingsData& settings) const {
    audioMixer->SetFloat("musicVolume", Decibels(settings.music));
    for (const char* parameter : {"uiVolume", "amb3dVolume", "amb2dVolume"}) {
        audioMixer->SetFloat(parameter, Decibels(settings.sfx));
    }
    // The tune waits for the player's switches, so that it is not heard for a moment at the start when they say no.
    if (musicSource && !musicSource->isPlaying()) musicSource->Play();
}

}  // namespace VSK
