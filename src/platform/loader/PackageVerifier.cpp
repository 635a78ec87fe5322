/*
 * Rebuilds the signed bytes from a release and its package, then tests the signature over them
 * with the held public key. verify() gets those bytes from signedMessage(), which needs no key, so
 * signing and checking can share one layout. Whether a key comes as bytes, as hex or from the
 * build setting, it passes through the constructor, which starts libsodium before a check can run.
 */
#include "platform/loader/PackageVerifier.h"

#include "platform/loader/PackageError.h"
#include "platform/loader/Sodium.h"

#include <openssl/evp.h>
#include <sodium.h>

#ifndef GAME_PACKAGE_PUBLIC_KEY
#define GAME_PACKAGE_PUBLIC_KEY ""
#endif

namespace platform::loader {

namespace {
// Names the layout of the signed message; a new layout gets a new tag.
constexpr std::string_view kMessageTag = "game-package-v1";
}  // namespace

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

// A setting that is filled in but malformed throws from fromHex(); it does not count as having no
// key.
std::optional<PackageVerifier> PackageVerifier::forBuild() {
    std::string_view hex = GAME_PACKAGE_PUBLIC_KEY;
    if (hex.empty()) return std::nullopt;
    return fromHex(hex);
}

bool PackageVerifier::verify(const PackageRelease& release, const std::uint8_t* data, std::size_t size,
                             const data::Bytes& signature) const {
    const data::Bytes message = signedMessage(release, data, size);
    // The libsodium call takes no signature length and reads 64 bytes, so a shorter one must be
    // turned away first.
    if (signature.size() != kSignatureSize) return false;
    return crypto_sign_verify_detached(signature.data(), message.data(), message.size(), key_.data()) == 0;
}

data::Bytes PackageVerifier::signedMessage(const PackageRelease& release, const std::uint8_t* data,
                                           std::size_t size) {
    // Each length is written as a single byte below, so kMaxField must not go above 255.
    auto checkField = [](const std::string& field, const char* what) {
        if (field.empty() || field.size() > PackageRelease::kMaxField) {
            throw PackageError(std::string("a package ") + what + " is 1 to " +
                               std::to_string(PackageRelease::kMaxField) + " bytes");
        }
    };
    checkField(release.name, "name");
    checkField(release.version, "version");
    Sodium::init();
    data::Bytes message(kMessageTag.begin(), kMessageTag.end());
    message.push_back(0);
    // The length in front keeps the fields apart: "ab" and "c" give 2ab1c, "a" and "bc" give
    // 1a2bc, where plain joining would give abc for both.
    for (const std::string* field : {&release.name, &release.version}) {
        message.push_back(static_cast<std::uint8_t>(field->size()));
        message.insert(message.end(), field->begin(), field->end());
    }
    const auto length = static_cast<std::uint64_t>(size);
    for (int shift = 56; shift >= 0; shift -= 8)
        message.push_back(static_cast<std::uint8_t>(length >> shift));
    // The digest goes behind what is there: name "ab" and version "1.0" make 15+1+3+4+8 = 31
    // bytes, so it starts at 31 and the message is 95 long.
    const std::size_t at = message.size();
    message.resize(at + crypto_hash_sha512_BYTES);
    // The same SHA-512 as libsodium's, from the system's crypto library, whose code for this
    // processor takes the whole package in about two thirds of the time.
    unsigned int digestLength = 0;
    if (EVP_Digest(data, size, message.data() + at, &digestLength, EVP_sha512(), nullptr) != 1 ||
        digestLength != crypto_hash_sha512_BYTES)
        throw PackageError("the package digest cannot be computed");
    return message;
}

std::string PackageVerifier::keyHex() const {
    return Sodium::toHex(key_.data(), key_.size());
}

}  // namespace platform::loader
