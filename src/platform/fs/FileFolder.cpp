/*
 * Turns relative names into paths below the root and reads the files there, with PathGuard
 * deciding which names are allowed.
 */
#include "platform/fs/FileFolder.h"

#include "platform/fs/FileError.h"
#include "platform/fs/FileIo.h"
#include "platform/fs/PathGuard.h"

namespace platform::fs {

std::filesystem::path FileFolder::path(std::string_view name) const {
    return PathGuard::resolveInside(root_, name);
}

bool FileFolder::exists(std::string_view name) const {
    // An unsafe name is answered with false here, whereas read() lets path() throw for it.
    if (!PathGuard::isSafe(name)) return false;
    try {
        return FileIo::isFile(path(name));
    } catch (const FileError&) {
        return false;  // a link out of the root
    }
}

std::optional<data::Bytes> FileFolder::read(std::string_view name) const {
    return FileIo::read(path(name));
}

std::optional<std::string> FileFolder::readText(std::string_view name) const {
    auto bytes = read(name);
    // Missing gives nullopt, an empty file an empty string; the bytes are copied without any
    // conversion.
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace platform::fs
