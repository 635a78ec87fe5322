#include "platform/loader/PackageSigner.h"

#include "platform/loader/PackageError.h"
#include "platform/loader/Sodium.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace platform::loader {

namespace {
constexpr std::string_view kKeyFileTag = "ed25519-seed ";
}

PackageSigner::PackageSigner() {
    Sodium::init();
    randombytes_buf(seed_.data(), seed_.size());
    derive();
}

PackageSigner::PackageSigner(const std::array<std::uint8_t, kSeedSize>& seed) : seed_(seed) {
    Sodium::init();
    derive();
}

PackageSigner::PackageSigner(PackageSigner&& other) noexcept
    : seed_(other.seed_), secretKey_(other.secretKey_), publicKey_(other.publicKey_) {
    sodium_memzero(other.seed_.data(), other.seed_.size());
    sodium_memzero(other.secretKey_.data(), other.secretKey_.size());
}

PackageSigner::~PackageSigner() {
    sodium_memzero(seed_.data(), seed_.size());
    sodium_memzero(secretKey_.data(), secretKey_.size());
}

void PackageSigner::derive() {
    crypto_sign_seed_keypair(publicKey_.data(), secretKey_.data(), seed_.data());
}

std::string PackageSigner::publicKeyHex() const {
    return Sodium::toHex(publicKey_.data(), publicKey_.size());
}

data::Bytes PackageSigner::sign(const PackageRelease& release, const data::Bytes& package) const {
    const data::Bytes message = PackageVerifier::signedMessage(release, package.data(), package.size());
    data::Bytes signature(crypto_sign_BYTES);
    crypto_sign_detached(signature.data(), nullptr, message.data(), message.size(), secretKey_.data());
    return signature;
}

bool PackageSigner::insideRepository(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec);
    for (; !p.empty(); p = p.parent_path()) {
        if (std::filesystem::exists(p / ".git", ec)) return true;
        if (p == p.parent_path()) break;
    }
    return false;
}

void PackageSigner::savePrivateKey(const std::filesystem::path& file) const {
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    if (insideRepository(folder)) {
        throw PackageError("refusing to write a private key inside a repository: " + file.string());
    }
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throw PackageError("cannot create " + file.string() + ": " + std::strerror(errno));
    std::string text = std::string(kKeyFileTag) + Sodium::toHex(seed_.data(), seed_.size()) + "\n";
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    sodium_memzero(text.data(), text.size());
    if (!ok) {
        ::unlink(file.c_str());
        throw PackageError("cannot write " + file.string());
    }
}

PackageSigner PackageSigner::fromFile(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw PackageError("cannot open " + file.string() + ": " + std::strerror(errno));
    char buf[128];
    ssize_t n = ::read(fd, buf, sizeof buf);
    ::close(fd);
    std::string_view text(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    std::array<std::uint8_t, kSeedSize> seed{};
    const bool ok = text.substr(0, kKeyFileTag.size()) == kKeyFileTag &&
                    Sodium::fromHex(text.substr(kKeyFileTag.size()), seed.data(), seed.size());
    sodium_memzero(buf, sizeof buf);
    if (!ok) throw PackageError("not a package private key: " + file.string());
    PackageSigner signer(seed);
    sodium_memzero(seed.data(), seed.size());
    return signer;
}

}  // namespace platform::loader
