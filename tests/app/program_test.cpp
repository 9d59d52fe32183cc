/*
 * Plays the built program from outside, with mouse and signals, and judges it by exit status,
 * output and stored save. The tests wait on the save to learn how far the game has come, since
 * they cannot look into it. Waits for a running game often end when it dies as well, so that a
 * crash is reported with its output at once and not after the full time limit.
 */
#include <csignal>
#include <fstream>

#include "app/folders.h"
#include "tests/app/program_fixture.h"

namespace {

using testing::HasSubstr;
using testing::Not;

TEST_F(ProgramTest, PlaysInAWindowAndKeepsTheGardenWhenTerminated) {
    Process game = Start();
    // The first cup is the first thing to be saved.
    ASSERT_TRUE(Eventually([&] { return !game.running() || !StoredGame().is_null(); }));
    ASSERT_TRUE(game.running()) << game.Output();

    // Uses the same data folder as the first, which must still be running for the refusal.
    Process second = Start();
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Output(), HasSubstr("already running"));

    // One turn of the wheel, which X counts as button 5, and then a drag. These points go to
    // xdotool as they are, and so count from the top.
    Operate({"mousemove", "130", "240", "click", "5", "mousedown", "1", "mousemove", "100", "300", "mouseup", "1"});
    const auto timeBefore = StoredGame()["time"];

    EXPECT_EQ(game.Stop(SIGTERM), 0) << game.Output();
    EXPECT_THAT(game.Output(), Not(HasSubstr("error:")));
    // A later time shows that the game saved once more on its way out.
    EXPECT_GT(StoredGame()["time"], timeBefore);
    EXPECT_EQ(StoredGame()["worlds"]["garden"]["entities"][0]["key"], "tea_machine");
}

TEST_F(ProgramTest, AnInterruptAtTheFirstMomentIsAnOrderlyQuitEvenWhereTheParentIgnoresIt) {
    // Blocked as well as ignored, so that the game has it at once, whenever it starts to listen.
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &interrupt, &before);
    const auto disposition = std::signal(SIGINT, SIG_IGN);
    Process game = Start();
    // The child took over the signal mask and the ignored signal when it was spawned, so the test
    // can put its own back at once.
    std::signal(SIGINT, disposition);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);

    kill(game.id(), SIGINT);
    ASSERT_TRUE(Eventually([&] { return !game.running(); })) << game.Output();
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), Not(HasSubstr("error:")));
}

TEST_F(ProgramTest, TheFirstCupIsSoldWithTheMouseAndIsInTheSaveAfterTheQuit) {
    // Points in a window of 270 by 480, counted from the bottom left, so this one is near the top
    // right corner.
    constexpr Engine::Vec2 kSkip{230, 455};
    constexpr Engine::Vec2 kNextButtons[]{{216, 140}, {216, 175}, {216, 307}};
    constexpr Engine::Vec2 kFirstCup{24, 82};
    const auto coins = [&] { return StoredGame()["worlds"]["garden"]["coins"].get<double>(); };
    const auto isSet = [&](const char* tutorial, const char* flag) {
        // A flag that is not stored yet reads as null, which does not equal true, so the caller
        // keeps polling.
        return StoredGame()["worlds"]["garden"]["tutorialManager"]["tutorials"][tutorial]["data"][flag] == true;
    };
    Process game = Start();
    ASSERT_TRUE(Eventually([&] {
        // Clicked anew on each try, as the first clicks may come before the game is ready for
        // them.
        Click(kSkip);
        return isSet("startup", "shown");
    }));
    for (const Engine::Vec2 next : kNextButtons) {
        // Each cup is saved, which shows that frames have passed and the step is in place.
        const auto saved = StoredGame()["time"];
        ASSERT_TRUE(Eventually([&] { return StoredGame()["time"] != saved; }));
        Click(next);
    }
    const double before = coins();

    EXPECT_TRUE(Eventually([&] {
        // Repeated for the same reason, until the save itself says that the cup was collected.
        Click(kFirstCup);
        return isSet("collect_tea", "teaCollected");
    }));

    EXPECT_EQ(game.Stop(SIGTERM), 0) << game.Output();
    EXPECT_GE(coins(), before + 50);
    EXPECT_THAT(game.Output(), HasSubstr("collect:collect_tea"));
}

TEST_F(ProgramTest, AMistakeInTheContentNamesItsPlaceAndTheNearestName) {
    const auto content = scratch.path / "content";
    // The mistake goes into a copy, which leaves the real content as it is.
    std::filesystem::copy(App::DefaultContentFolder(), content, std::filesystem::copy_options::recursive);
    // The wrong name stands on the second line, hence the 2 in the expected message.
    std::ofstream(content / "templates/typo.yaml") << "use: world/sprite\nsprite: icons/con\n";

    // The relative path works because Start runs the game from the scratch folder, where the copy
    // lies.
    Process game = Start({"--content", "content"});

    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Output(),
                HasSubstr("templates/typo.yaml:2: unknown sprite 'icons/con'; did you mean 'icons/coin'?"));
}

}  // namespace
