// The login fill of an island with 1,000 buildings and 2,000 pets over the sample catalog, headless
// with the project's layouts and skins:
// the scene's fill (pets attached by index, every view made and placed, one depth sort), beside
// its peer, attaching the same pets by a loop over pets and buildings with a sort per worker match.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <unistd.h>

#include "SampleIsland.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/module/map/effect/IconBob.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/map/MapBase.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/NodeCount.h"
#include "platform/display/RemovalEvents.h"

// Heap blocks asked for, counted so that a frame's share is read without the machine's load in it
// (every small block a frame frees is one the heap has to sort before its next large request).
namespace {
// Loader threads ask for blocks too.
std::atomic<std::size_t> gNews{0};
}  // namespace

// The library's operator delete frees with free(), so it is left as it is.
void* operator new(std::size_t n) {
    gNews.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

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

// The first n buildings of the 1,000-building island.
std::shared_ptr<DragMap> partOf(std::int64_t n) {
    auto part = std::make_shared<DragMap>();
    for (std::int64_t i = 0; i < n; ++i)
        part->addBuild(world().island->itemsArr()[std::size_t(i)]);
    return part;
}

// A scene for the island, on the stage as in the game or off it.
std::shared_ptr<me::view::scene::SceneBase> sceneOf(const std::shared_ptr<DragMap>& island, bool onStage) {
    auto scene = std::make_shared<me::view::scene::SceneBase>();
    scene->fillPanel(platform::data::Value::array(), island);
    if (onStage) world().main->addChild(scene);
    return scene;
}

// Every node of a tree, the top included.
std::size_t nodesIn(const platform::display::DisplayObject& node) {
    std::size_t n = 1;
    if (const auto* c = dynamic_cast<const platform::display::DisplayObjectContainer*>(&node))
        for (const auto& k : c->children())
            n += nodesIn(*k);
    return n;
}

// Frames until the views' pictures are all in (the scene's tree no longer grows), so that a
// benchmark on a filled island measures the island whole. A fresh process loads them over many
// frames, one process that filled the island before has them at once.
void settleLoads(const platform::display::DisplayObject& scene) {
    std::size_t last = nodesIn(scene);
    for (int frames = 0, still = 0; frames < 20000 && still < 50; frames += 10) {
        world().harness.step(10);
        const std::size_t now = nodesIn(scene);
        still = now == last ? still + 10 : 0;
        last = now;
    }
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
// of the island and the whole: the time should grow with the count, not with its square. The
// second argument puts the scene on the stage, as in the game, where views leave the stage too.
void BM_ClearMap(benchmark::State& state) {
    auto& w = world();
    const auto part = partOf(state.range(0));
    const auto scene = sceneOf(part, state.range(1) != 0);
    for (auto _ : state) {
        scene->fillBuilds(part, false, true, true);
        w.harness.step(1);
        const auto start = std::chrono::steady_clock::now();
        scene->clearMap(false);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    scene->clearMap(true);
    w.main->removeChild(scene.get());
}
BENCHMARK(BM_ClearMap)
    ->Args({250, 0})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// An island of n buildings (no pets), the cells of the 1,000-building island repeated further down
// (past its hundredth row, off the grid), or with onGrid, over the same cells again.
std::shared_ptr<DragMap> islandOf(int n, bool onGrid = false) {
    auto island = std::make_shared<DragMap>();
    for (int i = 0; i < n; ++i) {
        const int cell = onGrid ? i % 1000 : i;
        island->addBuild(scenebench::sampleBuilding(i, 5 + (cell % 30) * 3, 5 + (cell / 30) * 3));
    }
    return island;
}

// The login fill of 1,000 and of 10,000 buildings: with one sort per fill the time should grow
// with the count. With on_grid 0 nine in ten of the 10,000 lie off the grid (a log line each, as
// for 40 of the 1,000); with on_grid 1 the 10,000 stand ten to a cell of the 1,000, so that both
// sizes do the same per building.
void BM_LoginFillGrowth(benchmark::State& state) {
    auto& w = world();
    const auto island = islandOf(static_cast<int>(state.range(0)), state.range(1) != 0);
    const auto scene = sceneOf(island, true);
    std::size_t logged = 0;
    double cpu = 0;
    for (auto _ : state) {
        scene->clearMap(false);
        w.harness.step(1);
        const std::size_t linesBefore = App::log().lines().size();
        const double cpuBefore = threadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        scene->fillBuilds(island, false, true, true);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpu += threadCpuSeconds() - cpuBefore;
        logged += App::log().lines().size() - linesBefore;
        w.harness.step(1);
    }
    // Past the grid's last rows the island's cells lie off it, and the fill logs each such building.
    state.counters["log_lines"] = double(logged) / double(state.iterations());
    // The fill's own processor time: on a loaded machine the wall time also holds the waits for
    // a core.
    state.counters["cpu_ms"] = cpu * 1e3 / double(state.iterations());
    scene->clearMap(true);
    w.main->removeChild(scene.get());
}
BENCHMARK(BM_LoginFillGrowth)
    ->ArgNames({"", "on_grid"})
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The bare sprites of a filled scene's views, kept as shapes, put on its layer again as the fill's
// floor does (each placed where its view stood, one sort of their y).
struct BareFill {
    std::vector<std::shared_ptr<platform::display::Sprite>> shapes;
    std::vector<std::pair<double, double>> places;
    std::vector<std::shared_ptr<platform::display::Sprite>> trees;

    void take(const platform::display::DisplayObjectContainer& layer);
    void fill(platform::display::DisplayObjectContainer& layer);
};

// The login fill of 1,000 and of 10,000 buildings taken in turns in one process, with the floor of
// the 1,000 (bare sprites) beside them, each cleared before the next: each size then runs on a heap
// that the other has used as well, whichever ran first. The time is the fill of 1,000; `ratio` is
// the 10,000's to it, `floor_ratio` the 1,000's to its floor.
void BM_LoginFillGrowthInTurns(benchmark::State& state) {
    auto& w = world();
    const bool onGrid = state.range(0) != 0;
    const auto small = islandOf(1000, onGrid), large = islandOf(10000, onGrid);
    const auto smallScene = sceneOf(small, true), largeScene = sceneOf(large, true);
    smallScene->fillBuilds(small, false, true, true);
    w.harness.step(1);
    BareFill bare;
    bare.take(*smallScene->curMap->buildLayout());
    smallScene->clearMap(false);
    largeScene->clearMap(false);
    w.harness.step(1);
    const auto timed = [](const auto& run) {
        const auto start = std::chrono::steady_clock::now();
        run();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double smallT = 0, largeT = 0, bareT = 0;
    for (auto _ : state) {
        auto& layer = *smallScene->curMap->buildLayout();
        bareT += timed([&] { bare.fill(layer); });
        layer.removeChildren();
        bare.trees.clear();
        w.harness.step(1);
        const double s = timed([&] { smallScene->fillBuilds(small, false, true, true); });
        smallT += s;
        w.harness.step(1);
        smallScene->clearMap(false);
        w.harness.step(1);
        largeT += timed([&] { largeScene->fillBuilds(large, false, true, true); });
        w.harness.step(1);
        largeScene->clearMap(false);
        w.harness.step(1);
        // Off the grid the 10,000 write a log line for each of 9,000 buildings, all kept: left
        // over, they would pin small blocks among the next fills' and slow every later turn.
        App::log().clearContents();
        state.SetIterationTime(s);
    }
    const double n = double(state.iterations());
    state.counters["fill_10000_ms"] = largeT * 1e3 / n;
    state.counters["floor_ms"] = bareT * 1e3 / n;
    state.counters["ratio"] = smallT > 0 ? largeT / smallT : 0;
    state.counters["floor_ratio"] = bareT > 0 ? smallT / bareT : 0;
    smallScene->clearMap(true);
    largeScene->clearMap(true);
    w.main->removeChild(smallScene.get());
    w.main->removeChild(largeScene.get());
}
BENCHMARK(BM_LoginFillGrowthInTurns)
    ->ArgName("on_grid")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Placing one building on a filled island of n, its pictures all in (its view made, placed and the
// layer sorted), then taking it off again untimed. With keys_kept 0 the map is told before each placement
// that a view moved, so that it sorts the whole list as it did before it kept the keys. With in_place 0
// the icons bob as tweens made anew each leg, the way before they bobbed as one loop each.
void BM_PlaceOneBuilding(benchmark::State& state) {
    auto& w = world();
    me::module::map::effect::IconBob::setInPlace(state.range(2) != 0);
    const int n = static_cast<int>(state.range(0));
    const auto island = islandOf(n);
    const auto scene = sceneOf(island, true);
    scene->fillBuilds(island, false, true, true);
    settleLoads(*scene);
    auto& map = *scene->curMap;
    const auto record = scenebench::sampleBuilding(n, 50, 50);
    double makeT = 0;
    for (auto _ : state) {
        if (!state.range(1)) map.depthKeyMoved();
        const auto start = std::chrono::steady_clock::now();
        const auto view = map.createView(record);
        const auto made = std::chrono::steady_clock::now();
        view->realWH = {record->bx, record->by};
        map.addBuilding(view);
        // Making the view apart from placing it: the view's block is the placement's one request
        // of a kilobyte or more.
        makeT += std::chrono::duration<double>(made - start).count();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        map.buildingRemove(*view, false);
        w.harness.step(1);
    }
    state.counters["make_us"] = makeT * 1e6 / double(state.iterations());
    scene->clearMap(true);
    w.main->removeChild(scene.get());
    me::module::map::effect::IconBob::setInPlace(true);
}
BENCHMARK(BM_PlaceOneBuilding)
    ->ArgNames({"", "keys_kept", "in_place"})
    ->ArgsProduct({{1000, 10000}, {0, 1}, {1}})
    ->Args({1000, 1, 0})
    ->Args({10000, 1, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The heap's part of a placement: on a filled island of n, its pictures all in, after a frame, one block of a
// view's size (a building's view is about 1.3 KB) asked for and given back. The first request of that size
// after the frame's many small frees makes the heap sort them all first. With in_place 0 the icons bob as
// tweens made anew each leg, the way before they bobbed as one loop each.
void BM_ViewSizedBlockAfterFramePeer(benchmark::State& state) {
    auto& w = world();
    me::module::map::effect::IconBob::setInPlace(state.range(1) != 0);
    const int n = static_cast<int>(state.range(0));
    const auto island = islandOf(n);
    const auto scene = sceneOf(island, true);
    scene->fillBuilds(island, false, true, true);
    settleLoads(*scene);
    std::size_t news = 0;
    for (auto _ : state) {
        const std::size_t before = gNews;
        w.harness.step(1);
        news += gNews - before;
        const auto start = std::chrono::steady_clock::now();
        void* block = ::operator new(1360);
        benchmark::DoNotOptimize(block);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ::operator delete(block);
    }
    state.counters["blocks_per_frame"] = double(news) / double(state.iterations());
    scene->clearMap(true);
    w.main->removeChild(scene.get());
    me::module::map::effect::IconBob::setInPlace(true);
}
// A fixed count of frames: only the block is timed, and with few frees before it it takes a microsecond, so
// that a time to reach would take hundreds of thousands of untimed frames.
BENCHMARK(BM_ViewSizedBlockAfterFramePeer)
    ->ArgNames({"", "in_place"})
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The depth sort of a filled island of n: the map's own sort beside its peer, the former one index
// move per view. The layer is reversed before each (every view out of place), or, with the second
// argument 1, left sorted with a frame drawn before, so that the views come cold from memory as
// after a placement in the game.
void depthSort(benchmark::State& state, bool peer) {
    auto& w = world();
    const int n = static_cast<int>(state.range(0));
    const auto island = islandOf(n);
    const auto scene = sceneOf(island, false);
    scene->fillBuilds(island, false, true, true);
    auto& map = *scene->curMap;
    auto& layer = *map.buildLayout();
    for (auto _ : state) {
        if (state.range(1))
            w.harness.step(1);
        else
            for (int i = 0; i < n / 2; ++i)
                layer.swapChildrenAt(i, n - 1 - i);
        const auto start = std::chrono::steady_clock::now();
        if (peer) {
            auto views = map.mapItemArr();
            std::stable_sort(views.begin(), views.end(),
                             [](const auto& a, const auto& b) { return a->corePoint() < b->corePoint(); });
            int i = 0;
            for (const auto& v : views)
                if (v->parent() == &layer) layer.setChildIndex(v.get(), i++);
        } else {
            map.sortList();
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    scene->clearMap(true);
    w.harness.step(1);
}
void BM_DepthSort(benchmark::State& state) {
    depthSort(state, false);
}
void BM_DepthSortByIndexMovesPeer(benchmark::State& state) {
    depthSort(state, true);
}
BENCHMARK(BM_DepthSort)
    ->Args({10000, 1})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DepthSortByIndexMovesPeer)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The floor of clearing n views: bare sprites in the same trees (each view's nodes, their nesting
// kept), on the stage under the same layer, taken off and freed in one go.
std::shared_ptr<platform::display::Sprite> bareCopy(const platform::display::DisplayObject& node) {
    auto copy = std::make_shared<platform::display::Sprite>();
    if (const auto* c = dynamic_cast<const platform::display::DisplayObjectContainer*>(&node))
        for (const auto& k : c->children())
            copy->addChild(bareCopy(*k));
    return copy;
}

void BareFill::take(const platform::display::DisplayObjectContainer& layer) {
    for (const auto& v : layer.children()) {
        shapes.push_back(bareCopy(*v));
        places.emplace_back(v->x(), v->y());
    }
}

void BareFill::fill(platform::display::DisplayObjectContainer& layer) {
    trees.reserve(shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        auto t = bareCopy(*shapes[i]);
        t->setX(places[i].first);
        t->setY(places[i].second);
        layer.addChild(t);
        trees.push_back(std::move(t));
    }
    auto order = trees;
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a->y() < b->y(); });
    std::vector<const platform::display::DisplayObject*> front;
    front.reserve(order.size());
    for (const auto& t : order)
        front.push_back(t.get());
    layer.orderChildren(front);
}

// The floor of the login fill: bare sprites in the same trees as the n views, placed where the
// views stand, put on the layer on the stage and ordered by one sort of their y.
void BM_LoginFillBareSpritesPeer(benchmark::State& state) {
    auto& w = world();
    const auto island = islandOf(static_cast<int>(state.range(0)));
    const auto scene = sceneOf(island, true);
    scene->fillBuilds(island, false, true, true);
    w.harness.step(1);
    BareFill bare;
    bare.take(*scene->curMap->buildLayout());
    scene->clearMap(false);
    auto& layer = *scene->curMap->buildLayout();
    for (auto _ : state) {
        w.harness.step(1);
        const auto start = std::chrono::steady_clock::now();
        bare.fill(layer);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        layer.removeChildren();
        bare.trees.clear();
    }
    scene->clearMap(true);
    w.main->removeChild(scene.get());
}
BENCHMARK(BM_LoginFillBareSpritesPeer)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ClearMapFloor(benchmark::State& state) {
    auto& w = world();
    const auto part = partOf(state.range(0));
    const auto scene = sceneOf(part, true);
    scene->fillBuilds(part, false, true, true);
    w.harness.step(1);
    std::vector<std::shared_ptr<platform::display::Sprite>> shapes;
    std::size_t nodes = 0;
    for (const auto& v : scene->curMap->buildLayout()->children()) {
        shapes.push_back(bareCopy(*v));
        const auto count = [&](const auto& self, const platform::display::DisplayObject& n) -> void {
            ++nodes;
            if (const auto* c = dynamic_cast<const platform::display::DisplayObjectContainer*>(&n))
                for (const auto& k : c->children())
                    self(self, *k);
        };
        count(count, *v);
    }
    scene->clearMap(false);
    auto& layer = *scene->curMap->buildLayout();
    for (auto _ : state) {
        std::vector<std::shared_ptr<platform::display::Sprite>> trees;
        for (const auto& s : shapes)
            trees.push_back(bareCopy(*s));
        for (const auto& t : trees)
            layer.addChild(t);
        const auto start = std::chrono::steady_clock::now();
        layer.removeChildren();
        trees.clear();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    scene->clearMap(true);
    w.main->removeChild(scene.get());
}
BENCHMARK(BM_ClearMapFloor)->Arg(250)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Clearing the filled map on the stage and its floor, turn by turn in one process on one heap, so
// that what ran before and the machine's load hit both alike. The floor is bare sprites in the
// shape of everything the clearing takes off the stage (each view on the building layer and its
// icons on the two icon layers, under the same layers), and as many bare sprites off the tree as
// the clearing frees beyond those (the views' nodes held but not shown); a frame runs before each.
// The time is the clearing's; `floor_ms` the floor's, `ratio` the one over the other. With
// skip_unheard 0 every removal dispatches "removed" though nobody listens, as before.
void BM_ClearMapBesideFloor(benchmark::State& state) {
    platform::display::setUnheardRemovalSkipped(state.range(1) != 0);
    using platform::display::DisplayObjectContainer;
    using platform::display::Sprite;
    auto& w = world();
    const auto part = partOf(state.range(0));
    const auto scene = sceneOf(part, true);
    auto& map = *scene->curMap;
    DisplayObjectContainer* const layers[] = {map.buildLayout().get(), map.iconLayout.get(),
                                              map.resIconLayout.get()};
    // Per layer, the shapes of its children at the first clearing.
    std::vector<std::vector<std::shared_ptr<Sprite>>> shapes;
    std::size_t onStage = 0, freed = 0, offTree = 0, floorFreed = 0;
    double ours = 0, floor = 0, floorTree = 0;
    for (auto _ : state) {
        scene->fillBuilds(part, false, true, true);
        w.harness.step(1);
        // Taken again each turn: pictures that arrive late add nodes to the views.
        shapes.clear();
        onStage = 0;
        for (auto* layer : layers) {
            auto& list = shapes.emplace_back();
            for (const auto& k : layer->children()) {
                list.push_back(bareCopy(*k));
                onStage += nodesIn(*k);
            }
        }
        const std::uint64_t livingBefore = platform::display::displayObjectsLiving();
        auto t0 = std::chrono::steady_clock::now();
        scene->clearMap(false);
        auto t1 = std::chrono::steady_clock::now();
        const double a = std::chrono::duration<double>(t1 - t0).count();
        freed = livingBefore - platform::display::displayObjectsLiving();
        offTree = freed > onStage ? freed - onStage : 0;
        state.SetIterationTime(a);
        ours += a;

        std::vector<std::shared_ptr<Sprite>> trees, loose;
        for (std::size_t l = 0; l < shapes.size(); ++l)
            for (const auto& s : shapes[l]) {
                trees.push_back(bareCopy(*s));
                layers[l]->addChild(trees.back());
            }
        for (std::size_t i = 0; i < offTree; ++i)
            loose.push_back(std::make_shared<Sprite>());
        w.harness.step(1);
        const std::uint64_t floorBefore = platform::display::displayObjectsLiving();
        t0 = std::chrono::steady_clock::now();
        for (auto* layer : layers)
            layer->removeChildren();
        trees.clear();
        const auto onTree = std::chrono::steady_clock::now();
        loose.clear();
        t1 = std::chrono::steady_clock::now();
        floorTree += std::chrono::duration<double>(onTree - t0).count();
        floorFreed = floorBefore - platform::display::displayObjectsLiving();
        floor += std::chrono::duration<double>(t1 - t0).count();
    }
    const auto n = double(state.iterations());
    state.counters["floor_ms"] = floor * 1e3 / n;
    // The part of the floor on the tree: the nodes taken off the stage and freed.
    state.counters["floor_tree_ms"] = floorTree * 1e3 / n;
    state.counters["ratio"] = floor > 0 ? ours / floor : 0;
    // Like with like: the nodes the clearing takes off the stage and frees, and the floor's.
    state.counters["on_stage"] = double(onStage);
    state.counters["freed"] = double(freed);
    state.counters["floor_freed"] = double(floorFreed);
    state.counters["per_view"] = double(onStage) / double(state.range(0));
    scene->clearMap(true);
    w.main->removeChild(scene.get());
    platform::display::setUnheardRemovalSkipped(true);
}
BENCHMARK(BM_ClearMapBesideFloor)
    ->ArgNames({"", "skip_unheard"})
    ->ArgsProduct({{1000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Reads and writes a block several times the last-level cache, a line at a time, so that what
// was used before is no longer cached.
void emptyCaches() {
    static std::vector<unsigned char> block = [] {
        const long last = sysconf(_SC_LEVEL3_CACHE_SIZE);
        return std::vector<unsigned char>(4 * static_cast<std::size_t>(last > 0 ? last : 32L << 20), 1);
    }();
    unsigned sum = 0;
    for (std::size_t i = 0; i < block.size(); i += 64)
        sum += ++block[i];
    benchmark::DoNotOptimize(sum);
}

// Clearing islands of 1,000 and of n buildings on the stage (ten to a cell of the 1,000, so that
// each building costs the same), each filled untimed and a frame drawn first, in turn in one run:
// the time is the n's clearing, `ratio` it over the 1,000's (aim at 10,000: within 12x).
// A building's share steps up once, where the island and the run's fonts and pictures outgrow the
// last-level cache, and stays level after it; with cold 1 the caches are emptied before each
// clearing, so that both clear from memory and the ratio is the work's own growth.
void BM_ClearMapGrowth(benchmark::State& state) {
    auto& w = world();
    const bool cold = state.range(0) != 0;
    const auto small = islandOf(1000, true), large = islandOf(static_cast<int>(state.range(1)), true);
    const auto smallScene = sceneOf(small, true), largeScene = sceneOf(large, true);
    const auto clear = [&](me::view::scene::SceneBase& scene, const std::shared_ptr<DragMap>& island) {
        scene.fillBuilds(island, false, true, true);
        w.harness.step(1);
        if (cold) emptyCaches();
        const auto start = std::chrono::steady_clock::now();
        scene.clearMap(false);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double a = 0, b = 0;
    for (auto _ : state) {
        const double s = clear(*smallScene, small), l = clear(*largeScene, large);
        a += s;
        b += l;
        state.SetIterationTime(l);
    }
    state.counters["ms_1000"] = a * 1e3 / double(state.iterations());
    state.counters["ratio"] = a > 0 ? b / a : 0;
    for (const auto& scene : {smallScene, largeScene}) {
        scene->clearMap(true);
        w.main->removeChild(scene.get());
    }
}
BENCHMARK(BM_ClearMapGrowth)
    ->ArgNames({"cold", "n"})
    ->Args({0, 10000})
    ->Args({1, 10000})
    // The growth by size, each beside the 1,000 as the 10,000 is (n 1,000: a second 1,000).
    ->ArgsProduct({{0}, {1000, 2000, 3000, 4000, 5000, 6000, 8000}})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The fill and the clearing of 1,000 buildings on the stage against a floor of one sprite holding
// one bitmap (the building's picture) per building, put on the same layer where the views stand
// and taken off and freed again, a frame drawn after each fill; in turn in one run. The time is
// the fill's; `fill_ratio` and `clear_ratio` are ours over the floor's (aim: within 4x).
void BM_FillClearBesideSpriteBitmapFloor(benchmark::State& state) {
    auto& w = world();
    const auto island = islandOf(1000, true);
    const auto scene = sceneOf(island, true);
    scene->fillBuilds(island, false, true, true);
    w.harness.step(1);
    std::vector<std::pair<double, double>> places;
    for (const auto& v : scene->curMap->buildLayout()->children())
        places.emplace_back(v->x(), v->y());
    scene->clearMap(false);
    auto& layer = *scene->curMap->buildLayout();
    const auto picture = platform::display::BitmapData::create(120, 100, true, 0xff8a6a40u);
    const auto since = [](std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    };
    double fill = 0, clear = 0, floorFill = 0, floorClear = 0;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        scene->fillBuilds(island, false, true, true);
        const double f = since(t);
        w.harness.step(1);
        t = std::chrono::steady_clock::now();
        scene->clearMap(false);
        const double c = since(t);
        w.harness.step(1);

        t = std::chrono::steady_clock::now();
        {
            std::vector<std::shared_ptr<platform::display::Sprite>> sprites;
            sprites.reserve(places.size());
            for (const auto& [x, y] : places) {
                auto sp = std::make_shared<platform::display::Sprite>();
                sp->addChild(std::make_shared<platform::display::Bitmap>(picture));
                sp->setX(x);
                sp->setY(y);
                layer.addChild(sp);
                sprites.push_back(std::move(sp));
            }
            floorFill += since(t);
            w.harness.step(1);
            t = std::chrono::steady_clock::now();
            layer.removeChildren();
        }
        floorClear += since(t);
        w.harness.step(1);
        fill += f;
        clear += c;
        state.SetIterationTime(f);
    }
    const double n = double(state.iterations());
    state.counters["clear_ms"] = clear * 1e3 / n;
    state.counters["floor_fill_ms"] = floorFill * 1e3 / n;
    state.counters["floor_clear_ms"] = floorClear * 1e3 / n;
    state.counters["fill_ratio"] = floorFill > 0 ? fill / floorFill : 0;
    state.counters["clear_ratio"] = floorClear > 0 ? clear / floorClear : 0;
    scene->clearMap(true);
    w.main->removeChild(scene.get());
}
BENCHMARK(BM_FillClearBesideSpriteBitmapFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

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
