/*
 * Turns Base64 text into bytes with a forgiving decoder of its own, one symbol at a time, and
 * leaves encoding to the platform's encoder.
 */
#include "fw/utils/Base64.h"

#include "platform/data/Base64.h"

namespace fw::utils {

namespace {

int symbolValue(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::vector<std::uint8_t> Base64::decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    int group[4];
    int place = 0;
    for (unsigned char c : text) {
        if (c == '=') {
            // A "=" in a group's first or second place is skipped like a stray character.
            if (place >= 2) break;
            continue;
        }
        const int v = symbolValue(c);
        if (v < 0) continue;
        group[place++] = v;
        // Bytes go out as soon as their bits are complete, so unpadded text keeps its tail: "TWE"
        // gives 19, 22, 4 and hence 77 and 97.
        if (place == 2) out.push_back(static_cast<std::uint8_t>((group[0] << 2) | (group[1] >> 4)));
        if (place == 3) out.push_back(static_cast<std::uint8_t>(((group[1] & 0xF) << 4) | (group[2] >> 2)));
        if (place == 4) {
            out.push_back(static_cast<std::uint8_t>(((group[2] & 0x3) << 6) | group[3]));
            place = 0;
        }
    }
    return out;
}

std::string Base64::encode(const std::vector<std::uint8_t>& bytes) {
    return platform::data::Base64::encode(bytes);
}

}  // namespace fw::utils
