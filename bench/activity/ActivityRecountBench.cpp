// The seven-day carnival's full recount (every goal kind but the recharge total, which is a
// server call) over an island of 500 pets and 18 goal kinds of 30 rows each, side by side with
// one plain pass over the same pets that reads the four values the pet tallies read: each alone,
// and the two in turns in one run.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../FrameRatio.h"
#include "App.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "platform/data/Json.h"

using me::model::proxy::ActivityProxy;
using me::model::proxy::UserProxy;
using platform::data::Value;

namespace {

const char* const kElements[] = {"e", "f", "w", "p", "m", "d", "l", "e,f", "w,p", "m,d"};

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    App::log().setDebugOutput(false);
    auto& users = UserProxy::getInstance();
    users.map = std::make_shared<me::model::vo::map::DragMap>();
    for (int i = 0; i < 500; ++i) {
        auto pet = std::make_shared<me::model::vo::PetVo>();
        pet->attributes = kElements[i % 10];
        pet->level = 1 + i % 40;
        pet->currStar = i % 6;
        users.map->petArr().push_back(pet);
    }
    Value table = Value::array();
    for (int kind = 1; kind <= 18; ++kind) {
        Value rows = Value::array();
        for (int r = 0; r < 30; ++r) {
            const bool pets = kind == 6 || kind == 8 || kind == 9 || kind == 10;
            const std::string cost =
                pets ? std::to_string(1 + r % 7) + "," +
                           (kind == 6 ? std::string(1, "efwpmdl"[r % 7]) : std::to_string(r % 20))
                     : std::to_string(r * 10);
            rows.push(Value::object({{"id", Value(std::to_string(r + 1))},
                                     {"cost", Value(cost)},
                                     {"reward", Value::array({Value("8031")})}}));
        }
        table.push(Value::object({{"id", Value(std::to_string(kind))},
                                  {"rewards", Value(platform::data::Json::stringify(rows))}}));
    }
    auto& activity = ActivityProxy::getInstance();
    activity.initSevenDayInfo(table);
    auto& user = *users.user();
    user.totalDays = 7;
    user.level = 45;
    user.SDConsumptionGold = 150;
    activity.seveDayIsOpen = true;
}

// The recount of every kind the carnival counts on the client.
struct Recount {
    ActivityProxy& activity = ActivityProxy::getInstance();
    Recount() {
        setUp();
        activity.initAllDataByGetData();  // opens the kinds; its one recharge call stays queued
    }
    void frame() {
        for (int kind : {1, 2, 3})
            activity.initSevenDatsHasOkID(kind);
        activity.initSevenDatsHasOkID6("all");
        for (int kind : {7, 11, 12, 13, 14, 15, 16, 17, 18})
            activity.initSevenDatsHasOkID(kind);
        benchmark::DoNotOptimize(activity.allHasCangetNum);
    }
};

// The floor: each pet's element text split and its level, class and star read once.
struct PlainPass {
    PlainPass() { setUp(); }
    void frame() {
        long sum = 0;
        for (const auto& pet : UserProxy::getInstance().map->petArr()) {
            for (std::size_t at = 0; at <= pet->attributes.size();) {
                const auto comma = std::min(pet->attributes.find(',', at), pet->attributes.size());
                sum += static_cast<long>(comma - at);
                at = comma + 1;
            }
            sum += pet->level + pet->nowCls() + pet->currStar;
        }
        benchmark::DoNotOptimize(sum);
    }
};

void BM_FullRecount(benchmark::State& state) {
    Recount ours;
    for (auto _ : state)
        ours.frame();
}
BENCHMARK(BM_FullRecount)->Unit(benchmark::kMicrosecond);

void BM_PlainPetPass(benchmark::State& state) {
    PlainPass peer;
    for (auto _ : state)
        peer.frame();
}
BENCHMARK(BM_PlainPetPass)->Unit(benchmark::kMicrosecond);

// The two in turns in one run, so that load from elsewhere hits both alike, each after the other
// has read the same pets.
void BM_FullRecountBesidePlainPass(benchmark::State& state) {
    Recount ours;
    PlainPass peer;
    benchsupport::alternateFrames(state, ours, peer);
}
BENCHMARK(BM_FullRecountBesidePlainPass)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
