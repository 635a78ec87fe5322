/*
 * Exercises loading signed shared libraries into the running process. A signature covers the
 * package's bytes together with its name and version, and it is checked before any code is mapped;
 * afterwards objects are made by class name through the package's factory. Packages arrive by
 * three routes: straight from memory, through cache into a store, and from a folder with the
 * signature in a ".sig" file beside them. Refusals must raise PackageError, and several tests also
 * compare mappings and open descriptors before and after.
 */
#include "platform/fs/ApplicationStorage.h"
#include "platform/fs/FileFolder.h"
#include "platform/fs/FileIo.h"
#include "platform/loader/PackageError.h"
#include "platform/loader/PackageLoader.h"
#include "platform/loader/PackageSigner.h"
#include "platform/native/ExtensionRegistry.h"

#include "ChannelUserApi.h"
#include "FixtureApi.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace platform;
using data::Bytes;
using data::Value;
using loader::PackageError;
using loader::PackageLoader;
using loader::PackageRelease;
using loader::PackageSigner;
using loader::PackageVerifier;

namespace {

// ASSERT_ macros work only in functions that return void, so a missing fixture is reported by an
// exception, which also serves the member initialisers below.
Bytes fileBytes(const char* path) {
    auto bytes = fs::FileIo::read(path);
    if (!bytes) throw std::runtime_error(std::string("missing fixture ") + path);
    return *bytes;
}

// Mappings of package code in this process: a refused package must add none.
std::size_t packageMappings() {
    // One library usually fills several lines, so the number is useful only when compared with an
    // earlier count, not as a number of packages.
    std::ifstream maps("/proc/self/maps");
    std::size_t n = 0;
    for (std::string line; std::getline(maps, line);)
        n += line.find("game-package") != std::string::npos;
    return n;
}

// The iteration's own descriptor is counted too, but equally in each call, so comparing two
// results stays correct.
std::size_t openDescriptors() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

// The order of members matters: signer comes before the loader that takes its public key, and
// signer, release and packageA come before signatureA, which is computed from all three.
class PackageLoaderTest : public ::testing::Test {
  protected:
    PackageSigner signer;  // throw-away key of this test
    loader::PackageRelease release{"main", "1.0.2"};
    PackageLoader loader{PackageVerifier(signer.publicKey())};
    Bytes packageA = fileBytes(FIXTURE_PACKAGE_A);
    Bytes signatureA = signer.sign(release, packageA);
    TempFolder temp;
    fs::ApplicationStorage storage{temp.path() / "storage"};
};

// Goes the whole way through factory, conversion to FixtureApi and virtual call. The reply ends in
// the name built into the library, so "a" or "b" tells which package answered.
std::string greeting(const loader::CodePackage& package) {
    return package.create<FixtureApi>("FixtureMain")->greet("tester");
}

}  // namespace

TEST_F(PackageLoaderTest, AVerifiedPackageLoadsAndItsFactoryRuns) {
    const std::size_t before = packageMappings();
    auto package = loader.load(release, packageA, signatureA);
    EXPECT_GT(packageMappings(), before);  // what the refusal test counts is really there
    EXPECT_EQ(greeting(*package), "hello tester from a");
    // A second package is a second library, not the first one again.
    const Bytes packageB = fileBytes(FIXTURE_PACKAGE_B);
    // Both libraries export a factory of the same name and are loaded under the same release. The
    // first is asked again at the end to show that the second didn't take its place.
    auto other = loader.load(release, packageB, signer.sign(release, packageB));
    EXPECT_EQ(greeting(*other), "hello tester from b");
    EXPECT_EQ(greeting(*package), "hello tester from a");
}

namespace {
// Answers each call with an empty value; the test compares contexts and makes no calls through
// them.
class SilentBackend : public native::ExtensionBackend {
  public:
    Value call(const std::string&, const std::vector<std::string>&) override { return {}; }
};
}  // namespace

TEST_F(PackageLoaderTest, APackageTalksToTheChannelThatTheProgramStarted) {
    native::ExtensionRegistry::instance().install(
        "com.example.shared", [](std::string_view) { return std::make_shared<SilentBackend>(); });
    // Held while the package asks for the same id. The comparison below is between pointers, so it
    // passes only if the package's code reaches this very object, not a registry of its own.
    auto ours = native::ExtensionContext::createExtensionContext("com.example.shared", "");
    const Bytes bytes = fileBytes(FIXTURE_CHANNEL_USER);
    auto package = loader.load(release, bytes, signer.sign(release, bytes));
    EXPECT_EQ(package->create<ChannelUserApi>("ChannelUser")->channel("com.example.shared"), ours);
    // The registry is shared by the whole process, so an entry left here would still be there for
    // later tests.
    native::ExtensionRegistry::instance().uninstall("com.example.shared");
}

