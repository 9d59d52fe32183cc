#include "game/numbers/number.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/core/format.h"

namespace VSK {

namespace {

constexpr int kLetters = 26;
constexpr int kLastBand = 2 * kLetters;

/// Parsed, since multiplying up would miss the double that "1e33" means, and show it as 1000j.
double BandStart(int band) {
    static const auto starts = [] {
        std::array<double, kLastBand + 1> table{};
        for (int i = 0; i <= kLastBand; ++i) table[i] = ParseDouble("1e" + std::to_string(3 * i)).value_or(1);
        return table;
    }();
    return starts[band];
}

}  // namespace

void Number::Describe(Type<Number>& type) {
    type.Base<Component>();
    type.Field("text", &Number::text);
}

std::string Number::FormatNumber(double amount) {
    int band = 0;
    while (band < kLastBand && amount >= BandStart(band + 1)) ++band;
    if (band == 0) return FormatValue(amount, "N0");

    std::string text = Format("{0:0.#}", amount / BandStart(band));
    if (band > kLetters) text += 'a';
    return text += static_cast<char>('a' + (band - 1) % kLetters);
}

std::string NumberExtensions::Format(TimeSpan span) {
    const auto days = std::chrono::duration_cast<std::chrono::days>(span).count();
    return days >= 1 ? Engine::Format("{0} days", days) : FormatValue(span, R"(hh\:mm\:ss)");
}

float LogAmount(double amount) {
    return amount > 0 ? static_cast<float>(std::log10(SaneAmount(amount))) : 0;
}

double SaneAmount(double amount) {
    return amount > 0 ? std::min(amount, std::numeric_limits<double>::max()) : 0;
}

int CountDown(int left, int ticks) {
    return std::max(0, SaturatingCast<int>(static_cast<double>(left) - ticks));
}

}  // namespace VSK
