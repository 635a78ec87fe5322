#pragma once
// Makes key pairs and signatures for code packages (the pkgsign tool; tests with throw-away keys).
// A private key lives only in memory and in the file its owner names, never in a source tree.

#include "platform/data/Value.h"
#include "platform/loader/PackageVerifier.h"

#include <array>
#include <filesystem>
#include <string>

namespace platform::loader {

class PackageSigner {
  public:
    static constexpr std::size_t kSeedSize = 32;

    // A fresh random key.
    PackageSigner();
    ~PackageSigner();
    PackageSigner(const PackageSigner&) = delete;
    PackageSigner& operator=(const PackageSigner&) = delete;
    PackageSigner(PackageSigner&&) noexcept;
    PackageSigner& operator=(PackageSigner&&) = delete;

    // Reads a key file written by savePrivateKey; throws PackageError when it is not one.
    static PackageSigner fromFile(const std::filesystem::path& file);
    // Writes the private key to a new owner-only file. Refuses to replace a file or to write into
    // a folder under version control.
    void savePrivateKey(const std::filesystem::path& file) const;

    // Signs the package as this release (PackageVerifier::signedMessage); throws PackageError for
    // an empty or too long name or version.
    data::Bytes sign(const PackageRelease& release, const data::Bytes& package) const;
    PackageVerifier::PublicKey publicKey() const { return publicKey_; }
    std::string publicKeyHex() const;

    // True when the folder or one above it holds a ".git".
    static bool insideRepository(const std::filesystem::path& folder);

  private:
    explicit PackageSigner(const std::array<std::uint8_t, kSeedSize>& seed);
    void derive();

    std::array<std::uint8_t, kSeedSize> seed_{};
    std::array<std::uint8_t, 64> secretKey_{};
    PackageVerifier::PublicKey publicKey_{};
};

}  // namespace platform::loader
