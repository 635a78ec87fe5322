// The start-up from a new main object to the login screen's request, in-process against the
// development server on loopback, the logo's 2000 ms skipped on the manual clock: once with every
// resource loaded afresh (as at a process start) and once with the loader's cache warm.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "App.h"
#include "AppConfig.h"
#include "URI.h"
#include "ZumbraClientMobile.h"
#include "devserver/DevServer.h"
#include "me/ApplicationFacade.h"
#include "me/view/mediator/ApplicationMediator.h"
#include "osvan/core/managers/LoaderManager.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/render/TestHarness.h"
#include "support/ChannelSdk.h"

namespace {

// Built once and shared by both benchmarks, so the cache, the server and the clock carry over from
// one run to the next. Members are destroyed in reverse order: the server stops before the harness
// goes.
struct World {
    platform::render::TestHarness harness{800, 480};
    std::unique_ptr<devserver::DevServer> server;
    World() {
        App::log().setDebugOutput(false);
        devserver::DevServer::Options o;
        o.contentRoot = GAME_SOURCE_DIR "/devserver/www";
        o.fixturesDir = GAME_SOURCE_DIR "/devserver/fixtures";
        o.certFile = DEVSERVER_CERT_DIR "/cert.pem";
        o.keyFile = DEVSERVER_CERT_DIR "/key.pem";
        server = std::make_unique<devserver::DevServer>(o);
        server->start();
        AppConfig::SvrFlag = AppConfig::SvrLocal;
        // The port is read after start(), which is where the server binds it.
        AppConfig::devGameHost = "127.0.0.1:" + std::to_string(server->port());
    }
};

World& world() {
    static World w;
    return w;
}

// The phase alone is not enough: the mediator must also be registered and report itself connected.
// A mediator not yet there counts as not reached.
bool reachedLogin(const ZumbraClientMobile& main) {
    auto m = me::ApplicationFacade::getInstance().retrieveMediator<me::view::mediator::ApplicationMediator>(
        me::view::mediator::ApplicationMediator::NAME);
    return main.phase() == ZumbraClientMobile::Phase::Running && m && m->connected();
}

void runStartup(benchmark::State& state, bool cold) {
    // Fetched before the loop, so starting the server falls outside the measured iterations.
    auto& w = world();
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) App::commonLoader().clearAllRes();
        me::ApplicationFacade::resetInstance();
        URI::resetServerRoot();
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        auto sdk = testsupport::installChannelSdk([&w] { return w.harness.clock().now(); });
        auto main = std::make_shared<ZumbraClientMobile>();
        state.ResumeTiming();
        w.harness.stage().addChild(main);
        // The limit runs on real time, since the manual clock stands still during loads and could
        // not end a stuck run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!reachedLogin(*main) && std::chrono::steady_clock::now() < deadline) {
            // Game time stands still while a load is in flight; the logo's wait is skipped.
            if (App::commonLoader().busy()) {
                w.harness.app().step(1, 0);
                // The development server's threads share this process and need a turn to answer
                // the load.
                std::this_thread::yield();
            } else {
                // Four of these steps cover the logo's 2000 ms.
                w.harness.app().step(1, 500);
            }
        }
        state.PauseTiming();
        if (!reachedLogin(*main)) state.SkipWithError("start-up did not reach the login request");
        w.harness.stage().removeChild(main.get());
        state.ResumeTiming();
    }
}

void BM_StartupToLoginRequest_Cold(benchmark::State& state) {
    runStartup(state, true);
}
void BM_StartupToLoginRequest_Warm(benchmark::State& state) {
    runStartup(state, false);
}

// Real time is reported because much of the wait is for other threads, which this thread's CPU
// time would leave out.
BENCHMARK(BM_StartupToLoginRequest_Cold)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
// Registered after the cold run, whose last iteration leaves the cache filled for this one.
BENCHMARK(BM_StartupToLoginRequest_Warm)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
