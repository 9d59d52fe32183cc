#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include "platform/audio_device.h"
#include "platform/desktop/quiet_alsa.h"
#include "platform/desktop/sdl.h"
#include "platform/limiter.h"
#include "platform/log.h"

namespace Platform {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
/// A sound this long is decoded as it plays rather than kept decoded, which would take 10 MB a minute.
constexpr double kStreamedFromSeconds = 60;
/// Every sound is mixed at this share of its volume, so that a crowd of them can add up past full scale without
/// clipping; the limiter on the mix gives the share back, and holds what is too loud under the ceiling.
constexpr float kHeadroom = 0.5f;
/// A voice that stops or changes its volume glides there over this many samples, about 6 ms, in place of a click.
constexpr float kGlideSamples = 256;
/// Long enough for the mixer to play a stopped voice's glide down to silence.
constexpr int kStopMilliseconds = 80;
/// How long pausing and closing wait, at most, for the mixer to play the whole mix's glide down to silence.
constexpr std::chrono::milliseconds kFadeOutWait{kStopMilliseconds};

/// The volume of one channel, which the game sets and the mixer's thread follows, sample by sample.
struct ChannelGain {
    std::atomic<float> target{0};
    std::atomic<bool> jump{false};  ///< Set for a new sound, which starts at its volume.
    float current = 0;              ///< The mixer's thread's own.
};

std::span<std::int16_t> SamplesOf(void* stream, int bytes) {
    return {static_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)};
}

void Glide(ChannelGain& gain, std::span<std::int16_t> samples) {
    if (gain.jump.exchange(false)) gain.current = gain.target * kHeadroom;
    const float target = gain.target * kHeadroom;
    const float step = kHeadroom / kGlideSamples;
    for (std::int16_t& sample : samples) {
        gain.current += std::clamp(target - gain.current, -step, step);
        sample = static_cast<std::int16_t>(std::lround(sample * gain.current));
    }
}

/// A channel effect, run on the channel's samples before they are mixed.
void ApplyGain(int /*channel*/, void* stream, int bytes, void* data) {
    Glide(*static_cast<ChannelGain*>(data), SamplesOf(stream, bytes));
}

/// A sound too long to keep decoded, such as the tune: it is decoded as the mixer plays it, and has a glide of its
/// own, which also fades it in.
class Stream {
public:
    Stream(const std::filesystem::path& file, int rate, int channels, bool loop) : loop_(loop) {
        if (ov_fopen(file.c_str(), &file_) != 0) return;
        opened_ = true;
        const vorbis_info* format = ov_info(&file_, -1);
        converter_.reset(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(format->channels),
                                            static_cast<int>(format->rate), AUDIO_S16SYS, static_cast<Uint8>(channels),
                                            rate));
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() {
        if (opened_) ov_clear(&file_);
    }

    bool open() const { return converter_ != nullptr; }

    ChannelGain gain;
    /// Set by the game; it ends once it has glided to silence.
    std::atomic<bool> stopping{false};
    /// Set on the mixer's thread.
    std::atomic<bool> finished{false};

