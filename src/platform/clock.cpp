/*
 * Reads the system's clocks through the standard library, and derives the manual clock's wall time
 * from its start and the seconds it has been advanced.
 */
#include "platform/clock.h"

#include <ctime>

namespace Platform {

double SystemClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::UtcNow() const {
    return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
}

TimeSpan SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The offset falls back to zero when the local time cannot be found.
    return std::chrono::seconds(localtime_r(&now, &local) ? local.tm_gmtoff : 0);
}

DateTime ManualClock::UtcNow() const {
    return start_ + std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds_));
}

}  // namespace Platform
