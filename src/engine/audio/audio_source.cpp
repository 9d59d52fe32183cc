/*
 * Forwards play and stop requests to the current stage's AudioSystem, which keeps the sounding
 * voices; the source itself holds only settings. Play replaces the source's own clip, while
 * PlayOneShot adds a voice. Loudness is the way back: the system asks for it when a voice starts
 * and again in each Draw.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"

namespace Engine {

namespace {

AudioSystem& Audio() {
    return Stage::Current().GetSystem<AudioSystem>();
}

}  // namespace

void AudioListener::OnHostEnable() {
    Audio().AddListener(*this);
}

void AudioListener::OnHostDisable() {
    Audio().RemoveListener(*this);
}

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Base<Component>();
    type.Field("clip", &AudioSource::clip);
    type.Field("loop", &AudioSource::loop);
    type.Field("volume", &AudioSource::volume);
    type.Field("group", &AudioSource::group);
    type.Field("playOnAwake", &AudioSource::playOnAwake);
    type.Field("spatial", &AudioSource::spatial);
    type.Field("minDistance", &AudioSource::minDistance);
    type.Field("maxDistance", &AudioSource::maxDistance);
    type.Method("Play", &AudioSource::Play);
    type.Method("PlayOneShot", &AudioSource::PlayOneShot);
    type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEditorValidate() {
    if (volume < 0 || volume > 1) throw std::invalid_argument("'volume' must lie between 0 and 1");
    // Keeps the divisor in Loudness above 0.
    if (maxDistance <= minDistance) throw std::invalid_argument("'maxDistance' must be above 'minDistance'");
}

void AudioSource::OnHostEnable() {
    if (playOnAwake) Play();
}

bool AudioSource::canPlay() const {
    return enabled() && !destroyed() && object().activeInHierarchy();
}

void AudioSource::Play() {
    // Comes before the checks, so a null clip or a source that is switched off still ends the
    // earlier one; one-shots sound on.
    Audio().StopClip(*this);
    if (clip && canPlay()) Audio().Start(*this, *clip, loop ? AudioSystem::Use::Loop : AudioSystem::Use::Clip);
}

void AudioSource::PlayOneShot(const AudioClip* cue) {
    if (cue && canPlay()) Audio().Start(*this, *cue, AudioSystem::Use::OneShot);
}

void AudioSource::Stop() {
    Audio().StopAll(*this);
}

bool AudioSource::isPlaying() const {
    return Audio().IsPlaying(*this);
}

float AudioSource::Loudness(const AudioListener* listener) const {
    const float level = volume * (group ? group->gain() : 1);
    // Without a listener a spatial source is not faded. The clamp matters for groups above 0
    // decibels, whose gain exceeds 1.
    if (!spatial || !listener) return Clamp01(level);

    const float distance = glm::distance(transform().position(), listener->transform().position());
    // With distances 8 and 24, a listener 16 away gives 0.5, squared to 0.25. Nearer than
    // minDistance the ratio exceeds 1 and is clamped.
    const float nearness = Clamp01((maxDistance - distance) / (maxDistance - minDistance));
    // Squared, since the ear hears a straight fade as a sudden end.
    return Clamp01(level * nearness * nearness);
}

}  // namespace Engine
