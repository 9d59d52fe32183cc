#include "platform/audio_device.h"

#include <fstream>
#include <iterator>
#include <thread>

#include <SDL.h>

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

    std::unique_ptr<AudioDevice> Open(const char* driver = "disk") {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        return OpenAudioDevice();
    }

    /// Whether anything is heard until the mixer has put out another second.
    bool Audible() const {
        constexpr std::uintmax_t kSecond = std::uintmax_t{44100} * 4;
        const std::uintmax_t end = file_size(output) + kSecond;
        while (file_size(output) < end) std::this_thread::sleep_for(1ms);
        std::ifstream stream(output, std::ios::binary);
        return std::any_of(std::istreambuf_iterator<char>(stream), {}, [](char byte) { return byte != 0; });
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
        EXPECT_FALSE(Audible()) << file;
        device->SetPaused(false);
        EXPECT_TRUE(Audible()) << file;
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
    EXPECT_FALSE(device->IsPlaying(device->Play(click, 1, false)));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("No sound")));
}

}  // namespace
}  // namespace Platform
