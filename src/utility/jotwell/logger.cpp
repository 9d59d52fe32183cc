/*
 * Completes each record and passes it to the outputs on the calling thread. The methods that take
 * a message or an exception go through Write, which builds the record for Log. Log runs over a
 * copy of the list, so an output added meanwhile sees only later records. What an output throws
 * ends that loop, and the outputs after it do not get the record.
 */
#include "utility/jotwell/logger.h"

namespace JotwellLogger {

Logger::Transports Logger::transports() const {
    // A copy, so that no lock is held while an output runs: it may log, or wait for a thread that does.
    const std::scoped_lock lock(mutex_);
    return transports_;
}

Logger& Logger::AddTransport(std::shared_ptr<Transport> transport) {
    const std::scoped_lock lock(mutex_);
    transports_.push_back(std::move(transport));
    return *this;
}

Logger& Logger::AddTransport(CallbackTransport::Callback onLog) {
    return AddTransport(std::make_shared<CallbackTransport>(std::move(onLog)));
}

void Logger::Log(JotwellLogger::Log record) const {
    record.logger = this;
    // A trace that came with the record is kept; otherwise it is taken here, on the thread that
    // logs, before an output runs.
    if (record.stackTrace.empty()) record.stackTrace = Platform::StackTrace::Capture();
    for (const auto& transport : transports()) transport->TryLog(record);
}

void Logger::Write(LogLevel level, std::string message, LogData data, std::exception_ptr exception) const {
    // The trace is asked for when the level shares a bit with 8 | 16 = 24: Error gives 8 & 24 = 8,
    // Warn gives 4 & 24 = 0.
    Log({.level = level,
         .message = std::move(message),
         .includeStackTrace = Overlap(level, LogLevel::Error | LogLevel::Fatal),
         .data = std::move(data),
         .exception = std::move(exception)});
}

void Logger::Log(std::string message, LogData data) const {
    Write(LogLevel::Log, std::move(message), std::move(data));
}

void Logger::LogInfo(std::string message, LogData data) const {
    Write(LogLevel::Info, std::move(message), std::move(data));
}

void Logger::LogWarn(std::string message, LogData data) const {
    Write(LogLevel::Warn, std::move(message), std::move(data));
}

void Logger::LogError(std::string message, LogData data) const {
    Write(LogLevel::Error, std::move(message), std::move(data));
}

void Logger::LogFatal(std::string message, LogData data) const {
    Write(LogLevel::Fatal, std::move(message), std::move(data));
}

void Logger::LogError(const std::exception_ptr& exception, LogData data) const {
    // The exception travels along with its text, so an output can still pass on the original.
    Write(LogLevel::Error, MessageOf(exception), std::move(data), exception);
}

void Logger::LogFatal(const std::exception_ptr& exception, LogData data) const {
    Write(LogLevel::Fatal, MessageOf(exception), std::move(data), exception);
}

void Logger::Dispose() const {
    for (const auto& transport : transports()) transport->Dispose();
}

}  // namespace JotwellLogger
