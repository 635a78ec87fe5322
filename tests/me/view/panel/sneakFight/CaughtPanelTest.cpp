// The caught panel goes on to the guards' battle when its animation ends, or after its time-out
// when the animation's data is missing; either way once, with the kept steal reply.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "App.h"
#include "Config.h"
#include "SampleSkeletons.h"
#include "me/events/slipFight/EventSneakBeFound.h"
#include "me/view/panel/sneakFight/UIPanelStealBeFound.h"
#include "osvan/UiHarness.h"
#include "osvan/core/managers/ResLoader.h"
#include "platform/data/Json.h"
#include "support/ProjectResources.h"

namespace {

using me::view::panel::sneakFight::UIPanelStealBeFound;
using platform::data::Value;

// Drives one panel per table row through a quiet stretch, a 0.4 s window in which the report must
// come, and a further stretch in which it must not repeat. The rows differ in the directory the
// skeleton is taken from and in the times expected. The callback writes into locals of the loop
// body, which carry the result to the checks, so the panel is unhooked before the row ends.
class CaughtPanelTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectLayouts();
        osvan::core::managers::ResLoader::setResLoaded("fx/sneakCaught.png",
                                                       Value::bytes(skelgen::SampleSkeletons::caught()));
    }
    void SetUp() override { App::log().setDebugOutput(false); }
};

TEST_F(CaughtPanelTest, GoesOnOnceAtTheAnimationsEndOrAfterTheTimeOut) {
    struct Case {
        const char* name;
        const char* dir;
        double quietUntil, reportedBy;  // seconds after the show
    };
    const std::vector<Case> cases = {
        {"animation", "fx/", 1.4, 1.8},
        {"no data", "missing/", 2.8, 3.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The directory is set only around the panel's creation and cleared at once, so it does
        // not leak into later tests. The suite registers sneakCaught.png under fx/, so missing/
        // stands for absent data.
        Config::skelvaneUrl = c.dir;
        auto panel = osvan::core::components::Component::create<UIPanelStealBeFound>();
        Config::skelvaneUrl.clear();
        std::vector<std::string> reports;
        Value kept;
        panel->setMcToMediatorCallback([&](const std::string& type, const Value& paras) {
            reports.push_back(type);
            kept = paras;
        });
        uitest::ui().main->addChild(panel);
        panel->registListeners();
        uitest::frame();
        const Value reply = platform::data::Json::parse(R"({"type": "fight", "stealFoodNum": 7})");
        panel->initPanel(reply);
        uitest::ui().harness.advance(static_cast<std::int64_t>(c.quietUntil * 1000));
        EXPECT_TRUE(reports.empty());
        uitest::ui().harness.advance(static_cast<std::int64_t>((c.reportedBy - c.quietUntil) * 1000));
        ASSERT_EQ(reports, std::vector<std::string>{me::events::slipFight::EventSneakBeFound::close_btn});
        EXPECT_EQ(kept[0]["stealFoodNum"].asInt(), 7);
        EXPECT_FALSE(panel->effectClip->visible());
        // Three more seconds take the animation row to about 4.8 s, past the 3.2 s by which the
        // time-out reports in the other row. A time-out still running after the animation's end
        // would add a second report here.
        uitest::ui().harness.advance(3000);
        EXPECT_EQ(reports.size(), 1u);
        panel->distroyListeners();
        uitest::ui().main->removeChild(panel.get());
    }
}

}  // namespace
