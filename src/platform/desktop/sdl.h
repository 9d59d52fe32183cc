#pragma once

#include <SDL.h>

#include "platform/image.h"
#include "platform/owned.h"

namespace Platform {

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Shares the image's pixels, and only to read them.
inline SdlSurface SurfaceOver(const Image& image) {
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.size.x,
                                                         image.size.y, 32, 4 * image.size.x, SDL_PIXELFORMAT_RGBA32));
}

/// Keeps one of SDL's subsystems running, if it could be started.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flags) : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(flags_); }

    explicit operator bool() const { return flags_ != 0; }

private:
    Uint32 flags_;
};

}  // namespace Platform
