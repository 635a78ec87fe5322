// The digest of a main package's size that the signature check computes at every start: the
// system crypto library's SHA-512 (what the loader uses) beside libsodium's (what it used), on the
// same bytes, with a check that both give the same digest.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <sodium.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// About the size of the development build's package.
constexpr std::size_t kPackageSize = 36u << 20;

const std::vector<std::uint8_t>& package() {
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> b(kPackageSize);
        std::uint32_t x = 2463534242u;
        for (auto& byte : b) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            byte = static_cast<std::uint8_t>(x);
        }
        return b;
    }();
    return bytes;
}

using Digest = std::array<std::uint8_t, crypto_hash_sha512_BYTES>;

Digest systemDigest(const std::vector<std::uint8_t>& b) {
    Digest d{};
    unsigned int n = 0;
    if (EVP_Digest(b.data(), b.size(), d.data(), &n, EVP_sha512(), nullptr) != 1) std::abort();
    return d;
}

Digest sodiumDigest(const std::vector<std::uint8_t>& b) {
    Digest d{};
    crypto_hash_sha512(d.data(), b.data(), b.size());
    return d;
}

void BM_PackageDigest_SystemCrypto(benchmark::State& state) {
    const auto& b = package();
    if (systemDigest(b) != sodiumDigest(b)) {
        state.SkipWithError("the two digests differ");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(systemDigest(b));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.size()));
}
BENCHMARK(BM_PackageDigest_SystemCrypto)->Unit(benchmark::kMillisecond);

void BM_PackageDigest_Sodium(benchmark::State& state) {
    if (sodium_init() < 0) {
        state.SkipWithError("libsodium cannot start");
        return;
    }
    const auto& b = package();
    for (auto _ : state)
        benchmark::DoNotOptimize(sodiumDigest(b));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.size()));
}
BENCHMARK(BM_PackageDigest_Sodium)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
