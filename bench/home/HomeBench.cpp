// The homeland recount over a large island (3 000 buildings, 1 000 pets), and 10 000 stat reads
// of pets with the homeland bonus beside the same reads without it.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../FrameRatio.h"
#include "App.h"
#include "me/constant/game/ConstGameConfig.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameConfigDispatch.h"
#include "me/model/proxy/HomeProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/VoServices.h"
#include "me/model/vo/map/ItemBuild.h"

namespace {

using me::model::proxy::HomeProxy;
using me::model::vo::PetVo;
using me::model::vo::VoServices;
using platform::data::Value;

// Fills the homeland tables with generated rows, makes pets and buildings whose fields follow from
// their index, and times the point recount and the stat reads over them. The tables sit in the
// HomeProxy singleton and the stat link in the static VoServices::homeExtra, so both outlive a
// benchmark. Each benchmark therefore loads the tables first, and the stat benchmark also resets
// the services before and after. Pets are copies of a configured row, so the configuration has to
// be applied before the first pet is made.
constexpr int kReads = 10000;

// Keys start at 1 while row() gets an index from 0: row(0) lands under "1", matching the ids the
// callers write as i + 1.
Value rows(int n, const std::function<Value(int)>& row) {
    Value t = Value::object();
    for (int i = 0; i < n; ++i)
        t.set(std::to_string(i + 1), row(i));
    return t;
}

void loadTables() {
    App::log().setDebugOutput(false);
    me::model::proxy::GameConfigDispatch::standard().apply(
        me::constant::game::ConstGameConfig::GameConfigObj()["result"]);
    auto& home = HomeProxy::getInstance();
    // The row count passed below must equal the length of this array, as the lambda indexes it
    // unchecked.
    const int scores[] = {500, 1500, 3000, 5000, 8000, 12000, 18000, 25000};
    home.initHomeLevel(rows(8, [&](int i) {
        // Numbers go in as text, and properties is JSON text inside a string. For i = 2 the row is
        // level "3", scores "3000", goldOutput "6", properties {"a":3,"d":3,"h":3}.
        return Value::object(
            {{"id", std::to_string(i + 1)},
             {"level", std::to_string(i + 1)},
             {"scores", std::to_string(scores[i])},
             {"goldOutput", std::to_string(2 * i + 2)},
             {"properties", R"({"a":)" + std::to_string(i + 1) + R"(,"d":)" + std::to_string(i + 1) +
                                R"(,"h":)" + std::to_string(i + 1) + "}"}});
    }));
    const int stars[] = {0, 3, 6, 9, 12, 16};
    home.initHomePetStar(rows(6, [&](int i) {
        return Value::object({{"id", std::to_string(i + 1)},
                              {"name", std::to_string(stars[i])},
                              {"conditions", std::to_string(50 * i)}});
    }));
    home.initHomePetPhases(rows(10, [&](int i) {
        return Value::object({{"id", std::to_string(i + 1)}, {"conditions", std::to_string(20 * (i + 1))}});
    }));
    // 5 and 7 are absent and the list ends at 8, so pets of category 5, 7 or 9 from pets() have no
    // row naming their category.
    const int grades[] = {1, 2, 3, 4, 6, 8};
    home.initHomePetCategory(rows(6, [&](int i) {
        return Value::object({{"id", std::to_string(i + 1)},
                              {"category", std::to_string(grades[i])},
                              {"point", std::to_string(10 * (i + 1))}});
    }));
}

HomeProxy::Pets pets(int n) {
    HomeProxy::Pets out;
    // The result is dereferenced for each copy, so row "3001" must already be loaded.
    const auto kind = me::model::proxy::BuildProxy::getInstance().getDragonById("3001");
    for (int i = 0; i < n; ++i) {
        auto p = std::make_shared<PetVo>(*kind);
        // The fields repeat with different periods (18, 10, 91, 9), which keeps neighbouring pets
        // from sharing one combination. Stars run 0 to 17, one past the highest star row, 16.
        p->currStar = i % 18;
        p->phases = 1 + i % 10;
        p->node = 1 + i % 91;
        p->category = std::to_string(1 + i % 9);
        // Points climb by 37 a pet and wrap below 30000: pet 810 has 29970, pet 811 has 7.
        p->currHomePoint = (i * 37) % 30000;
        p->xp = std::to_string(i * 13);
        out.push_back(std::move(p));
    }
    return out;
}

HomeProxy::Buildings buildings(int n) {
    HomeProxy::Buildings out;
    const char* kinds[] = {"306", "304", "316", "313", "314", "317", "318", "201", "302", "404"};
    for (int i = 0; i < n; ++i) {
        auto b = std::make_shared<me::model::vo::map::ItemBuild>();
        b->subcategoryId = kinds[i % 10];
        // Scores run 100 to 106. With ten kinds and seven scores, every pairing turns up within 70
        // buildings.
        b->scores = 100 + i % 7;
        out.push_back(std::move(b));
    }
    return out;
}

void BM_RecountLargeIsland(benchmark::State& state) {
    loadTables();
    const auto p = pets(1000);
    const auto b = buildings(3000);
    for (auto _ : state)
        benchmark::DoNotOptimize(HomeProxy::getInstance().GetCurHomePoint(p, b));
    // Typed by hand, so these two counters must follow the sizes passed to pets() and buildings().
    state.counters["pets"] = 1000;
    state.counters["buildings"] = 3000;
}
BENCHMARK(BM_RecountLargeIsland)->Unit(benchmark::kMicrosecond);

// 10 000 stat reads over 100 pets, with the homeland link set as the client's start-up sets it or
// unset. Star bonuses stay out: only the homeland part differs between the two.
struct StatReads {
    bool withBonus;
    // Built by the member initializer, so loadTables() must have run before a StatReads is
    // constructed.
    HomeProxy::Pets p = pets(100);
    std::int64_t sum = 0;
    explicit StatReads(bool bonus) : withBonus(bonus) {
        for (const auto& pet : p)
            pet->currStar = 0;
    }
    // The link is set again on every frame because both instances share the one static. Set only
    // in the constructor, the later instance's choice would hold for both.
    void frame() {
        if (withBonus)
            VoServices::homeExtra = [](const PetVo& pet) {
                const auto e = HomeProxy::getInstance().getHomeExtra(pet);
                return VoServices::StatExtra{static_cast<double>(e.HP), static_cast<double>(e.atk),
                                             static_cast<double>(e.def), 0.0};
            };
        else
            VoServices::homeExtra = {};
        // Each of the 100 pets is read 100 times a frame; i = 250 reads pet 50.
        for (int i = 0; i < kReads; ++i) {
            const auto& pet = *p[static_cast<std::size_t>(i) % p.size()];
            sum += pet.getHP() + pet.getAtk() + pet.getDef();
        }
        benchmark::DoNotOptimize(sum);
    }
};

// Both alternately in one run; the time is the reads with the bonus, raw_ms those without.
void BM_PetStatsWithHomeBonus(benchmark::State& state) {
    loadTables();
    VoServices::reset();
    StatReads ours(true), peer(false);
    benchsupport::alternateFrames(state, ours, peer);
    VoServices::reset();
    state.counters["reads"] = kReads;
}
BENCHMARK(BM_PetStatsWithHomeBonus)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
