// The client's entry point: the preloader, which starts the main package's game, in a window where
// a display exists, else headless.
//
//   client                                    the game
//   client --screenshot FILE.png              headless: run the start-up to the update check, save the
//                                             screen, then on to the login screen's request; exit
//   client --script FILE                      headless: play a script of waits, taps, typing, keys and
//                                             screenshots on the game (see Script.h); exit 1 on a failed step
//   --start N                                 (with --script) play the part after the script's (N-1)th
//                                             restart step: the N-th start of the client
//   --server HOST:PORT                        (development set) the development server to use instead
//                                             of the build's loopback port, for downloads and the game
//   --shots-ref DIR                           (with --script) compare each screenshot with the picture
//                                             of its file name in DIR; a missing or differing one fails
//   --shots-update DIR                        (with --shots-ref) write the missing and differing ones
//                                             to DIR as new references instead of failing
//   --size WxH                                the device's full-screen size (800x480 headless; a window
//                                             fitting the desktop); a script's own size line holds
//                                             over it
//   --window                                  (with --script) draw in a window instead, on the video
//                                             driver SDL is given (SDL_VIDEODRIVER=offscreen needs no
//                                             display); each screenshot is what the window shows
//   --account NAME                            (development set, with --script or a windowed run) the
//                                             channel account of the simulated login (letters, digits,
//                                             "_" and "-"; "newplayer" registers)
//   GAME_SCRIPT_CENSUS=list|fail[,CHECK=MODE] (with --script) after each screenshot, list the census's
//                                             faults (ControlCensus: answers, reach, text, cover);
//                                             "fail" also fails the step, for all checks or the one
//                                             named; after the last start's steps, every window is
//                                             left by its way out (WayOut), failing with answers
//   GAME_SCRIPT_WALK=N[:SEED]                 (with --script) then N seeded random player actions,
//                                             checked after each (ScriptRunner::walk)
//   GAME_SERVER_JOURNAL=FILE                  (with the walk) the development server's journal of
//                                             answered calls, for the walk's server checks
//   client --help                             the options, on standard output
//   client --startup-time                     headless: print the time from process start to the login
//                                             screen's request, less the logo's 2000 ms
//   client --demo [--screenshot FILE.png [--frames N]] [--popup
//   warn|query|toast|tip|wait|version|forced|update|video]
//                                             the display runtime's demonstration scene (development)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "DemoScene.h"
#include "PreloaderHost.h"
#include "Script.h"
#include "ScriptRunner.h"
#include "platform/native/SimulatedChannelSdk.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/TestHarness.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameWait.h"
#include "platform/runtime/ManualClock.h"
#include "platform/runtime/Random.h"

using namespace platform;

