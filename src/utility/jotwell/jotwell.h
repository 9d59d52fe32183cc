#pragma once

#include "utility/jotwell/engine_log_bridge.h"
#include "utility/jotwell/logger.h"

namespace JotwellLogger {

/// Turns the calls of the engine's log into records.
class JotwellEngineLogHandler final : public ILogHandler {
public:
    explicit JotwellEngineLogHandler(const Logger& logger) : logger_(logger) {}

    void LogFormat(const LogFormatArgs& call) override;
    void LogException(const LogExceptionArgs& call) override;

private:
    const Logger& logger_;
};

/// Writes each record to where the engine's log went before, so that nothing is lost.
class EngineConsoleTransport final : public Transport {
public:
    explicit EngineConsoleTransport(EngineConsole& console) : console_(console) {}

    void Log(const JotwellLogger::Log& record) override;
    void Dispose() override {}

private:
    EngineConsole& console_;
};

}  // namespace JotwellLogger

/// The shared logger. Until it is first used the engine's log is left alone; from then on every call of it is a record.
/// It is started and stopped on the main thread, while there is a stage.
class Jotwell {
public:
    static JotwellLogger::Logger& logger();
    static void Init() { logger(); }

    static void Log(auto&&... args) { logger().Log(args...); }
    static void LogInfo(auto&&... args) { logger().LogInfo(args...); }
    static void LogWarn(auto&&... args) { logger().LogWarn(args...); }
    static void LogError(auto&&... args) { logger().LogError(args...); }
    static void LogFatal(auto&&... args) { logger().LogFatal(args...); }

    /// Disposes the outputs, if it has started.
    static void Dispose();
    /// Also gives the engine its log back and ends the logger, so that one process can run many games.
    static void Stop();
};
