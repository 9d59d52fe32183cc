/*
 * Turns each record into a line of JSON on the thread that logs and queues it, while a worker
 * wakes once per interval and appends a batch to the day's file. queueMutex_ guards the queue and
 * closed_; fileMutex_ covers taking and writing a batch and is locked first, so the order must
 * stay file, then queue. Setting closed_ ends the worker and refuses new lines, whether Dispose or
 * a failed append does it.
 */
#include "utility/jotwell/file_transport.h"

#include <fstream>
#include <limits>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace JotwellLogger {

namespace {

using Clock = std::chrono::system_clock;

// Seven decimals count steps of 100 ns: 50 ms past the second is 500,000 steps and prints as
// .0500000. Flooring to the second keeps the fraction from going negative for times before 1970.
std::string RoundTripText(Clock::time_point time) {
    using Fraction = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto whole = std::chrono::floor<std::chrono::seconds>(time);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:07}Z", fmt::gmtime(Clock::to_time_t(whole)),
                       std::chrono::floor<Fraction>(time - whole).count());
}

/// JSON leaves DEL and the controls from U+0080 to U+009F as they are, which a terminal showing the file obeys as it
/// would an escape. In the text of a JSON line these bytes can stand only inside a string, where an escape keeps its
/// meaning.
std::string WithControlsEscaped(const std::string& json) {
    std::string escaped;
    escaped.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto byte = static_cast<unsigned char>(json[i]);
        const bool second =
            byte == 0xc2 && i + 1 < json.size() && (static_cast<unsigned char>(json[i + 1]) & 0xe0) == 0x80;
        if (byte == 0x7f) {
            escaped += "\\u007f";
        } else if (second) {
            escaped += fmt::format("\\u{:04x}", static_cast<unsigned char>(json[++i]));
        } else {
            escaped += json[i];
        }
    }
    return escaped;
}

}  // namespace

FileTransport::FileTransport(std::filesystem::path folder, std::chrono::milliseconds interval)
    : path(std::move(folder)), flushInterval(interval), logWorker_([this] { Work(); }) {}

std::string FileTransport::Serialize(const JotwellLogger::Log& record) {
    nlohmann::ordered_json line{
        {"lvl", NameOf(record.level)}, {"ts", RoundTripText(record.timestamp)}, {"msg", record.message}};
    if (record.data) line["data"] = *record.data;
    if (record.includeStackTrace) line["trace"] = record.GetStackMessage(false);
    return WithControlsEscaped(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

std::size_t FileTransport::queuedLines() const {
    const std::scoped_lock lock(queueMutex_);
    return logQueue_.size();
}

void FileTransport::Log(const JotwellLogger::Log& record) {
    std::string line = Serialize(record);
    const std::scoped_lock lock(queueMutex_);
    if (!closed_) logQueue_.push_back(std::move(line));
}

void FileTransport::Work() {
    std::unique_lock lock(queueMutex_);
    while (!closing_.wait_for(lock, flushInterval, [this] { return closed_; })) {
        // Flush locks queueMutex_ itself, so holding it here would deadlock.
        lock.unlock();
        Flush();
        lock.lock();
    }
}

void FileTransport::Flush(std::size_t mostLines) {
    {
        const std::scoped_lock fileLock(fileMutex_);
        const std::string lines = Take(mostLines);
        if (lines.empty() || Append(lines)) return;
        // The lines already taken are lost with the rest of the queue.
        const std::scoped_lock queueLock(queueMutex_);
        closed_ = true;
        logQueue_.clear();
    }
    // Outside the locks, since this comes back here as a record.
    Platform::Log::Error("The log cannot be written in {}, and is no longer kept there", path.string());
}

std::string FileTransport::Take(std::size_t mostLines) {
    const std::scoped_lock lock(queueMutex_);
    std::string lines;
    for (; mostLines > 0 && !logQueue_.empty(); --mostLines, logQueue_.pop_front()) lines += logQueue_.front() + '\n';
    return lines;
}

bool FileTransport::Append(const std::string& lines) const {
    std::error_code shownByTheWrite;
    std::filesystem::create_directories(path, shownByTheWrite);
    // The day in the name is local, while the timestamps inside are UTC.
    const std::string name = fmt::format("{:%Y_%m_%d}.txt", fmt::localtime(Clock::to_time_t(Clock::now())));
    std::ofstream file(path / name, std::ios::app | std::ios::binary);
    return static_cast<bool>(file << lines << std::flush);
}

void FileTransport::Dispose() {
    {
        // Set under the lock, so the worker cannot miss it between testing closed_ and starting to
        // wait.
        const std::scoped_lock lock(queueMutex_);
        closed_ = true;
    }
    closing_.notify_one();
    // The destructor calls Dispose again, and a thread can be joined only once.
    std::call_once(joined_, [this] { logWorker_.join(); });
    Flush(std::numeric_limits<std::size_t>::max());
}

}  // namespace JotwellLogger
