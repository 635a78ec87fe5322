#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::data {

class Base64Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Base64 {
  public:
    static std::string encode(const std::uint8_t* p, std::size_t n);
    static std::string encode(const std::vector<std::uint8_t>& b) { return encode(b.data(), b.size()); }
    static std::string encode(std::string_view s) {
        return encode(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    }
    // White space is skipped; padding may be missing; any other stray character is an error.
    static std::vector<std::uint8_t> decode(std::string_view text);
};

}  // namespace platform::data
