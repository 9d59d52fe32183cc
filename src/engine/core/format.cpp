/*
 * Turns values into text and reads numbers back from it. FormatArguments walks a pattern, Fill
 * resolves one placeholder and pads its result, and FormatValue picks a Write overload by the type
 * that the argument holds. A number with a format takes two stages: StandardStyle, or failing that
 * PatternStyle, reads the format into a NumberStyle, then WriteDecimal rounds a Decimal and lays
 * out its digits. Time spans go through WriteTicks instead. A helper that cannot read its input
 * returns an empty optional, and the caller falls back on plainer output. No state is kept between
 * calls.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
// Bounds the count in a standard format and, in both directions, the width of a placeholder.
constexpr int kMaxPadding = 99;

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no plus sign, so one is dropped here; "+-5" keeps its plus and fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Leftover characters fail the whole text, so "12px" gives nothing. The finite check turns
    // away "inf" and "nan", which from_chars accepts for floating types.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// A number as decimal digits, so that it rounds as it reads: 0.15 is a half, although no double holds it exactly.
struct Decimal {
    template <std::integral T>
    explicit Decimal(T number) : digits(fmt::to_string(number)), negative(digits.starts_with('-')) {
        // The sign is cut from the text, not the number, so the lowest 64-bit value works too,
        // although its magnitude does not fit its type.
        if (negative) digits.erase(0, 1);
        point = static_cast<int>(digits.size());
    }

    // Takes the shortest digits that read back as the number and lets the exponent place the
    // point: 1234.5 is written 1.2345e+03, which gives digits 12345 and point 4, while 0.15 gives
    // 15 and point 0. The number must be finite, as infinity and NaN have no exponent to find.
    template <std::floating_point T>
    explicit Decimal(T number) : negative(number < 0) {
        std::array<char, 32> buffer{};
        const char* end =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(number), std::chars_format::scientific)
                .ptr;
        const std::string_view text(buffer.data(), end);
        const size_t exponent = text.find('e');
        digits = text.substr(0, exponent);
        std::erase(digits, '.');
        point = ParseInt(text.substr(exponent + 1)).value_or(0) + 1;
    }

    /// Leaves exactly `decimals` digits after the point, and no zero leading the digits before it.
    void Round(int decimals) {
        // The zeros also bring the point inside the digits: 0.0015 has digits 15 and point -2, and
        // becomes 00015 with point 1.
        const int zeros = 1 + std::max(0, -point);  // One more than needed, to take a carry.
        digits.insert(0, zeros, '0');
        point += zeros;

        const size_t kept = static_cast<size_t>(point) + decimals;
        const bool up = kept < digits.size() && digits[kept] >= '5';
        digits.resize(kept, '0');
        // The carry runs through trailing nines: 9.96 to one decimal is 0996 with point 2, is cut
        // to 099 and becomes 100, that is 10.0. The zero in front ensures that there is a digit
        // other than 9 to raise.
        if (up) {
            const size_t last = digits.find_last_not_of('9');
            ++digits[last];
            digits.resize(last + 1);
            digits.resize(kept, '0');
        }

        const size_t first = digits.find_first_not_of('0');
        // A number that rounds to zero loses its sign: -0.04 to one decimal shows 0.0.
        if (first == kNowhere) negative = false;
        const size_t leading = std::min<size_t>(first, point);
        digits.erase(0, leading);
        point -= static_cast<int>(leading);
    }

    std::string digits;
    int point = 0;  ///< How many of the digits stand before the decimal point.
    bool negative = false;
};

/// What a numeric format asks for.
struct NumberStyle {
    std::string prefix;
    std::string suffix;
    int minWhole = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

// Reads a letter with an optional count; the format must not be empty. An unknown letter or a bad
// count gives nothing, and Write then tries the format as a pattern.
std::optional<NumberStyle> StandardStyle(std::string_view format) {
    const std::optional<int> given = ParseInt(format.substr(1));
    if (format.size() > 1 && (!given || *given < 0 || *given > kMaxPadding)) return std::nullopt;

    const int decimals = given.value_or(2);
    NumberStyle style{.minWhole = 1, .minDecimals = decimals, .maxDecimals = decimals};
    switch (format.front()) {
        case 'D':
        case 'd':
            return NumberStyle{.minWhole = std::max(1, given.value_or(1))};
        case 'P':
        case 'p':
            style.percent = true;
            style.suffix = "%";
            [[fallthrough]];
        case 'N':
        case 'n':
            style.grouped = true;
            [[fallthrough]];
        case 'F':
        case 'f':
            return style;
        default:
            return std::nullopt;
    }
}

/// Gives nothing for a pattern that has no place for a digit.
std::optional<NumberStyle> PatternStyle(std::string_view pattern) {
    NumberStyle style;
    bool hasDigit = false;
    bool afterPoint = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char symbol = pattern[i];
        if (symbol == '0' || symbol == '#') {
            hasDigit = true;
            if (afterPoint) ++style.maxDecimals;
            // The last `0` after the point sets the minimum, counting any `#` before it: "0.0#"
            // asks for one to two decimals, "0.#0" for exactly two.
            if (afterPoint && symbol == '0') style.minDecimals = style.maxDecimals;
            // A `#` counts only after a `0`, so "#,##0" needs one whole digit and "#.#" needs
            // none, which shows 0.5 as ".5".
            if (!afterPoint && (symbol == '0' || style.minWhole > 0)) ++style.minWhole;
        } else if (symbol == '.' && !afterPoint) {
            afterPoint = true;
        } else if (symbol == ',' && hasDigit && !afterPoint) {
            style.grouped = true;
        } else {
            style.percent |= symbol == '%';
            // An escaped character is plain text: "\%" shows the sign without multiplying by 100.
            // Text met after the first digit place joins the suffix, even between digits, so "0-0"
            // shows 12 as "12-".
            if (symbol == '\\' && i + 1 < pattern.size()) ++i;
            (hasDigit ? style.suffix : style.prefix) += pattern[i];
        }
    }
    return hasDigit ? std::optional(style) : std::nullopt;
}

std::string WriteDecimal(Decimal number, const NumberStyle& style) {
    // Moving the point multiplies by 100 without any floating-point error, and must come before
    // the rounding: 0.1234 as "P1" gives 12.3%.
    if (style.percent) number.point += 2;
    number.Round(style.maxDecimals);

    std::string whole = fmt::format("{:0>{}}", number.digits.substr(0, number.point), style.minWhole);
    if (style.grouped) {
        // Works from the right, so that an insertion does not shift the places still to come.
        // Padding zeros are grouped too: 7 as "0,000" gives "0,007".
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, 1, ',');
    }
    std::string fraction = number.digits.substr(number.point);
    while (std::ssize(fraction) > style.minDecimals && fraction.back() == '0') fraction.pop_back();

    return fmt::format("{}{}{}{}{}{}", number.negative ? "-" : "", style.prefix, whole, fraction.empty() ? "" : ".",
                       fraction, style.suffix);
}

template <class T>
std::string Write(T number, std::string_view format) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (!format.empty()) {
        if (const auto style = StandardStyle(format)) return WriteDecimal(Decimal(number), *style);
        if (const auto style = PatternStyle(format)) return WriteDecimal(Decimal(number), *style);
    }
    // Negative zero compares equal to 0 and is replaced by a plain zero, which keeps "-0" out of
    // the text.
    std::string text = fmt::format("{}", number == 0 ? T{} : number);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

std::string Write(std::string_view text, std::string_view /*format*/) {
    return std::string(text);
}

