#include "platform/loader/PackageVerifier.h"

#include "platform/loader/PackageError.h"
#include "platform/loader/Sodium.h"

#include <sodium.h>

#ifndef GAME_PACKAGE_PUBLIC_KEY
#define GAME_PACKAGE_PUBLIC_KEY ""
#endif

namespace platform::loader {

PackageVerifier::PackageVerifier(const PublicKey& key) : key_(key) {
    Sodium::init();
}

PackageVerifier PackageVerifier::fromHex(std::string_view hex) {
    PublicKey key{};
    if (!Sodium::fromHex(hex, key.data(), key.size())) {
        throw PackageError("a package public key is " + std::to_string(kKeySize * 2) + " hex digits");
    }
    return PackageVerifier(key);
}

std::optional<PackageVerifier> PackageVerifier::forBuild() {
    std::string_view hex = GAME_PACKAGE_PUBLIC_KEY;
    if (hex.empty()) return std::nullopt;
    return fromHex(hex);
}

bool PackageVerifier::verify(const std::uint8_t* data, std::size_t size, const data::Bytes& signature) const {
    if (signature.size() != kSignatureSize) return false;
    return crypto_sign_verify_detached(signature.data(), data, size, key_.data()) == 0;
}

std::string PackageVerifier::keyHex() const {
    return Sodium::toHex(key_.data(), key_.size());
}

}  // namespace platform::loader
