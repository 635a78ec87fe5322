// Skills, element relations, rank bands, battle AI and stones.

#include "SampleTables.h"

namespace {

using namespace sample;

// Pins both the row order of the skill table and its value rules. Rows 0, 1 and 2 match none of
// the id branches in the loop, so for them only the field list, the picture name and the three
// zero fields are checked.
TEST(SkillTable, RowsAndRules) {
    std::vector<std::int64_t> order = {1, 2};
    // Both ends belong to the range, so this adds fourteen ids, 101 to 114.
    for (auto i : range(101, 114))
        order.push_back(i);
    // Row 0 stands between 114 and 115 in the table, so the expected list is deliberately not
    // ascending. Sorting either side would break the comparison.
    order.push_back(0);
    for (auto i : range(115, 122))
        order.push_back(i);
    EXPECT_EQ(rowIds(table("skill")), order);
    for (const auto& [key, r] : table("skill").asObject().members()) {
        EXPECT_EQ(keys(r), (std::vector<std::string>{"id", "name", "type", "damage", "level", "offx", "offy",
                                                     "fps", "eframes", "res", "ver"}));
        const auto id = num(r, "id");
        // The picture number runs on without a gap over the jump in ids: 0, 1 and 2 keep their own
        // number, 101 gives Attack3 and 122 gives Attack24.
        EXPECT_EQ(text(r, "res"), "Attack" + std::to_string(id <= 2 ? id : id - 98)) << key;
        for (const char* zero : {"offx", "offy", "fps"})
            EXPECT_EQ(text(r, zero), "0");
        // These ids come in pairs that share a type: the odd one has damage 100 at level 4, the
        // even one 200 at level 10.
        if (id >= 101 && id <= 114) {
            const bool odd = id % 2 == 1;
            EXPECT_EQ(text(r, "damage"), odd ? "100" : "200") << key;
            EXPECT_EQ(text(r, "level"), odd ? "4" : "10") << key;
            // Integer division gives both ids of a pair the same letter: 101 and 102 give index 0,
            // "e", while 113 and 114 give index 6, "l". The trailing 0 ends the array so that it
            // compares as a string.
            const char code[] = {"efwpmdl"[(id - 101) / 2], 0};
            EXPECT_EQ(text(r, "type"), code) << key;
        } else if (id >= 115 && id <= 118) {
            EXPECT_EQ(text(r, "damage"), "300");
            EXPECT_EQ(text(r, "level"), id == 115 ? "4" : "10");
        } else if (id >= 119) {
            // Only 119 to 122 get here, as the table ends at 122: 119 and 121 have damage 400, 120
            // and 122 have 500.
            EXPECT_EQ(text(r, "type"), "le");
            EXPECT_EQ(text(r, "level"), "10");
            EXPECT_EQ(text(r, "damage"), id % 2 ? "400" : "500");
        }
    }
    EXPECT_EQ(text(row("skill", "0"), "name"), "攻击动画");
    EXPECT_EQ(text(row("skill", "122"), "name"), "浴火重生");
}

// Keys have the form "attacker,defender", and the factor depends on that order: "e,p" is 0.3 but
// "p,e" is 1.5. "-" appears in the grid as an attacker only, which makes ten attackers against
// nine defenders.
TEST(AttackRelationTable, FactorsByAttackerAndDefender) {
    // The order here names the columns of the grid below, so moving a code means moving that
    // column in each row.
    const std::vector<std::string> defenders = {"e", "f", "w", "p", "m", "d", "l", "le", "q"};
    const std::pair<const char*, std::vector<const char*>> rows[] = {
        {"-", {"1", "1", "1", "1", "1", "1", "1", "1", "1"}},
        {"e", {"0.5", "1", "1.5", "0.3", "1", "1", "1", "0.5", "0.5"}},
        {"f", {"1", "0.5", "0.3", "1", "1.5", "1", "1", "0.5", "0.5"}},
        {"w", {"0.3", "1.5", "0.5", "1", "1", "1", "1", "0.5", "0.5"}},
        {"p", {"1.5", "1", "1", "0.5", "0.3", "1", "1", "0.5", "0.5"}},
        {"m", {"1", "0.3", "1", "1.5", "0.5", "1", "1", "0.5", "0.5"}},
        {"d", {"1", "1", "1", "1", "1", "0.5", "0.3", "0.5", "1.5"}},
        {"l", {"1", "1", "1", "1", "1", "1.5", "0.5", "0.3", "0.5"}},
        {"le", {"1.5", "1.5", "1.5", "1.5", "1.5", "1.5", "1.5", "0.5", "0.3"}},
        {"q", {"1", "1", "1", "1", "1", "0.3", "1", "1.5", "1"}},
    };
    std::map<std::string, int> counts;
    for (const auto& [attacker, factors] : rows)
        for (std::size_t i = 0; i < defenders.size(); ++i) {
            const std::string key = std::string(attacker) + "," + defenders[i];
            // ASSERT ends the test at the first missing pair, so the row is not read under a key
            // the table lacks.
            ASSERT_TRUE(table("attackrelation").has(key)) << key;
            const Value& r = row("attackrelation", key);
            EXPECT_EQ(keys(r), (std::vector<std::string>{"effect", "tag1", "tag2"}));
            EXPECT_EQ(text(r, "effect"), factors[i]) << key;
            ++counts[text(r, "effect")];
        }
    // The four counts add up to 90, the ten by nine cells of the grid. They are tallied from the
    // table's own text, so "1" and "1.0" would count as different values.
    EXPECT_EQ(counts, (std::map<std::string, int>{{"0.3", 9}, {"0.5", 20}, {"1", 46}, {"1.5", 15}}));
    // Every 0.3 pair is the reverse of a 1.5 pair.
    for (const auto& [key, r] : table("attackrelation").asObject().members()) {
        // The rule holds in one direction only: there are nine 0.3 pairs but fifteen 1.5 pairs.
        // For example "le,e" is 1.5 while "e,le" is 0.5.
        if (text(r, "effect") != "0.3") continue;
        const auto p = split(key);
        EXPECT_EQ(text(row("attackrelation", p[1] + "," + p[0]), "effect"), "1.5") << key;
    }
    // Every pair a sample skill and a sample pet's first code can form has a row.
    for (const auto& [sk, s] : table("skill").asObject().members())
        for (const auto& [pk, p] : table("dragonitems").asObject().members()) {
            const std::string key = text(s, "type") + "," + split(text(p, "attributes"))[0];
            EXPECT_TRUE(table("attackrelation").has(key)) << key;
        }
    EXPECT_EQ(keys(table("attackrelation")).front(), "-,e");
    EXPECT_EQ(keys(table("attackrelation")).back(), "q,q");
}

// Each band starts one rank after the previous one ends, as in 4 to 10 and then 11 to 50, so no
// rank from 1 to 500 is left out or falls in two bands.
TEST(BattleRewardTable, BandsCoverRanksOneToFiveHundred) {
    const std::tuple<const char*, int, int, int> bands[] = {{"第1名", 1, 1, 100},
                                                            {"第2名", 2, 2, 80},
                                                            {"第3名", 3, 3, 50},
                                                            {"第4名—第10名", 4, 10, 30},
                                                            {"第11名—第50名", 11, 50, 20},
                                                            {"第51名—第200名", 51, 200, 10},
                                                            {"第201名—第500名", 201, 500, 5}};
    // Band ids follow the order of the list, from 1001 for rank 1 to 1007 for the last band, so
    // the entries can't be reordered freely.
    int id = 1001;
    for (const auto& [name, lo, hi, n] : bands) {
        const Value& r = row("battlereward", std::to_string(id++));
        EXPECT_EQ(text(r, "name"), name);
        EXPECT_EQ(num(r, "minrank"), lo);
        EXPECT_EQ(num(r, "maxrank"), hi);
        EXPECT_EQ(num(r, "itemnum"), n);
        EXPECT_EQ(text(r, "itemid"), "4011");
    }
    EXPECT_EQ(text(row("gameitem", "4011"), "name"), "1级攻击符石");
}

// The rules are stored as JSON text inside a field and compared as raw strings, so even a changed
// key order within a rule fails here.
TEST(DragonFightAiTable, TwoRuleLists) {
    EXPECT_EQ(text(row("dragonFightAi", "30010"), "ailogic"), R"([{"act":"103","type":"1"}])");
    EXPECT_EQ(
        text(row("dragonFightAi", "30011"), "ailogic"),
        R"([{"norm":"value","type":"2","comp":"less","act":"122","value":"100","range":"self","attr":"hp"},)"
        R"({"norm":"value","type":"4","comp":"more","act":"116","value":"5","range":"self","attr":"round"},)"
        R"({"type":"1","act":"104"}])");
    // Each rule's act must be the id of an existing skill row. The parsed value is named in the
    // loop header so that it lives as long as the loop that walks its array.
    for (const auto& [key, r] : table("dragonFightAi").asObject().members())
        for (const Value parsed = json(r["ailogic"]); const auto& rule : parsed.asArray())
            EXPECT_TRUE(table("skill").has(rule["act"].asString()));
}

TEST(StoneTable, FamiliesAndPictures) {
    std::vector<std::int64_t> order;
    for (auto r : {range(4001, 4007), range(4011, 4017), range(4021, 4027), range(4091, 4097)})
        order.insert(order.end(), r.begin(), r.end());
    // 5001 comes before 4084 and 4087, so this tail is not in id order. With the four families of
    // seven it makes 34 rows.
    for (auto i : {4081, 4082, 4083, 5001, 4084, 4087})
        order.push_back(i);
    EXPECT_EQ(rowIds(table("stone")), order);
    // These arrays are indexed by level minus one. The first two families share lifeData, and only
    // the third uses defData.
    const int runePct[] = {100, 90, 70, 50, 30, 10, 0}, waterPct[] = {100, 90, 80, 60, 40, 30, 0};
    const int lifeData[] = {2, 5, 9, 18, 27, 36, 45}, defData[] = {100, 200, 300, 500, 800, 1200, 1800};
    const std::tuple<int, const char*, const char*, const int*, const int*> families[] = {
        {4001, "生命符石", "g", runePct, lifeData},
        {4011, "攻击符石", "r", runePct, lifeData},
        {4021, "防御符石", "b", runePct, defData}};
    // The subtype is the family's position in the list above, counted from 1, so reordering the
    // families would change what is expected: row 4011, in the second one, has subtype 2.
    int sub = 1;
    for (const auto& [base, word, colour, pct, data] : families) {
        for (int i = 0; i < 7; ++i) {
            const Value& r = row("stone", std::to_string(base + i));
            EXPECT_EQ(text(r, "name"), std::to_string(i + 1) + "级" + word);
            EXPECT_EQ(text(r, "type"), "1");
            EXPECT_EQ(num(r, "subtype"), sub);
            EXPECT_EQ(num(r, "level"), i + 1);
            EXPECT_EQ(num(r, "percent"), pct[i]);
            EXPECT_EQ(num(r, "data1"), data[i]);
            EXPECT_EQ(text(r, "img_name"),
                      "stone/" + std::to_string(base + i) + "_stone_" + colour + "_" + std::to_string(i + 1));
        }
        ++sub;
    }
    // This family has its own percentages and a picture name without a colour letter: 4093 gives
    // "stone/4093_medicine_3".
    for (int i = 0; i < 7; ++i) {
        const Value& r = row("stone", std::to_string(4091 + i));
        EXPECT_EQ(num(r, "percent"), waterPct[i]);
        EXPECT_EQ(text(r, "img_name"),
                  "stone/" + std::to_string(4091 + i) + "_medicine_" + std::to_string(i + 1));
    }
    // The full text pins the field order as well, and shows that numbers such as level and percent
    // are stored as strings.
    EXPECT_EQ(
        platform::data::Json::stringify(row("stone", "4011")),
        R"({"id":"4011","name":"1级攻击符石","type":"1","subtype":"2","level":"1","percent":"100",)"
        R"("img_name":"stone/4011_stone_r_1","version":"0.0.0.1","data1":"2","data2":"0","data3":"0","tag":"0"})");
    EXPECT_EQ(text(row("stone", "4084"), "data1"), "86400");
    EXPECT_EQ(text(row("stone", "5001"), "img_name"), "stone/4001_stone_g_1");
    int versions = 0, tags = 0, catalog = 0;
    for (const auto& [key, r] : table("stone").asObject().members()) {
        // A comparison adds 1 when true and 0 when false, so these lines count the matching rows.
        versions += text(r, "version") == "0.0.0.1";
        tags += text(r, "tag") == "0";
        // The catalog uses id 5001 for a building row, so a stone and a catalog row with that id
        // are not the same item. Leaving it out turns 34 rows into the 33 expected below.
        if (key != "5001") {
            ++catalog;
            EXPECT_EQ(text(row("gameitem", key), "name"), text(r, "name")) << key;
            EXPECT_EQ(text(row("gameitem", key), "itemImg"), text(r, "img_name")) << key;
        }
    }
    EXPECT_EQ(versions, 31);
    EXPECT_EQ(tags, 32);
    EXPECT_EQ(catalog, 33);
}

}  // namespace
