/*
 * Checks the shared logger that takes over the engine's log. Messages from either side pass
 * through it to the transports, and the engine's former handler, here the fixture's recorder,
 * still gets the text. Collect adds a transport that keeps the records themselves, so a test can
 * compare both ends.
 */
#include "utility/jotwell/jotwell.h"

#include <nlohmann/json.hpp>

#include "tests/support/stage_fixture.h"

namespace {

using namespace JotwellLogger;
using testing::ElementsAre;

class SharedLog : public StageTest {
protected:
    // Runs even after a failed assertion. The logger is shared and its callback writes to records,
    // so it has to stop while that member still exists.
    ~SharedLog() override { Jotwell::Stop(); }

    void Collect(LogLevel mask = Transport::kEveryLevel) {
        const auto output = std::make_shared<CallbackTransport>([this](const Log& each) { records.push_back(each); });
        output->levelMask = mask;
        Jotwell::logger().AddTransport(output);
    }

    std::vector<Log> records;
};

// A template inside a struct, to show that the trace names it plainly as Kettle:Boil. Keeping it
// from being inlined gives it a frame of its own.
struct Kettle {
    template <std::ranges::range T>
    [[gnu::noinline]] static int Boil(const T& /*heat*/) {
        Platform::Log::Warning("Too {}", "hot");
        // Gives the line of the call just above, so the two have to stay next to each other.
        return __LINE__ - 1;
    }
};

TEST_F(SharedLog, TheEngineLogIsTakenOverFromTheFirstUseUntilTheStop) {
    Platform::Log::Info("before");
    Collect();
    // The braces come from the argument, so the text must not be formatted a second time on its
    // way.
    Platform::Log::Info("{}", "{0} {{");
    Platform::Log::Warning("low");
    Platform::Log::Error("spilt");
    Jotwell::LogInfo("cups", std::make_shared<nlohmann::ordered_json>(2));
    Jotwell::LogFatal(std::make_exception_ptr(std::runtime_error("cracked")));
    Jotwell::Stop();
    Platform::Log::Info("after");

    // "before" and "after" go straight to the recorder. In between, a message is followed by a
    // space and its data, so the space remains when there is no data.
    EXPECT_THAT(log.infos, ElementsAre("before", "[Jotwell] Jotwell Initialized! ", "{0} {{ ", "cups 2", "after"));
    EXPECT_THAT(log.warnings, ElementsAre("low "));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("spilt ", "cracked"));
    std::vector<std::string> seen;
    for (const Log& each : records) {
        seen.push_back(fmt::format("{} {}{}", NameOf(each.level), each.message, each.includeStackTrace ? "!" : ""));
    }
    // The greeting is missing because it was logged before the transport was added. The mark shows
    // which records ask for a trace: the error and the fatal one.
    EXPECT_THAT(seen, ElementsAre("Log {0} {{", "Warn low", "Error spilt!", "Info cups", "Fatal cracked!"));
}

TEST_F(SharedLog, ATraceStartsAtTheCallThatLoggedWithItsFileAndLine) {
    Collect(LogLevel::Warn | LogLevel::Error);
    Platform::Log::Info("masked");
    const int line = Kettle::Boil(std::vector<int>());

    ASSERT_EQ(records.size(), 1U);
    const std::string first = fmt::format("Kettle:Boil (at tests/utility/jotwell/jotwell_test.cpp:{})", line);
    // With false, the callers follow line by line; with true, an empty line comes right after the
    // first frame.
    EXPECT_THAT(records[0].GetStackMessage(false), testing::StartsWith(first + "\nSharedLog"));
    EXPECT_THAT(records[0].GetStackMessage(true), testing::StartsWith(first + "\n\n"));
}

}  // namespace
