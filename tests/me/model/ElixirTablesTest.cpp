// The elixir tables: formulas unlocked level by level, look-ups by id, families and the repair
// table's end, read from the alchemist account's configuration where it shows the rule.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "me/constant/game/GameConfigReply.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "platform/data/Json.h"

namespace {

using me::model::proxy::DanMedicineProxy;
using platform::data::Json;
using platform::data::Value;
using Ids = std::vector<std::string>;

// The fixture is read whole through stream iterators, in binary mode so that no bytes are
// converted, and its "result" member is unpacked. Callers index the returned value by table name.
Value alchemistTables() {
    std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures/6002@alchemist.json",
                     std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return me::constant::game::GameConfigReply::unpack(Json::parse(text)["result"]);
}

// The formulas of a level are those of the rows from 1 up to that level, joined in order, with
// each text split at its commas. B is listed at levels 1 and 3, so it comes twice.
TEST(ElixirTables, FormulasUnlockLevelByLevelKeepingDuplicates) {
    auto& dan = DanMedicineProxy::getInstance();
    dan.initDanyaoInfo(
        Json::parse(R"({"1":{"id":"1","unlockformula":"A,B"},"2":{"id":"2","unlockformula":"C"},
        "3":{"id":"3","unlockformula":"B"},"4":{"id":"4","unlockformula":""}})"));
    struct Case {
        int level;
        Ids ids;
    };
    // Levels below 1 answer as level 1, so 0 and -3 give A and B. Level 4 has an empty text, which
    // still yields one empty entry. Levels 5 and 6 have no row but add one empty entry each, which
    // makes seven entries at level 6.
    for (const Case& c :
         {Case{0, {"A", "B"}}, Case{1, {"A", "B"}}, Case{-3, {"A", "B"}}, Case{3, {"A", "B", "C", "B"}},
          Case{4, {"A", "B", "C", "B", ""}}, Case{6, {"A", "B", "C", "B", "", "", ""}}})
        EXPECT_EQ(dan.getDanyaoFormula(c.level), c.ids) << c.level;
    ASSERT_NE(dan.getDanyaoInfo("2"), nullptr);
    EXPECT_EQ(dan.getDanyaoInfo("2")->unlockformula, "C");
    EXPECT_EQ(dan.getDanyaoInfo("9"), nullptr);
}

TEST(ElixirTables, TheAlchemistAccountsTablesReadBack) {
    const Value t = alchemistTables();
    auto& dan = DanMedicineProxy::getInstance();
    dan.initDanyaoInfo(t["alchemist"]);
    dan.initDanyaoformula(t["danyaoformula"]);
    dan.initDanyaoRepair(t["danlurepair"]);
    for (int level = 1; level <= 9; ++level)
        EXPECT_NE(dan.getDanyaoInfo(std::to_string(level)), nullptr) << level;
    EXPECT_EQ(dan.getDanyaoFormula(3), (Ids{"46001", "47001", "48001", "66001", "46002"}));
    // Every family has a formula; the one of type 5 is found by id alone.
    for (int type = 1; type <= 4; ++type)
        EXPECT_FALSE(dan.formulasOfType(type).empty()) << type;
    ASSERT_EQ(dan.danyaoFormula().count("66009"), 1u);
    for (int type = 1; type <= 4; ++type)
        for (const auto& f : dan.formulasOfType(type))
            EXPECT_NE(f->id, "66009");
    // costgold, like num further down, is JSON kept as text inside the row, so it has to be parsed
    // again before an amount can be read.
    EXPECT_EQ(Json::parse(dan.danyaoFormula().at("6702")->costgold)["c"].toInt(), 20);
    // Repairs priced in gold, diamonds and yuanbao; the sixth has no row.
    EXPECT_GE(dan.maxRepairNum(), 5);
    EXPECT_EQ(Json::parse(dan.getDanyaoRepair("1")->num)["g"].toInt(), 2000);
    EXPECT_EQ(Json::parse(dan.getDanyaoRepair("3")->num)["c"].toInt(), 10);
    EXPECT_EQ(Json::parse(dan.getDanyaoRepair("5")->num)["h"].toInt(), 5);
    EXPECT_EQ(dan.getDanyaoRepair("6"), nullptr);
    // The proxy is one shared instance. Loading nil tables at the end keeps the account's rows
    // from reaching later tests.
    dan.initDanyaoInfo(Value());
    dan.initDanyaoformula(Value());
    dan.initDanyaoRepair(Value());
}

}  // namespace
