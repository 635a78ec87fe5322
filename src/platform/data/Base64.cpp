/*
 * Turns bytes into Base64 text and back, through one alphabet string and a reverse table built
 * from it at compile time. Encoding takes three bytes at a time and pads the remainder. Decoding
 * runs a fast loop over unbroken groups of four, then hands over for good to a slower loop that
 * deals with white space, padding and errors.
 */
#include "platform/data/Base64.h"

#include <array>

namespace platform::data {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> makeTable() {
    std::array<std::int8_t, 256> t{};
    // Zero is the value of 'A', so bytes outside the alphabet need -1 to be told apart.
    for (auto& e : t)
        e = -1;
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return t;
}
constexpr auto kTable = makeTable();
}  // namespace

std::string Base64::encode(const std::uint8_t* p, std::size_t n) {
    std::string out;
    // Four characters per started group of three: n = 4 gives 6 / 3 * 4 = 8.
    out.reserve((n + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        std::uint32_t v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // The missing bytes count as zero bits: the single byte 0x4D gives 19 and 16, hence "TQ==".
    if (n - i == 1) {
        std::uint32_t v = p[i] << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (n - i == 2) {
        std::uint32_t v = (p[i] << 16) | (p[i + 1] << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::vector<std::uint8_t> Base64::decode(std::string_view text) {
    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    // Groups of four alphabet characters, three bytes each; white space and padding end the run
    // and the rest goes character by character (a group boundary leaves nothing pending).
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t i = 0, o = 0;
    for (; i + 4 <= text.size(); i += 4, o += 3) {
        const int a = kTable[s[i]], b = kTable[s[i + 1]], c = kTable[s[i + 2]], d = kTable[s[i + 3]];
        // Only -1 has the sign bit set, so one test of the combined value finds a bad character
        // among the four.
        if ((a | b | c | d) < 0) break;
        const auto v = static_cast<std::uint32_t>(a << 18 | b << 12 | c << 6 | d);
        out[o] = static_cast<std::uint8_t>(v >> 16);
        out[o + 1] = static_cast<std::uint8_t>(v >> 8);
        out[o + 2] = static_cast<std::uint8_t>(v);
    }
    out.resize(o);
    std::uint32_t acc = 0;
    int bits = 0;
    bool padding = false;
    for (; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        int v = kTable[c];
        // After the first '=', only white space or more '=' may follow.
        if (v < 0 || padding) throw Base64Error("Base64: invalid character at offset " + std::to_string(i));
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
        }
    }
    // A lone last character leaves 6 bits, too few for a byte. Two or three leave 4 or 2 spare
    // bits, which are dropped unchecked.
    if (bits >= 6) throw Base64Error("Base64: truncated input");
    return out;
}

}  // namespace platform::data
