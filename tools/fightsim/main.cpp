// fightsim: runs a battle without its display.
//
//   fightsim simulate FILE [--seed N]   simulates the battle of FILE and prints it as a replay file
//   fightsim replay FILE                replays FILE's recorded acts and checks the end records
//
// FILE is JSON: {"config": {"skillNew", "skillBuff", "attackrelation", "dragonitems"},
// "fightLogic": {...the battle record...}, "seed": N, "rounds": N}. The printed replay file is
// FILE with the seed, action list, end records and result written into its fightLogic, so that
// `fightsim replay` of it must pass and `fightsim simulate` of it gives the same battle again. Exit status: 0
// done (replay: every end record matched), 1 a replay that differs, 2 bad usage or input.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "me/module/fight/BattleDriver.h"
#include "me/module/fight/BattleTables.h"
#include "me/module/fight/GameGlobal.h"
#include "platform/data/Json.h"

namespace {

using me::module::fight::BattleDriver;
using me::module::fight::GameGlobal;
using platform::data::Json;
using platform::data::Value;

int usage() {
    std::fprintf(stderr, "usage: fightsim simulate FILE [--seed N] | fightsim replay FILE\n");
    return 2;
}

Value endMembers(const BattleDriver& d) {
    Value members = Value::array();
    for (const auto& u : d.fighters())
        members.push(Value::object({{"posid", u->data().posID}, {"hp", u->data().hp()}}));
    return members;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string mode = argv[1];
    if (mode != "simulate" && mode != "replay") return usage();
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "fightsim: cannot read %s\n", argv[2]);
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        Value file = Json::parse(text.str());
        if (!file.isObject() || !file["fightLogic"].isObject())
            throw std::runtime_error("no fightLogic object");
        // The seed: --seed, else the record's own, else the file's, else 1.
        Value logic = file["fightLogic"].clone();
        std::uint64_t seed = file.has("seed") ? static_cast<std::uint64_t>(file["seed"].toInt()) : 1;
        if (logic.has("seed")) seed = static_cast<std::uint64_t>(logic["seed"].toInt());
        for (int i = 3; i + 1 < argc; ++i)
            if (std::strcmp(argv[i], "--seed") == 0) seed = std::stoull(argv[i + 1]);
        logic.set("seed", static_cast<long long>(seed));
        if (file.has("rounds"))
            GameGlobal::FightCountTotal = static_cast<std::int32_t>(file["rounds"].toInt());
        me::module::fight::BattleTables::load(file["config"]);

        const bool replay = mode == "replay";
        GameGlobal::isWatch = replay;
        BattleDriver driver;
        BattleDriver::End end;
        driver.overFightCallBack = [&](const BattleDriver::End& e) { end = e; };
        if (driver.beforeEnter(logic)) {
            GameGlobal::AutoFight = true;
            driver.enterScene();
        }
        if (!driver.ended()) throw std::runtime_error("the battle did not end");

        if (replay) {
            for (const auto& m : driver.replayMismatches())
                std::printf("position %d: replayed hp %d, recorded %d\n", m.posid, m.replayed, m.recorded);
            std::printf("%s: %d rounds, result %d\n",
                        driver.replayMismatches().empty() ? "match" : "mismatch", driver.round(), end.result);
            return driver.replayMismatches().empty() ? 0 : 1;
        }
        logic = driver.record().clone();
        logic.set("fightActs", BattleDriver::toValue(end.actions));
        logic.set("endInfo", Value::object({{"members", endMembers(driver)}}));
        logic.set("result", end.result);
        file.set("fightLogic", logic);
        file.set("seed", static_cast<long long>(seed));
        std::cout << Json::stringify(file, true) << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fightsim: %s\n", e.what());
        return 2;
    }
}
