/*
 * Checks the game's sound by what reaches a recording audio device, not by listening. Heard reads
 * the device's growing list of voices, either for the newest voice of a sound or for all those
 * begun since a mark. The first test marks the list before each action and looks for the names
 * that the action added. The second reads volumes around the settings' switches and over restarts.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/audio/settings.h"
#include "game/buildee/buildee.h"
#include "platform/headless_host.h"
#include "tests/play/garden.h"
#include "tests/play/steps.h"

namespace VSK {
namespace {

/// Everything that the sound card was asked to play, by name such as "ui/click".
class Heard {
public:
    // Keeps a reference to the device's list, so later voices show up by themselves. The Player
    // must therefore outlive this object.
    explicit Heard(const Player& player) : played_(player.host().audio.played) {}

    /// Of the newest voice of the sound, which is still playing.
    float VolumeOf(const std::string& sound) const {
        for (auto voice = played_.rbegin(); voice != played_.rend(); ++voice) {
            if (NameOf(*voice) == sound) return voice->volume;
        }
        // Matters most where a volume of 0 is expected: without the failure, a sound that was
        // never begun would pass for a silenced one.
        ADD_FAILURE() << sound << " was never played";
        return 0;
    }

    /// The voices begun from now on.
    void Mark() { from_ = played_.size(); }
    /// Of the voices begun since the mark, and at the highest volume that each has had.
    float LoudestSinceMark() const {
        // Stays 0 if nothing was begun, so silence proves something only together with
        // CountSinceMark.
        float loudest = 0;
        for (std::size_t i = from_; i < played_.size(); ++i) loudest = std::max(loudest, played_[i].loudest);
        return loudest;
    }
    std::size_t CountSinceMark() const { return played_.size() - from_; }
    std::vector<std::string> NamesSinceMark() const {
        std::vector<std::string> names;
        for (std::size_t i = from_; i < played_.size(); ++i) names.push_back(NameOf(played_[i]));
        return names;
    }

private:
    static std::string NameOf(const Platform::RecordingAudioDevice::Playing& voice) {
        // The folder and the file name without its extension: "sounds/ui/click.ogg" gives
        // "ui/click".
        return (voice.file.parent_path().filename() / voice.file.stem()).string();
    }

    const std::vector<Platform::RecordingAudioDevice::Playing>& played_;
    std::size_t from_ = 0;
};

TEST(Sound, EveryActionOfThePlayerIsAnsweredByItsOwnCue) {
    Player player;
    Heard heard(player);
    World& world = WorldOf(player);
    // Sounds that are in neither list are allowed, so a step names only those that matter to it.
    struct Step {
        const char* action;
        std::function<void()> take;
        std::vector<std::string> heard;
        std::vector<std::string> notHeard;
    };
    // The steps share one game and build on each other: the shop that one opens is closed by the
    // next, and the coins set to 0 for the failed purchase are raised again for the one that
    // succeeds.
    const std::vector<Step> steps{
        {"sell a cup", [&] { SellCup(player); }, {"ui/sell"}, {}},
        {"open a dialog", [&] { player.Tap("OpenShop"); }, {"ui/click", "ui/open"}, {}},
        {"close it", [&] { CloseDialogs(player); }, {"ui/close"}, {}},
        {"buy what is too dear",
         [&] {
             world.coins.SetValue(0);
             player.Tap("OpenCraft");
             player.Tap("RoadmapItems/Current/Purchase");
         },
         {"ui/error"},
         {"ui/purchase"}},
        {"buy a building",
         [&] {
             CloseDialogs(player);
             world.coins.SetValue(1e9);
             BuyNext(player);
         },
         {"ui/purchase"},
         {"ui/error"}},
        {"upgrade the teapot",
         [&] {
             TapSlot(player, *world.GetEntities<Buildee>().front()->GetMySlot());
             TapCursor(player, "UpgradeFace");
             player.Tap("TeaMachinePage/Upgrade");
         },
         {"ui/upgrade"},
         {"ui/error"}},
        {"flip a switch",
         [&] {
             CloseDialogs(player);
             player.Tap("OpenSettings");
             player.Tap("SettingsPage/Sfx");
         },
         {"ui/toggle"},
         {}},
    };
    for (const Step& step : steps) {
        // Has to come before the action, or sounds of earlier steps would satisfy this one.
        heard.Mark();
        step.take();
        for (const std::string& sound : step.heard) {
            EXPECT_THAT(heard.NamesSinceMark(), testing::Contains(sound)) << step.action;
        }
        for (const std::string& sound : step.notHeard) {
            EXPECT_THAT(heard.NamesSinceMark(), testing::Not(testing::Contains(sound))) << step.action;
        }
    }
}

TEST(Sound, EachSwitchSilencesItsOwnSoundsAtOnceAndFromTheFirstMomentAfterARestart) {
    Player player;
    Heard heard(player);
    player.Wait(1);
    EXPECT_GT(heard.VolumeOf("music/garden"), 0);
    EXPECT_GT(heard.VolumeOf("ambience/birds"), 0);

    player.Tap("OpenSettings");
    player.Tap("SettingsPage/Music");
    // No wait comes before this, so the voice that is already playing must fall silent at once,
    // not just later ones.
    EXPECT_EQ(heard.VolumeOf("music/garden"), 0);
    EXPECT_GT(heard.VolumeOf("ambience/birds"), 0);
    // The effects are still on here, so the switch for the music must leave its own click audible.
    EXPECT_GT(heard.VolumeOf("ui/toggle"), 0);
    player.Tap("SettingsPage/Sfx");
    // The ambience goes with the effects' switch, not with the music's.
    EXPECT_EQ(heard.VolumeOf("ambience/birds"), 0);
    EXPECT_EQ(heard.VolumeOf("ambience/wind"), 0);
    CloseDialogs(player);
    // A silenced cue is still played, at volume 0, which is why it can be found here.
    EXPECT_EQ(heard.VolumeOf("ui/close"), 0);

    // Set before the restart, so that the voices of the start itself are included. As the peak of
    // each voice is compared, even a brief burst before the settings took hold would show.
    heard.Mark();
    player.Restart();
    SellCup(player);
    player.Wait(2);
    // Makes sure that sounds were begun at all, or the silence below would mean nothing.
    EXPECT_GT(heard.CountSinceMark(), 3);
    EXPECT_EQ(heard.LoudestSinceMark(), 0);
    EXPECT_FALSE(GameOf(player).settings->music);
    EXPECT_FALSE(GameOf(player).settings->sfx);

    player.Tap("OpenSettings");
    player.Tap("SettingsPage/Music");
    player.Tap("SettingsPage/Sfx");
    EXPECT_GT(heard.VolumeOf("music/garden"), 0);
    EXPECT_GT(heard.VolumeOf("ambience/birds"), 0);
    // The switches turned back on have to be remembered as well, not only those turned off.
    player.Restart();
    EXPECT_GT(heard.VolumeOf("music/garden"), 0);
}

}  // namespace
}  // namespace VSK
