// The command-line simulator: a simulated battle's record replays to its own end state, and a
// record whose end differs is caught.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/data/Json.h"
#include "support/RunTool.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using platform::data::Json;
using platform::data::Value;

namespace {

// Runs the simulator on the sample or on files that a test writes into its own folder. The folder
// is removed together with the fixture.
class FightSim : public ::testing::Test {
  protected:
    std::string run(const std::string& args, int& rc) {
        return runTool(std::string(FIGHTSIM_PATH) + " " + args, rc);
    }
    fs::path write(const std::string& name, const std::string& text) {
        const fs::path f = dir.path() / name;
        std::ofstream(f, std::ios::binary) << text;
        return f;
    }
    const std::string sample = std::string(FIGHTSIM_SAMPLE);
    TempFolder dir;
};

TEST_F(FightSim, ASimulatedBattleReplaysToTheSameEndAndRepeatsWithItsSeed) {
    int rc = -1;
    // No --seed here, so the seed comes from the sample.
    const std::string out = run("simulate " + sample, rc);
    ASSERT_EQ(rc, 0);
    const Value record = Json::parse(out);
    const Value& logic = record["fightLogic"];
    ASSERT_TRUE(logic["fightActs"].isArray());
    EXPECT_GT(logic["fightActs"].size(), 0u);
    EXPECT_EQ(logic["endInfo"]["members"].size(), 6u);
    // Compared as whole text: the same seed must print the same bytes, number formatting and key
    // order included.
    EXPECT_EQ(run("simulate " + sample, rc), out) << "one seed, one battle";
    // --seed wins over the seed in the file. This check needs a sample whose own seed is not 8.
    EXPECT_NE(run("simulate " + sample + " --seed 8", rc), out);

    const auto replayFile = write("replay.json", out);
    const std::string verdict = run("replay " + replayFile.string(), rc);
    EXPECT_EQ(rc, 0) << verdict;
    EXPECT_NE(verdict.find("match"), std::string::npos);
    // The record keeps its seed: simulated again, it is the same battle.
    EXPECT_EQ(logic["seed"].toInt(), record["seed"].toInt());
    Value again = record.clone();
    // Only the outer seed becomes 99. The tool reads that one first and then replaces it with the
    // seed inside fightLogic, so the acts must come out unchanged. The edit is made on a clone
    // because logic is still compared with below.
    again.set("seed", 99);
    const Value rerun =
        Json::parse(run("simulate " + write("again.json", Json::stringify(again)).string(), rc));
    EXPECT_EQ(Json::stringify(rerun["fightLogic"]["fightActs"]), Json::stringify(logic["fightActs"]));

    Value changed = record.clone();
    Value& first = changed["fightLogic"]["endInfo"]["members"][0];
    // first refers into changed, so this alters the tree that is written out. The replay still
    // arrives at the original hp, 7 less than the one now recorded, and has to report the
    // difference.
    first.set("hp", first["hp"].toInt() + 7);
    run("replay " + write("changed.json", Json::stringify(changed)).string(), rc);
    // 1 means that the replay ran and differs; 2 would mean that the file was not accepted at all.
    EXPECT_EQ(rc, 1);
}

// The sample's battle by its seed, as recorded once: the same record with every compiler and build
// (a fused multiply-add, fast-math or another generator would change it).
TEST_F(FightSim, TheSamplesSeedGivesTheRecordedBattleOnEveryBuild) {
    int rc = -1;
    const Value logic = Json::parse(run("simulate " + sample, rc))["fightLogic"];
    ASSERT_EQ(rc, 0);
    // The golden file holds fightActs, endInfo and result at its top level, not inside a
    // fightLogic object. It has to be recorded again when the sample or the battle rules are
    // changed on purpose.
    std::ifstream in(std::string(FIGHTSIM_GOLDEN), std::ios::binary);
    const Value golden = Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_EQ(Json::stringify(logic["fightActs"]), Json::stringify(golden["fightActs"]));
    EXPECT_EQ(Json::stringify(logic["endInfo"]), Json::stringify(golden["endInfo"]));
    EXPECT_EQ(logic["result"].toInt(), golden["result"].toInt());
}

// Four refusals: text that is no JSON, JSON without a fightLogic object, a file that cannot be
// opened, and an unknown mode. All give 2, since 1 is kept for a replay that differs.
TEST_F(FightSim, BadInputIsRefusedWithAClearStatus) {
    int rc = -1;
    run("simulate " + write("bad.json", "{not json").string(), rc);
    EXPECT_EQ(rc, 2);
    run("simulate " + write("empty.json", "{}").string(), rc);
    EXPECT_EQ(rc, 2);
    run("simulate " + (dir.path() / "missing.json").string(), rc);
    EXPECT_EQ(rc, 2);
    run("fight " + sample, rc);
    EXPECT_EQ(rc, 2);
}

}  // namespace
