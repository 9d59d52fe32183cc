#pragma once

#include <functional>
#include <utility>

#include "utility/jotwell/log.h"

namespace JotwellLogger {

/// An output of the log. It is called on whichever thread logs, and what it throws reaches the code that logged.
class Transport {
public:
    static constexpr auto kEveryLevel = static_cast<LogLevel>(255);

    Transport() = default;
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;
    virtual ~Transport() = default;

    LogLevel levelMask = kEveryLevel;

    void TryLog(const JotwellLogger::Log& record) {
        if (Overlap(levelMask, record.level)) Log(record);
    }

    virtual void Log(const JotwellLogger::Log& record) = 0;
    virtual void Dispose() = 0;
};

/// Hands each record to a function.
class CallbackTransport final : public Transport {
public:
    using Callback = std::function<void(const JotwellLogger::Log&)>;

    explicit CallbackTransport(Callback callback) : onLog(std::move(callback)) {}

    const Callback onLog;

    void Log(const JotwellLogger::Log& record) override { onLog(record); }
    void Dispose() override {}
};

}  // namespace JotwellLogger
