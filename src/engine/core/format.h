#pragma once

#include <array>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

/// One value to be formatted. It refers to a text and does not copy it.
struct FormatArgument {
    using Span = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(Span span) : value(span) {}

    template <std::integral T>
    FormatArgument(T number) {
        using Wide = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
        value = static_cast<std::conditional_t<std::same_as<T, bool>, bool, Wide>>(number);
    }

    std::variant<std::string_view, bool, std::int64_t, std::uint64_t, float, double, Span> value;
};

/// Writes one value, the same in every locale. Halves round away from zero.
///
/// - Numbers: "N0" (grouped), "F1" (fixed), "P0" (percentage), "D3" (padded), or a pattern of `0` (a digit), `#` (a
///   digit if needed), `.`, `,` and `%` with any text around it. No format gives the shortest text that reads back.
/// - Time spans: a pattern of `d`, `h`, `m`, `s` and `f`, such as "hh\:mm\:ss", which shows no sign. No format gives
///   "[-][d.]hh:mm:ss[.fffffff]".
/// - Texts and flags ("True", "False") ignore the format.
std::string FormatValue(const FormatArgument& value, std::string_view format = {});

/// Fills the placeholders "{index[,width][:format]}"; a literal brace is written doubled. A placeholder that is
/// malformed or has no argument is shown as written.
std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments);

std::string Format(std::string_view pattern, std::span<const std::string> arguments);

template <std::convertible_to<FormatArgument>... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatArguments(pattern, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

/// Each reads a whole text as a finite decimal number that fits its type, allowing a sign and white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The part of `text` between its leading and its trailing white space.
std::string_view Trim(std::string_view text);

}  // namespace Engine
