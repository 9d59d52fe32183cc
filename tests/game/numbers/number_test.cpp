/*
 * Checks the texts made for amounts and timers, and the growth of upgrade prices, against worked
 * values.
 */
#include "game/numbers/number.h"

#include <gtest/gtest.h>

#include "game/numbers/number_function.h"

namespace VSK {
namespace {

using namespace std::chrono_literals;

// The letter is picked before rounding, so 999.6 becomes "1,000" and 999,999 becomes "1000a". Each
// letter is a factor of 1000: 1e78 is z, 1e81 is aa, and past az the number itself grows.
TEST(Number, AmountsAreShortenedWithLetters) {
    const std::pair<double, std::string> cases[] = {
        {999.4, "999"}, {999.6, "1,000"}, {-5000, "-5,000"}, {1000, "1a"},  {1260, "1.3a"},       {999'999, "1000a"},
        {2e6, "2b"},    {1e33, "1k"},     {1e78, "1z"},      {1e81, "1aa"}, {1.2e160, "12000az"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(FormatNumber(amount), text);
}

// At one decimal 1412 and 1448 both read "1.4a", so a second is added. Trailing zeros are dropped.
TEST(Number, TwoAmountsThatWouldReadAlikeGetTheDigitsToTellThemApart) {
    const std::vector<std::tuple<double, double, std::string, std::string>> cases = {
        {1412, 1448, "1.41a", "1.45a"}, {1400.2, 1400.9, "1.4a", "1.401a"}, {2000, 3000, "2a", "3a"},
        {1500, 1500, "1.5a", "1.5a"},   {1.2, 1.4, "1.2", "1.4"},           {1.23e9, 1.24e9, "1.23c", "1.24c"},
    };
    for (const auto& [first, second, firstText, secondText] : cases) {
        EXPECT_EQ(FormatApart(first, second), std::pair(firstText, secondText)) << first << " and " << second;
    }
}

TEST(Number, TimersShowDaysOrAClockWithoutASign) {
    EXPECT_EQ(NumberExtensions::Format(26h), "1 days");
    EXPECT_EQ(NumberExtensions::Format(1h + 5min + 9s), "01:05:09");
    EXPECT_EQ(NumberExtensions::Format(-59s), "00:00:59");
}

TEST(Number, EverySeventhUpgradeCostsAQuarterMore) {
    PriceUpgradeNumberFunction cost;
    cost.start = 100;

    // Six steps of 1.1 and one of 1.25: 100 * 1.771561 * 1.25 = 221.445.
    EXPECT_NEAR(cost.GetAt(7), 221.445, 0.001);
    EXPECT_NEAR(cost.GetAt(14), 490.379, 0.001);
}

}  // namespace
}  // namespace VSK
