#include "platform/desktop/quiet_alsa.h"

#include <dlfcn.h>

namespace Platform {

namespace {

/// The shape of the library's handler of its own errors.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

// What went wrong reaches the game through the sound library's own answer, so these lines say nothing more.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

}  // namespace

void QuietAlsa() {
    // SDL opens the library by name when it first tries it, and is handed this same instance, handler and all. It is
    // kept open, so the handler stays set for as long as SDL may use it.
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) return;
    if (auto* set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
        set(IgnoreAlsaError);
    }
}

}  // namespace Platform
