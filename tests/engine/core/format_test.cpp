/*
 * Checks number and time formatting, placeholder filling, strict parsing and the search for the
 * closest name, mostly through tables of input and expected text.
 */
#include "engine/core/format.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/suggest.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using TimeSpan = FormatArgument::Span;

TEST(Format, WritesValuesInEveryFormat) {
    struct Case {
        FormatArgument value;
        std::string_view format;
        std::string_view text;
    };
    // Rounding comes before grouping, so 999.6 becomes 1,000, and halves go away from zero. It
    // works on the decimal digits: 0.15 gives 0.2 although the stored double is slightly below
    // 0.15. A result of zero loses its minus. Time spans cut off what the pattern omits, so 9.9
    // seconds show as 09, and a custom pattern drops the sign that the default form keeps.
    const Case cases[] = {
        {0.1f, "", "0.1"},
        {3.0, "", "3"},
        {1e21, "", "1E+21"},
        {true, "", "True"},
        {"tea", "N0", "tea"},
        {999.6, "N0", "1,000"},
        {-5000, "N0", "-5,000"},
        {1e21, "N0", "1,000,000,000,000,000,000,000"},
        {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {-0.4, "N0", "0"},
        {0.125f, "P0", "13%"},
        {0, "P0", "0%"},
        {2, "F1", "2.0"},
        {1e-9, "F2", "0.00"},
        {7, "D3", "007"},
        {7, "00", "07"},
        {123, "00", "123"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.15, "0.#", "0.2"},
        {0.05, "0.0", "0.1"},
        {999.96, "0.#", "1000"},
        {0.5, "#.0#", ".5"},
        {-12345.678, "x#,##0.00 kg", "-x12,345.68 kg"},
        {0.256, "0.0%", "25.6%"},
        {std::numeric_limits<double>::infinity(), "0.#", "Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "N0", "NaN"},
        {TimeSpan(1h + 5min + 9s + 900ms), R"(hh\:mm\:ss)", "01:05:09"},
        {TimeSpan(-90s), R"(m\m\ ss\.f)", "1m 30.0"},
        {TimeSpan(-(49h + 500ms)), "", "-2.01:00:00.5000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatValue(c.value, c.format), c.text) << c.format;
}

// A placeholder with an unknown index, a name or a huge width stays as written. A positive width
// pads on the left, a negative one on the right.
TEST(Format, FillsPlaceholdersAndShowsTheRestAsWritten) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{0} Level {1:00}", "Oak Level 05"}, {"{{0}} {{{1}}}", "{0} {5}"},
        {"[{1,3}|{0,-4}]", "[  5|Oak ]"},     {"{2:00} {name} {} {-1} {0", "{2:00} {name} {} {-1} {0"},
        {"{0,2000000000}", "{0,2000000000}"},
    };
    for (const auto& [pattern, text] : cases) EXPECT_EQ(Format(pattern, "Oak", 5), text);
    // Inserted text is not scanned again, so the "{1}" that comes from an argument survives.
    EXPECT_EQ(Format("{1}{0}", std::vector<std::string>{"{1}", "b"}), "b{1}");
    EXPECT_EQ(Format("{0}"), "{0}");
}

TEST(Format, ParsesOnlyWholeTextsThatFit) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseFloat("-.5"), -0.5f);
    EXPECT_EQ(ParseDouble("1e100"), 1e100);
    // The last text is one more than the largest int; below, 1e100 fits a double but not a float.
    for (const char* text : {"", " ", "1.5", "12x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e100"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(NearestName, FindsWhatWasMeant) {
    const std::vector<std::string> known{"slide", "size", "sprite", "color"};
    EXPECT_EQ(NearestName("sprtie", known), "sprite");
    EXPECT_EQ(NearestName("colour", known), "color");
    EXPECT_EQ(NearestName("sie", known), "size");
    EXPECT_EQ(NearestName("size", {}), "");
}

}  // namespace
}  // namespace Engine