std::string Write(bool flag, std::string_view /*format*/) {
    return flag ? "True" : "False";
}

// A tick is the period of FormatArgument::Span, so the two must change together.
constexpr std::uint64_t kTicksPerSecond = 10'000'000;
constexpr std::uint64_t kTicksPerMinute = kTicksPerSecond * 60;
constexpr std::uint64_t kTicksPerHour = kTicksPerMinute * 60;
constexpr std::uint64_t kTicksPerDay = kTicksPerHour * 24;

/// What a run of one symbol in a time pattern stands for.
std::string TimeField(std::uint64_t ticks, char symbol, size_t width) {
    switch (symbol) {
        case 'd':
            return fmt::format("{:0{}}", ticks / kTicksPerDay, width);
        case 'h':
            // Hours, minutes and seconds are what remains of the next larger unit: 26 hours as
            // "hh" gives "02", and only a `d` field shows the day.
            return fmt::format("{:0{}}", ticks % kTicksPerDay / kTicksPerHour, width);
        case 'm':
            return fmt::format("{:0{}}", ticks % kTicksPerHour / kTicksPerMinute, width);
        case 's':
            return fmt::format("{:0{}}", ticks % kTicksPerMinute / kTicksPerSecond, width);
        case 'f':
            // The fraction is cut, not rounded, and has seven digits at most: 0.25 seconds is
            // 2500000, of which "ff" shows "25".
            return fmt::format("{:07}", ticks % kTicksPerSecond).substr(0, width);
        default:
            return std::string(width, symbol);
    }
}

