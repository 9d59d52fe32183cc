/*
 * Plays cues through sources and reads back from the headless device which voices sound and how
 * loud. Source spawns one AudioSource from YAML fields, and Heard keeps the voices of the device's
 * record that have not yet ended by the headless clock, in the order of that record, which the
 * tests rely on when they compare lists.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "tests/support/stage_fixture.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class AudioTest : public StageTest {
protected:
    AudioSource& Source(const std::string& fields) {
        return *Spawn("{components: [AudioSource], " + fields + "}").GetComponent<AudioSource>();
    }

    /// The volume of each voice that is sounding.
    std::vector<float> Heard() const {
        std::vector<float> volumes;
        for (const auto& voice : headless.audio.played) {
            if (voice.endsAt > headless.clock.Seconds()) volumes.push_back(voice.volume);
        }
        return volumes;
    }
};

TEST_F(AudioTest, AMixerParameterTurnsDownItsOwnGroupOnly) {
    Source("clip: music/garden, playOnAwake: true, group: '/config/audio_mixer#music', volume: 0.5");
    Source("clip: ambience/wind, playOnAwake: true, group: '/config/audio_mixer#ambience'");
    auto& mixer = stage.content().Load<AudioMixer>("config/audio_mixer");

    // -20 dB is a factor of 0.1, which times the source's own 0.5 gives 0.05. At -80 dB the volume
    // is exactly 0, and the voice stays in the list since it has not ended.
    mixer.SetFloat("musicVolume", -20);
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre(FloatNear(0.05f, 1e-5f), 1));
    mixer.SetFloat("amb2dVolume", -80);
    RunFrames();
    EXPECT_EQ(Heard().at(1), 0);
    EXPECT_THROW(mixer.SetFloat("teaVolume", 0), std::invalid_argument);
}

TEST_F(AudioTest, OneShotsOfACueAreSpacedAndOverlapUpToALimitTheOldestGivingWay) {
    AudioSource& source = Source("clip: ui/coin");
    AudioSource& other = Source("clip: ui/sell");
    // Ten calls at one moment make a single voice, and the other cue is counted apart, hence 2.
    for (int i = 0; i < 10; ++i) source.PlayOneShot(source.clip);
    other.PlayOneShot(other.clip);
    EXPECT_THAT(Heard(), SizeIs(2));

    const auto& played = headless.audio.played;
    for (int i = 1; i <= AudioSystem::kMostVoicesOfOneCue; ++i) {
        // Half the shortest repeat after the last voice is too soon; 0.75 more makes 1.25 and adds
        // one. The last pass brings one coin too many, so voice 1, the oldest, has to stop, while
        // voice 2, the other cue, plays on.
        RunSeconds(AudioSystem::kShortestRepeat * 0.5);
        source.PlayOneShot(source.clip);
        EXPECT_THAT(Heard(), SizeIs(i + 1));
        RunSeconds(AudioSystem::kShortestRepeat * 0.75);
        source.PlayOneShot(source.clip);
    }
    EXPECT_THAT(Heard(), SizeIs(AudioSystem::kMostVoicesOfOneCue + 1));
    EXPECT_FALSE(headless.audio.IsPlaying(1));
    EXPECT_TRUE(headless.audio.IsPlaying(2));

    RunSeconds(source.clip->length - 0.05);
    EXPECT_TRUE(source.isPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(played.size(), AudioSystem::kMostVoicesOfOneCue + 2);
}

TEST_F(AudioTest, ALoopIsRestartedNotDoubledAndIsSilentWhilePausedOrSwitchedOff) {
    AudioSource& source = Source("clip: ui/coin, loop: true, playOnAwake: true");
    source.Play();
    RunSeconds(source.clip->length * 2);
    EXPECT_THAT(Heard(), SizeIs(1));

    stage.SetPaused(true);
    EXPECT_TRUE(headless.audio.paused);
    source.object().SetActive(false);
    source.PlayOneShot(source.clip);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AudioTest, ASpatialSourceFadesAsTheListenerLeaves) {
    Transform& ear = Spawn("components: [AudioListener]").transform();
    Source("clip: ambience/wind, playOnAwake: true, spatial: true, minDistance: 5, maxDistance: 15");
    // Distances are 5, 10 and 40. At 10, half of the range from 5 to 15 is left, and the fade
    // squares it: 0.5 * 0.5 = 0.25.
    for (const auto& [place, volume] : {std::pair{Vec3(0, 0, -5), 1.0f}, {{6, 0, -8}, 0.25f}, {{40, 0, 0}, 0.0f}}) {
        ear.SetPosition(place);
        RunFrames();
        EXPECT_THAT(Heard(), ElementsAre(volume));
    }
}

TEST_F(AudioTest, AnUnknownSoundIsReportedWithTheNearestName) {
    EXPECT_THAT(ErrorOf("components: [AudioSource]\nclip: ui/clik"),
                AllOf(HasSubstr(".yaml:2"), HasSubstr("ui/click")));
}

}  // namespace
}  // namespace Engine
