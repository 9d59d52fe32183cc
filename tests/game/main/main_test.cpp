/*
 * Drives the game through its time synchronisation, its ticking and its pauses on a fake clock,
 * with a real HTTP server on loopback answering as the time services. The server works on its own
 * thread in real time while the tests move the game's clock, so the handlers and the helpers that
 * run frames beside them share the server's mutex. A typical test picks a mood for each path,
 * starts the game, runs frames until a condition holds, and then compares the requests made, the
 * game's time or the time away.
 */
#include <mutex>
#include <thread>

#include <httplib.h>

#include "tests/game/game_fixture.h"

namespace VSK {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// The three time services, on loopback.
class TimeServer {
public:
    enum class Mood { Good, Hanging, ErrorPage, Huge, Fixed };

    explicit TimeServer(const Platform::Clock& clock) {
        const char* paths[] = {"/api/api/v1/utils/time", "/api/time/current/zone", "/api/timezone/UTC"};
        for (int i = 0; i < 3; ++i) {
            server_.Get(paths[i], [this, i, &clock](const httplib::Request&, httplib::Response& response) {
                // The request is logged and its time is read under one lock, so an entry in asked
                // means that the time in that answer is already fixed. The lock is released before
                // the sleep, because a hanging answer would otherwise hold up the frames that take
                // the same mutex.
                std::unique_lock lock(mutex);
                asked.push_back(i);
                const Mood mood = moods[i];
                const std::string time = mood == Mood::Fixed ? fixedTime : ToIso8601(clock.UtcNow() + ahead);
                lock.unlock();
                if (mood == Mood::Hanging) std::this_thread::sleep_for(600ms);
                const std::string padding(mood == Mood::Huge ? 1'000'000 : 0, ' ');
                response.body = fmt::format(R"({{"{}": "{}"}}{})", i == 2 ? "utc_datetime" : "dateTime", time, padding);
                if (mood == Mood::ErrorPage) response.body = "<html>Bad gateway</html>";
            });
        }
        url = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;
    // Stopping the server makes listen_after_bind() return. thread_ is declared last and so is
    // destroyed first, which joins it while server_ and the state used by the handlers still
    // exist.
    ~TimeServer() { server_.stop(); }

    std::mutex mutex;  ///< Also guards the clock.
    std::string url;
    // Indexed like the paths. Value initialisation gives the first enumerator, so a server that no
    // test has touched is Good on all three.
    std::array<Mood, 3> moods{};
    TimeSpan ahead{};
    std::string fixedTime;  ///< Answered in the mood Fixed.
    std::vector<int> asked;

private:
    httplib::Server server_;
    std::jthread thread_;
};

class MainTest : public GameTest {
protected:
    void StartOnServer(const std::string& timeout = "20") {
        const std::scoped_lock lock(server.mutex);
        Start("timeTimeout: " + timeout + ", timeHosts: ['" + server.url + "']");
    }

    /// The server answers in real time, which must not count as the game's.
    void RunUntil(FunctionRef<bool()> done, double secondsPerFrame = 0) {
        // The sleep is outside the lock, which gives the server real time to take the mutex and
        // answer. With secondsPerFrame at 0 the clock stands still however long that takes. The
        // bound of 20,000 frames is at least 20 real seconds.
        for (int frames = 0; frames < 20'000; ++frames) {
            std::this_thread::sleep_for(1ms);
            const std::scoped_lock lock(server.mutex);
            if (done()) return;
            headless.clock.Advance(secondsPerFrame);
            stage.Frame();
        }
        FAIL() << "It never happened";
    }

    void FinishSync() {
        RunUntil([&] { return !main->timeHandler->isSyncing; });
    }

    void Away(double seconds) {
        const std::scoped_lock lock(server.mutex);
        stage.SetPaused(true);
        headless.clock.Advance(seconds);
    }

    double SecondsAway() const {
        return std::round(std::chrono::duration<double>(world().comebackTime.value()).count());
    }

