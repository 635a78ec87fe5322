// The client's entry point. Until the game's start-up lands it shows a small demonstration scene
// of the display runtime: in a window where a display exists, else headless.
//
//   client                                   run (window or headless)
//   client --screenshot FILE.png [--frames N] run headless, save the screen after N frames, exit
//   client ... --popup warn|query|toast|tip|wait  show one of the shared popups over the scene
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "DemoScene.h"
#include "PopupPreview.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "platform/events/MouseEvent.h"
#include "platform/render/SdlBackend.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ManualClock.h"

using namespace platform;

namespace {

constexpr int kWidth = 800, kHeight = 480;
// Frames after which the demo scene has settled (its clip and tweens have started).
constexpr int kSettleFrames = 30;

int usage() {
    std::fprintf(stderr,
                 "usage: client [--screenshot FILE.png [--frames N]] [--popup warn|query|toast|tip|wait]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string shot;
    std::string popup;
    int frames = -1;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc) {
            shot = argv[++i];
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

    if (!shot.empty()) {
        // Headless and on a manual clock, so the picture is the same on every run.
        auto clock = std::make_shared<runtime::ManualClock>();
        runtime::Application app(kWidth, kHeight, clock);
        auto backend = render::SdlBackend::createHeadless(kWidth, kHeight);
        if (!backend) return 1;
        auto* screen = backend.get();
        app.setBackend(std::move(backend));
        client::DemoScene::build(app);
        if (!popup.empty() && !client::PopupPreview::show(app, popup)) return 1;
        app.step(frames >= 0 ? std::max(frames, 1) : kSettleFrames);
        if (!screen->savePng(shot)) return 1;
        std::printf("wrote %s\n", shot.c_str());
        return 0;
    }

    runtime::Application app(kWidth, kHeight);
    auto backend = render::SdlBackend::createDefault(kWidth, kHeight, "Divine-beast islands");
    if (!backend) return 1;
    const bool headless = backend->headless();
    if (headless) {
        std::puts("no display: running headless (Ctrl+C to stop)");
        std::fflush(stdout);
    }
    app.setBackend(std::move(backend));
    client::DemoScene::build(app);
    if (!popup.empty() && !client::PopupPreview::show(app, popup)) return 1;
    // The island music, and a blip on every tap, from the client's own sounds. Only with a window:
    // opening the mixer hands the stop signals to SDL, which a headless run does not read.
    if (!headless) {
        auto& audio = fw::utils::morv::AudioPlayer::getInstance();
        audio.PlayBGM(std::string(CLIENT_SOUND_DIR) + fw::utils::morv::AudioPlayer::bgm_1, true);
        app.stage().addEventListener(events::MouseEvent::CLICK, [&audio](events::Event&) {
            audio.PlayBGS(std::string(CLIENT_SOUND_DIR) + fw::utils::morv::AudioPlayer::bgs_selectbuild);
        });
    }
    return app.run();
}
