/*
 * Sends awkward texts through Log::Warning and Log::Printable and holds both to the same table, so
 * that what reaches standard error and what the helper answers cannot drift apart.
 */
#include "platform/log.h"

#include <gmock/gmock.h>

namespace {

using Platform::Log;

TEST(Log, TextFromOutsideNeitherCutsARecordShortNorForgesOne) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte inside the first text; a plain literal would end at it and
    // leave just "tea".
    const std::pair<std::string, std::string> cases[] = {
        {"tea\0leaves"s, "tea\\x00leaves"},
        {"cup\nerror: the save is lost", "cup\\nerror: the save is lost"},
        {"half\rfull\ttab", "half\\rfull\\ttab"},
        {"\x1b[2Jwiped", "\\x1b[2Jwiped"},
        {"del\x7f and \u0085 next line", "del\\x7f and \\u0085 next line"},
        {"gnome \u00e9t\u00e9 \\n", "gnome \u00e9t\u00e9 \\n"},
        // Bytes that are not UTF-8: a terminal that reads bytes takes 0x9b for an escape, as 0x1b above.
        {"\x9b[2Jwiped \xff", R"(\x9b[2Jwiped \xff)"},
        {"overlong \xc0\xaf, surrogate \xed\xa0\x80", R"(overlong \xc0\xaf, surrogate \xed\xa0\x80)"},
        {"cut short \xe2\x82", R"(cut short \xe2\x82)"},
        {"a cup \U0001f375 and \u20ac", "a cup \U0001f375 and \u20ac"},
    };
    // One capture spans the whole loop, so the last comparison also shows that ten texts give ten
    // lines, in order and with nothing between them.
    testing::internal::CaptureStderr();
    for (const auto& [text, shown] : cases) Log::Warning("{}", text);
    const std::string written = testing::internal::GetCapturedStderr();

    std::string expected;
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Log::Printable(text), shown);
        expected += "warning: " + shown + "\n";
    }
    EXPECT_EQ(written, expected);
}

}  // namespace
