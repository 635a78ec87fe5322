#pragma once
// The application's private writable folder (settings files, cached downloads). Writes replace
// a file atomically, so an interrupted write never leaves half a file behind.

#include "platform/fs/FileFolder.h"
#include "platform/fs/StreamedFile.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform::fs {

class ApplicationStorage : public FileFolder {
  public:
    // Creates the folder (owner-only) when missing and clears temporaries of writes that a crash
    // cut short. Throws FileError when the folder cannot be made.
    explicit ApplicationStorage(std::filesystem::path root);

    // $GAME_STORAGE_DIR when set, else $XDG_DATA_HOME/<app>, else ~/.local/share/<app>.
    static std::filesystem::path defaultRoot(std::string_view appName);

    // Replaces the file whole (creating folders in the name); throws FileError on failure.
    void write(std::string_view name, const data::Bytes& bytes) const;
    void write(std::string_view name, std::string_view text) const;
    // A file of that name written as its bytes arrive, taking the name at its commit; throws
    // FileError when it cannot be started.
    std::unique_ptr<StreamedFile> stream(std::string_view name) const;
    // True when a file was removed; a missing file is not an error.
    bool remove(std::string_view name) const;
};

}  // namespace platform::fs