    /// On the mixer's thread: adds what comes next to the mix.
    void MixInto(std::span<std::int16_t> mix) {
        const auto bytes = static_cast<int>(mix.size_bytes());
        while (!ended_ && SDL_AudioStreamAvailable(converter_.get()) < bytes) Decode();
        samples_.assign(mix.size(), 0);
        const int got = SDL_AudioStreamGet(converter_.get(), samples_.data(), bytes);
        Glide(gain, samples_);
        for (std::size_t i = 0; i < mix.size(); ++i) {
            mix[i] = static_cast<std::int16_t>(std::clamp(mix[i] + samples_[i], -32768, 32767));
        }
        if ((ended_ && got < bytes) || (stopping && gain.current == 0)) finished = true;
    }

private:
    void Decode() {
        std::array<char, 4096> decoded{};
        int section = 0;
        const long got =
            ov_read(&file_, decoded.data(), decoded.size(), SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (got > 0) {
            SDL_AudioStreamPut(converter_.get(), decoded.data(), static_cast<int>(got));
            emptySinceStart_ = false;
            return;
        }
        // A hole in the file is skipped; an end begins the loop again, unless there was nothing to loop.
        if (got == OV_HOLE) return;
        if (got == 0 && loop_ && !emptySinceStart_ && ov_pcm_seek(&file_, 0) == 0) {
            emptySinceStart_ = true;
            return;
        }
        ended_ = true;
        SDL_AudioStreamFlush(converter_.get());
    }

    OggVorbis_File file_{};
    bool opened_ = false;
    Owned<SDL_AudioStream, SDL_FreeAudioStream> converter_;
    const bool loop_;
    bool ended_ = false;
    bool emptySinceStart_ = true;
    std::vector<std::int16_t> samples_;
};

/// What the mixer's thread plays of the streams.
struct Streams {
    std::mutex mutex;
    std::vector<std::shared_ptr<Stream>> playing;
    std::atomic<bool> paused{false};
};

/// Takes the place of the mixer's own music, which changes its volume in one step at the start of a buffer.
void MixStreams(void* data, Uint8* stream, int bytes) {
    auto& streams = *static_cast<Streams*>(data);
    const std::scoped_lock lock(streams.mutex);
    for (const auto& each : streams.playing) {
        // A resume glides in again.
        if (streams.paused) {
            each->gain.current = 0;
        } else if (!each->finished) {
            each->MixInto(SamplesOf(stream, bytes));
        }
    }
}

/// What the mixer's thread does to the whole mix: the limiter, then a glide of the whole, so that pausing and closing
/// fade out, and a resume fades in, in place of a cut.
struct Output {
    explicit Output(const Limiter::Options& options) : limiter(options) {}

    Limiter limiter;
    std::atomic<float> target{1};
    std::atomic<bool> silent{false};  ///< Set once the mixer has glided to a target of 0.
    float current = 1;                ///< The mixer's thread's own.
};

void FinishMix(void* data, Uint8* stream, int bytes) {
    auto& output = *static_cast<Output*>(data);
    const std::span<std::int16_t> samples = SamplesOf(stream, bytes);
    output.limiter.Process(samples);
    const float target = output.target;
    if (target == output.current && target == 1) return;
    constexpr float kStep = 1 / kGlideSamples;
    for (std::int16_t& sample : samples) {
        output.current += std::clamp(target - output.current, -kStep, kStep);
        sample = static_cast<std::int16_t>(std::lround(sample * output.current));
    }
    output.silent = target == 0 && output.current == 0;
}

/// What the mixer puts out.
struct MixFormat {
    int rate = kSampleRate;
    int channels = 2;
};

MixFormat FormatOf(bool open) {
    MixFormat mix;
    Uint16 format = 0;
    if (open) Mix_QuerySpec(&mix.rate, &format, &mix.channels);
    return mix;
}

class MixerAudioDevice final : public AudioDevice {
public:
    MixerAudioDevice()
        : open_(audio_ && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0),
          spec_(FormatOf(open_)),
          output_({.makeUp = 1 / kHeadroom, .sampleRate = spec_.rate, .channels = spec_.channels}) {
        if (!open_) return;
        Mix_AllocateChannels(kChannels);
        Mix_SetPostMix(FinishMix, &output_);
        Mix_HookMusic(MixStreams, &streams_);
    }
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;
    ~MixerAudioDevice() override {
        if (open_) {
            FadeOut();
            Mix_CloseAudio();
        }
        streams_.playing.clear();
        sounds_.clear();
        Mix_Quit();
    }

    bool open() const { return open_; }