    TimeServer server{headless.clock};
};

TEST_F(MainTest, FailingProvidersAreAskedInTurnUntilOneAnswers) {
    using enum TimeServer::Mood;
    // Paths 0, 1 and 2 in that order. The first answers after 600 ms against a timeout of 0.4 s,
    // the second pads its JSON with a million spaces, and the third sends HTML. The expected order
    // 0, 2, 1 shows that providers are not asked in the order of this array.
    server.moods = {Hanging, Huge, ErrorPage};
    server.ahead = 48h;
    StartOnServer("0.4");

    RunUntil([&] { return main->timeHandler->isOffline.value(); }, kFrameTime);
    EXPECT_THAT(server.asked, ElementsAre(0, 2, 1));
    EXPECT_FALSE(main->game);

    server.moods = {ErrorPage, Good, Good};
    RunUntil([&] { return main->game != nullptr; }, kFrameTime);
    EXPECT_LT(std::chrono::abs(game().GetNow() - headless.clock.UtcNow() - 48h), 10s);
    EXPECT_FALSE(main->timeHandler->isOffline);
}

TEST_F(MainTest, ARefusedConnectionMovesOnToTheNextProvider) {
    // Hosts pair with paths by index. Path 0 is refused, path 2 is next in turn and has the one
    // host that listens, so path 1 is never reached.
    Start("timeHosts: ['http://127.0.0.1:1', 'http://127.0.0.1:1', '" + server.url + "']");

    RunUntil([&] { return main->game != nullptr; }, kFrameTime);

    EXPECT_THAT(server.asked, ElementsAre(2));
}

TEST_F(MainTest, ATimeOutOfZeroOrBelowIsAContentError) {
    for (const char* timeout : {"0", "-1"}) {
        EXPECT_THAT(ErrorOf(fmt::format("components: [{{Main: {{config: /config/game, timeTimeout: {}}}}}]", timeout)),
                    testing::HasSubstr("'timeTimeout' must be above 0"))
            << timeout;
    }
}

TEST_F(MainTest, ATimeTheGameCannotKeepIsAFailedAnswer) {
    // Some are too late or too early, others name no real day or hour. "0001-01-01T00:00:00+00:01"
    // looks like year 1, but its offset puts it one minute earlier in UTC, in year 0.
    const char* times[] = {"9999-12-31T00:00:00Z", "9999-12-31T23:59:59Z",      "10000-01-01T00:00:00Z",
                           "0000-12-31T23:59:59Z", "0001-01-01T00:00:00+00:01", "2030-02-30T00:00:00Z",
                           "2030-01-01T24:00:00Z"};
    server.moods = {TimeServer::Mood::Fixed, TimeServer::Mood::Good, TimeServer::Mood::Good};
    for (const char* time : times) {
        server.fixedTime = time;
        server.asked.clear();
        log.warnings.clear();
        StartOnServer();
        RunUntil([&] { return main->game != nullptr; }, kFrameTime);

        EXPECT_THAT(server.asked, ElementsAre(0, 2)) << time;
        EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("/api/api/v1/utils/time"))) << time;
        EXPECT_LT(std::chrono::abs(game().GetNow() - headless.clock.UtcNow()), 10s) << time;
    }
}

TEST_F(MainTest, TheGameClockNeverRunsPastWhatASaveHolds) {
    Start();
    const DateTime now = headless.clock.UtcNow();
    headless.clock.SetUtcNow(kLastDateTime + std::chrono::years(1));
    EXPECT_EQ(game().GetNow(), kLastDateTime);

    stage.Quit();
    headless.clock.SetUtcNow(now);
    Start();
    EXPECT_THAT(log.warnings, testing::IsEmpty()) << "no save is called damaged";
}

TEST_F(MainTest, TicksKeepTheirRateAndABacklogIsCapped) {
    Start();
    int ticks = 0;
    main->onTick.AddListener([&] { ++ticks; });
    const auto ticksAfterStall = [&](double seconds) {
        headless.clock.Advance(seconds);
        stage.Frame();
        return std::exchange(ticks, 0);
    };

    EXPECT_EQ(ticksAfterStall(10.01), 300);
    // A stall of 30 days yields 1000 ticks and the rest is dropped, since the next 0.01 s, which
    // is 0.3 of a tick, yields none. At 30 ticks a second, 10.01 s gives 300.
    EXPECT_EQ(ticksAfterStall(30 * 24 * 3600), 1000);
    EXPECT_EQ(ticksAfterStall(0.01), 0);
    RunSeconds(60);
    EXPECT_EQ(std::exchange(ticks, 0), 1800);
}

