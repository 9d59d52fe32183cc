#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "utility/jotwell/transport.h"

namespace JotwellLogger {

/// Writes one line of JSON per record into a file per day, from a thread of its own. After an append fails, which it
/// reports once, it drops all records.
class FileTransport final : public Transport {
public:
    static constexpr std::size_t kBatchSize = 10;

    explicit FileTransport(std::filesystem::path folder, std::chrono::milliseconds interval = std::chrono::seconds(1));
    ~FileTransport() override { Dispose(); }

    const std::filesystem::path path;
    const std::chrono::milliseconds flushInterval;

    static std::string Serialize(const JotwellLogger::Log& record);
    std::size_t queuedLines() const;

    /// Never waits for the file.
    void Log(const JotwellLogger::Log& record) override;
    /// Appends the oldest lines, as the worker does once per interval.
    void Flush(std::size_t mostLines = kBatchSize);
    /// Stops the worker and writes what is still queued. Later records are dropped.
    void Dispose() override;

private:
    void Work();
    std::string Take(std::size_t mostLines);
    bool Append(const std::string& lines) const;

    mutable std::mutex queueMutex_;
    std::deque<std::string> logQueue_;
    bool closed_ = false;
    std::condition_variable closing_;
    std::mutex fileMutex_;  ///< Held from taking lines to writing them, which keeps them in order.
    std::once_flag joined_;
    std::thread logWorker_;  ///< Last, since it uses the others from its start.
};

}  // namespace JotwellLogger
