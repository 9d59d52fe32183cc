#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioMixerGroup;

/// Where spatial sources are heard from. Of several, the one enabled last counts.
class AudioListener final : public Component {
public:
    void OnHostEnable() override;
    void OnHostDisable() override;
};

/// Plays one clip, and any number of one-shots over it. It is silent, and ignores requests, while switched off.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    const AudioClip* clip = nullptr;
    bool loop = false;  ///< Read by Play.
    float volume = 1;
    const AudioMixerGroup* group = nullptr;
    bool playOnAwake = false;  ///< Plays `clip` whenever the source is enabled.
    bool spatial = false;      ///< Fades from `minDistance` off the listener to silence at `maxDistance`.
    float minDistance = 8;
    float maxDistance = 24;

    /// Plays `clip` from its start, in place of the one that Play began before.
    void Play();
    /// Does nothing with a null clip. A cue that is already sounding several times gives up its oldest voice.
    void PlayOneShot(const AudioClip* cue);
    /// Ends the one-shots too.
    void Stop();
    bool isPlaying() const;

    /// The linear volume at which the source is heard.
    float Loudness(const AudioListener* listener) const;

    void OnHostEnable() override;
    void OnHostDisable() override { Stop(); }
    void OnEditorValidate() override;

private:
    /// True as well while the object is being switched on, so that a neighbour's first hooks can play.
    bool canPlay() const;
};

}  // namespace Engine
