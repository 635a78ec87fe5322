// The building contest's breakdown over a large island (2 000 buildings, 1 000 pets, on the
// account "contester"'s tables), beside the island's own pass over the same buildings: the
// catalog record of each one, as the island's building lookups run it (bench/island).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "App.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameConfigDispatch.h"
#include "me/model/proxy/GameProxy.h"
#include "me/view/panel/active/JianzhuBreakdown.h"
#include "platform/data/Json.h"

namespace {

using me::model::proxy::BuildProxy;
using me::view::panel::active::JianzhuBreakdown;
using platform::data::Value;

constexpr int kBuildings = 2000;
constexpr int kPets = 1000;

void loadContester() {
    App::log().setDebugOutput(false);
    std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures/6002@contester.json",
                     std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    me::model::proxy::GameConfigDispatch::standard().apply(
        me::constant::game::GameConfigReply::unpack(platform::data::Json::parse(text)["result"]));
}

// Habitats of every element (a tenth of them chained, a twentieth of two elements) and other
// buildings, by catalog id.
struct Island {
    std::vector<std::string> ids;
    std::vector<JianzhuBreakdown::Building> buildings;
    std::vector<JianzhuBreakdown::Pet> pets;
};

Island island() {
    static const char* habitats[][2] = {{"1010", "e"}, {"1012", "f"}, {"1014", "w"}, {"1016", "p"},
                                        {"1018", "m"}, {"1029", "d"}, {"1031", "l"}, {"1037", "f,w"}};
    Island out;
    for (int i = 0; i < kBuildings; ++i) {
        if (i % 4 == 3) {
            out.ids.push_back("1005");
            out.buildings.push_back({"3", "-", 0});
            continue;
        }
        const auto& h = habitats[i % 8];
        out.ids.push_back(h[0]);
        out.buildings.push_back({"2", h[1], i % 10 == 0 ? 0.15 : 0});
    }
    const char* pets[] = {"3000", "3001", "3002", "3003", "3004", "3005"};
    const char* elems[] = {"e", "f", "w", "p", "m", "f,w"};
    for (int i = 0; i < kPets; ++i)
        out.pets.push_back({pets[i % 6], i % 4, elems[(i / 6) % 6]});
    return out;
}

void BM_BuildingContestBreakdown(benchmark::State& state) {
    loadContester();
    const auto is = island();
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    const Value patterns = platform::data::Json::parse(R"([["e","f","w"],["f","f","w","w"]])");
    const Value lucky = platform::data::Json::parse(R"(["3001","3002","3004"])");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            JianzhuBreakdown::compute(params.get(), patterns, lucky, is.buildings, is.pets));
    state.counters["buildings"] = kBuildings;
    state.counters["pets"] = kPets;
}
BENCHMARK(BM_BuildingContestBreakdown)->Unit(benchmark::kMillisecond);

// Peer: the island's own pass over the same buildings, one catalog record each.
void BM_IslandRecordsOfTheSameBuildings(benchmark::State& state) {
    loadContester();
    const auto is = island();
    auto& build = BuildProxy::getInstance();
    for (auto _ : state)
        for (const auto& id : is.ids)
            benchmark::DoNotOptimize(build.getItemBuildById(id));
    state.counters["buildings"] = kBuildings;
}
BENCHMARK(BM_IslandRecordsOfTheSameBuildings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
