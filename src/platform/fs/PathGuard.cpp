#include "platform/fs/PathGuard.h"

#include "platform/fs/FileError.h"
#include "platform/fs/FileIo.h"

#include <algorithm>
#include <string>

namespace platform::fs {

namespace {
constexpr std::size_t kMaxName = 1024;
static_assert(PathGuard::kMaxLastPart + FileIo::kTempNameOverhead == PathGuard::kMaxPart,
              "a file's temporary name must fit a part");
}  // namespace

bool PathGuard::isSafe(std::string_view name) {
    if (name.empty() || name.size() > kMaxName) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        const std::size_t limit = end == name.size() ? kMaxLastPart : kMaxPart;
        // Empty parts cover a leading "/" (absolute), "a//b" and a trailing "/".
        if (part.empty() || part.size() > limit || part == "." || part == "..") return false;
        for (char c : part) {
            auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u == 0x7f || c == '\\' || c == ':') return false;
        }
        start = end + 1;
    }
    return true;
}

std::filesystem::path PathGuard::resolve(const std::filesystem::path& root, std::string_view name) {
    if (!isSafe(name)) throw FileError("refused file name \"" + std::string(name) + "\"");
    return root / std::filesystem::path(std::string(name));
}

std::filesystem::path PathGuard::resolveInside(const std::filesystem::path& root, std::string_view name) {
    std::filesystem::path path = resolve(root, name);
    // The name holds no "..", so only links can lead elsewhere: follow the links of the part that
    // exists and see that the result is still below the root (itself with its links followed).
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::weakly_canonical(std::filesystem::absolute(root), ec);
    if (ec) throw FileError("cannot resolve folder " + root.string() + ": " + ec.message());
    const std::filesystem::path target =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path), ec);
    if (ec) throw FileError("cannot resolve \"" + std::string(name) + "\": " + ec.message());
    auto [b, t] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    if (b != base.end() || t == target.end()) {
        throw FileError("refused file name \"" + std::string(name) + "\": a link leads out of " +
                        root.string());
    }
    return path;
}

}  // namespace platform::fs
