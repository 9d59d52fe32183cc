/*
 * Has a script turn each source into an Ogg file in the cache, then copies the results to the
 * output folder.
 */
#include "baker/sound.h"

#include "baker/sources.h"

namespace Baker {

void BakeSound(const Path& folder, const Path& output, const Path& cache, const Path& script) {
    // The script's own text is the recipe, so editing it bakes every sound again. Without a sound
    // folder the script is not read.
    const std::string recipe = std::filesystem::exists(folder) ? Fingerprint(ReadFile(script)) : "";
    const std::vector<Source> sources = FindSources(folder, {".abc", ".sox"}, cache, recipe);
    FillCache(sources, [&](const Source& source) {
        const ScratchFile ogg(cache, ".ogg");
        Run({script.string(), source.file.string(), ogg.path.string()});
        return ReadFile(ogg.path);
    });

    std::set<Path> written;
    for (const Source& source : sources) {
        const Path file = output / (source.name + ".ogg");
        WriteFile(file, ReadFile(source.cached));
        written.insert(file);
    }
    RemoveAllBut(output, written);
}

}  // namespace Baker
