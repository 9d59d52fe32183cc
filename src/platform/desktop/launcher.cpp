/*
 * Starts other programs without waiting for them, and opens addresses by handing them to xdg-open.
 */
#include "platform/launcher.h"

#include <cctype>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/log.h"

namespace Platform {

void Launcher::OpenUrl(const std::string& url) {
    // Anything but a scheme in front could be taken for an option or a file.
    const bool hasScheme = url.find(':') != std::string::npos && std::isalpha(static_cast<unsigned char>(url[0]));
    if (!hasScheme || !Launch({"xdg-open", url})) Log::Warning("Cannot open '{}'", url);
}

bool ProcessLauncher::Launch(const std::vector<std::string>& command) {
    // Collects children that have ended, so they do not stay behind as zombies. waitpid answers 0
    // only for one still running, which is kept.
    std::erase_if(children_, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t child = 0;
    // Success means that the program was started, not that it did its work.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    children_.push_back(child);
    return true;
}

}  // namespace Platform
