#pragma once
// Turns a caller's relative file name into a path inside a root folder. Names can come from the
// server, so anything that could leave the root is refused: "..", absolute paths, empty parts,
// backslashes, control characters.

#include <filesystem>
#include <string_view>

namespace platform::fs {

class PathGuard {
  public:
    // True when `name` is a plain relative name such as "iso/configuration.xml".
    static bool isSafe(std::string_view name);
    // root / name; throws FileError when the name is not safe.
    static std::filesystem::path resolve(const std::filesystem::path& root, std::string_view name);
};

}  // namespace platform::fs
