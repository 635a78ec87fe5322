// The malls, headless with the project's layouts and pictures: a tab change over a 5,000-entry
// catalog (the shelf's selection and sort and the list's new rows) side by side with a bare pass
// and sort of the same rows, and a frame of a 2,000-card shelf scrolling side by side with its
// static frame and with the shelf standing still but drawn again, each pair in one run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../FrameRatio.h"
#include "../StillDrawn.h"
#include "App.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/mall/MallShelfView.h"
#include "me/view/panel/mall/ShopShelf.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/ScrollBar.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/TestHarness.h"
#include "support/ProjectResources.h"

using me::view::panel::mall::MallShelfView;
using me::view::panel::mall::ShopShelf;

namespace {

// Entries spread over six shelves, a third of them on the treasure shelf, showIndex in a few
// bands so that the sort has equal keys to keep in order.
ShopShelf::Items catalog(int n, int everyOnShelf) {
    ShopShelf::Items out;
    static const char* shelves[] = {"5", "5", "1", "3", "4", "12"};
    for (int i = 0; i < n; ++i) {
        auto g = std::make_shared<me::model::vo::map::Model_Gameitem>();
        g->id = std::to_string(20000 + i);
        g->name = "宝物" + std::to_string(i);
        g->type = "1";
        g->getType = "1";
        g->onShelf = "1";
        g->shopFist = everyOnShelf ? "5" : shelves[i % 6];
        g->content = R"({"1":1000})";
        g->cost = "50";
        g->prize = R"({"g":0})";
        g->showIndex = (i * 7) % 13;
        out.push_back(g);
    }
    return out;
}

struct Stage {
    platform::render::TestHarness harness{800, 480};
    std::shared_ptr<platform::display::Sprite> main = std::make_shared<platform::display::Sprite>();
    Stage() {
        App::log().setDebugOutput(false);
        harness.stage().addChild(main);
        App::init(*main);
        osvan::core::utils::Context::getInstance().init(harness.stage());
        // Without them a card is an empty box and a scrolling frame moves nothing that shows.
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
    }
};

Stage& stage() {
    static Stage s;
    return s;
}

// Ours: the mall's shelf selection and the list refresh of a tab change.
struct TabChange {
    ShopShelf::Items all = catalog(5000, 0);
    std::shared_ptr<osvan::core::components::List> list =
        osvan::core::components::Component::create<osvan::core::components::List>();
    std::size_t shown = 0;
    bool treasure = false;
    TabChange() {
        stage();
        list->setRepeatX(4);
        list->setWidth(732);
        list->setHeight(340);
    }
    // The treasure and activity tabs in turn, as the peer's shelves.
    void frame() {
        treasure = !treasure;
        const auto items = ShopShelf::select(all,
                                             treasure ? me::constant::ConstMainTypeShop::Treasure
                                                      : me::constant::ConstMainTypeShop::ActivityItem,
                                             ShopShelf::kNoFilter);
        MallShelfView::refresh(*list, MallShelfView::CardKind::Other, items, false);
        shown += items.size();
        benchmark::DoNotOptimize(shown);
    }
};

// The peer: a bare pass over the same rows by the same fields and a sort by showIndex.
struct BarePass {
    ShopShelf::Items all = catalog(5000, 0);
    bool treasure = false;
    void frame() {
        treasure = !treasure;
        const char* shelf = treasure ? "5" : "12";
        ShopShelf::Items kept;
        for (const auto& g : all)
            if (g->getType == "1" && g->onShelf == "1" && g->shopFist == shelf) kept.push_back(g);
        std::stable_sort(kept.begin(), kept.end(),
                         [](const auto& a, const auto& b) { return a->showIndex < b->showIndex; });
        benchmark::DoNotOptimize(kept.data());
    }
};

void BM_MallTabChange(benchmark::State& state) {
    static TabChange ours;
    static BarePass peer;
    benchsupport::alternateFrames(state, ours, peer);
    state.counters["entries"] =
        ours.shown / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    ours.shown = 0;
}
BENCHMARK(BM_MallTabChange)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A shelf of 2,000 treasure cards in the mall's list, a frame scrolling by a few pixels against
// the static frame of the same list.
struct Shelf {
    ShopShelf::Items items = catalog(2000, 1);
    std::shared_ptr<osvan::core::components::List> list =
        osvan::core::components::Component::create<osvan::core::components::List>();
    Shelf() {
        auto& s = stage();
        list->setRepeatX(4);
        list->setRepeatY(1);
        list->setSpaceX(8);
        list->setWidth(732);
        list->setHeight(340);
        list->setHScrollBarSkin("");
        list->renderHandler =
            osvan::core::handlers::Handler::make([this](const osvan::core::handlers::HandlerArgs& a) {
                const auto cell =
                    osvan::core::handlers::Handler::arg<std::shared_ptr<osvan::core::components::Box>>(a, 0);
                if (cell) MallShelfView::render(*cell, osvan::core::handlers::Handler::arg<int>(a, 1), items);
            });
        s.harness.stage().addChild(list);
        MallShelfView::refresh(*list, MallShelfView::CardKind::Other, items, false);
        s.harness.step(2);
    }
};

Shelf& shelf() {
    static Shelf s;
    return s;
}

struct StaticFrame {
    void frame() { stage().harness.step(1); }
};

struct ScrollFrame {
    double step = 7;
    void frame() {
        auto& bar = *shelf().list->scrollBar();
        double v = bar.value() + step;
        if (v >= bar.max() || v <= bar.min()) step = -step, v = bar.value() + step;
        bar.setValue(v);
        stage().harness.step(1);
    }
};

void BM_MallShelfScrollFrame(benchmark::State& state) {
    shelf();
    ScrollFrame ours;
    StaticFrame peer;
    benchsupport::alternateFrames(state, ours, peer);
    state.counters["cells"] = static_cast<double>(shelf().list->cells().size());
}
BENCHMARK(BM_MallShelfScrollFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_MallShelfScrollFrameVsStillDrawn(benchmark::State& state) {
    shelf();
    ScrollFrame ours;
    benchsupport::StillDrawn peer(stage().harness, *shelf().list);
    benchsupport::alternateFrames(state, ours, peer);
    state.counters["cells"] = static_cast<double>(shelf().list->cells().size());
}
BENCHMARK(BM_MallShelfScrollFrameVsStillDrawn)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
