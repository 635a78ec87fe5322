#pragma once
// Checks the Ed25519 signature of a code package against one public key. What is signed is
// signedMessage(): the package's name and version and a digest of its bytes, so a replayed or
// older package fails like a tampered one.

#include "platform/data/Value.h"
#include "platform/loader/PackageRelease.h"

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

    // False for a signature of the wrong size or one that does not match the release and bytes.
    // Throws PackageError for a release whose name or version is empty or too long.
    bool verify(const PackageRelease& release, const std::uint8_t* data, std::size_t size,
                const data::Bytes& signature) const;
    bool verify(const PackageRelease& release, const data::Bytes& package,
                const data::Bytes& signature) const {
        return verify(release, package.data(), package.size(), signature);
    }

    // The signed bytes: "game-package-v1" and a zero byte, the name's length (one byte) and the
    // name, the version's length (one byte) and the version, the package size (8 bytes, big
    // endian) and the SHA-512 of the package. Throws PackageError for a bad release.
    static data::Bytes signedMessage(const PackageRelease& release, const std::uint8_t* data,
                                     std::size_t size);

    const PublicKey& key() const { return key_; }
    std::string keyHex() const;

  private:
    PublicKey key_;
};

}  // namespace platform::loader
