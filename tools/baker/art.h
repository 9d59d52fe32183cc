#pragma once

#include "baker/files.h"

namespace Baker {

/// Bakes the SVG files under `folder` into atlas pages and their index, which are all that `output` holds afterwards.
void BakeArt(const Path& folder, const Path& output, const Path& cache);

}  // namespace Baker
