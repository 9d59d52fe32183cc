#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "platform/log.h"

struct LogFormatArgs {
    Platform::LogLevel logType = Platform::LogLevel::Info;
    const Engine::Object* context = nullptr;
    std::string_view format;  ///< With placeholders such as "{0}".
    std::span<const std::string> args;
};

struct LogExceptionArgs {
    std::exception_ptr exception;
    const Engine::Object* context = nullptr;
};

/// Something that takes the calls of the engine's log.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void LogFormat(const LogFormatArgs& call) = 0;
    virtual void LogException(const LogExceptionArgs& call) = 0;
};

/// Where the engine's log went before the bridge took it over.
class EngineConsole final : public ILogHandler {
public:
    Platform::Log::Handler logHandler;
    /// Told of each call before it is passed on, on the thread that logs.
    std::function<void(const LogFormatArgs&)> onLogFormat = [](const LogFormatArgs&) {};
    std::function<void(const LogExceptionArgs&)> onLogException = [](const LogExceptionArgs&) {};

    void LogFormat(const LogFormatArgs& call) override;
    void LogException(const LogExceptionArgs& call) override;
};

/// Takes the engine's log over for as long as it lives, and passes each call to its handlers in order.
class EngineLogBridge final : public ILogHandler {
public:
    EngineLogBridge();
    EngineLogBridge(const EngineLogBridge&) = delete;
    EngineLogBridge& operator=(const EngineLogBridge&) = delete;
    ~EngineLogBridge() override;

    /// Made on first use.
    static EngineLogBridge& instance();
    static void Init() { instance(); }
    static void RegisterHandler(std::shared_ptr<ILogHandler> handler);
    /// Gives the log back to the handler it had.
    static void Stop();

    EngineConsole console;

    void LogFormat(const LogFormatArgs& call) override;
    void LogException(const LogExceptionArgs& call) override;

private:
    std::vector<std::shared_ptr<ILogHandler>> handlers() const;

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<ILogHandler>> handlers_;
};
