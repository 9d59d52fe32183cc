#pragma once

#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "baker/files.h"

namespace Baker {

/// A drawing or a sound to be baked.
struct Source {
    Path file;
    std::string name;  ///< Its path under the art or sound folder, without the extension.
    std::string text;
    Path cached;  ///< Where its baked form is kept, named after all that this depends on.
};

/// The files under `folder` with one of the extensions, sorted by name. A file whose name starts with `_` is no source
/// but a part that those beside it share. `recipe` stands for the way of baking: a new one bakes everything afresh.
std::vector<Source> FindSources(const Path& folder, const std::set<std::string>& extensions, const Path& cache,
                                const std::string& recipe);

/// Calls `bake` on all cores for the sources that are not in the cache, and keeps the bytes that it returns there.
void FillCache(std::span<const Source> sources, const std::function<std::string(const Source&)>& bake);

/// Runs a program, without a shell, and waits for it. When it fails, throws the last line that it printed.
void Run(std::vector<std::string> command);

}  // namespace Baker
