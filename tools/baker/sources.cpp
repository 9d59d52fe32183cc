/*
 * Finds what has to be baked and bakes it in parallel, running outside programs where needed.
 * `FindSources` gives each source a cache path made from a fingerprint of its inputs, so
 * `FillCache` need only check whether that file exists. Errors travel as exceptions, from `Run`
 * through a worker to the caller.
 */
#include "baker/sources.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Baker {
namespace {

bool IsSharedPart(const Path& file) {
    return file.filename().string().starts_with('_');
}

std::string LastLine(const std::string& text) {
    std::istringstream lines(text);
    std::string last = "no reason given";
    for (std::string line; std::getline(lines, line);) {
        // Blank lines are skipped, so trailing ones do not hide the reason.
        if (!line.empty()) last = line;
    }
    return last;
}

}  // namespace

std::vector<Source> FindSources(const Path& folder, const std::set<std::string>& extensions, const Path& cache,
                                const std::string& recipe) {
    const std::vector<Path> files = FilesUnder(folder);
    std::map<Path, std::string> parts;
    // Needs a pass of its own: "B.svg" sorts before "_a.svg", yet its key must include that part.
    // Only parts in the source's own folder count.
    for (const Path& file : files) {
        if (IsSharedPart(file)) parts[file.parent_path()] += file.filename().string() + Fingerprint(ReadFile(file));
    }

    std::vector<Source> sources;
    for (const Path& file : files) {
        const std::string extension = file.extension().string();
        if (IsSharedPart(file) || !extensions.contains(extension)) continue;
        const std::string text = ReadFile(file);
        const std::string key =
            Fingerprint(fmt::format("{}{}{}{}", recipe, extension, parts[file.parent_path()], text));
        sources.push_back(
            {file, file.lexically_relative(folder).replace_extension().generic_string(), text, cache / key});
    }

    // Sorting by path is not enough for the check below, which compares neighbours by name.
    // "bell.abc" and "bell.sox" are both called "bell" and would be written to the same file.
    std::ranges::sort(sources, {}, &Source::name);
    const auto twin = std::ranges::adjacent_find(sources, {}, &Source::name);
    if (twin != sources.end()) throw std::runtime_error(twin->file.string() + ": another source has the same name");
    return sources;
}

void FillCache(std::span<const Source> sources, const std::function<std::string(const Source&)>& bake) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The shared counter hands each index to one worker. `bake` therefore runs on several
        // threads at once.
        for (size_t i = next++; i < sources.size(); i = next++) {
            const Source& source = sources[i];
            try {
                if (!std::filesystem::exists(source.cached)) WriteFile(source.cached, bake(source));
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("{}: {}", source.file.string(), error.what()));
            }
        }
    };
    // `hardware_concurrency` may return 0. The futures are declared last so that, if one rethrows,
    // the others are waited for while `next` and `work` still exist.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) worker = std::async(std::launch::async, work);
    for (std::future<void>& worker : workers) worker.get();
}

void Run(std::vector<std::string> command) {
    // The extra element stays null, which ends the argument list. The pointers lead into
    // `command`, which must stay unchanged until the spawn.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });

    const ScratchFile log(std::filesystem::temp_directory_path(), ".log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The log must be opened as stderr before stdout is made a copy of it; both then share one
    // file in the order of printing.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command.front());

    int status = 0;
    // A status of 0 means a normal exit with code 0; death by a signal gives another value.
    if (waitpid(child, &status, 0) == child && status == 0) return;
    throw std::runtime_error(
        fmt::format("{} failed: {}", Path(command.front()).filename().string(), LastLine(ReadFile(log.path))));
}

}  // namespace Baker
