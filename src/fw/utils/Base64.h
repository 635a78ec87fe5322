#pragma once
// The game's Base64: decoding is lenient in the way the configuration reply needs (stray characters
// skipped, the first "=" in a group's third or fourth place ends the text).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw::utils {

class Base64 {
  public:
    static std::vector<std::uint8_t> decode(std::string_view text);
    static std::string encode(const std::vector<std::uint8_t>& bytes);
};

}  // namespace fw::utils
