// Costs on the start-up path and per frame: verifying the main package, writing a settings file,
// masking a log line, one channel round trip.

#include "platform/fs/ApplicationStorage.h"
#include "platform/loader/PackageSigner.h"
#include "platform/loader/PackageVerifier.h"
#include "platform/native/ExtensionContext.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/SecretMask.h"
#include "platform/native/SimulatedChannelSdk.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

using namespace platform;

static void BM_VerifyPackage(benchmark::State& state) {
    data::Bytes package(static_cast<std::size_t>(state.range(0)), 0x5a);
    loader::PackageSigner signer;
    const loader::PackageRelease release{"main", "1.0.0"};
    const data::Bytes signature = signer.sign(release, package);
    loader::PackageVerifier verifier(signer.publicKey());
    for (auto _ : state)
        benchmark::DoNotOptimize(verifier.verify(release, package, signature));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_VerifyPackage)->Arg(1 << 20)->Arg(8 << 20)->Unit(benchmark::kMillisecond);

static void BM_AtomicWrite(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / ("native-bench-" + std::to_string(::getpid()));
    {
        fs::ApplicationStorage storage(root);
        const data::Bytes bytes(static_cast<std::size_t>(state.range(0)), 1);
        for (auto _ : state)
            storage.write("cgmusic.bs", bytes);
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_AtomicWrite)->Arg(256)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

static void BM_MaskLogLine(benchmark::State& state) {
    native::SecretMask mask;
    mask.add("abcdefghij0123456789klmno");
    mask.add("10001-fenwick");
    mask.add(R"({"orderId":"SIM1","productId":"7"})");
    const std::string line =
        "any返回事件：login_success  data:10001-fenwick msgid=12 num=3 sig=9f8e7d6c5b4a ts=1712345678 "
        "cmd=get_game_cfg zoneid=3 phone=13812345678 result ok, items 1,2,3,4,5,6,7,8,9";
    for (auto _ : state)
        benchmark::DoNotOptimize(mask.apply(line));
}
BENCHMARK(BM_MaskLogLine);

static void BM_ChannelRoundTrip(benchmark::State& state) {
    std::int64_t now = 0;
    auto sdk = std::make_shared<native::SimulatedChannelSdk>(native::SimulatedChannelSdk::Config{},
                                                             [&] { return now; });
    native::ExtensionRegistry registry;
    registry.install("bench", [&](std::string_view) { return sdk; });
    auto context = registry.create("bench", "");
    context->call("initSDK", std::string("abcdefghij0123456789klmno"));
    std::size_t heard = 0;
    context->addStatusListener(&heard, [&](const native::StatusEvent&) { ++heard; });
    for (auto _ : state) {
        context->call("getchanelstr");
        context->poll();
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_ChannelRoundTrip);

BENCHMARK_MAIN();
