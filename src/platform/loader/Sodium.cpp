/*
 * Starts libsodium and turns bytes into hex text and back; bad text gives false, a failed start
 * throws.
 */
#include "platform/loader/Sodium.h"

#include "platform/loader/PackageError.h"

#include <sodium.h>

namespace platform::loader {

void Sodium::init() {
    // A repeated sodium_init() returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) throw PackageError("libsodium cannot start");
}

std::string Sodium::toHex(const std::uint8_t* data, std::size_t size) {
    // One character more for the zero that sodium_bin2hex() writes at the end.
    std::string out(size * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), data, size);
    out.pop_back();
    return out;
}

bool Sodium::fromHex(std::string_view hex, std::uint8_t* out, std::size_t size) {
    while (!hex.empty() &&
           (hex.front() == ' ' || hex.front() == '\n' || hex.front() == '\r' || hex.front() == '\t')) {
        hex.remove_prefix(1);
    }
    while (!hex.empty() &&
           (hex.back() == ' ' || hex.back() == '\n' || hex.back() == '\r' || hex.back() == '\t')) {
        hex.remove_suffix(1);
    }
    if (hex.size() != size * 2) return false;
    // Given an end pointer, sodium_hex2bin() stops at a stray character without failing, so the
    // count and the end position must be checked too.
    std::size_t written = 0;
    const char* end = nullptr;
    return sodium_hex2bin(out, size, hex.data(), hex.size(), nullptr, &written, &end) == 0 &&
           written == size && end == hex.data() + hex.size();
}

}  // namespace platform::loader
