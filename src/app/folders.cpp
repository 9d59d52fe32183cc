/*
 * Hands out the two folder paths that the build compiles in.
 */
#include "app/folders.h"

namespace App {

std::filesystem::path DefaultContentFolder() {
    return STEEPWOOD_CONTENT_DIR;
}

std::filesystem::path BakedFolder() {
    return STEEPWOOD_BAKED_DIR;
}

}  // namespace App