TEST_F(PackageLoaderTest, TamperedOrUnsignedPackagesAreRefusedAndNeverLoaded) {
    PackageSigner stranger;
    const Bytes packageB = fileBytes(FIXTURE_PACKAGE_B);
    // Takes the bytes by value, so the caller's package stays intact, and changes just the lowest
    // bit of one byte.
    auto flipped = [](Bytes b, std::size_t at) {
        b[at] ^= 0x01;
        return b;
    };
    struct Case {
        const char* what;
        Bytes package;
        Bytes signature;
    };
    const Case cases[] = {
        {"first byte flipped", flipped(packageA, 0), signatureA},
        {"middle byte flipped", flipped(packageA, packageA.size() / 2), signatureA},
        {"last byte flipped", flipped(packageA, packageA.size() - 1), signatureA},
        {"byte appended",
         [&] {
             Bytes b = packageA;
             b.push_back(0);
             return b;
         }(),
         signatureA},
        {"signed by another key", packageA, stranger.sign(release, packageA)},
        {"signature of another package", packageA, signer.sign(release, packageB)},
        {"signature bit flipped", packageA, flipped(signatureA, 10)},
        {"signature cut short", packageA, Bytes(signatureA.begin(), signatureA.end() - 1)},
        {"no signature", packageA, Bytes{}},
    };
    // The same bytes as files on disk: checked over the sealed copy the loader would load.
    const fs::FileFolder disk(temp.path() / "disk");
    const std::size_t before = packageMappings();
    // Taken once the folder object exists, so that only descriptors left open by the refused loads
    // could change the count.
    const std::size_t descriptors = openDescriptors();
    for (const Case& c : cases) {
        EXPECT_THROW(loader.load(release, c.package, c.signature), PackageError) << c.what;
        EXPECT_THROW(loader.cache(storage, "iso/main.pkg", release, c.package, c.signature), PackageError)
            << c.what;
        fs::FileIo::writeAtomic(disk.root() / "main.pkg", c.package.data(), c.package.size());
        // For the case without a signature no file is written, so loadFile meets a missing ".sig"
        // while the other two calls get empty bytes.
        if (!c.signature.empty())
            fs::FileIo::writeAtomic(disk.root() / "main.pkg.sig", c.signature.data(), c.signature.size());
        EXPECT_THROW(loader.loadFile(disk, "main.pkg", release), PackageError) << c.what;
        // Without this, the last case would find the signature of the case before it. Removing a
        // file that isn't there is no error.
        std::filesystem::remove(disk.root() / "main.pkg.sig");
    }
    EXPECT_EQ(packageMappings(), before);
    EXPECT_EQ(openDescriptors(), descriptors);
    // Stricter than counting files: even an empty "iso" folder would fail it, so cache must check
    // before it creates anything.
    EXPECT_TRUE(std::filesystem::is_empty(storage.root()));
}

TEST_F(PackageLoaderTest, OnlyPlainPackageFilesAreRead) {
    const fs::FileFolder disk(temp.path() / "disk");
    std::filesystem::create_directories(disk.root() / "folder.pkg");
    ASSERT_EQ(::mkfifo((disk.root() / "pipe.pkg").c_str(), 0600), 0);
    fs::FileIo::writeAtomic(disk.root() / "empty.pkg", nullptr, 0);
    // Each name gets a valid signature over zero bytes, so none of the refusals below can be put
    // down to a missing signature file.
    for (const char* name : {"folder.pkg", "pipe.pkg", "empty.pkg"}) {
        const Bytes nothing;
        const Bytes signature = signer.sign(release, nothing);
        fs::FileIo::writeAtomic(disk.root() / (std::string(name) + ".sig"), signature.data(),
                                signature.size());
    }
    const std::size_t descriptors = openDescriptors();
    // A pipe must not stall the start-up; an empty file is signed correctly but is no code.
    for (const char* name : {"folder.pkg", "pipe.pkg", "empty.pkg"})
        EXPECT_THROW(loader.loadFile(disk, name, release), PackageError) << name;
    EXPECT_EQ(openDescriptors(), descriptors);
}

