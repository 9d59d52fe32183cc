#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "utility/jotwell/transport.h"

namespace JotwellLogger {

/// Gives each record its trace and offers it to the outputs, in order. Any thread may use it.
class Logger {
public:
    using Transports = std::vector<std::shared_ptr<Transport>>;

    explicit Logger(Transports outputs = {}, std::filesystem::path dataFolder = {})
        : dataPath(std::move(dataFolder)), transports_(std::move(outputs)) {}

    /// The content folder. The files of a trace are named from the folder above it.
    const std::filesystem::path dataPath;

    Transports transports() const;
    Logger& AddTransport(std::shared_ptr<Transport> transport);
    Logger& AddTransport(CallbackTransport::Callback onLog);

    void Log(JotwellLogger::Log record) const;
    void Log(std::string message, LogData data = {}) const;
    void LogInfo(std::string message, LogData data = {}) const;
    void LogWarn(std::string message, LogData data = {}) const;
    void LogError(std::string message, LogData data = {}) const;
    void LogFatal(std::string message, LogData data = {}) const;
    void LogError(const std::exception_ptr& exception, LogData data = {}) const;
    void LogFatal(const std::exception_ptr& exception, LogData data = {}) const;

    /// Disposes the outputs, which stay listed.
    void Dispose() const;

private:
    void Write(LogLevel level, std::string message, LogData data, std::exception_ptr exception = {}) const;

    mutable std::mutex mutex_;
    Transports transports_;
};

}  // namespace JotwellLogger
