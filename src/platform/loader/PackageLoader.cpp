#include "platform/loader/PackageLoader.h"

#include "platform/fs/FileError.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace platform::loader {

namespace {

// Puts verified bytes into a sealed in-memory file: nothing else can change them before or after
// the dynamic loader maps them.
int sealedMemoryFile(const data::Bytes& bytes) {
    int fd = ::memfd_create("game-package", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) throw PackageError(std::string("cannot make an in-memory file: ") + std::strerror(errno));
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int err = errno;
            ::close(fd);
            throw PackageError(std::string("cannot stage the package: ") + std::strerror(err));
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        int err = errno;
        ::close(fd);
        throw PackageError(std::string("cannot seal the package: ") + std::strerror(err));
    }
    return fd;
}

}  // namespace

void PackageLoader::check(const PackageRelease& expected, const data::Bytes& package,
                          const data::Bytes& signature) const {
    if (signature.empty()) throw PackageError("package refused: no signature");
    if (signature.size() != PackageVerifier::kSignatureSize) {
        throw PackageError("package refused: a signature is " +
                           std::to_string(PackageVerifier::kSignatureSize) + " bytes, not " +
                           std::to_string(signature.size()));
    }
    if (!verifier_.verify(expected, package, signature)) {
        throw PackageError("package refused: signature does not match " + expected.name + " version " +
                           expected.version);
    }
}

std::shared_ptr<CodePackage> PackageLoader::load(const PackageRelease& expected, const data::Bytes& package,
                                                 const data::Bytes& signature) const {
    check(expected, package, signature);
    const int fd = sealedMemoryFile(package);
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        ::close(fd);
        throw PackageError(std::string("cannot load the package: ") + (why ? why : "unknown reason"));
    }
    auto factory = reinterpret_cast<PackageFactory>(::dlsym(handle, kFactorySymbol));
    if (!factory) {
        // Left loaded: unloading code whose static objects may already run is not worth the risk.
        throw PackageError(std::string("package has no factory ") + kFactorySymbol);
    }
    return std::shared_ptr<CodePackage>(new CodePackage(handle, factory, fd));
}

void PackageLoader::cache(const fs::ApplicationStorage& storage, std::string_view file,
                          const PackageRelease& expected, const data::Bytes& package,
                          const data::Bytes& signature) const {
    check(expected, package, signature);
    try {
        // Each file is replaced atomically; a crash between the two leaves a pair that fails the
        // check at the next load rather than a package that passes with the wrong signature.
        storage.write(file, package);
        storage.write(std::string(file) + std::string(kSignatureSuffix), signature);
    } catch (const fs::FileError& e) {
        try {
            storage.remove(file);  // a package without its signature is of no use
        } catch (const fs::FileError&) {
        }
        throw PackageError(std::string("cannot cache the package: ") + e.what());
    }
}

std::shared_ptr<CodePackage> PackageLoader::loadFile(const fs::FileFolder& folder, std::string_view file,
                                                     const PackageRelease& expected) const {
    std::optional<data::Bytes> package;
    std::optional<data::Bytes> signature;
    try {
        package = folder.read(file);
        signature = folder.read(std::string(file) + std::string(kSignatureSuffix));
    } catch (const fs::FileError& e) {
        throw PackageError(std::string("cannot read the package: ") + e.what());
    }
    if (!package) throw PackageError("no package file " + std::string(file));
    if (!signature) throw PackageError("package refused: no signature for " + std::string(file));
    return load(expected, *package, *signature);
}

}  // namespace platform::loader