namespace {

const auto kProcessStart = std::chrono::steady_clock::now();

// The design size of the layouts: the screen of headless runs given no size.
constexpr int kWidth = 800, kHeight = 480;

struct Size {
    int w = kWidth, h = kHeight;
};
// Frames after which the demo scene has settled (its clip and tweens have started).
constexpr int kSettleFrames = 30;
// A headless start-up that has not reached its point by then has failed.
constexpr auto kHeadlessLimit = std::chrono::seconds(60);
// Headless: the gap between frames while the screen changes, and how long after its last change
// frames still follow that closely.
constexpr auto kBusyFrameGap = std::chrono::milliseconds(5);
constexpr auto kBusyWindow = std::chrono::milliseconds(100);

// A window's default: most of the desktop's free area (room for the window's frame), in its shape;
// the design size where no desktop answers.
Size desktopFit() {
    const auto desk = render::SdlBackend::desktopArea();
    if (!desk) return {};
    const auto side = [](int v) {
        return std::clamp(int(std::lround(v * 0.9)), client::Script::kMinSide, client::Script::kMaxSide);
    };
    return {side(desk->first), side(desk->second)};
}

int usage(std::FILE* out = stderr) {
    std::fprintf(
        out,
        "usage: client [--size WxH] [--server HOST:PORT] [--account NAME]\n"
        "       client [--size WxH] [--server HOST:PORT] --screenshot FILE.png | --startup-time\n"
        "       client [--size WxH] [--server HOST:PORT] [--account NAME] --script FILE [--start N]\n"
        "              [--shots-ref DIR [--shots-update DIR]] [--window]\n"
        "       client --demo [--screenshot FILE.png [--frames N]] [--popup "
        "warn|query|toast|tip|wait|version|forced|update|video]\n"
        "  --server HOST:PORT  (development set) the development server instead of the build's\n"
        "                      loopback port, for downloads and the game\n"
        "  --account NAME      (development set) the simulated login's channel account: letters,\n"
        "                      digits, \"_\" and \"-\"; \"newplayer\" registers\n"
        "  --start N           play the part of the script after its (N-1)th restart step\n"
        "  --shots-ref DIR     compare each screenshot with its reference in DIR: a missing or\n"
        "                      differing one fails\n"
        "  --shots-update DIR  write the missing and differing ones to DIR instead of failing\n"
        "  --window            draw the script in a window\n");
    return out == stderr ? 2 : 0;
}

// The shared popups live in the main package: the packaged copy, verified, shows them.
std::unique_ptr<preloader::IGameMain> gPopupGame;
bool showPopup(runtime::Application& app, const std::string& popup) {
    gPopupGame = client::PreloaderHost::packagedGame();
    return gPopupGame && gPopupGame->showPopup(app, popup);
}

int runDemo(const std::string& shot, const std::string& popup, int frames) {
    if (!shot.empty()) {
        // Headless and on a manual clock, so the picture is the same on every run.
        auto clock = std::make_shared<runtime::ManualClock>();
        runtime::Application app(kWidth, kHeight, clock);
        auto backend = render::SdlBackend::createHeadless(kWidth, kHeight);
        if (!backend) return 1;
        auto* screen = backend.get();
        app.setBackend(std::move(backend));
        client::DemoScene::build(app);
        if (!popup.empty() && !showPopup(app, popup)) return 1;
        app.step(frames >= 0 ? std::max(frames, 1) : kSettleFrames);
        if (!screen->savePng(shot)) return 1;
        std::printf("wrote %s\n", shot.c_str());
        return 0;
    }
    runtime::Application app(kWidth, kHeight);
    auto backend = render::SdlBackend::createDefault(kWidth, kHeight, "Divine-beast islands");
    if (!backend) return 1;
    app.setBackend(std::move(backend));
    client::DemoScene::build(app);
    if (!popup.empty() && !showPopup(app, popup)) return 1;
    return app.run();
}

// Runs frames in real time until done() holds; false when the start-up stopped or took too long.
// Frames follow closely while the screen changes and for a moment after (a start-up step under
// way often waits for the next frame without showing anything); a screen that has stayed the
// same (the logo's wait) gets frames at the stage's rate only.
template <class F>
bool runUntil(runtime::Application& app, render::SdlBackend& screen, client::PreloaderHost& host, F done,
              std::chrono::steady_clock::time_point* lastFrame = nullptr) {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + kHeadlessLimit;
    auto changed = clock::now();
    while (!done()) {
        const auto started = clock::now();
        if (lastFrame) *lastFrame = started;
        if (started > deadline) return false;
        if (host.stopped()) return false;
        const auto shown = screen.presentedFrames();
        app.tick();
        if (screen.presentedFrames() != shown) changed = clock::now();
        // Transfers under way go on reading while the loop waits.
        if (clock::now() - changed < kBusyWindow)
            runtime::FrameWait::until(clock::now() + kBusyFrameGap);
        else
            runtime::FrameWait::until(started + std::chrono::milliseconds(app.frameInterval()));
    }
    return true;
}

int runHeadless(const std::string& shot, bool timing, const std::string& server, Size size) {
    runtime::Application app(size.w, size.h);
    auto backend = render::SdlBackend::createHeadless(size.w, size.h);
    if (!backend) return 1;
    auto* screen = backend.get();
    app.setBackend(std::move(backend));
    client::PreloaderHost::Options options;
    options.server = server;
    if (timing) options.channelDelayMs = options.updateDelayMs = 0;
    client::PreloaderHost host(app, options);
    if (!host.ok()) return 2;
    if (!shot.empty()) {
        int shownFrames = 0;
        const bool ok = runUntil(app, *screen, host, [&] {
            // The screen is built from its layout: ask for it only once the start-up has shown it.
            if (host.game() && host.game()->updateCheckShown()) ++shownFrames;
            return shownFrames > 10;
        });
        if (!screen->savePng(shot)) return 1;
        std::printf("wrote %s\n", shot.c_str());
        if (!ok) {
            std::fprintf(stderr, "start-up did not reach the update check\n");
            return 1;
        }
    }
    // The steps of the start-up: the main package's start, and the frame that reached the login
    // request (with the storage kept it begins with the logo's close).
    const auto sinceStart = [](std::chrono::steady_clock::time_point t) {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(t - kProcessStart).count());
    };
    long long launched = -1;
    std::chrono::steady_clock::time_point lastFrame{};
    if (!runUntil(
            app, *screen, host,
            [&] {
                if (launched < 0 && host.game()) launched = sinceStart(std::chrono::steady_clock::now());
                return host.game() && host.game()->reachedLogin();
            },
            &lastFrame)) {
        std::fprintf(stderr, "start-up did not reach the login screen's request\n");
        return 1;
    }
    if (timing) {
        const long long ms = sinceStart(std::chrono::steady_clock::now());
        std::printf("start-up to the login request: %lld ms, less the logo's 2000 ms: %lld ms\n", ms,
                    ms - 2000);
        const long long last = sinceStart(lastFrame);
        std::printf(
            "steps: main package started at %lld ms; the last frame began at %lld ms (less 2000: %lld ms) "
            "and took %lld ms\n",
            launched, last, last - 2000, ms - last);
    } else {
        std::puts("start-up reached the login screen's request");
    }
    return 0;
}

