#pragma once
// The island's effect views on the UI harness with the project's layouts: the effects' animation
// file is the generator's, held by the loader under the address the layouts give, or absent.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "App.h"
#include "Config.h"
#include "SampleSkeletons.h"
#include "me/view/panel/scene/UIMapBGEffectView.h"
#include "me/view/panel/scene/UIScreenEffectView.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/managers/ResLoader.h"
#include "support/ProjectResources.h"

namespace scenefx {

using me::view::panel::scene::UIMapBGEffectView;
using me::view::panel::scene::UIScreenEffectView;
using osvan::core::components::SkelvanePlugin;

inline const char* kEffectsDir = "fx/";
inline const char* kMissingDir = "missing/";

class SceneEffectsWorld : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectLayouts();
        const auto bytes = skelgen::SampleSkeletons::ambient();
        osvan::core::managers::ResLoader::setResLoaded(std::string(kEffectsDir) + "sceneeffect.png",
                                                       platform::data::Value::bytes(bytes));
    }
    void SetUp() override { App::log().setDebugOutput(false); }

    // A screen-effects view whose animation data is held (or not), on the stage, closed.
    template <class V>
    static std::shared_ptr<V> make(bool withData) {
        Config::skelvaneUrl = withData ? kEffectsDir : kMissingDir;
        auto v = osvan::core::components::Component::create<V>();
        Config::skelvaneUrl.clear();
        uitest::ui().main->addChild(v);
        uitest::frame();
        return v;
    }
    static void seconds(double s) { uitest::ui().harness.advance(static_cast<std::int64_t>(s * 1000)); }

    static bool shown(const std::shared_ptr<SkelvanePlugin>& e) { return e->visible() && e->isAttemptPlay(); }
};

}  // namespace scenefx
