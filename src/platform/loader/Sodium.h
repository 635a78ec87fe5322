#pragma once
// libsodium start-up and its hex helpers, shared by the verifier and the signer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::loader {

class Sodium {
  public:
    // Safe to call often; throws PackageError when the library cannot start.
    static void init();
    static std::string toHex(const std::uint8_t* data, std::size_t size);
    // Exactly size bytes from 2 * size hex digits (surrounding blanks allowed); false otherwise.
    static bool fromHex(std::string_view hex, std::uint8_t* out, std::size_t size);
};

}  // namespace platform::loader
