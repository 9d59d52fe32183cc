/*
 * Plays sounds through the mixer with SDL's disk driver and measures the samples that land in a
 * file, so that levels, fades and cuts can be checked without a sound card. Open aims the driver
 * at the scratch folder; the tests then start, stop and pause voices, and tell time by how far the
 * file has grown. Afterwards the whole file is read back and judged.
 */
#include "platform/audio_device.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "app/folders.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/stage_fixture.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// The mixer plays into a file.
class AudioDeviceTest : public testing::Test {
protected:
    ~AudioDeviceTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    // The hint and the variables must be set first, since SDL reads them while it opens the
    // device. With 1 ms between buffers the mixer outruns real time, so the tests count output,
    // not seconds on a clock.
    std::unique_ptr<AudioDevice> Open(const char* driver = "disk") {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        return OpenAudioDevice();
    }

    /// Whether anything is heard until the mixer has put out another second.
    bool Audible() const {
        WaitForMore(1);
        std::ifstream stream(output, std::ios::binary);
        return std::any_of(std::istreambuf_iterator<char>(stream), {}, [](char byte) { return byte != 0; });
    }

    void WaitForMore(double seconds) const {
        // A frame is two channels of 16 bits, 4 bytes: 1.5 seconds are 66150 frames or 264600
        // bytes. The cast comes before the factor 4 so that the target is a whole number of
        // frames.
        const auto end = file_size(output) + static_cast<std::uintmax_t>(seconds * 44100) * 4;
        while (file_size(output) < end) std::this_thread::sleep_for(1ms);
    }

    /// What the mixer put out, as fractions of full scale.
    std::vector<float> Recorded() const {
        std::ifstream stream(output, std::ios::binary);
        std::vector<float> samples;
        for (std::int16_t sample = 0; stream.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
            samples.push_back(static_cast<float>(sample) / 32768);
        }
        return samples;
    }

    /// A 440 Hz sine at half of full scale, for two seconds, or as long as a tune; it may start at its peak.
    std::filesystem::path Tone(int seconds = 2, int phasePercent = 0) const {
        const auto file = scratch.path / fmt::format("tone{}.ogg", seconds);
        // A gain of -6.02 dB halves the height, and a phase of 25 percent starts the sine at its
        // peak, where an abrupt start shows most.
        const std::string command = fmt::format("sox -n -r 44100 -c 2 {} synth {} sine 440 0 {} gain -6.02",
                                                file.string(), seconds, phasePercent);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return file;
    }

    /// The tone itself steps by at most 2 pi 440 / 44100 of its height from one sample to the next; a cut, by up to
    /// all of it.
    float LargestStep() const {
        const std::vector<float> samples = Recorded();
        float largest = 0;
        // Two back is the previous sample of the same channel. At a height of 0.5 the tone steps
        // by about 0.031, under the limit of 0.04 that the tests set, while a cut at the peak
        // steps by 0.5.
        for (std::size_t i = 2; i < samples.size(); ++i)
            largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
        return largest;
    }

    LogRecorder log;
    ScratchFolder scratch;
    std::filesystem::path output = scratch.path / "mix.raw";
    std::filesystem::path click = App::BakedFolder() / "sound/ui/click.ogg";
    std::filesystem::path tune = App::BakedFolder() / "sound/music/garden.ogg";
};

TEST_F(AudioDeviceTest, LoopsGoOnAndAnEndedVoiceCannotTouchItsSuccessor) {
    const auto device = Open();
    const auto music = device->Play(tune, 1, true);
    const auto loop = device->Play(click, 1, true);
    const auto once = device->Play(click, 1, false);
    while (device->IsPlaying(once)) std::this_thread::sleep_for(1ms);

    const auto successor = device->Play(click, 1, true);
    device->Stop(once);
    EXPECT_TRUE(Audible());
    for (const auto voice : {music, loop, successor}) {
        EXPECT_TRUE(device->IsPlaying(voice));
        device->Stop(voice);
        EXPECT_FALSE(device->IsPlaying(voice));
    }
}

TEST_F(AudioDeviceTest, SoundsStartedWhilePausedWaitForTheResume) {
    for (const auto& file : {click, tune}) {
        const auto device = Open();
        device->SetPaused(true);
        device->Play(file, 1, true);
        // The mixer must keep putting out silence while paused, or the wait for another second of
        // output would never end.
        EXPECT_FALSE(Audible()) << file;
        device->SetPaused(false);
        EXPECT_TRUE(Audible()) << file;
    }
}

