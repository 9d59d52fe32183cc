#pragma once

#include <chrono>
#include <cstdint>

namespace Platform {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::sys_time<TimeSpan>;

/// The device's clocks.
class Clock {
public:
    virtual ~Clock() = default;

    /// Since some moment in the past; never jumps.
    virtual double Seconds() const = 0;
    /// The wall clock, which the player can set.
    virtual DateTime UtcNow() const = 0;
    /// Local time minus UTC.
    virtual TimeSpan LocalOffset() const = 0;
};

class SystemClock final : public Clock {
public:
    double Seconds() const override;
    DateTime UtcNow() const override;
    TimeSpan LocalOffset() const override;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    double Seconds() const override { return seconds_; }
    DateTime UtcNow() const override;
    TimeSpan LocalOffset() const override { return localOffset; }

    void Advance(double seconds) { seconds_ += seconds; }
    void SetUtcNow(DateTime now) { start_ += now - UtcNow(); }

    TimeSpan localOffset{};

private:
    double seconds_ = 0;
    DateTime start_ = std::chrono::sys_days(std::chrono::year(2030) / 5 / 21) + std::chrono::hours(9);
};

}  // namespace Platform
