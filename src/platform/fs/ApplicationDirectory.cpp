/*
 * Chooses the folder that holds the packaged resources, from the environment or the build.
 */
#include "platform/fs/ApplicationDirectory.h"

#include <cstdlib>

#ifndef GAME_APP_DIR_DEFAULT
#define GAME_APP_DIR_DEFAULT "res"
#endif

namespace platform::fs {

std::filesystem::path ApplicationDirectory::defaultRoot() {
    // A variable set to an empty string counts as unset.
    if (const char* dir = std::getenv("GAME_APP_DIR"); dir && *dir) return dir;
    return GAME_APP_DIR_DEFAULT;
}

}  // namespace platform::fs