TEST_F(AudioDeviceTest, ACrowdOfLoudSoundsIsHeldUnderTheCeilingAndOneAloneKeepsItsLevel) {
    const auto tone = Tone();
    for (const int voices : {1, 4}) {
        const auto device = Open();
        // Started together, so that they add up.
        device->SetPaused(true);
        for (int i = 0; i < voices; ++i) device->Play(tone, 1, false);
        device->SetPaused(false);
        WaitForMore(1.5);

        float peak = 0;
        // Four tones of 0.5 would add up to 2 and have to be turned down below 0.9. The recording
        // is read from its start, so an overshoot at the onset counts too.
        for (const float sample : Recorded()) peak = std::max(peak, std::abs(sample));
        if (voices == 1) {
            EXPECT_NEAR(peak, 0.5f, 0.02f);
        } else {
            EXPECT_LE(peak, 0.9f);
            EXPECT_GT(peak, 0.8f);
        }
    }
}

TEST_F(AudioDeviceTest, AStoppedVoiceFadesOutRatherThanClicks) {
    const auto tone = Tone();
    const auto device = Open();
    // At 440 Hz these are 136.4, 250.8 and 101.2 cycles, so the stops aim away from the zero
    // crossings, where a cut would go unnoticed.
    for (const double heard : {0.31, 0.57, 0.23}) {
        const auto voice = device->Play(tone, 1, true);
        WaitForMore(heard);
        device->Stop(voice);
        EXPECT_FALSE(device->IsPlaying(voice));
        WaitForMore(0.2);
    }
    EXPECT_LT(LargestStep(), 0.5f * 0.08f);
}

TEST_F(AudioDeviceTest, ATuneFadesInAndGlidesWhenItsVolumeChangesOrItStops) {
    const auto tune = Tone(61, 25);
    const auto device = Open();
    const auto voice = device->Play(tune, 1, true);
    for (const float volume : {0.0f, 1.0f, 0.0f, 1.0f}) {
        // 0.3 seconds are 132 whole cycles, so a tone that began at its peak is near it again at
        // each change, where a jump is largest.
        WaitForMore(0.3);
        device->SetVolume(voice, volume);
    }
    WaitForMore(0.3);
    device->Stop(voice);
    EXPECT_FALSE(device->IsPlaying(voice));
    WaitForMore(0.2);
    EXPECT_LT(LargestStep(), 0.5f * 0.08f);
    const std::vector<float> samples = Recorded();
    // 4410 samples are 2205 frames, the last 0.05 seconds. Of the 0.2 seconds waited, that leaves
    // about 0.15 for the fade to reach exact silence.
    EXPECT_TRUE(std::all_of(samples.end() - 4410, samples.end(), [](float sample) { return sample == 0; }));
}

TEST_F(AudioDeviceTest, PausingResumingAndClosingFadeRatherThanClick) {
    // A sound kept decoded and a streamed one.
    for (const auto& tone : {Tone(), Tone(61, 25)}) {
        auto device = Open();
        device->Play(tone, 1, true);
        for (const double heard : {0.31, 0.57}) {
            WaitForMore(heard);
            device->SetPaused(true);
            WaitForMore(0.1);
            device->SetPaused(false);
        }
        WaitForMore(0.23);
        device.reset();
        EXPECT_LT(LargestStep(), 0.5f * 0.08f) << tone;
        const std::vector<float> samples = Recorded();
        // Silence has no steps either, so this makes sure that the tone was heard.
        EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](float sample) { return sample > 0.4f; })) << tone;
    }
}

TEST_F(AudioDeviceTest, UnreadableFileIsReportedOnce) {
    const auto device = Open();
    EXPECT_FALSE(device->IsPlaying(device->Play("missing.ogg", 1, false)));
    EXPECT_FALSE(device->IsPlaying(device->Play("missing.ogg", 1, true)));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("missing.ogg")));
}

TEST_F(AudioDeviceTest, NoSoundCardIsAWarningAndSilence) {
    const auto device = Open("absent");
    // Opening still gives a device that takes calls; its voices just never count as playing.
    EXPECT_FALSE(device->IsPlaying(device->Play(click, 1, false)));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("No sound")));
}

}  // namespace
}  // namespace Platform
