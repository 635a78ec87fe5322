#include "platform/loader/PackageLoader.h"

#include "platform/loader/PackageWriteError.h"

#include "platform/fs/FileDescriptor.h"
#include "platform/fs/FileError.h"

#include "platform/fs/FileIo.h"
#include "platform/loader/PackageWriteError.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <vector>

namespace platform::loader {

using platform::fs::FileDescriptor;

namespace {

int memoryFile() {
    const int fd = ::memfd_create("game-package", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) throw PackageError(std::string("cannot make an in-memory file: ") + std::strerror(errno));
    return fd;
}

void writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw PackageError(std::string("cannot stage the package: ") + std::strerror(errno));
        done += static_cast<std::size_t>(n);
    }
}

// After this nothing can change the file's bytes, before or after the dynamic loader maps them.
void seal(int fd) {
    if (::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0)
        throw PackageError(std::string("cannot seal the package: ") + std::strerror(errno));
}

// Copies a package file into a new in-memory file inside the kernel (no copy passes through
// this process), up to the end of the file however it changed since it was opened.
void copyInto(int to, int from, const std::string& name) {
    std::uintmax_t total = 0;
    bool inKernel = true;
    std::vector<std::uint8_t> buffer;
    for (;;) {
        ssize_t n = 0;
        if (inKernel) {
            n = ::sendfile(to, from, nullptr, std::size_t{1} << 30);
            if (n < 0 && (errno == EINVAL || errno == ENOSYS) && total == 0) {
                inKernel = false;  // a file system that cannot send: through a buffer instead
                continue;
            }
        } else {
            if (buffer.empty()) buffer.resize(std::size_t{1} << 20);
            n = ::read(from, buffer.data(), buffer.size());
            if (n > 0) writeAll(to, buffer.data(), static_cast<std::size_t>(n));
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw PackageError("cannot read the package: " + name + ": " + std::strerror(errno));
        if (n == 0) return;
        total += static_cast<std::uintmax_t>(n);
        if (total > fs::FileIo::kMaxFileSize)
            throw PackageError("cannot read the package: file too large: " + name);
    }
}

// A read-only view of a sealed in-memory file: what is checked there is what gets loaded.
class SealedView {
  public:
    explicit SealedView(int fd) {
        struct stat st {};
        if (::fstat(fd, &st) != 0)
            throw PackageError(std::string("cannot stage the package: ") + std::strerror(errno));
        size_ = static_cast<std::size_t>(st.st_size);
        if (size_ == 0) return;
        // Read whole at once (the check or comparison reads every byte): mapped in one go rather
        // than a fault at each page.
        void* at = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (at == MAP_FAILED)
            throw PackageError(std::string("cannot map the package: ") + std::strerror(errno));
        data_ = static_cast<const std::uint8_t*>(at);
    }
    ~SealedView() {
        if (data_) ::munmap(const_cast<std::uint8_t*>(data_), size_);
    }
    SealedView(const SealedView&) = delete;
    SealedView& operator=(const SealedView&) = delete;
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

  private:
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace

class PackageLoader::Checked {
  public:
    Checked(data::Bytes bytes, PackageRelease release, data::Bytes signature)
        : bytes_(std::move(bytes)), release_(std::move(release)), signature_(std::move(signature)) {}
    // The checked bytes held in a sealed in-memory file instead.
    Checked(int sealed, PackageRelease release, data::Bytes signature)
        : sealed_(sealed), release_(std::move(release)), signature_(std::move(signature)) {}
    // Whether a sealed copy holds exactly the checked bytes, signed by the same signature as the
    // same release: its check would come out the same, so it is not made twice.
    bool same(const PackageRelease& release, const SealedView& copy, const data::Bytes& signature) const {
        if (release.name != release_.name || release.version != release_.version || signature != signature_)
            return false;
        if (sealed_.get() >= 0) {
            const SealedView mine(sealed_.get());
            return equal(mine.data(), mine.size(), copy);
        }
        return equal(bytes_.data(), bytes_.size(), copy);
    }

  private:
    static bool equal(const std::uint8_t* data, std::size_t size, const SealedView& copy) {
        return size == copy.size() && (size == 0 || std::memcmp(data, copy.data(), size) == 0);
    }

    data::Bytes bytes_;
    FileDescriptor sealed_{-1};
    PackageRelease release_;
    data::Bytes signature_;
};

void PackageLoader::check(const PackageRelease& expected, const std::uint8_t* package, std::size_t size,
                          const data::Bytes& signature) const {
    if (signature.empty()) throw PackageError("package refused: no signature");
    if (signature.size() != PackageVerifier::kSignatureSize) {
        throw PackageError("package refused: a signature is " +
                           std::to_string(PackageVerifier::kSignatureSize) + " bytes, not " +
                           std::to_string(signature.size()));
    }
    if (!verifier_.verify(expected, package, size, signature)) {
        throw PackageError("package refused: signature does not match " + expected.name + " version " +
                           expected.version);
    }
}

std::shared_ptr<CodePackage> PackageLoader::load(const PackageRelease& expected, const data::Bytes& package,
                                                 const data::Bytes& signature) const {
    check(expected, package.data(), package.size(), signature);
    FileDescriptor fd(memoryFile());
    writeAll(fd.get(), package.data(), package.size());
    seal(fd.get());
    return open(fd.release());
}

std::shared_ptr<CodePackage> PackageLoader::open(int fd) const {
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

std::shared_ptr<const PackageLoader::Checked> PackageLoader::cache(const fs::ApplicationStorage& storage,
                                                                   std::string_view file,
                                                                   const PackageRelease& expected,
                                                                   data::Bytes package,
                                                                   const data::Bytes& signature) const {
    check(expected, package.data(), package.size(), signature);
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
        throw PackageWriteError(std::string("cannot cache the package: ") + e.what());
    }
    // The checked bytes are kept (not copied), for the comparison with the file read back.
    return std::make_shared<const Checked>(std::move(package), expected, signature);
}

std::shared_ptr<const PackageLoader::Checked> PackageLoader::cache(const fs::ApplicationStorage& storage,
                                                                   std::string_view file,
                                                                   const PackageRelease& expected,
                                                                   fs::StreamedFile& package,
                                                                   const data::Bytes& signature) const {
    FileDescriptor source(::open(package.temporary().c_str(), O_RDONLY | O_CLOEXEC));
    if (source.get() < 0)
        throw PackageWriteError("cannot read the streamed package: " + std::string(std::strerror(errno)));
    FileDescriptor staged(memoryFile());
    copyInto(staged.get(), source.get(), std::string(file));
    seal(staged.get());
    {
        const SealedView view(staged.get());
        check(expected, view.data(), view.size(), signature);
    }
    try {
        // As the bytes' cache: the package takes its name first, then its signature joins it.
        package.commit();
        storage.write(std::string(file) + std::string(kSignatureSuffix), signature);
    } catch (const fs::FileError& e) {
        try {
            storage.remove(file);
        } catch (const fs::FileError&) {
        }
        throw PackageWriteError(std::string("cannot cache the package: ") + e.what());
    }
    return std::make_shared<const Checked>(staged.release(), expected, signature);
}

std::shared_ptr<CodePackage> PackageLoader::loadFile(const fs::FileFolder& folder, std::string_view file,
                                                     const PackageRelease& expected,
                                                     const Checked* checked) const {
    const std::string name(file);
    std::optional<data::Bytes> signature;
    std::filesystem::path path;
    try {
        path = folder.path(file);
    } catch (const fs::FileError& e) {
        throw PackageError(std::string("cannot read the package: ") + e.what());
    }
    // Non-blocking so that a pipe or device under the name cannot stall the frame; it is refused below.
    FileDescriptor source(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (source.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) throw PackageError("no package file " + name);
        throw PackageError("cannot read the package: " + name + ": " + std::strerror(errno));
    }
    struct stat st {};
    if (::fstat(source.get(), &st) != 0 || !S_ISREG(st.st_mode))
        throw PackageError("cannot read the package: not a file: " + name);
    try {
        signature = folder.read(name + std::string(kSignatureSuffix));
    } catch (const fs::FileError& e) {
        throw PackageError(std::string("cannot read the package: ") + e.what());
    }
    if (!signature) throw PackageError("package refused: no signature for " + name);

    // Copied and sealed first, then checked over the sealed copy itself: a file changed on disk
    // meanwhile changes nothing that is checked or loaded.
    FileDescriptor staged(memoryFile());
    copyInto(staged.get(), source.get(), name);
    seal(staged.get());
    {
        const SealedView view(staged.get());
        if (!checked || !checked->same(expected, view, *signature))
            check(expected, view.data(), view.size(), *signature);
    }
    return open(staged.release());
}

}  // namespace platform::loader