std::string WriteTicks(std::uint64_t ticks, std::string_view pattern) {
    std::string text;
    while (!pattern.empty()) {
        if (pattern.front() == '\\' && pattern.size() > 1) {
            text += pattern[1];
            pattern.remove_prefix(2);
            continue;
        }
        const size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += TimeField(ticks, pattern.front(), run);
        pattern.remove_prefix(run);
    }
    return text;
}

std::string Write(FormatArgument::Span span, std::string_view format) {
    const bool negative = span.count() < 0;
    const auto bits = static_cast<std::uint64_t>(span.count());
    // Negating as unsigned gives the right magnitude even for the lowest count, where signed
    // negation would overflow.
    const std::uint64_t ticks = negative ? 0 - bits : bits;
    if (!format.empty()) return WriteTicks(ticks, format);
    return WriteTicks(ticks, fmt::format("{}{}hh:mm:ss{}", negative ? "-" : "", ticks >= kTicksPerDay ? "d." : "",
                                         ticks % kTicksPerSecond != 0 ? ".fffffff" : ""));
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    // The colon is found first, so that a comma in the format is not taken for a width: "0:#,##0"
    // has index 0 and no width.
    const size_t colon = placeholder.find(':');
    const std::string_view head = placeholder.substr(0, colon);
    const size_t comma = head.find(',');
    const std::optional<size_t> index = Parse<size_t>(head.substr(0, comma));
    const std::optional<int> width = comma == kNowhere ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index >= arguments.size()) return std::nullopt;
    if (!width || *width < -kMaxPadding || *width > kMaxPadding) return std::nullopt;

    const std::string text = FormatValue(arguments[*index], colon == kNowhere ? "" : placeholder.substr(colon + 1));
    // A negative width aligns to the left. A text longer than the width is not cut.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

std::string FormatValue(const FormatArgument& value, std::string_view format) {
    return std::visit([format](auto held) { return Write(held, format); }, value.value);
}

std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern.front();
            pattern.remove_prefix(2);
            continue;
        }
        const size_t close = pattern.front() == '{' ? pattern.find('}') : kNowhere;
        // When filling fails, only the brace is written and the scan goes on right behind it, so a
        // later placeholder still works: "{a {0}" keeps "{a " and fills "{0}".
        const auto filled = close == kNowhere ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments);
        text += filled ? std::string_view(*filled) : pattern.substr(0, 1);
        pattern.remove_prefix(filled ? close + 1 : 1);
    }
    return text;
}

std::string Format(std::string_view pattern, std::span<const std::string> arguments) {
    return FormatArguments(pattern, std::vector<FormatArgument>(arguments.begin(), arguments.end()));
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    // For a text of nothing but white space, the clamp empties it here, and below npos + 1 wraps
    // to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

}  // namespace Engine
