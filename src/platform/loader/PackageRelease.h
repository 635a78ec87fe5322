#pragma once
// Which package a signature is for: its name and the version the version file names. Both are
// signed together with the bytes, so a package signed once cannot be served again under another
// name or in place of a newer version.

#include <cstddef>
#include <string>

namespace platform::loader {

struct PackageRelease {
    // Each of name and version is 1 to this many bytes.
    static constexpr std::size_t kMaxField = 255;

    std::string name;     // e.g. "main"
    std::string version;  // the version file's `versionNum`, compared as text
};

}  // namespace platform::loader
