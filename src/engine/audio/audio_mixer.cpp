/*
 * Finds a mixer's groups by parameter name and turns their decibels into the factor that sources
 * multiply into their volume.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include <fmt/format.h>

namespace Engine {

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Base<Component>();
    type.Field("volumeParameter", &AudioMixerGroup::volumeParameter);
    type.Field("decibels", &AudioMixerGroup::decibels);
}

float AudioMixerGroup::gain() const {
    constexpr float kDecibelsPerTenfold = 20;
    // -20 decibels give 0.1. At -80 the formula would still give 0.0001, so the floor returns a
    // true 0.
    return decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / kDecibelsPerTenfold);
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Base<Component>();
    type.Field("groups", &AudioMixer::groups);
}

// With duplicate names the first group in the list wins.
AudioMixerGroup& AudioMixer::GroupOf(std::string_view parameter) const {
    for (AudioMixerGroup* group : groups) {
        if (group->volumeParameter == parameter) return *group;
    }
    throw std::invalid_argument(fmt::format("{} exposes no parameter '{}'", ToString(), parameter));
}

}  // namespace Engine
