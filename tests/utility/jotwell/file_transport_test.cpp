/*
 * Checks the log lines that reach the disk: their JSON, their order and what happens when writing
 * fails. Loggers put lines in a transport's queue, which is written in the background at an
 * interval, by Flush, or at the end by Dispose. The tests choose the interval to keep the
 * background writer out of the way or to make it busy.
 */
#include "utility/jotwell/file_transport.h"

#include <fstream>
#include <future>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "tests/support/scratch_folder.h"
#include "utility/jotwell/logger.h"

namespace {

using namespace JotwellLogger;
using namespace std::chrono_literals;
using nlohmann::ordered_json;

class FileOutput : public testing::Test {
protected:
    // An interval longer than any test here, which leaves the writing to Flush and Dispose.
    static constexpr auto kNever = 24h;

    // Reads back all files in the folder. A broken or half-written line makes the parser throw,
    // and a file whose name is not a date fails the test.
    std::vector<ordered_json> Lines() const {
        std::vector<ordered_json> lines;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            EXPECT_THAT(entry.path().filename().string(), testing::MatchesRegex("[0-9]{4}_[0-9]{2}_[0-9]{2}\\.txt"));
            std::ifstream file(entry.path());
            for (std::string line; std::getline(file, line);) lines.push_back(ordered_json::parse(line));
        }
        return lines;
    }

    ScratchFolder scratch;
    std::filesystem::path folder = scratch.path / "logs";
};

TEST_F(FileOutput, ALineIsValidJsonWhateverTheMessageHolds) {
    // 1200 ns are 12 units of the seventh decimal, hence .0000012 in the timestamp. The byte ff is
    // not valid UTF-8 and comes out as the replacement character.
    const Log record{.level = LogLevel::Warn,
                     .message = "a\"b\\\n\r\t\x01\xff",
                     .timestamp = std::chrono::system_clock::time_point(24h + 1s + 1200ns),
                     .data = std::make_shared<ordered_json>(ordered_json{{"cups", 2}})};
    EXPECT_EQ(FileTransport::Serialize(record),
              R"({"lvl":"Warn","ts":"1970-01-02T00:00:01.0000012Z","msg":"a\"b\\\n\r\t\u0001�","data":{"cups":2}})");
}

TEST_F(FileOutput, DeleteAndTheSecondControlsAreWrittenAsEscapesAsElsewhere) {
    // In UTF-8, c2 80 and c2 9b are the controls U+0080 and U+009B, which are escaped. The
    // no-break space c2 a0 lies just past that range and stays as it is, like the letter after it.
    const Log record{.level = LogLevel::Info,
                     .message = "a\x7f\xc2\x80\xc2\x9b[31m\xc2\xa0\xc3\xa9",
                     .data = std::make_shared<ordered_json>(ordered_json{{"key\x7f", "\xc2\x85"}})};
    const std::string line = FileTransport::Serialize(record);
    EXPECT_THAT(line, testing::HasSubstr(R"("msg":"a\u007f\u0080\u009b[31m)"
                                         "\xc2\xa0\xc3\xa9\""));
    EXPECT_THAT(line, testing::HasSubstr(R"("data":{"key\u007f":"\u0085"})"));
    // The escapes change only the spelling: parsing gives the same message back.
    EXPECT_EQ(ordered_json::parse(line)["msg"], record.message);
}

TEST_F(FileOutput, AFlushWritesTenLinesAndDisposingWritesTheRest) {
    const auto file = std::make_shared<FileTransport>(folder, kNever);
    const Logger logger({file});
    for (int i = 0; i < 24; ++i) logger.Log(std::to_string(i));
    logger.LogError("last");
    // 25 lines are queued by now; this writes the first 10 and Dispose the other 15.
    file->Flush();
    EXPECT_EQ(Lines().size(), 10U);

    logger.Dispose();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 25U);
    EXPECT_EQ(lines[23]["msg"], "23");
    // Plain lines carry no trace; the error logged last does, and it names this source file.
    EXPECT_FALSE(lines[23].contains("trace"));
    EXPECT_THAT(lines[24]["trace"].get<std::string>(), testing::HasSubstr("file_transport_test.cpp:"));
}

TEST_F(FileOutput, ThreadsLoseNoLineAndKeepTheirOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 300;
    // Without an interval, writing goes on while the threads are still logging.
    const Logger logger({std::make_shared<FileTransport>(folder, 0ms)});
    {
        // Leaving this block joins the threads, so all lines are logged before Dispose.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&logger, thread] {
                for (int i = 0; i < kEach; ++i) {
                    const auto data = std::make_shared<ordered_json>(ordered_json::array({thread, i}));
                    i % 100 == 0 ? logger.LogError("spilt", data) : logger.Log("poured", data);
                }
            });
        }
    }
    logger.Dispose();

    std::vector<int> next(kThreads);
    // Each line holds its thread and a count. Threads may mix, but the counts of one thread have
    // to come as 0, 1, 2 and so on, so a lost, doubled or swapped line fails here.
    for (const ordered_json& line : Lines()) ASSERT_EQ(line["data"][1], next[line["data"][0].get<int>()]++);
    EXPECT_THAT(next, testing::Each(kEach));
}

TEST_F(FileOutput, AFailedAppendIsReportedOnceAndNothingMoreIsQueued) {
    // A plain file with the folder's name makes the append fail.
    std::ofstream(folder) << "a file is in the way";
    const auto file = std::make_shared<FileTransport>(folder, 1ms);
    const Logger logger({file});
    std::promise<void> reported;
    int reports = 0;
    const auto previous = Platform::Log::SetHandler([&](Platform::LogLevel, std::string_view text) {
        // Sends the report back into the logger that caused it, which would go round without end
        // if a failed transport still queued lines.
        logger.LogError(std::string(text));
        if (++reports == 1) reported.set_value();
    });

    logger.Log("first");
    // The failure comes from the background writer, so the test waits for it before it checks that
    // later lines are not queued.
    reported.get_future().wait();
    for (int i = 0; i < 50; ++i) logger.Log("more");
    EXPECT_EQ(file->queuedLines(), 0U);
    logger.Dispose();
    // The handler refers to locals of this test and must not outlive them.
    Platform::Log::SetHandler(previous);
    EXPECT_EQ(reports, 1);
}

}  // namespace
