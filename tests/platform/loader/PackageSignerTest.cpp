/*
 * Drives package signing from two sides: the PackageSigner class directly for key files, and the
 * pkgsign tool as a child process for the full path from keygen through sign and verify to a
 * loader that runs the package. The tool test is one chain: the key from keygen signs the package,
 * the printed public half builds the verifier, and later steps reuse the same two files. Exit
 * status 0 stands for success, 1 for a refusal and 2 for missing arguments.
 */
#include "platform/fs/FileIo.h"
#include "platform/loader/PackageError.h"
#include "platform/loader/PackageLoader.h"
#include "platform/loader/PackageSigner.h"

#include "FixtureApi.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <cstdio>
#include <fstream>

using namespace platform;
using loader::PackageError;
using loader::PackageSigner;

namespace {

struct ToolRun {
    int status;
    std::string out;
};

// Runs the pkgsign tool with the given arguments (already quoted where needed).
ToolRun pkgsign(const std::string& args) {
    // The string goes through a shell, so paths need the single quotes the callers add, and the
    // tool's error output is dropped.
    const std::string cmd = std::string(PKGSIGN_PATH) + " " + args + " 2>/dev/null";
    FILE* p = ::popen(cmd.c_str(), "r");
    std::string out;
    char buf[256];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p))
        out.append(buf, n);
    int status = ::pclose(p);
    // pclose gives a wait status, not the exit code. A tool killed by a signal yields -1, which no
    // expectation here accepts.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace

TEST(PackageSignerTest, PrivateKeyFileRoundTripsAndIsOwnerOnly) {
    TempFolder temp;
    PackageSigner signer;
    const auto file = temp.path() / "package.key";
    signer.savePrivateKey(file);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask strips the file type bits, leaving the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(PackageSigner::fromFile(file).publicKey(), signer.publicKey());
    EXPECT_THROW(signer.savePrivateKey(file), PackageError);  // never replaces a key
}

TEST(PackageSignerTest, RefusesKeyFilesInsideARepositoryAndDamagedOnes) {
    TempFolder temp;
    // An empty .git folder is enough to mark the repository, and the key goes into a sibling of
    // it, so the check has to look at parent folders too.
    std::filesystem::create_directories(temp.path() / "repo" / ".git");
    std::filesystem::create_directories(temp.path() / "repo" / "keys");
    PackageSigner signer;
    EXPECT_THROW(signer.savePrivateKey(temp.path() / "repo" / "keys" / "k"), PackageError);
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "repo" / "keys" / "k"));

    for (const char* text : {"", "ed25519-seed 00", "deadbeef", "ed25519-seed zz"}) {
        // The temporary stream truncates the file and closes it at the end of this statement, so
        // fromFile reads the complete new text.
        std::ofstream(temp.path() / "bad.key") << text;
        EXPECT_THROW(PackageSigner::fromFile(temp.path() / "bad.key"), PackageError) << text;
    }
    EXPECT_THROW(PackageSigner::fromFile(temp.path() / "missing.key"), PackageError);
}

TEST(PkgsignTool, SignsPackagesThatTheLoaderAccepts) {
    TempFolder temp;
    const std::string key = (temp.path() / "release.key").string();
    const std::string package = (temp.path() / "main.pkg").string();
    std::filesystem::copy_file(FIXTURE_PACKAGE_A, package);

    ToolRun keygen = pkgsign("keygen '" + key + "'");
    ASSERT_EQ(keygen.status, 0);
    // The first output line is the public key in hex. The newline is cut off because the value is
    // pasted into later commands and into fromHex.
    const std::string publicHex = keygen.out.substr(0, keygen.out.find('\n'));
    EXPECT_EQ(pkgsign("public-key '" + key + "'").out, keygen.out);
    ASSERT_EQ(pkgsign("sign '" + key + "' '" + package + "' main 2.1").status, 0);
    EXPECT_EQ(pkgsign("verify " + publicHex + " '" + package + "' main 2.1").status, 0);
    // The file is unchanged and correctly signed, so a refusal here shows that name and version
    // are bound to the signature.
    EXPECT_EQ(pkgsign("verify " + publicHex + " '" + package + "' main 2.0").status, 1);
    EXPECT_EQ(pkgsign("verify " + publicHex + " '" + package + "' other 2.1").status, 1);

    auto loader = loader::PackageLoader(loader::PackageVerifier::fromHex(publicHex));
    fs::FileFolder folder(temp.path());
    EXPECT_EQ(loader.loadFile(folder, "main.pkg", {"main", "2.1"})
                  ->create<FixtureApi>("FixtureMain")
                  ->greet("tool"),
              "hello tool from a");
    EXPECT_THROW(loader.loadFile(folder, "main.pkg", {"main", "2.2"}), PackageError);

    // One flipped byte and the tool says no as well.
    auto bytes = *fs::FileIo::read(package);
    // XOR with 1 is sure to change the byte, whatever its value.
    bytes[bytes.size() / 2] ^= 0x01;
    fs::FileIo::writeAtomic(package, bytes.data(), bytes.size());
    EXPECT_EQ(pkgsign("verify " + publicHex + " '" + package + "' main 2.1").status, 1);
    EXPECT_EQ(pkgsign("keygen '" + key + "'").status, 1);  // the key is not replaced
    EXPECT_EQ(pkgsign("sign").status, 2);
    EXPECT_EQ(pkgsign("sign '" + key + "' '" + package + "'").status, 2);  // no name and version
    // The quoted empty version still counts as an argument, so the result is 1 and not the usage
    // status 2.
    EXPECT_EQ(pkgsign("sign '" + key + "' '" + package + "' main ''").status, 1);
}
