/*
 * Writes date-times as ISO 8601 text and reads them back. The reader is built from small helpers
 * that cut what they accept off the front of one shared string_view, so the order of the calls is
 * the format itself. Text that does not fit gives an empty optional.
 */
#include "utility/date_time.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace {

using namespace std::chrono;

bool Take(std::string_view& text, std::string_view anyOf) {
    if (text.empty() || anyOf.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

// Needs exactly `digits` digits: "5" fails where two are asked for. A failure after the first
// digit leaves the text partly cut.
bool TakeNumber(std::string_view& text, int digits, int highest, int& number) {
    int taken = 0;
    for (; digits > 0; --digits, text.remove_prefix(1)) {
        if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return false;
        taken = taken * 10 + (text.front() - '0');
    }
    number = taken;
    return taken <= highest;
}

TimeSpan TakeFraction(std::string_view& text) {
    TimeSpan fraction{};
    TimeSpan unit = seconds(1);
    // The unit shrinks tenfold before each digit: "25" gives 2 tenths plus 5 hundredths of a
    // second. From the eighth digit on it is 0 ticks, so further digits are read but add nothing.
    for (int digit = 0; TakeNumber(text, 1, 9, digit);) fraction += digit * (unit /= 10);
    return fraction;
}

std::optional<minutes> ReadOffset(std::string_view text) {
    if (text.empty() || text == "Z") return minutes(0);
    const int sign = text.front() == '-' ? -1 : 1;
    int hour = 0;
    int minute = 0;
    if (!Take(text, "+-") || !TakeNumber(text, 2, 14, hour)) return std::nullopt;
    Take(text, ":");
    if (!TakeNumber(text, 2, 59, minute) || !text.empty()) return std::nullopt;
    // "+03:30" and "+0330" both give 210 minutes, "-03:30" gives -210.
    return sign * (hours(hour) + minutes(minute));
}

}  // namespace

std::string ToIso8601(DateTime time) {
    // The clamp keeps the year within its four digits.
    time = std::clamp(time, kZeroDateTime, kLastDateTime);
    const year_month_day date(floor<days>(time));
    const hh_mm_ss clock(time - floor<days>(time));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    const bool read = TakeNumber(text, 4, 9999, y) && Take(text, "-") && TakeNumber(text, 2, 12, mo) &&
                      Take(text, "-") && TakeNumber(text, 2, 31, d) && Take(text, "T ") && TakeNumber(text, 2, 23, h) &&
                      Take(text, ":") && TakeNumber(text, 2, 59, mi) && Take(text, ":") && TakeNumber(text, 2, 59, s);
    const year_month_day date = year(y) / mo / d;
    if (!read || !date.ok()) return std::nullopt;

    const TimeSpan fraction = Take(text, ".") ? TakeFraction(text) : TimeSpan();
    const auto offset = ReadOffset(text);
    if (!offset) return std::nullopt;
    // The offset is how far local time is ahead of UTC, so it is subtracted: 12:30+03:30 is 09:00
    // UTC.
    const DateTime time = sys_days(date) + hours(h) + minutes(mi) + seconds(s) + fraction - *offset;
    // Year 0 is refused only here, as is a date that its offset pushes past either end.
    return time >= kZeroDateTime && time <= kLastDateTime ? std::optional(time) : std::nullopt;
}
