#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/stage.h"
#include "platform/audio_device.h"

namespace Engine {

/// Keeps the clips, and the volume of each voice in step with its source, its group and the listener.
class AudioSystem final : public System {
public:
    enum class Use { Clip, Loop, OneShot };

    /// More voices of one cue than this only make it louder and harsher.
    static constexpr int kMostVoicesOfOneCue = 4;
    /// In seconds. A cue asked for again sooner after it began is not started twice: the two would sound as one,
    /// only louder.
    static constexpr double kShortestRepeat = 0.08;

    AudioSystem(Platform::AudioDevice& device, std::filesystem::path soundFolder)
        : device_(device), soundFolder_(std::move(soundFolder)) {}
    ~AudioSystem() override;

    const AudioClip& ClipNamed(const DataNode& name);

    /// A one-shot gives way to the limits above.
    void Start(const AudioSource& source, const AudioClip& clip, Use use);
    /// Leaves the one-shots alone.
    void StopClip(const AudioSource& source);
    void StopAll(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    void AddListener(const AudioListener& listener) { listeners_.push_back(&listener); }
    void RemoveListener(const AudioListener& listener) { std::erase(listeners_, &listener); }

    void Draw() override;
    void Pause(bool paused) override { device_.SetPaused(paused); }

private:
    struct Voice {
        Platform::AudioDevice::Voice id = 0;
        Handle<const AudioSource> source;
        const AudioClip* clip = nullptr;
        Use use = Use::Clip;
        float volume = 0;
        double startedAt = 0;  ///< In unscaled engine seconds.
    };

    const AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }
    void StopWhere(FunctionRef<bool(const Voice&)> condition);
    /// Answers false when the cue began too recently to start again.
    bool MakeRoomFor(const AudioClip& cue);

    Platform::AudioDevice& device_;
    std::filesystem::path soundFolder_;
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::vector<Voice> voices_;  ///< Oldest first.
    std::vector<const AudioListener*> listeners_;
};

}  // namespace Engine
