/*
 * Checks which command lines App::ParseOptions refuses and what it says about them. Refusal runs
 * the parser, captures standard error and hands back the status with the text, and the tests look
 * in that text for the option at fault. Both tests end with values that must be accepted, so a
 * parser that refused everything would fail them.
 */
#include "app/options.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

/// The status it ends with, and what it said on standard error.
std::pair<int, std::string> Refusal(std::vector<const char*> arguments) {
    // The parser takes its arguments as main does, with the program's name first.
    arguments.insert(arguments.begin(), "steepwood");
    testing::internal::CaptureStderr();
    const auto parsed = App::ParseOptions(static_cast<int>(arguments.size()), arguments.data());
    const std::string said = testing::internal::GetCapturedStderr();
    const auto* exit = std::get_if<App::Exit>(&parsed);
    // Options that were accepted count as status 0, so a bad value that slips through fails the
    // check for another status.
    return {exit ? exit->status : 0, said};
}

TEST(Options, AnEmptyFolderIsRefusedByNameRatherThanTakenForTheWorkingOne) {
    for (const char* option : {"--data-dir", "--content"}) {
        SCOPED_TRACE(option);
        const auto [status, said] = Refusal({option, ""});
        EXPECT_NE(status, 0);
        EXPECT_THAT(said, HasSubstr(option));
    }
    const auto parsed = App::ParseOptions(3, std::array{"steepwood", "--data-dir", "garden"}.data());
    ASSERT_TRUE(std::holds_alternative<App::Options>(parsed));
    EXPECT_EQ(std::get<App::Options>(parsed).dataFolder, "garden");
}

TEST(Options, ASeedIsAWholeNumberInRangeAndNothingElse) {
    // The number ending in 616 is 2^64, one more than 64 bits hold; a parser that wraps would read
    // it as 0, and "-1" as the largest seed.
    for (const char* seed : {"", "-1", "+5", "abc", "12abc", "0x10", "18446744073709551616", "99999999999999999999"}) {
        SCOPED_TRACE(seed);
        const auto [status, said] = Refusal({"--seed", seed});
        EXPECT_NE(status, 0);
        EXPECT_THAT(said, HasSubstr(fmt::format(
                              "--seed: expected a whole number from 0 to 18446744073709551615, not '{}'", seed)));
    }
    // Both ends of the range are accepted: ~0ULL has all 64 bits set, which is
    // 18446744073709551615.
    for (const auto& [text, seed] : {std::pair{"0", 0ULL}, {"42", 42ULL}, {"18446744073709551615", ~0ULL}}) {
        const auto parsed = App::ParseOptions(3, std::array{"steepwood", "--seed", text}.data());
        ASSERT_TRUE(std::holds_alternative<App::Options>(parsed)) << text;
        EXPECT_EQ(std::get<App::Options>(parsed).seed, seed);
    }
}

}  // namespace
