// Frames of a 10,000-item list whose cells hold an image and two labels, headless: a static
// frame, a frame that scrolls by a few pixels (the cells slide) and one that scrolls a whole
// line (every cell gets the next item), side by side in one run; and the frame scrolling by a few
// pixels alternating with the list standing still but drawn again (an unchanged frame draws
// nothing, so the static frame alone no longer measures drawing the list).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../FrameRatio.h"
#include "../StillDrawn.h"
#include "App.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/ScrollBar.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/TestHarness.h"

using namespace osvan::core::components;
using platform::data::Value;

namespace {

struct Scene {
    platform::render::TestHarness harness{1280, 720};
    std::shared_ptr<platform::display::Sprite> main = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<List> list;

    Scene() {
        App::log().setDebugOutput(false);
        harness.stage().addChild(main);
        App::init(*main);
        osvan::core::utils::Context::getInstance().init(harness.stage());
        auto icon = platform::display::BitmapData::create(64, 64, true, 0xFF3388CC);
        list = Component::create<List>();
        list->setItemRender([icon] {
            auto cell = Component::create<Box>();
            auto img = Component::create<Image>();
            img->setName("icon");
            img->setBitmapData(icon);
            cell->addChild(img);
            auto name = Component::create<Label>();
            name->setName("name");
            name->setPosition(72, 8);
            name->setWidth(200);
            cell->addChild(name);
            auto info = Component::create<Label>();
            info->setName("info");
            info->setPosition(72, 36);
            info->setWidth(200);
            cell->addChild(info);
            cell->setSize(300, 64);
            return cell;
        });
        list->setRepeatX(2);
        list->setSpaceX(10);
        list->setSpaceY(6);
        list->setHeight(640);
        list->setVScrollBarSkin("");
        harness.stage().addChild(list);
        platform::data::ValueArray items;
        for (int i = 0; i < 10000; ++i)
            items.push_back(Value::object({{"name", Value("Pet " + std::to_string(i))},
                                           {"info", Value("Level " + std::to_string(i % 100))}}));
        list->setArray(items);
        harness.step(2);
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

void run(benchmark::State& state, double pixelsPerFrame) {
    auto& s = scene();
    auto& bar = *s.list->scrollBar();
    bar.setValue(0);
    s.harness.step(1);
    double v = 0;
    for (auto _ : state) {
        if (pixelsPerFrame > 0) {
            v += pixelsPerFrame;
            if (v > bar.max()) v = 0;
            bar.setValue(v);
        }
        s.harness.step(1);
    }
    state.counters["cells"] = static_cast<double>(s.list->content()->numChildren());
}

void BM_ListStaticFrame(benchmark::State& state) {
    run(state, 0);
}
void BM_ListScrollFrame(benchmark::State& state) {
    run(state, 7);
}
void BM_ListScrollLineEveryFrame(benchmark::State& state) {
    run(state, 70);
}

struct ScrollFrame {
    double at = 0;
    void frame() {
        auto& s = scene();
        auto& bar = *s.list->scrollBar();
        at = at + 7 > bar.max() ? 0 : at + 7;
        bar.setValue(at);
        s.harness.step(1);
    }
};

void BM_ListScrollFrameVsStillDrawn(benchmark::State& state) {
    auto& s = scene();
    s.list->scrollBar()->setValue(0);
    s.harness.step(1);
    ScrollFrame ours;
    benchsupport::StillDrawn peer(s.harness, *s.list);
    benchsupport::alternateFrames(state, ours, peer);
    state.counters["cells"] = static_cast<double>(s.list->content()->numChildren());
}

BENCHMARK(BM_ListStaticFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListScrollFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListScrollLineEveryFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListScrollFrameVsStillDrawn)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
