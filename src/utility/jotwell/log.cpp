/*
 * Turns the parts of a record into text: the level's name, an exception's message and the stack
 * trace. GetStackMessage walks the captured frames, drops those of logging and the standard
 * library, and prints an entry for each of the rest, with file paths cut to the project when the
 * record's logger knows its content folder.
 */
#include "utility/jotwell/log.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "utility/jotwell/logger.h"

namespace JotwellLogger {

namespace {

bool IsPlumbing(const Platform::StackFrame& frame) {
    static constexpr std::array kScopes{"EngineLogBridge::", "Platform::Log::", "Platform::StackTrace::", "std::"};
    // The added :: lets std and std::vector match the scope std::, but not a class named stdlib.
    const std::string scope = frame.className + "::";
    return scope.find("Jotwell") != std::string::npos ||
           std::ranges::any_of(kScopes, [&](const char* each) { return scope.starts_with(each); });
}

/// From the folder that holds `dataPath`, which is the project's.
std::string Shortened(const std::string& file, const std::filesystem::path& dataPath) {
    std::string path = std::filesystem::path(file).lexically_normal().generic_string();
    // With dataPath /work/game/content, /work/game/src/a.cpp becomes src/a.cpp; the closing slash
    // keeps /work/game2 from matching.
    const std::string project = dataPath.parent_path().generic_string() + "/";
    // An empty dataPath would make the prefix a lone slash and cut the root off absolute paths.
    if (!dataPath.empty() && path.starts_with(project)) path.erase(0, project.size());
    while (path.starts_with("../")) path.erase(0, 3);
    return path;
}

std::string EntryOf(const Platform::StackFrame& frame, const std::filesystem::path& dataPath) {
    const auto named = [](const std::string& name) { return name.empty() ? "No Method Name" : name; };
    const std::string call = fmt::format("{}:{}", named(frame.className), named(frame.methodName));
    return frame.file.empty() ? call : fmt::format("{} (at {}:{})", call, Shortened(frame.file, dataPath), frame.line);
}

}  // namespace

std::string_view NameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Log:
            return "Log";
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warn:
            return "Warn";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Fatal:
            return "Fatal";
        // A mask of several levels ends up here too.
        default:
            return "None";
    }
}

std::string MessageOf(const std::exception_ptr& exception) {
    try {
        // Rethrowing lets the catch clauses sort the exception by type; a null pointer gives an
        // empty message.
        if (exception) std::rethrow_exception(exception);
        return {};
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "An unknown error";
    }
}

std::string Log::GetStackMessage(bool doubleNewLine) const {
    std::string text;
    for (const Platform::StackFrame& frame : stackTrace.Frames()) {
        if (IsPlumbing(frame)) continue;
        if (!text.empty()) text += doubleNewLine ? "\n\n" : "\n";
        text += EntryOf(frame, logger ? logger->dataPath : std::filesystem::path());
    }
    return text;
}

}  // namespace JotwellLogger
