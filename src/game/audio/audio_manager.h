#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/namespaces.h"

namespace Engine {
class AudioMixer;
class AudioSource;
}  // namespace Engine

namespace VSK {

struct SettingsData;

enum class AudioMixerType { Music, UI };

/// Plays the music and the interface's sounds, and sets the mixer's volumes.
class AudioManager final : public Component {
public:
    static void Describe(Type<AudioManager>& type);

    static inline Handle<AudioManager> instance;

    AudioMixer* audioMixer = nullptr;
    AudioSource* musicSource = nullptr;
    AudioSource* uiSource = nullptr;

    /// Once, over whatever is playing. Without a manager or a clip, nothing happens.
    static void Play(const AudioClip* clip, AudioMixerType type);
    static void PlayUI(const AudioClip* clip) { Play(clip, AudioMixerType::UI); }

    AudioSource* GetSource(AudioMixerType type) const;
    /// Sets the mixer's volumes, and starts `musicSource` the first time.
    void ApplySettings(const SettingsData& settings) const;

    void OnHostCreate() override { instance = this; }
};

}  // namespace VSK
