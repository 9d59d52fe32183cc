#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// A designer asset: the sources that share one volume control.
class AudioMixerGroup final : public Component {
public:
    static constexpr float kSilentDecibels = -80;

    static void Describe(Type<AudioMixerGroup>& type);

    std::string volumeParameter;  ///< The name by which the mixer exposes `decibels`.
    float decibels = 0;

    /// The factor on the volume of the group's sources.
    float gain() const;
};

/// A designer asset that exposes the volumes of its groups by name.
class AudioMixer final : public Component {
public:
    static void Describe(Type<AudioMixer>& type);

    std::vector<AudioMixerGroup*> groups;

    /// In decibels; -80 is silence. An unknown parameter throws.
    void SetFloat(std::string_view parameter, float decibels) { GroupOf(parameter).decibels = decibels; }
    float GetFloat(std::string_view parameter) const { return GroupOf(parameter).decibels; }

private:
    AudioMixerGroup& GroupOf(std::string_view parameter) const;
};

}  // namespace Engine
