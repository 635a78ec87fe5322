// Frames of the cultivation map, headless, with the project's layout and pictures: a pet at the
// last lit count of phase 10 (the wheel, the inner chain and the outer ring turning a degree a
// frame) beside the same map for a new pet (nothing turning), side by side in one run.

#include <benchmark/benchmark.h>

#include <memory>

#include "../FrameRatio.h"
#include "App.h"
#include "me/model/vo/PetVo.h"
#include "me/view/panel/xiulian/UIPanelPetCultivate.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/TestHarness.h"
#include "support/ProjectResources.h"

namespace {

using me::view::panel::xiulian::UIPanelPetCultivate;

struct Maps {
    platform::render::TestHarness harness{800, 480};
    std::shared_ptr<platform::display::Sprite> main = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<UIPanelPetCultivate> turning, still;

    static std::shared_ptr<me::model::vo::PetVo> pet(std::int32_t phases, std::int32_t node) {
        auto p = std::make_shared<me::model::vo::PetVo>();
        p->name = "神兽";
        p->attributes = "e,f";
        p->phases = phases;
        p->node = node;
        return p;
    }
    std::shared_ptr<UIPanelPetCultivate> map(std::int32_t phases, std::int32_t node) {
        auto m = osvan::core::components::Component::create<UIPanelPetCultivate>();
        m->initComponent();
        harness.stage().addChild(m);
        m->fillPanel(pet(phases, node));
        // The benchmark turns the pictures itself, inside the frame it measures.
        App::timer().clearTimer(m.get(), &UIPanelPetCultivate::turn);
        return m;
    }

    Maps() {
        App::log().setDebugOutput(false);
        harness.stage().addChild(main);
        App::init(*main);
        osvan::core::utils::Context::getInstance().init(harness.stage());
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
        turning = map(10, 91);
        still = map(1, 1);
        harness.step(2);
    }
};

struct Side {
    Maps& maps;
    std::shared_ptr<UIPanelPetCultivate> shown, hidden;
    void frame() {
        shown->setVisible(true);
        hidden->setVisible(false);
        if (shown->decorations().turnOuter) shown->turn();
        maps.harness.step(1);
    }
};

// direct: 1 draws the turned pictures straight into the screen, 0 through SDL (as before);
// skip: 1 reads no texel of their fully transparent blocks, 0 reads every one; radii: 1 passes
// over the rings' holes and corners at once, 0 walks them; four: 1 blends four pixels at once, 0
// one at a time.
void BM_CultivateMapTurningFrame(benchmark::State& state) {
    static Maps maps;
    auto& ctx = maps.harness.backend().context();
    ctx.setDrawTurned(state.range(0) != 0);
    ctx.setSkipEmptyBlocks(state.range(1) != 0);
    ctx.setSkipOutsideRadii(state.range(2) != 0);
    ctx.setBlendFourAtOnce(state.range(3) != 0);
    Side ours{maps, maps.turning, maps.still}, peer{maps, maps.still, maps.turning};
    benchsupport::alternateFrames(state, ours, peer);
    ctx.setDrawTurned(true);
    ctx.setSkipEmptyBlocks(true);
    ctx.setSkipOutsideRadii(true);
    ctx.setBlendFourAtOnce(true);
}
BENCHMARK(BM_CultivateMapTurningFrame)
    ->ArgNames({"direct", "skip", "radii", "four"})
    ->Args({0, 0, 0, 0})
    ->Args({1, 0, 0, 0})
    ->Args({1, 1, 0, 0})
    ->Args({1, 1, 1, 0})
    ->Args({1, 1, 1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
