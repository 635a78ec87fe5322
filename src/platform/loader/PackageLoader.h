#pragma once
// Loads main packages, each only after its signature has been checked against the trusted key
// for the release the caller expects (the name it asks for, the version its version file names):
// a package signed for another name or an older version is refused like a tampered one.
// Unverified bytes never take the cache's name (a streamed download waits in a temporary until
// checked); the loader opens only a sealed in-memory file whose own bytes it has checked, or found
// equal byte for byte to bytes it has just checked.

#include "platform/data/Value.h"
#include "platform/fs/ApplicationStorage.h"
#include "platform/fs/StreamedFile.h"
#include "platform/loader/CodePackage.h"
#include "platform/loader/PackageVerifier.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform::loader {

class PackageLoader {
  public:
    // The signature of a package file lies beside it, under its name plus this suffix.
    static constexpr std::string_view kSignatureSuffix = ".sig";

    explicit PackageLoader(PackageVerifier verifier) : verifier_(std::move(verifier)) {}

    // Throws PackageError when the signature is missing, wrong or does not match the expected
    // release and the bytes, or when the verified bytes are not a loadable package with a factory.
    std::shared_ptr<CodePackage> load(const PackageRelease& expected, const data::Bytes& package,
                                      const data::Bytes& signature) const;

    // A package that passed its check: the very bytes the check was made over.
    class Checked;

    // Stores a downloaded package and its signature under `file` only when they verify as the
    // expected release; otherwise throws PackageError and leaves the storage as it was, or
    // PackageWriteError when they verify but the storage does not take them. Returns the checked
    // bytes (taken over, not copied), for the read-back of the file just written.
    std::shared_ptr<const Checked> cache(const fs::ApplicationStorage& storage, std::string_view file,
                                         const PackageRelease& expected, data::Bytes package,
                                         const data::Bytes& signature) const;
    // The same for a package streamed into storage as it was downloaded: its bytes are copied
    // into a sealed in-memory file and checked there, and only then does the streamed file take
    // the name `file` (committed) with its signature beside it. The checked copy is returned.
    std::shared_ptr<const Checked> cache(const fs::ApplicationStorage& storage, std::string_view file,
                                         const PackageRelease& expected, fs::StreamedFile& package,
                                         const data::Bytes& signature) const;

    // Copies a package file from a folder (the cache or the application directory) into a sealed
    // in-memory file, verifies that copy and its signature again as the expected release and
    // loads it. Throws PackageError when either file is missing or is not a plain file. A copy
    // whose bytes, signature and release are exactly those of `checked` (the package this process
    // has just checked and cached, read back) shares that check instead of making it again.
    std::shared_ptr<CodePackage> loadFile(const fs::FileFolder& folder, std::string_view file,
                                          const PackageRelease& expected,
                                          const Checked* checked = nullptr) const;

    const PackageVerifier& verifier() const { return verifier_; }

  private:
    void check(const PackageRelease& expected, const std::uint8_t* package, std::size_t size,
               const data::Bytes& signature) const;
    // Loads a sealed in-memory file of verified code; the package keeps the descriptor.
    std::shared_ptr<CodePackage> open(int fd) const;

    PackageVerifier verifier_;
};

}  // namespace platform::loader
