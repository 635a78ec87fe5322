/*
 * Prepares the writable folder once, at construction, and then sends each write, stream and
 * removal through path(), so that the name checks apply to them all.
 */
#include "platform/fs/ApplicationStorage.h"

#include "platform/fs/FileError.h"
#include "platform/fs/FileIo.h"

#include <cstdlib>

namespace platform::fs {

ApplicationStorage::ApplicationStorage(std::filesystem::path root) : FileFolder(std::move(root)) {
    std::error_code ec;
    // True only when the folder was newly made, so an existing folder keeps the permissions it
    // has.
    if (std::filesystem::create_directories(this->root(), ec)) {
        std::filesystem::permissions(this->root(), std::filesystem::perms::owner_all, ec);
    }
    // The errors above are not looked at; this check alone decides. this->root() is needed because
    // the parameter root has been moved from.
    if (!std::filesystem::is_directory(this->root(), ec)) {
        throw FileError("cannot use storage folder " + this->root().string());
    }
    FileIo::removeStaleTemporaries(this->root());
}

std::filesystem::path ApplicationStorage::defaultRoot(std::string_view appName) {
    // Taken as it stands, without appName. Otherwise, with HOME=/home/u and appName "game", the
    // result is /home/u/.local/share/game, or ./.local/share/game when HOME is unset or empty.
    if (const char* dir = std::getenv("GAME_STORAGE_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / appName;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / appName;
}

void ApplicationStorage::write(std::string_view name, const data::Bytes& bytes) const {
    FileIo::writeAtomic(path(name), bytes.data(), bytes.size());
}

void ApplicationStorage::write(std::string_view name, std::string_view text) const {
    FileIo::writeAtomic(path(name), reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::unique_ptr<StreamedFile> ApplicationStorage::stream(std::string_view name) const {
    return std::make_unique<StreamedFile>(path(name));
}

bool ApplicationStorage::remove(std::string_view name) const {
    return FileIo::remove(path(name));
}

}  // namespace platform::fs
