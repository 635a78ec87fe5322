// A name that PathGuard accepts never resolves outside its root.

#include "platform/fs/PathGuard.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view name(reinterpret_cast<const char*>(data), size);
    if (!platform::fs::PathGuard::isSafe(name)) return 0;
    const std::filesystem::path root = "/srv/root";
    const std::filesystem::path resolved = platform::fs::PathGuard::resolve(root, name).lexically_normal();
    const std::filesystem::path rel = resolved.lexically_relative(root);
    // Resolving to /srv/other gives "../other", caught by its first part. The root itself gives
    // ".", which passes the other tests, so it is compared separately: an accepted name must lie
    // below the root.
    if (rel.empty() || *rel.begin() == ".." || rel.is_absolute() || resolved == root) std::abort();
    return 0;
}
