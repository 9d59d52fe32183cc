/*
 * Turns amounts and time spans into short display text and brings out-of-range numbers back into
 * range. The thousands band of an amount picks both its divisor and its letters, for single
 * amounts and for pairs that must read apart. The table of band starts is the one piece of shared
 * state, filled on first use.
 */
#include "game/numbers/number.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/core/format.h"

namespace VSK {

namespace {

constexpr int kLetters = 26;
constexpr int kLastBand = 2 * kLetters;
/// Past this, two doubles that still read alike differ in digits that mean nothing.
constexpr int kMostExtraDigits = 12;

/// Parsed, since multiplying up would miss the double that "1e33" means, and show it as 1000j.
double BandStart(int band) {
    static const auto starts = [] {
        std::array<double, kLastBand + 1> table{};
        for (int i = 0; i <= kLastBand; ++i) table[i] = ParseDouble("1e" + std::to_string(3 * i)).value_or(1);
        return table;
    }();
    return starts[band];
}

/// With `extraDigits` more decimal digits than the short form allows.
std::string FormatShort(double amount, int extraDigits) {
    // Band 1 is a, 26 is z, 27 is aa and 52 is az. The search stops at 52, so 1.2e160 reads
    // 12000az. A negative amount or NaN stays in band 0.
    int band = 0;
    while (band < kLastBand && amount >= BandStart(band + 1)) ++band;
    if (band == 0) return FormatValue(amount, extraDigits == 0 ? "N0" : "#,0." + std::string(extraDigits, '#'));

    std::string text = FormatValue(amount / BandStart(band), "0." + std::string(1 + extraDigits, '#'));
    if (band > kLetters) text += 'a';
    return text += static_cast<char>('a' + (band - 1) % kLetters);
}

}  // namespace

void Number::Describe(Type<Number>& type) {
    type.Base<Component>();
    type.Field("text", &Number::text, Required{});
}

std::string Number::FormatNumber(double amount) {
    return FormatShort(amount, 0);
}

std::pair<std::string, std::string> Number::FormatApart(double first, double second) {
    // 1500 and 1510 both read 1.5a at first, then 1.5a and 1.51a with one extra digit. Equal
    // amounts go through every round and end in the plain short form.
    for (int extra = 0; extra <= kMostExtraDigits; ++extra) {
        std::pair texts{FormatShort(first, extra), FormatShort(second, extra)};
        if (texts.first != texts.second) return texts;
    }
    return {FormatNumber(first), FormatNumber(second)};
}

std::string NumberExtensions::Format(TimeSpan span) {
    const auto days = std::chrono::duration_cast<std::chrono::days>(span).count();
    return days >= 1 ? Engine::Format("{0} days", days) : FormatValue(span, R"(hh\:mm\:ss)");
}

float LogAmount(double amount) {
    return amount > 0 ? static_cast<float>(std::log10(SaneAmount(amount))) : 0;
}

double SaneAmount(double amount) {
    // NaN fails the comparison and gives 0, while infinity becomes the largest double.
    return amount > 0 ? std::min(amount, std::numeric_limits<double>::max()) : 0;
}

int CountDown(int left, int ticks) {
    // Subtracting in double keeps two extreme ints from overflowing before the result is clamped.
    return std::max(0, SaturatingCast<int>(static_cast<double>(left) - ticks));
}

}  // namespace VSK
