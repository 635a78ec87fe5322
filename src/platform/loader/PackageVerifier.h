#pragma once
// Checks the Ed25519 signature of a code package against one public key.

#include "platform/data/Value.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::loader {

class PackageVerifier {
  public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kSignatureSize = 64;
    using PublicKey = std::array<std::uint8_t, kKeySize>;

    explicit PackageVerifier(const PublicKey& key);
    // 64 hex digits; throws PackageError for anything else.
    static PackageVerifier fromHex(std::string_view hex);
    // The key this build trusts (the GAME_PACKAGE_PUBLIC_KEY setting); nullopt when it has none,
    // and then no package can be loaded.
    static std::optional<PackageVerifier> forBuild();

    // False for a signature of the wrong size or one that does not match the bytes.
    bool verify(const std::uint8_t* data, std::size_t size, const data::Bytes& signature) const;
    bool verify(const data::Bytes& package, const data::Bytes& signature) const {
        return verify(package.data(), package.size(), signature);
    }

    const PublicKey& key() const { return key_; }
    std::string keyHex() const;

  private:
    PublicKey key_;
};

}  // namespace platform::loader
