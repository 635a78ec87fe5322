// Masking any log line terminates, and a registered secret never survives it.
// Input: one length byte, that many bytes of secret, then the line.

#include "platform/native/SecretMask.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::size_t n = std::min<std::size_t>(data[0], size - 1);
    std::string secret;
    // Letters and digits only: "***" cannot join with them into a new occurrence.
    for (std::size_t i = 0; i < n; ++i) {
        if (std::isalnum(data[1 + i])) secret.push_back(static_cast<char>(data[1 + i]));
    }
    std::string line(reinterpret_cast<const char*>(data) + 1 + n, size - 1 - n);
    platform::native::SecretMask mask;
    mask.add(secret);
    const std::string out = mask.apply(line);
    if (secret.size() >= platform::native::SecretMask::kMinSecretLength &&
        out.find(secret) != std::string::npos) {
        std::abort();
    }
    (void)platform::native::SecretMask::maskPatterns(line);
    return 0;
}