    Voice Play(const std::filesystem::path& file, float volume, bool loop) override {
        const Sound& sound = Load(file);
        if (!paused_) return Start(sound, volume, loop);

        // The mixer cannot start a sound paused, so it starts mute until the pause has caught it.
        const Voice voice = Start(sound, 0, loop);
        Mix_Pause(-1);
        SetVolume(voice, volume);
        return voice;
    }

    void SetVolume(Voice voice, float volume) override {
        if (!IsPlaying(voice)) return;
        if (voice == streamVoice_) {
            stream_->gain.target = volume;
        } else {
            gains_[ChannelOf(voice)].target = volume;
        }
    }

    void Stop(Voice voice) override {
        if (!IsPlaying(voice)) return;
        if (voice == streamVoice_) {
            stream_->gain.target = 0;
            stream_->stopping = true;
            streamVoice_ = 0;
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
        if (voice == streamVoice_) return !stream_->finished;
        return ChannelOf(voice) < kChannels && Mix_Playing(ChannelOf(voice)) != 0;
    }

    void SetPaused(bool paused) override {
        if (paused == paused_ || !open_) return;
        paused_ = paused;
        if (paused) {
            FadeOut();
            Mix_Pause(-1);
            streams_.paused = true;
        } else {
            Mix_Resume(-1);
            streams_.paused = false;
            output_.target = 1;
        }
    }

private:
    struct Sound {
        Owned<Mix_Chunk, Mix_FreeChunk> samples;
        std::filesystem::path streamed;
    };

    /// Waits, a few milliseconds, for the mixer to have played the whole mix's glide down to silence.
    void FadeOut() {
        if (output_.target == 0) return;
        output_.silent = false;
        output_.target = 0;
        const auto end = std::chrono::steady_clock::now() + kFadeOutWait;
        while (!output_.silent && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    Voice Start(const Sound& sound, float volume, bool loop) {
        if (!sound.streamed.empty()) return StartStream(sound.streamed, volume, loop);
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

    Voice StartStream(const std::filesystem::path& file, float volume, bool loop) {
        auto stream = std::make_shared<Stream>(file, spec_.rate, spec_.channels, loop);
        if (!stream->open()) return 0;
        stream->gain.target = volume;
        {
            const std::scoped_lock lock(streams_.mutex);
            std::erase_if(streams_.playing, [](const auto& each) { return each->finished.load(); });
            streams_.playing.push_back(stream);
        }
        stream_ = std::move(stream);
        return streamVoice_ = ++lastVoice_;
    }

    int ChannelOf(Voice voice) const { return static_cast<int>(std::ranges::find(voices_, voice) - voices_.begin()); }

    const Sound& Load(const std::filesystem::path& file) {
        const auto [entry, added] = sounds_.try_emplace(file.native());
        Sound& sound = entry->second;
        if (!added) return sound;
        if (SoundLength(file) < kStreamedFromSeconds) {
            sound.samples.reset(Mix_LoadWAV(file.c_str()));
            if (!sound.samples) Log::Error("Cannot play {}: {}", file.string(), Mix_GetError());
        } else if (Stream(file, spec_.rate, spec_.channels, false).open()) {
            sound.streamed = file;
        } else {
            Log::Error("Cannot play {}: it is not Ogg Vorbis", file.string());
        }
        return sound;
    }

    SdlSubsystem audio_{SDL_INIT_AUDIO};
    bool open_;
    MixFormat spec_;
    Output output_;
    std::array<ChannelGain, kChannels> gains_;
    std::map<std::string, Sound> sounds_;
    std::array<Voice, kChannels> voices_{};
    Streams streams_;
    std::shared_ptr<Stream> stream_;  ///< The newest.
    Voice streamVoice_ = 0;
    Voice lastVoice_ = 0;
    bool paused_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    QuietAlsa();
    auto device = std::make_unique<MixerAudioDevice>();
    if (device->open()) return device;
    Log::Warning("No sound card can be opened, so the game plays without sound ({})", SDL_GetError());
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace Platform
