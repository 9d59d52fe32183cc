#pragma once

namespace Platform {

/// Stops the sound library of Linux from writing its own lines on standard error, such as the eight it writes on a
/// machine without a sound card before the game says in one that it plays without sound. Does nothing where that
/// library is not installed.
void QuietAlsa();

}  // namespace Platform
