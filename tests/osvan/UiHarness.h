#pragma once
// One headless runtime for a test binary, with App initialised on it: a main node on a 1280 x 720
// stage (design size 800 x 480; a binary may define UITEST_STAGE_WIDTH and UITEST_STAGE_HEIGHT for
// another), a manual clock, and the log kept quiet.

#include <memory>

#include "App.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/TestHarness.h"

#ifndef UITEST_STAGE_WIDTH
#define UITEST_STAGE_WIDTH 1280
#define UITEST_STAGE_HEIGHT 720
#endif

namespace uitest {

struct Ui {
    platform::render::TestHarness harness{UITEST_STAGE_WIDTH, UITEST_STAGE_HEIGHT};
    std::shared_ptr<platform::display::Sprite> main = std::make_shared<platform::display::Sprite>();
    Ui() {
        App::log().setDebugOutput(false);
        harness.stage().addChild(main);
        App::init(*main);
        osvan::core::utils::Context::getInstance().init(harness.stage());
    }
};

inline Ui& ui() {
    static Ui u;
    return u;
}

// Runs the render queue's pass as the next frame would.
inline void frame() {
    ui().harness.step(1);
}

inline bool logged(const std::string& text) {
    for (const auto& l : App::log().lines())
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace uitest
