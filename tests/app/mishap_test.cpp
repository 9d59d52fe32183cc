#include <thread>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include "game/buildee/upgradable_buildee.h"
#include "game/numbers/level.h"
#include "platform/headless_host.h"
#include "tests/app/program_fixture.h"
#include "tests/play/garden.h"
#include "tests/stress/invariants.h"
#include "tests/support/stress_setting.h"

namespace {

namespace fs = std::filesystem;

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

/// The real program on a garden that buys level after level, and a second game, out of sight, that reads its saves.
class MishapTest : public ProgramTest {
protected:
    /// High enough for one price to be far more than the garden earns while a test runs.
    static constexpr int kFirstLevel = 200;
    static constexpr int kLastLevel = 260;

    MishapTest() {
        HearTheGuideOut();
        StoreRichGarden();
    }

    /// With the content that ships, greeting, guide and all.
    Process StartGame() { return Start(); }
    Process KeepBuying() { return KeepClicking(reader.PlaceOf("CanUpgrade/Upgrade")); }

    VSK::Level& level() const { return WorldOf(reader).GetBestUpgradable()->level(); }

    double PriceOfLevelsUpTo(int last) const {
        double price = 0;
        for (int each = kFirstLevel; each < last; ++each) price += level().config().GetCost(each);
        return price;
    }

    /// As a player would, so that the program shows none of it again over the button that the test keeps clicking: the
    /// cutscene, the welcome, and what the guide says of large sums and of holding the button.
    void HearTheGuideOut() {
        reader.Tap("CutscenePlayer/Skip");
        ListenToTheGuide();
        WorldOf(reader).coins.SetValue(PriceOfLevelsUpTo(kLastLevel));
        ListenToTheGuide();
        reader.WaitUntil([&] {
            reader.Tap("CanUpgrade/Upgrade");
            return reader.IsVisible("ScenarioStep/Next");
        });
        ListenToTheGuide();
    }

    void ListenToTheGuide() {
        reader.WaitUntil([&] { return reader.IsVisible("ScenarioStep/Next"); });
        while (reader.IsVisible("ScenarioStep/Next")) reader.Tap("ScenarioStep/Next");
    }

    void StoreRichGarden() {
        level().level.SetValue(kFirstLevel);
        WorldOf(reader).coins.SetValue(PriceOfLevelsUpTo(kLastLevel));
        // The moments between runs add up, until the dialog that pays for them would cover the button.
        WorldOf(reader).comebackTime.SetValue({});
        reader.Wait(1);
        GameOf(reader).SaveNow(Platform::SystemClock().UtcNow());
        Platform::PreferenceStore(dataFolder).SetString("maingame", reader.host().prefs.GetString("maingame"));
    }

    /// The stored document must be whole, and hold a level for every price that was paid.
    void ReadStoredGarden() {
        const nlohmann::json document = StoredGame();
        ASSERT_TRUE(document.is_object());
        reader.host().prefs.SetString("maingame", document.dump());
        reader.host().clock.SetUtcNow(Platform::SystemClock().UtcNow());
        reader.stage().scene().FindComponent<VSK::Main>()->LoadGame();
        reader.WaitFrames();
        CheckNothingWasMended(reader);
        CheckGarden(reader);
        const double paid = PriceOfLevelsUpTo(kLastLevel) - WorldOf(reader).coins;
        ASSERT_NEAR(paid, PriceOfLevelsUpTo(level().level), level().config().GetCost(kFirstLevel) / 2);
    }

    void AwaitPurchase(Process& game) {
        const auto coins = [&] {
            nlohmann::json document = StoredGame();
            return document["worlds"]["garden"]["coins"];
        };
        const double before = WorldOf(reader).coins;
        Eventually([&] {
            const nlohmann::json now = coins();
            return !game.running() || (now.is_number() && now < before);
        });
    }

    Player reader{{.size = kWindow, .draws = false, .guidance = true}};
};

TEST_F(MishapTest, AKillAtAnyMomentLeavesAWholeSaveWithEveryPurchaseThatWasPaidFor) {
    if (const char* other = std::getenv("STEEPWOOD_STRESS_PROGRAM")) program = other;
    const int kills = StressSetting("STEEPWOOD_STRESS_COUNT", 2);
    Engine::Random random(StressSetting("STEEPWOOD_STRESS_SEED", 1));
    const Process buyer = KeepBuying();

    for (int kill = 1; kill <= kills; ++kill) {
        Process game = StartGame();
        // Some kills come while it starts, and so while it recovers from the last one.
        if (kill % 5 != 0) AwaitPurchase(game);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 400'000)));

        ASSERT_EQ(game.Stop(SIGKILL), 128 + SIGKILL) << game.Output();
        ASSERT_THAT(game.Output(), Not(ContainsRegex("error:|damaged")));
        ASSERT_NO_FATAL_FAILURE(ReadStoredGarden());
        ASSERT_FALSE(HasFailure());
        fmt::print("Kill {}: level {}\n", kill, level().level.value());
        std::fflush(stdout);
        if (level().level > (kFirstLevel + kLastLevel) / 2) StoreRichGarden();
    }
}

TEST_F(MishapTest, AFullDiskIsReportedAndTheLastGoodSaveStays) {
    // Beyond what the game logs here, and short of what its saves soon take up.
    constexpr rlimit kRoom{40'000, 40'000};
    const Process buyer = KeepBuying();
    Process game = StartGame();
    AwaitPurchase(game);

    ASSERT_EQ(prlimit(game.id(), RLIMIT_FSIZE, &kRoom, nullptr), 0);
    Eventually([&] { return !game.running() || game.Output().find("Cannot save") != std::string::npos; });

    EXPECT_EQ(game.Stop(SIGTERM), 0) << game.Output();
    EXPECT_THAT(game.Output(), HasSubstr("error: Cannot save"));
    ReadStoredGarden();
    EXPECT_GT(level().level, kFirstLevel);
}

TEST_F(MishapTest, AReadOnlyDataFolderIsRefusedByNameAndLeftAsItIs) {
    // Root may write anywhere, unless what it starts is denied that right.
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
    const nlohmann::json before = StoredGame();
    for (const auto& file : fs::directory_iterator(dataFolder)) fs::permissions(file, fs::perms::owner_read);
    fs::permissions(dataFolder, fs::perms::owner_write, fs::perm_options::remove);

    Process game = StartGame();
    Eventually([&] { return !game.running(); });

    fs::permissions(dataFolder, fs::perms::owner_all);
    EXPECT_EQ(game.Stop(), 1);
    EXPECT_THAT(game.Output(), HasSubstr("Cannot save in " + dataFolder.string() + ": Permission denied"));
    EXPECT_EQ(StoredGame(), before);
}

}  // namespace
