// pkgsign: key pairs and signatures for code packages.
//
//   pkgsign keygen <private-key-file>              new key; prints the public key (hex)
//   pkgsign public-key <private-key-file>          prints the public key of a private key
//   pkgsign sign <private-key-file> <package> <name> <version> [<signature-file>]
//   pkgsign verify <public-key-hex> <package> <name> <version> [<signature-file>]
//
// The signature covers the package's name and version with its bytes (the version is the one
// the version file will name); the signature file defaults to <package>.sig, and verify exits 0
// when it matches.
// Keep the private key outside any repository; keygen refuses to write it inside one.

#include "platform/fs/FileError.h"
#include "platform/fs/FileFolder.h"
#include "platform/fs/FileIo.h"
#include "platform/loader/PackageError.h"
#include "platform/loader/PackageLoader.h"
#include "platform/loader/PackageSigner.h"
#include "platform/loader/PackageVerifier.h"

#include <iostream>
#include <string>
#include <vector>

using namespace platform;

namespace {

int usage() {
    std::cerr << "usage: pkgsign keygen <private-key-file>\n"
                 "       pkgsign public-key <private-key-file>\n"
                 "       pkgsign sign <private-key-file> <package> <name> <version> [<signature-file>]\n"
                 "       pkgsign verify <public-key-hex> <package> <name> <version> [<signature-file>]\n";
    return 2;
}

data::Bytes readFile(const std::string& path) {
    auto bytes = fs::FileIo::read(path);
    if (!bytes) throw fs::FileError("no such file: " + path);
    return *bytes;
}

// Arguments after the command: key, package, name, version and an optional signature file.
std::string signatureFile(const std::vector<std::string>& args) {
    return args.size() > 5 ? args[5] : args[2] + std::string(loader::PackageLoader::kSignatureSuffix);
}

int run(const std::vector<std::string>& args) {
    if (args.empty()) return usage();
    const std::string& cmd = args[0];
    if (cmd == "keygen" && args.size() == 2) {
        loader::PackageSigner signer;
        signer.savePrivateKey(args[1]);
        std::cout << signer.publicKeyHex() << '\n';
        return 0;
    }
    if (cmd == "public-key" && args.size() == 2) {
        std::cout << loader::PackageSigner::fromFile(args[1]).publicKeyHex() << '\n';
        return 0;
    }
    if ((cmd == "sign" || cmd == "verify") && (args.size() == 5 || args.size() == 6)) {
        const loader::PackageRelease release{args[3], args[4]};
        const data::Bytes package = readFile(args[2]);
        if (cmd == "sign") {
            const data::Bytes signature = loader::PackageSigner::fromFile(args[1]).sign(release, package);
            fs::FileIo::writeAtomic(signatureFile(args), signature.data(), signature.size());
            return 0;
        }
        auto verifier = loader::PackageVerifier::fromHex(args[1]);
        const bool ok = verifier.verify(release, package, readFile(signatureFile(args)));
        std::cout << (ok ? "signature matches" : "signature does NOT match") << '\n';
        return ok ? 0 : 1;
    }
    return usage();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "pkgsign: " << e.what() << '\n';
        return 1;
    }
}
