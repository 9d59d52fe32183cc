#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <SDL_mixer.h>

#include "platform/audio_device.h"
#include "platform/desktop/sdl.h"
#include "platform/log.h"

namespace Platform {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
/// The mixer streams one file at a time, so only the tune may be this long.
constexpr double kStreamedFromSeconds = 60;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class MixerAudioDevice final : public AudioDevice {
public:
    MixerAudioDevice() : open_(audio_ && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
        if (open_) Mix_AllocateChannels(kChannels);
    }
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;
    ~MixerAudioDevice() override {
        sounds_.clear();
        if (open_) Mix_CloseAudio();
        Mix_Quit();
    }

    bool open() const { return open_; }

    Voice Play(const std::filesystem::path& file, float volume, bool loop) override {
        const Sound& sound = Load(file);
        if (!paused_) return Start(sound, volume, loop);

        // The mixer cannot start a sound paused, so it starts mute until the pause has caught it.
        const Voice voice = Start(sound, 0, loop);
        SetPaused(true);
        SetVolume(voice, volume);
        return voice;
    }

    void SetVolume(Voice voice, float volume) override {
        if (!IsPlaying(voice)) return;
        voice == streamVoice_ ? Mix_VolumeMusic(MixerVolume(volume))
                              : Mix_Volume(ChannelOf(voice), MixerVolume(volume));
    }

    void Stop(Voice voice) override {
        if (IsPlaying(voice)) voice == streamVoice_ ? Mix_HaltMusic() : Mix_HaltChannel(ChannelOf(voice));
    }

    bool IsPlaying(Voice voice) const override {
        if (voice == 0) return false;
        if (voice == streamVoice_) return Mix_PlayingMusic() != 0;
        return ChannelOf(voice) < kChannels && Mix_Playing(ChannelOf(voice)) != 0;
    }

    void SetPaused(bool paused) override {
        paused_ = paused;
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    struct Sound {
        Owned<Mix_Chunk, Mix_FreeChunk> samples;
        Owned<Mix_Music, Mix_FreeMusic> stream;
    };

    Voice Start(const Sound& sound, float volume, bool loop) {
        if (sound.stream) {
            Mix_VolumeMusic(MixerVolume(volume));
            return streamVoice_ = Mix_PlayMusic(sound.stream.get(), loop ? -1 : 1) == 0 ? ++lastVoice_ : 0;
        }
        const int channel = Mix_GroupAvailable(-1);
        if (!sound.samples || channel < 0) return 0;
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, sound.samples.get(), loop ? -1 : 0);
        return voices_[channel] = ++lastVoice_;
    }

    int ChannelOf(Voice voice) const { return static_cast<int>(std::ranges::find(voices_, voice) - voices_.begin()); }

    const Sound& Load(const std::filesystem::path& file) {
        const auto [entry, added] = sounds_.try_emplace(file.native());
        Sound& sound = entry->second;
        if (!added) return sound;
        if (SoundLength(file) >= kStreamedFromSeconds) {
            sound.stream.reset(Mix_LoadMUS(file.c_str()));
        } else {
            sound.samples.reset(Mix_LoadWAV(file.c_str()));
        }
        if (!sound.stream && !sound.samples) Log::Error("Cannot play {}: {}", file.string(), Mix_GetError());
        return sound;
    }

    SdlSubsystem audio_{SDL_INIT_AUDIO};
    bool open_;
    std::map<std::string, Sound> sounds_;
    std::array<Voice, kChannels> voices_{};
    Voice streamVoice_ = 0;
    Voice lastVoice_ = 0;
    bool paused_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    auto device = std::make_unique<MixerAudioDevice>();
    if (device->open()) return device;
    Log::Warning("No sound: {}", SDL_GetError());
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace Platform
