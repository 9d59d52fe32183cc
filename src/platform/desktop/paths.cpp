/*
 * Picks the folder for saved data: XDG_DATA_HOME if it is an absolute path, else a folder under
 * HOME, else an Error.
 */
#include "platform/paths.h"

#include <cstdlib>

#include "platform/error.h"

namespace Platform {

std::filesystem::path DataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return std::filesystem::path(data) / "steepwood";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw Error("Cannot tell where to save: set HOME, or give --data-dir");
    return std::filesystem::path(home) / ".local/share/steepwood";
}

}  // namespace Platform