TEST_F(PackageLoaderTest, SignedButUnusablePackagesFailClearly) {
    // Both signatures are valid, so the failure must come after the check: the first is a real
    // library without the factory, the second is seven bytes of text that can't be loaded at all.
    const Bytes noFactory = fileBytes(FIXTURE_NO_FACTORY);
    const Bytes notCode = {'n', 'o', 't', ' ', 'e', 'l', 'f'};
    EXPECT_THROW(loader.load(release, noFactory, signer.sign(release, noFactory)), PackageError);
    EXPECT_THROW(loader.load(release, notCode, signer.sign(release, notCode)), PackageError);

    auto package = loader.load(release, packageA, signatureA);
    // The package itself loads; only the creation fails. The factory's null for an unknown name
    // becomes a PackageError, as does an object of the wrong type, while the untyped call accepts
    // that same object.
    EXPECT_THROW(package->create("NoSuchClass"), PackageError);
    EXPECT_THROW(package->create<FixtureApi>("NotTheApi"), PackageError);
    EXPECT_NE(package->create("NotTheApi"), nullptr);
}

TEST_F(PackageLoaderTest, TheCacheKeepsOnlyVerifiedBytes) {
    loader.cache(storage, "iso/main.pkg", release, packageA, signatureA);
    EXPECT_EQ(storage.read("iso/main.pkg"), packageA);
    EXPECT_EQ(storage.read("iso/main.pkg.sig"), signatureA);
    EXPECT_EQ(greeting(*loader.loadFile(storage, "iso/main.pkg", release)), "hello tester from a");

    // A tampered download leaves the earlier cached package as it was.
    Bytes tampered = fileBytes(FIXTURE_PACKAGE_B);
    const Bytes goodSignatureB = signer.sign(release, tampered);
    // The signature was made before this change, so it belongs to the untouched package and no
    // longer matches.
    tampered[tampered.size() / 3] ^= 0x80;
    EXPECT_THROW(loader.cache(storage, "iso/main.pkg", release, tampered, goodSignatureB), PackageError);
    EXPECT_EQ(storage.read("iso/main.pkg"), packageA);
    // Package and signature must both be the old ones; replacing just one would leave a pair that
    // no longer loads.
    EXPECT_EQ(storage.read("iso/main.pkg.sig"), signatureA);
}

TEST_F(PackageLoaderTest, PackageFilesAreVerifiedAgainWhenLoaded) {
    loader.cache(storage, "iso/main.pkg", release, packageA, signatureA);
    // Changed on disk after caching.
    Bytes onDisk = packageA;
    onDisk[100] ^= 0x01;
    // Written directly to the store, past the loader's check, with the cached signature left as it
    // was.
    storage.write("iso/main.pkg", onDisk);
    EXPECT_THROW(loader.loadFile(storage, "iso/main.pkg", release), PackageError);

    // Puts the good bytes back, so that the missing signature is the only reason for the next
    // refusal.
    storage.write("iso/main.pkg", packageA);
    storage.remove("iso/main.pkg.sig");
    EXPECT_THROW(loader.loadFile(storage, "iso/main.pkg", release), PackageError);  // missing signature
    EXPECT_THROW(loader.loadFile(storage, "iso/absent.pkg", release), PackageError);
    // The store reports such a name as FileError; through the loader it must arrive as
    // PackageError, like the other refusals.
    EXPECT_THROW(loader.loadFile(storage, "../main.pkg", release), PackageError);
}

