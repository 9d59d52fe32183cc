#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <map>
#include <span>

#include <SDL_mixer.h>

#include "platform/audio_device.h"
#include "platform/desktop/sdl.h"
#include "platform/limiter.h"
#include "platform/log.h"

namespace Platform {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
/// The mixer streams one file at a time, so only the tune may be this long.
constexpr double kStreamedFromSeconds = 60;
/// Every sound is mixed at this share of its volume, so that a crowd of them can add up past full scale without
/// clipping; the limiter on the mix gives the share back, and holds what is too loud under the ceiling.
constexpr float kHeadroom = 0.5f;
/// A voice that stops or changes its volume glides there over this many samples, about 6 ms, in place of a click.
constexpr float kGlideSamples = 256;
/// Long enough for the mixer to play a stopped voice's glide down to silence.
constexpr int kStopMilliseconds = 80;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// The volume of one channel, which the game sets and the mixer's thread follows, sample by sample.
struct ChannelGain {
    std::atomic<float> target{0};
    std::atomic<bool> jump{false};  ///< Set for a new sound, which starts at its volume.
    float current = 0;              ///< The mixer's thread's own.
};

/// A channel effect, run on the channel's samples before they are mixed.
void ApplyGain(int /*channel*/, void* stream, int bytes, void* data) {
    auto& gain = *static_cast<ChannelGain*>(data);
    if (gain.jump.exchange(false)) gain.current = gain.target * kHeadroom;
    const float target = gain.target * kHeadroom;
    const float step = kHeadroom / kGlideSamples;
    const std::span samples(static_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    for (std::int16_t& sample : samples) {
        gain.current += std::clamp(target - gain.current, -step, step);
        sample = static_cast<std::int16_t>(std::lround(sample * gain.current));
    }
}

void LimitMix(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->Process(
        {reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

Limiter::Options LimiterFor(bool open) {
    int rate = kSampleRate;
    int channels = 2;
    Uint16 format = 0;
    if (open) Mix_QuerySpec(&rate, &format, &channels);
    return {.makeUp = 1 / kHeadroom, .sampleRate = rate, .channels = channels};
}

class MixerAudioDevice final : public AudioDevice {
public:
    MixerAudioDevice()
        : open_(audio_ && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0),
          limiter_(LimiterFor(open_)) {
        if (!open_) return;
        Mix_AllocateChannels(kChannels);
        Mix_SetPostMix(LimitMix, &limiter_);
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
        if (voice == streamVoice_) {
            Mix_VolumeMusic(MixerVolume(volume * kHeadroom));
        } else {
            gains_[ChannelOf(voice)].target = volume;
        }
    }

    void Stop(Voice voice) override {
        if (!IsPlaying(voice)) return;
        if (voice == streamVoice_) {
            Mix_HaltMusic();
            return;
        }
        // The channel glides to silence, and is free again once the mixer has played that.
        const int channel = ChannelOf(voice);
        gains_[channel].target = 0;
        Mix_ExpireChannel(channel, kStopMilliseconds);
        voices_[channel] = 0;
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
            Mix_VolumeMusic(MixerVolume(volume * kHeadroom));
            return streamVoice_ = Mix_PlayMusic(sound.stream.get(), loop ? -1 : 1) == 0 ? ++lastVoice_ : 0;
        }
        const int channel = Mix_GroupAvailable(-1);
        if (!sound.samples || channel < 0) return 0;
        ChannelGain& gain = gains_[channel];
        gain.target = volume;
        gain.jump = true;
        // A channel sheds its effects whenever a sound on it ends, so the gain goes on anew. Until it is on, the
        // channel is mute rather than loud.
        Mix_Volume(channel, 0);
        if (Mix_PlayChannel(channel, sound.samples.get(), loop ? -1 : 0) < 0) return 0;
        Mix_RegisterEffect(channel, ApplyGain, nullptr, &gain);
        Mix_Volume(channel, MIX_MAX_VOLUME);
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
    Limiter limiter_;
    std::array<ChannelGain, kChannels> gains_;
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
