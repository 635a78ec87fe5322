// The login fill of an island with 1,000 buildings and 2,000 pets over the sample catalog, headless
// with the project's layouts and skins:
// the scene's fill (pets attached by index, every view made and placed, one depth sort), beside
// its peer, attaching the same pets by a loop over pets and buildings with a sort per worker match.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "SampleIsland.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/map/MapBase.h"

namespace {

using me::model::vo::PetVo;
using me::model::vo::map::DragMap;
using me::model::vo::map::ItemBuild;

struct World {
    platform::render::TestHarness harness{800, 480};
    std::shared_ptr<platform::display::Sprite> main = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<DragMap> island = std::make_shared<DragMap>();

    World() {
        scenebench::startSampleGame(harness, main);
        for (int i = 0; i < 1000; ++i)
            island->addBuild(scenebench::sampleBuilding(i, 5 + (i % 30) * 3, 5 + (i / 30) * 3));
        for (int i = 0; i < 2000; ++i) {
            auto p = std::make_shared<PetVo>();
            p->index = std::to_string(1000000 + i);
            p->habitatId = std::to_string(10000 + (i * 7) % 1000);
            if (i % 10 == 0) {
                p->work_id = 10000 + (i * 3) % 1000;
                p->workPosition = i % 4;
            }
            island->petArr().push_back(p);
        }
    }
    void resetPets() {
        for (const auto& r : island->itemsArr())
            r->petVoArr.reset();
    }
};

World& world() {
    static World w;
    return w;
}

void BM_LoginFill1000Buildings(benchmark::State& state) {
    auto& w = world();
    auto scene = std::make_shared<me::view::scene::SceneBase>();
    scene->fillPanel(platform::data::Value::array(), w.island);
    // Timed by hand: clearing 1,000 views between runs costs far more than the fill.
    for (auto _ : state) {
        scene->clearMap(false);
        w.resetPets();
        const auto start = std::chrono::steady_clock::now();
        scene->fillBuilds(w.island, false, true, true);
        benchmark::DoNotOptimize(scene->buildingArr().size());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // A frame between the fill and the next clear, as in the game: deferred calls run, dead
        // tweens are dropped.
        w.harness.step(1);
    }
    scene->clearMap(true);
}
BENCHMARK(BM_LoginFill1000Buildings)->UseManualTime()->Unit(benchmark::kMillisecond);

// Clearing the filled map (every view disposed, its frame jobs and tweens dropped), for a quarter
// of the island and the whole: the time should grow with the count, not with its square.
void BM_ClearMap(benchmark::State& state) {
    auto& w = world();
    auto part = std::make_shared<DragMap>();
    for (std::int64_t i = 0; i < state.range(0); ++i)
        part->addBuild(w.island->itemsArr()[std::size_t(i)]);
    auto scene = std::make_shared<me::view::scene::SceneBase>();
    scene->fillPanel(platform::data::Value::array(), part);
    for (auto _ : state) {
        scene->fillBuilds(part, false, true, true);
        w.harness.step(1);
        const auto start = std::chrono::steady_clock::now();
        scene->clearMap(false);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    scene->clearMap(true);
}
BENCHMARK(BM_ClearMap)->Arg(250)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The peer: every pet against every building, the workers' list sorted at each match.
void BM_PetsByLoopPeer(benchmark::State& state) {
    auto& w = world();
    for (auto _ : state) {
        state.PauseTiming();
        w.resetPets();
        state.ResumeTiming();
        for (const auto& pet : w.island->petArr())
            for (const auto& r : w.island->itemsArr()) {
                if (pet->habitatId == r->index) {
                    if (!r->petVoArr) r->petVoArr = std::make_shared<std::vector<std::shared_ptr<PetVo>>>();
                    r->petVoArr->push_back(pet);
                }
                if (std::to_string(pet->work_id) == r->index) {
                    if (!r->petVoArr) r->petVoArr = std::make_shared<std::vector<std::shared_ptr<PetVo>>>();
                    r->petVoArr->push_back(pet);
                    std::sort(r->petVoArr->begin(), r->petVoArr->end(),
                              [](const auto& a, const auto& b) { return a->workPosition < b->workPosition; });
                }
            }
    }
}
BENCHMARK(BM_PetsByLoopPeer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
