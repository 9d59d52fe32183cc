/*
 * Checks promises, awaiters and the debouncer on the simulated clock. Callbacks are called by hand
 * and time passes only through RunFrames and RunSeconds, so each test can look at the state just
 * before and just after a coroutine goes on.
 */
#include "tests/support/stage_fixture.h"
#include "utility/async/awaiter.h"
#include "utility/async/debouncer.h"
#include "utility/async/promise.h"

namespace {

using AsyncTest = StageTest;

// Appends each result or error text to the same string, which so records what was heard and in
// which order.
Engine::Task<> AwaitThrice(PromiseOf<std::string> promise, std::string* heard) {
    for (int i = 0; i < 3; ++i) {
        try {
            *heard += co_await promise;
        } catch (const std::runtime_error& error) {
            *heard += error.what();
        }
    }
}

TEST_F(AsyncTest, EveryAwaitRunsAPromiseAgainAndGoesOnOutsideItsCallback) {
    PromiseOf<std::string>::Resolve resolve;
    PromiseOf<std::string>::Reject reject;
    std::string heard;
    // Each await runs this function again and replaces both callbacks, so the reject called below
    // belongs to the second await. The third is left pending.
    stage.StartTask(AwaitThrice(PromiseOf<std::string>([&](decltype(resolve) yes, decltype(reject) no) {
                                    resolve = std::move(yes);
                                    reject = std::move(no);
                                }),
                                &heard));
    resolve("tea ");
    // Settling the promise does not resume the coroutine on the spot; that waits for the next
    // frame.
    EXPECT_EQ(heard, "");
    EXPECT_THROW(resolve("again"), std::logic_error);
    RunFrames();
    reject(std::make_exception_ptr(std::runtime_error("spilt")));
    RunFrames();
    EXPECT_EQ(heard, "tea spilt");
}

TEST_F(AsyncTest, AWaitOfTheAwaiterSurvivesASceneLoad) {
    const auto wait = AwaiterExtensions::GetAwaiter(Engine::Seconds(1));
    // The wait began before the load and must still end on time: not yet at 0.9 s, but by 1.1 s.
    stage.scene().Load(Template("name: Next"));
    RunSeconds(0.9);
    EXPECT_FALSE(wait.done());
    RunSeconds(0.2);
    EXPECT_TRUE(wait.done());
}

TEST_F(AsyncTest, ADebouncerRunsTheLastRequestOfABurstAndNoneOnceItIsGone) {
    std::string ran;
    std::optional<Debouncer> debouncer(std::in_place);
    debouncer->Do(0.5, [&] { ran += "first"; });
    RunSeconds(0.1);
    // Restarts the delay at 0.1 s, so the request is due at 0.6 s: nothing has run at 0.55 s, and
    // "second" has at 0.65 s.
    debouncer->Do(0.5, [&] { ran += "second"; });
    RunSeconds(0.45);
    EXPECT_EQ(ran, "");
    RunSeconds(0.1);

    debouncer->Do(0, [&] { ran += "third"; });
    // Goes before a frame has passed, so even a request without delay is dropped.
    debouncer.reset();
    RunFrames(2);
    EXPECT_EQ(ran, "second");
}

}  // namespace
