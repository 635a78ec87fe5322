#include "fw/utils/PlayerName.h"

#include <cstddef>
#include <cstdint>

namespace fw::utils {

namespace {

// The next code point from `s` at `i`, moving `i` past it; a byte that starts no valid sequence
// is taken as itself and shows as a visible replacement.
char32_t next(const std::string& s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        const auto cb = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((cb & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (cb & 0x3F);
    }
    i += static_cast<std::size_t>(len);
    return c;
}

bool directionControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Blanks, control and format characters, and the fillers and joiners that draw nothing.
bool invisible(char32_t c) {
    struct Range {
        char32_t from, to;
    };
    static constexpr Range kRanges[] = {
        {0x0000, 0x0020}, {0x007F, 0x00A0}, {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},
        {0x061C, 0x061C}, {0x06DD, 0x06DD}, {0x070F, 0x070F},   {0x08E2, 0x08E2},   {0x115F, 0x1160},
        {0x1680, 0x1680}, {0x180B, 0x180E}, {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x206F},
        {0x2800, 0x2800}, {0x3000, 0x3000}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    for (const auto& r : kRanges)
        if (c >= r.from && c <= r.to) return true;
    return false;
}

}  // namespace

std::string PlayerName::stripDirectionControls(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t at = i;
        if (!directionControl(next(name, i))) out.append(name, at, i - at);
    }
    return out;
}

bool PlayerName::showsNothing(const std::string& name) {
    for (std::size_t i = 0; i < name.size();)
        if (!invisible(next(name, i))) return false;
    return true;
}

}  // namespace fw::utils
