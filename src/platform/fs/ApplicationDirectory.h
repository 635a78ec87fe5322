#pragma once
// The application's own read-only folder: the packaged resources and the packaged main package.

#include "platform/fs/FileFolder.h"

namespace platform::fs {

class ApplicationDirectory : public FileFolder {
  public:
    using FileFolder::FileFolder;

    // $GAME_APP_DIR when set, else the folder fixed by the build (the repository's res/ in dev).
    static std::filesystem::path defaultRoot();
};

}  // namespace platform::fs
