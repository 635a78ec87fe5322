#pragma once
// Turns a caller's relative file name into a path inside a root folder. Names can come from the
// server, so anything that could leave the root is refused: "..", absolute paths, empty parts,
// backslashes, control characters.

#include <filesystem>
#include <string_view>

namespace platform::fs {

class PathGuard {
  public:
    // The longest folder part, and the longest last part: a file's temporary name during a write
    // must still fit the file system's limit.
    static constexpr std::size_t kMaxPart = 255;
    static constexpr std::size_t kMaxLastPart = 239;

    // True when `name` is a plain relative name such as "iso/configuration.xml".
    static bool isSafe(std::string_view name);
    // root / name; throws FileError when the name is not safe. Only looks at the text.
    static std::filesystem::path resolve(const std::filesystem::path& root, std::string_view name);
    // resolve(), and also refuses a name that symbolic links inside the root lead out of it. A
    // link that stays inside is followed; the check is made on each call, before the file is used.
    static std::filesystem::path resolveInside(const std::filesystem::path& root, std::string_view name);
};

}  // namespace platform::fs
