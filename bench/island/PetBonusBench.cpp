// The pet-book bonus of a pet read again and again (as every stat read of a pet panel does):
// from the per-book cache, beside the same read after the cache was dropped (a rescan of every
// book entry of the element); and an island built whole from the login fixture's map object.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "App.h"
#include "me/constant/game/ConstGameConfig.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameConfigDispatch.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/map/DragMap.h"
#include "platform/data/Json.h"

namespace {

using me::model::proxy::BuildProxy;
using me::model::proxy::UserProxy;
using me::model::proxy::ZumbraProxy;
using platform::data::Value;

constexpr int kReads = 1000;

void loadWithFullBook() {
    App::log().setDebugOutput(false);
    me::model::proxy::GameConfigDispatch::standard().apply(
        me::constant::game::ConstGameConfig::GameConfigObj()["result"]);
    Value dic = Value::object();
    for (const auto& m : BuildProxy::getInstance().zumbraBookObj().asObject().members())
        dic[m.first] = Value::array({0, 1, 2, 3});
    UserProxy::getInstance().manual =
        me::model::vo::ZumbraManualModel::fromServer(Value::object({{"zumbraDic", dic}}));
}

template <bool Cached>
void bookBuff(benchmark::State& state) {
    loadWithFullBook();
    auto pet = BuildProxy::getInstance().getDragonById("3000");
    auto& pets = ZumbraProxy::getInstance();
    for (auto _ : state) {
        for (int i = 0; i < kReads; ++i) {
            if (!Cached) pets.bookChanged();
            benchmark::DoNotOptimize(pets.petBookBuff(*pet));
        }
    }
    state.counters["reads"] = kReads;
}
void BM_PetBookBuffCached(benchmark::State& s) {
    bookBuff<true>(s);
}
void BM_PetBookBuffRescan(benchmark::State& s) {
    bookBuff<false>(s);
}
BENCHMARK(BM_PetBookBuffCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PetBookBuffRescan)->Unit(benchmark::kMillisecond);

void BM_DragMapFromLoginFixture(benchmark::State& state) {
    loadWithFullBook();
    std::ifstream in(GAME_SOURCE_DIR "/devserver/fixtures/6001.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const Value map = platform::data::Json::parse(text.str())["result"]["map"];
    for (auto _ : state) {
        auto island = me::model::vo::map::DragMap::fromServer(map);
        benchmark::DoNotOptimize(island->itemsArr().size() + island->petArr().size() +
                                 island->dragonEggArr().size() + island->storeStones().size() +
                                 island->storeZumbraEggs().size() + island->storeAdultpetsObj().size());
    }
}
BENCHMARK(BM_DragMapFromLoginFixture)->Unit(benchmark::kMicrosecond);

}  // namespace
