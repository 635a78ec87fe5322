// Our battle rules against the plain JavaScript version of the same loop (bench/peers/battle_peer.js,
// the battle benchmark's peer): the same tables, members and seeds give the same acts, in order.
// A difference is a fault on one side; the benchmark's comparison is only fair while they agree.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "me/module/fight/BattleDriver.h"
#include "me/module/fight/BattleTables.h"
#include "me/module/fight/GameGlobal.h"
#include "platform/data/Json.h"
#include "support/RunTool.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
namespace mf = me::module::fight;
using platform::data::Json;
using platform::data::Value;

namespace {

constexpr int kSeeds = 16;

struct Lineup {
    const char* name;
    std::int32_t hp, level;
    std::int32_t rounds;  // rounds every seed's battle must reach (0: a side must fall on some seed)
};

// The benchmark's line-up lasts its 30 rounds; the weak one falls, so the end of a battle in the
// middle of a round (units dead in the turn order, the last blow) is compared too.
const Lineup kLineups[] = {
    {"bench", 400000, 20, 30},
    {"weak", 2500, 12, 0},
};

Value startOf(const Lineup& l) {
    Value members = Value::array();
    const char* kinds[] = {"4001", "4002", "4003"};
    for (int pos = 1; pos <= 18; ++pos)
        members.push(Value::object({{"id", kinds[pos % 3]},
                                    {"posid", pos},
                                    {"hp", l.hp},
                                    {"maxhp", l.hp},
                                    {"level", l.level},
                                    {"name", "peer"},
                                    {"speed", 5 + pos % 7},
                                    {"star", 0},
                                    {"node", 1},
                                    {"phases", 1},
                                    {"category", "1"},
                                    {"currHomePoint", 0}}));
    return Value::object({{"startInfo", Value::object({{"members", members}})}});
}

// Where two action lists first differ, for the failure message; "" when they are the same.
std::string firstDifference(const Value& ours, const Value& peer) {
    if (ours.size() != peer.size())
        return "rounds: ours " + std::to_string(ours.size()) + ", peer " + std::to_string(peer.size());
    for (std::size_t r = 0; r < ours.size(); ++r) {
        const Value &a = ours[r], &b = peer[r];
        for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
            const Value x = i < a.size() ? a[i] : Value(), y = i < b.size() ? b[i] : Value();
            if (!(x == y))
                return "round " + std::to_string(r + 1) + " act " + std::to_string(i + 1) + ":\n  ours " +
                       Json::stringify(x) + "\n  peer " + Json::stringify(y);
        }
    }
    return "";
}

class BattlePeer : public ::testing::TestWithParam<Lineup> {
  protected:
    static void SetUpTestSuite() {
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tests/tools/fightsim/battle.json",
                         std::ios::binary);
        const Value file = Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        mf::BattleTables::load(file["config"]);
    }
    void TearDown() override {
        mf::GameGlobal::AutoFight = false;
        mf::GameGlobal::isWatch = false;
    }
    TempFolder dir;
};

TEST_P(BattlePeer, SameActsOnEverySeed) {
    if (std::system("node --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "node is missing: the JavaScript peer of the battle can't run";
    const Lineup& lineup = GetParam();
    const Value logic = startOf(lineup);
    const fs::path logicFile = dir.path() / "logic.json";
    std::ofstream(logicFile, std::ios::binary) << Json::stringify(logic);

    std::string cmd = "node '" + std::string(GAME_SOURCE_DIR) + "/bench/peers/battle_peer.js' acts '" +
                      logicFile.string() + "'";
    for (int s = 0; s < kSeeds; ++s)
        cmd += " " + std::to_string(s);
    int rc = -1;
    const std::string out = runTool(cmd, rc);
    ASSERT_EQ(rc, 0) << cmd;
    std::istringstream lines(out);

    bool fell = false;
    mf::BattleDriver d;
    for (int seed = 0; seed < kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        mf::GameGlobal::isWatch = false;
        mf::GameGlobal::FightCountTotal = 30;
        d.setSeed(static_cast<std::uint64_t>(seed));
        ASSERT_TRUE(d.beforeEnter(logic));
        mf::GameGlobal::AutoFight = true;
        d.enterScene();
        ASSERT_TRUE(d.ended());
        const Value ours = d.actionListValue();

        std::string line;
        ASSERT_TRUE(std::getline(lines, line)) << "the peer gave no acts for this seed";
        const Value peer = Json::parse(line);
        ASSERT_TRUE(peer.isArray());
        EXPECT_EQ(firstDifference(ours, peer), "");

        if (lineup.rounds > 0) {
            EXPECT_EQ(d.round(), lineup.rounds);
        }
        if (d.round() < 30) fell = true;
    }
    if (lineup.rounds == 0) {
        EXPECT_TRUE(fell) << "no battle of this line-up ended early";
    }
}

INSTANTIATE_TEST_SUITE_P(Lineups, BattlePeer, ::testing::ValuesIn(kLineups),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
