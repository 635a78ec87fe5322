#include "platform/fs/PathGuard.h"

#include "platform/fs/FileError.h"

#include <string>

namespace platform::fs {

namespace {
constexpr std::size_t kMaxName = 1024;
constexpr std::size_t kMaxPart = 255;
}  // namespace

bool PathGuard::isSafe(std::string_view name) {
    if (name.empty() || name.size() > kMaxName) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        // Empty parts cover a leading "/" (absolute), "a//b" and a trailing "/".
        if (part.empty() || part.size() > kMaxPart || part == "." || part == "..") return false;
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

}  // namespace platform::fs
