#pragma once

#include "baker/files.h"

namespace Baker {

/// Has `script` bake the tunes and recipes under `folder` into Ogg files, which are all that `output` holds afterwards.
void BakeSound(const Path& folder, const Path& output, const Path& cache, const Path& script);

}  // namespace Baker