// The read-back of a package just checked and cached skips the second check only when it holds
// exactly the checked bytes, signature and release; anything else is checked as ever.
TEST_F(PackageLoaderTest, AReadBackSharesTheCheckOnlyForTheVeryBytesChecked) {
    // cache returns a record of what it has just checked. loadFile takes it as an optional last
    // argument, and without it the full check is made.
    const auto checked = loader.cache(storage, "iso/main.pkg", release, packageA, signatureA);
    ASSERT_NE(checked, nullptr);
    EXPECT_EQ(greeting(*loader.loadFile(storage, "iso/main.pkg", release, checked.get())),
              "hello tester from a");

    Bytes flipped = packageA;
    flipped[flipped.size() / 2] ^= 0x01;
    const Bytes packageB = fileBytes(FIXTURE_PACKAGE_B);
    const PackageRelease newer{"main", "1.0.3"};
    struct Case {
        const char* what;
        // A reference avoids copying the package; the local buffers it refers to outlive the
        // table.
        const Bytes& onDisk;
        Bytes signature;
        PackageRelease expected;
        bool loads;
    };
    // A mismatch with the record isn't a refusal in itself, it only brings back the full check.
    // The first two rows then fail, as the signature covers neither the changed byte nor version
    // 1.0.3. The third passes, since package B carries a valid signature for the expected release.
    const Case cases[] = {
        {"one bit changed on disk, same size", flipped, signatureA, release, false},
        {"the same bytes expected as another release", packageA, signatureA, newer, false},
        {"another package with a signature of its own", packageB, signer.sign(release, packageB), release,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storage.write("iso/main.pkg", c.onDisk);
        storage.write("iso/main.pkg.sig", c.signature);
        if (c.loads) {
            EXPECT_EQ(greeting(*loader.loadFile(storage, "iso/main.pkg", c.expected, checked.get())),
                      "hello tester from b");
        } else {
            EXPECT_THROW(loader.loadFile(storage, "iso/main.pkg", c.expected, checked.get()), PackageError);
        }
    }
}

TEST_F(PackageLoaderTest, APackageSignedForAnotherNameOrVersionIsRefused) {
    struct Case {
        const char* what;
        PackageRelease signedAs;
    };
    // In the fourth row "main1" and ".0.2" join to the same "main1.0.2" as "main" and "1.0.2", so
    // the signed data must also fix where the name ends.
    const Case cases[] = {
        {"an older version served again", {"main", "1.0.1"}},
        {"a newer version than the version file names", {"main", "1.0.3"}},
        {"the same version of another package", {"login", "1.0.2"}},
        {"name and version cut at another place", {"main1", ".0.2"}},
        {"version with a trailing space", {"main", "1.0.2 "}},
    };
    const std::size_t before = packageMappings();
    for (const Case& c : cases) {
        const Bytes signature = signer.sign(c.signedAs, packageA);
        EXPECT_THROW(loader.load(release, packageA, signature), PackageError) << c.what;
        EXPECT_THROW(loader.cache(storage, "iso/main.pkg", release, packageA, signature), PackageError)
            << c.what;
        // Shows that each signature is valid for the release it names, so the refusals above come
        // from the release alone.
        EXPECT_TRUE(loader.verifier().verify(c.signedAs, packageA, signature)) << c.what;
    }
    EXPECT_EQ(packageMappings(), before);
    EXPECT_TRUE(std::filesystem::is_empty(storage.root()));

    // An older package already in the cache is refused once the version file names a newer one.
    const PackageRelease older{"main", "1.0.1"};
    loader.cache(storage, "iso/main.pkg", older, packageA, signer.sign(older, packageA));
    EXPECT_THROW(loader.loadFile(storage, "iso/main.pkg", release), PackageError);
    // The same cached files load once 1.0.1 is asked for: the caller's expected release decides,
    // not the state of the cache.
    EXPECT_EQ(greeting(*loader.loadFile(storage, "iso/main.pkg", older)), "hello tester from a");
}

TEST_F(PackageLoaderTest, NamesAndVersionsMustFitTheSignedLayout) {
    // Name and version must each be 1 to 255 bytes long. The four rows break one bound each, and
    // both signing and loading must refuse them.
    for (const PackageRelease& bad :
         {PackageRelease{"", "1"}, PackageRelease{"main", ""}, PackageRelease{std::string(256, 'n'), "1"},
          PackageRelease{"main", std::string(256, '9')}}) {
        EXPECT_THROW(signer.sign(bad, packageA), PackageError)
            << bad.name.size() << "/" << bad.version.size();
        EXPECT_THROW(loader.load(bad, packageA, signatureA), PackageError);
    }
    // The upper bound itself is allowed, for both fields at once.
    const PackageRelease longest{std::string(255, 'n'), std::string(255, '9')};
    EXPECT_TRUE(loader.verifier().verify(longest, packageA, signer.sign(longest, packageA)));
}

TEST(PackageVerifierTest, PublicKeysAreExactlySixtyFourHexDigits) {
    PackageSigner signer;
    const std::string hex = signer.publicKeyHex();
    EXPECT_EQ(PackageVerifier::fromHex(hex).key(), signer.publicKey());
    // White space around the digits, such as the line end of a key file, is ignored.
    EXPECT_EQ(PackageVerifier::fromHex(" " + hex + "\n").key(), signer.publicKey());
    // In order: empty, 63 digits, 65 digits, 64 characters with two that aren't hex, and 64
    // characters with a space in place of a digit. The last shows that only outer white space is
    // dropped and that the right length alone isn't enough.
    for (const std::string& bad : {std::string(), hex.substr(1), hex + "0", "zz" + hex.substr(2),
                                   hex.substr(0, 30) + " " + hex.substr(31)}) {
        EXPECT_THROW(PackageVerifier::fromHex(bad), PackageError) << bad;
    }
}
