#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Platform {

/// Plays Ogg files. A file is decoded when it is first played; a long one, such as the tune, is streamed.
class AudioDevice {
public:
    /// Names one playing of a sound, and is never used again; 0 names none.
    using Voice = std::uint64_t;

    virtual ~AudioDevice() = default;

    /// Volumes are factors from 0 to 1.
    virtual Voice Play(const std::filesystem::path& file, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// The sound card; or, with a warning, a silent device when there is none.
std::unique_ptr<AudioDevice> OpenAudioDevice();

/// In seconds, from the file's headers; 0 for a file that is not Ogg Vorbis.
double SoundLength(const std::filesystem::path& file);

class SilentAudioDevice final : public AudioDevice {
public:
    Voice Play(const std::filesystem::path&, float, bool) override { return 0; }
    void SetVolume(Voice, float) override {}
    void Stop(Voice) override {}
    bool IsPlaying(Voice) const override { return false; }
    void SetPaused(bool) override {}
};

class Clock;

/// Notes what would be heard, for tests.
class RecordingAudioDevice final : public AudioDevice {
public:
    struct Playing {
        std::filesystem::path file;
        float volume = 1;
        float loudest = 1;  ///< The highest volume it has had.
        bool loop = false;
        double endsAt = 0;
    };

    explicit RecordingAudioDevice(const Clock& clock) : clock_(clock) {}

    Voice Play(const std::filesystem::path& file, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetPaused(bool pause) override { paused = pause; }

    /// Everything ever played; a voice is its index plus one.
    std::vector<Playing> played;
    bool paused = false;

private:
    const Clock& clock_;
};

}  // namespace Platform