// The game on the test harness's manual clock, driven by the script's steps.
struct ShotDirs {
    std::string references, staging;
};

// Seeds a scripted run's random numbers, so that its screens are the same on every run.
constexpr std::uint64_t kScriptSeed = 20261228;

int runScript(const std::string& file, const std::string& server, const std::string& account, int start,
              const ShotDirs& shots, bool window, std::optional<Size> given) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "script %s: cannot be read\n", file.c_str());
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::optional<client::Script> script;
    try {
        script = client::Script::parse(text.str());
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "script %s: %s\n", file.c_str(), e.what());
        return 2;
    }
    if (start > script->starts()) {
        std::fprintf(stderr, "script %s: has %d starts, not %d\n", file.c_str(), script->starts(), start);
        return 2;
    }
    const bool lastStart = start == script->starts();
    if (script->starts() > 1) {
        std::printf("script %s: start %d of %d\n", file.c_str(), start, script->starts());
        script = script->start(start);
    }
    // The screen the script was written for; a different --size is a mistake in the call.
    Size size = given.value_or(Size{});
    if (const auto own = script->size()) {
        if (given && (given->w != own->first || given->h != own->second)) {
            std::fprintf(stderr, "script %s: is for %dx%d, not the --size %dx%d\n", file.c_str(), own->first,
                         own->second, given->w, given->h);
            return 2;
        }
        size = {own->first, own->second};
    }
    std::optional<platform::render::TestHarness> harness;
    try {
        harness.emplace(size.w, size.h,
                        window ? platform::render::TestHarness::Screen::window
                               : platform::render::TestHarness::Screen::headless);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    platform::runtime::Random::global().seed(kScriptSeed + std::uint64_t(start));
    // The player's clock follows the frames from a whole second of the start: what the wall clock
    // drives on screen (a habitat's gold bubble, a countdown) then falls on the same frames on
    // every run.
    const double clockBase = std::floor(platform::runtime::DeviceClock::nowMilliseconds() / 1000.0) * 1000.0;
    platform::runtime::DeviceClock::setNowMsSource(
        [clockBase, frames = &harness->clock()] { return clockBase + static_cast<double>(frames->now()); });
    client::PreloaderHost::Options options;
    options.server = server;
    options.account = account;
    client::PreloaderHost host(harness->app(), options);
    if (!host.ok()) return 2;
    client::ScriptRunner runner(*harness, std::cout);
    if (!shots.references.empty())
        runner.setReferences(shots.references, shots.staging, std::filesystem::path(file).stem().string());
    // GAME_SCRIPT_CENSUS: "fail" fails a step whose screen shows a fault of the census, "list" only
    // lists them; ",CHECK=MODE" sets one check apart ("fail,cover=list").
    const char* census = std::getenv("GAME_SCRIPT_CENSUS");
    if (census && *census) {
        const auto modes = client::ScriptRunner::censusModes(census);
        if (!modes) {
            std::fprintf(stderr,
                         "GAME_SCRIPT_CENSUS takes fail or list, then ,CHECK=fail|list for answers, "
                         "reach, text or cover\n");
            return 2;
        }
        runner.setWindows([&host] {
            return host.game() ? host.game()->windowsToLeave()
                               : std::vector<const platform::display::DisplayObject*>{};
        });
        runner.setCensus(
            [&host](const platform::display::DisplayObject* node) {
                return host.game() ? host.game()->windowOf(node) : nullptr;
            },
            *modes,
            [&host](const platform::display::DisplayObject& node)
                -> std::optional<platform::render::ControlCensus::Held> {
                preloader::IGameMain::Holding h;
                if (!host.game() || !host.game()->holding(node, h)) return std::nullopt;
                return platform::render::ControlCensus::Held{h.items, h.first, h.shown, h.scrolls};
            });
    }
    runner.setExitQuestion([&host] { return host.game() ? host.game()->exitQuestionCancel() : nullptr; });
    runner.setStopped([&] { return host.stopped(); });
    runner.setLog([&]() -> const std::vector<std::string>* {
        return host.game() ? &host.game()->logLines() : nullptr;
    });
    runner.setPayOutcomes([&host](const std::string& outcome, const std::string& text) {
        if (auto o = platform::native::SimulatedChannelSdk::payOutcomeNamed(outcome))
            host.sdk().queuePayOutcome(*o, text);
    });
    if (const char* journal = std::getenv("GAME_SERVER_JOURNAL"); journal && *journal)
        runner.setServerJournal(journal);
    runner.setCurrencies([&host] {
        return host.game() ? host.game()->currencies() : std::vector<std::pair<std::string, double>>{};
    });
    int rc = runner.run(*script);
    // The last start's windows are left by their ways out (an earlier one's leaving would change
    // what the next start finds on the server).
    if (rc == 0 && census && *census && lastStart && !harness->app().quitRequested())
        rc = runner.leaveWindows();
    // GAME_SCRIPT_WALK=N[:SEED]: N random player actions after the script's last step.
    if (const char* walk = std::getenv("GAME_SCRIPT_WALK");
        rc == 0 && walk && *walk && !harness->app().quitRequested()) {
        char* end = nullptr;
        const long actions = std::strtol(walk, &end, 10);
        std::uint64_t seed = kScriptSeed + std::uint64_t(start);
        if (end && *end == ':') seed = std::strtoull(end + 1, &end, 10);
        if (actions < 1 || actions > 100000 || !end || *end) {
            std::fprintf(stderr, "GAME_SCRIPT_WALK takes N or N:SEED\n");
            return 2;
        }
        rc = runner.walk(static_cast<int>(actions), seed);
    }
    if (rc) std::fprintf(stderr, "script %s failed\n", file.c_str());
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    std::string shot;
    std::string popup;
    std::string script;
    std::string server;
    std::string account;
    ShotDirs shots;
    std::optional<Size> size;
    bool demo = false, timing = false, window = false;
    int frames = -1;
    int start = 1;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            return usage(stdout);
        } else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc) {
            shot = argv[++i];
        } else if (!std::strcmp(argv[i], "--demo")) {
            demo = true;
        } else if (!std::strcmp(argv[i], "--server") && i + 1 < argc) {
            server = argv[++i];
            if (!client::PreloaderHost::acceptsServer(server)) {
                std::fprintf(stderr, "--server takes HOST:PORT and only in the development set\n");
                return 2;
            }
        } else if (!std::strcmp(argv[i], "--account") && i + 1 < argc) {
            account = argv[++i];
            const bool plain = !account.empty() && account.size() <= 64 &&
                               account.find_first_not_of(
                                   "abcdefghijklmnopqrstuvwxyz"
                                   "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") == std::string::npos;
            if (GAME_SVR_FLAG != 1 || !plain) {
                std::fprintf(stderr, "--account takes a plain name and only in the development set\n");
                return 2;
            }
        } else if (!std::strcmp(argv[i], "--script") && i + 1 < argc) {
            script = argv[++i];
        } else if (!std::strcmp(argv[i], "--shots-ref") && i + 1 < argc) {
            shots.references = argv[++i];
        } else if (!std::strcmp(argv[i], "--shots-update") && i + 1 < argc) {
            shots.staging = argv[++i];
        } else if (!std::strcmp(argv[i], "--start") && i + 1 < argc) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if (!end || *end || n < 1 || n > 100) return usage();
            start = int(n);
        } else if (!std::strcmp(argv[i], "--size") && i + 1 < argc) {
            const auto wh = client::Script::parseSize(argv[++i]);
            if (!wh) {
                std::fprintf(stderr, "--size takes WxH, each side from %d to %d\n", client::Script::kMinSide,
                             client::Script::kMaxSide);
                return 2;
            }
            size = Size{wh->first, wh->second};
        } else if (!std::strcmp(argv[i], "--window")) {
            window = true;
        } else if (!std::strcmp(argv[i], "--startup-time")) {
            timing = true;
        } else if (!std::strcmp(argv[i], "--popup") && i + 1 < argc) {
            popup = argv[++i];
        } else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
            char* end = nullptr;
            long n = std::strtol(argv[++i], &end, 10);
            if (!end || *end || n < 0 || n > 100000) return usage();
            frames = int(n);
        } else {
            return usage();
        }
    }
    if ((start != 1 || !shots.references.empty() || window) && script.empty()) return usage();
    if (!shots.staging.empty() && shots.references.empty()) return usage();
    if (!script.empty()) {
        if (demo || timing || !shot.empty() || !popup.empty() || frames >= 0) return usage();
        return runScript(script, server, account, start, shots, window, size);
    }
    // The demonstration scene is drawn for the design size.
    if (demo) return account.empty() && !size ? runDemo(shot, popup, frames) : usage();
    if (!popup.empty() || frames >= 0) return usage();
    // The headless checks of the start-up end before any login.
    if (!shot.empty() || timing)
        return account.empty() ? runHeadless(shot, timing, server, size.value_or(Size{})) : usage();

    // The window stands for the device's whole screen: its size, once, at the start.
    if (!size) size = desktopFit();
    runtime::Application app(size->w, size->h);
    auto backend = render::SdlBackend::createDefault(size->w, size->h, "Divine-beast islands");
    if (!backend) return 1;
    if (backend->headless()) {
        std::puts("no display: running headless (Ctrl+C to stop)");
        std::fflush(stdout);
    }
    app.setBackend(std::move(backend));
    client::PreloaderHost::Options options;
    options.server = server;
    options.account = account;
    client::PreloaderHost host(app, options);
    if (!host.ok()) return 2;
    return app.run();
}