TEST_F(MainTest, TicksThatASlowFrameDefersRunInTheNextFramesAndOnlyTimePastTheCapIsLost) {
    Start();
    int ticks = 0;
    main->onTick.AddListener([&] {
        ++ticks;
        headless.clock.Advance(0.001);
    });
    // Each tick costs a millisecond of the fake clock, so a long backlog is spread over several
    // frames. A stall of 10 s is kept whole, with or without a pause in between, while of 3600 s
    // only the cap of 1000 ticks, 33.3 s, is kept.
    const struct {
        double stall;
        double kept;
        bool paused;
    } cases[] = {{10, 10, false}, {10, 10, true}, {3600, 1000.0 / 30, false}};
    for (const auto& [stall, kept, paused] : cases) {
        RunFrames(10);
        const double start = Time::Now();
        ticks = 0;
        headless.clock.Advance(stall);
        stage.Frame();
        EXPECT_EQ(ticks, 60) << "slow ticks must not hold the frame up";
        if (paused) {
            stage.SetPaused(true);
            stage.SetPaused(false);
        }
        // Runs until a frame adds fewer than 60 ticks, which means that the backlog is used up.
        // Starting from -1 makes the 60 ticks of the first frame pass the check.
        for (int before = -1; ticks - before >= 60;) {
            before = ticks;
            stage.Frame();
        }
        const double played = Time::Now() - start - (stall - kept);
        EXPECT_NEAR(ticks, played * 30, 1) << stall << (paused ? " with a pause" : "");
    }
}

TEST_F(MainTest, EverySpanAwayIsAppliedOnceAndNeverTicked) {
    StartOnServer();
    FinishSync();
    int ticks = 0;
    main->onTick.AddListener([&] { ++ticks; });

    main->OnHostPause(false);
    EXPECT_EQ(SecondsAway(), 0) << "a resume without a pause";

    Away(100);
    stage.SetPaused(false);
    // No frame has run since the resume, so its synchronisation is still open when this pause
    // begins. Both spans must be added: 100 + 50 = 150.
    Away(50);
    stage.SetPaused(false);
    FinishSync();
    EXPECT_EQ(SecondsAway(), 150) << "a second pause while synchronising";

    Away(20);
    stage.SetPaused(false);
    FinishSync();
    EXPECT_EQ(SecondsAway(), 170);
    EXPECT_EQ(ticks, 0);
}

TEST_F(MainTest, APauseDuringTheFirstSynchronisationDoesNotSetTheClockWrong) {
    StartOnServer();
    // Once the request is logged, its answer carries the time from before the 500 seconds. Taking
    // that answer as the present would leave the game 500 seconds behind the clock.
    RunUntil([&] { return !server.asked.empty(); });
    Away(500);
    stage.SetPaused(false);
    FinishSync();

    EXPECT_EQ(game().GetNow(), headless.clock.UtcNow());
}

TEST_F(MainTest, AQuitWhilePausedOrSynchronisingLosesNoTimeAway) {
    for (const bool resumed : {false, true}) {
        // Both rounds share one store. Without this the second would start with the time away
        // saved by the first.
        headless.prefs.DeleteKey("maingame");
        StartOnServer();
        FinishSync();
        Away(600);
        if (resumed) stage.SetPaused(false);
        stage.Quit();
        main->object().Destroy();
        stage.SetPaused(false);

        StartOnServer();
        FinishSync();

        EXPECT_EQ(SecondsAway(), 600);
    }
}

TEST_F(MainTest, TimeAwayIsNeverNegativeAndNeverOverflows) {
    Start();
    stage.Quit();
    headless.clock.SetUtcNow(headless.clock.UtcNow() - 24h);
    Start();
    EXPECT_EQ(SecondsAway(), 0);

    game().PassedTime(TimeSpan::max());
    game().PassedTime(TimeSpan::max());
    EXPECT_EQ(world().comebackTime.value(), 3h);
    EXPECT_EQ(game().TimeToTick(TimeSpan::max()), std::numeric_limits<int>::max());
    // Only whole seconds count: 1.9 s is taken as 1 s, which is 30 ticks and not 57.
    EXPECT_EQ(game().TimeToTick(1900ms), 30);
}

TEST_F(MainTest, PausingSchedulesOneReminderAndResumingCancelsIt) {
    Start();
    stage.SetPaused(true);
    main->OnHostPause(true);

    ASSERT_EQ(headless.notifications.pending().size(), 1U);
    EXPECT_EQ(headless.notifications.pending().begin()->second.fireTime, headless.clock.UtcNow() + 3h);

    stage.SetPaused(false);
    EXPECT_TRUE(headless.notifications.pending().empty());
    EXPECT_FALSE(headless.prefs.HasKey("notification_comeback"));
}

}  // namespace
}  // namespace VSK
