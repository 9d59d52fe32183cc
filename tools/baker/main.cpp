// Turns the sources under content/ into what the game loads: atlases, Ogg files and the font.

#include <cstdlib>
#include <exception>
#include <future>

#include <fmt/format.h>

#include "baker/art.h"
#include "baker/sound.h"
#include "engine/content/atlas_file.h"

int main(int argc, char** argv) try {
    using namespace Baker;
    if (argc != 6) {
        fmt::print(stderr,
                   "Usage: steepwood_baker CONTENT OUTPUT CACHE SOUND_SCRIPT FONT\n"
                   "STEEPWOOD_BAKE_CACHE, when set, takes the place of CACHE.\n");
        return EXIT_FAILURE;
    }
    const char* chosenCache = std::getenv("STEEPWOOD_BAKE_CACHE");
    const Path content = argv[1];
    const Path output = argv[2];
    // A variable that is set but empty counts as unset.
    const Path cache = chosenCache && *chosenCache ? chosenCache : argv[3];
    const Path font = argv[5];

    // Sound bakes on its own thread beside the art, in the same cache. If the art throws, the
    // future's destructor still waits for the sound to end.
    auto sound = std::async(std::launch::async, BakeSound, content / "sound", output / "sound", cache, Path(argv[4]));
    BakeArt(content / "art", output / Engine::AtlasIndex::kFolder, cache);
    WriteFile(output / "fonts" / font.filename(), ReadFile(font));
    // Rethrows what `BakeSound` threw, so that its failure also ends in the catch below.
    sound.get();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
}
