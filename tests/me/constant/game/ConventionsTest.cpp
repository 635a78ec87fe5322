// The sample's envelope, its table index and the conventions every table keeps.

#include <algorithm>
#include <functional>

#include "SampleTables.h"

namespace {

using namespace sample;

// Comparing the whole key list pins names, order and count at once: a seventh member, or two
// swapped ones, fails here. The values of "oid", "msgid", "err", "ts" and "tag" are then checked
// one by one, while "result" is left to the other tests.
TEST(ConstGameConfig, EnvelopeHasSixFieldsInOrder) {
    const Value& obj = me::constant::game::ConstGameConfig::GameConfigObj();
    EXPECT_EQ(keys(obj), (std::vector<std::string>{"oid", "msgid", "err", "result", "ts", "tag"}));
    const std::string& oid = obj["oid"].asString();
    EXPECT_EQ(oid.size(), 32u);
    // A hex digit that is not lower case is 0-9 or A-F, so together with the size check the id is
    // 32 upper-case hex digits.
    EXPECT_TRUE(
        std::all_of(oid.begin(), oid.end(), [](char c) { return std::isxdigit(c) && !std::islower(c); }));
    EXPECT_TRUE(obj["msgid"].isNull());
    EXPECT_TRUE(obj["tag"].isNull());
    EXPECT_EQ(obj["err"].asInt(), 0);
    EXPECT_EQ(obj["ts"].asInt(), 1412072842);
    // "version" and "data" are the two members of the packed reply form. Their absence shows that
    // the sample holds its tables directly, with nothing to decode first.
    EXPECT_FALSE(tables().has("version"));
    EXPECT_FALSE(tables().has("data"));
}

TEST(ConstGameConfig, IsParsedOnceAndShared) {
    // sameRef asks for the same object, where equals would also accept a second parse with equal
    // content. Code that wants to edit the configuration therefore needs its own copy, since a
    // change through one reference would show through the other.
    EXPECT_TRUE(me::constant::game::ConstGameConfig::GameConfigObj().sameRef(
        me::constant::game::ConstGameConfig::GameConfigObj()));
}

// Pairs a table's name with the size() expected of it. That is the member count for a table of
// rows, the element count for the array "dragonnames", and 0 for the null "mapshandow".
struct IndexEntry {
    const char* name;
    std::size_t rows;
};

// The 36 tables in the order the sample writes them, with their row counts.
const IndexEntry kIndex[] = {
    {"map", 1},
    {"builditems", 58},
    {"dragonitems", 51},
    {"dragonact", 1},
    {"farmplant", 9},
    {"mapshandow", 0},  // null: the sample carries no parcels
    {"mapshandowprice", 40},
    {"dragonnames", 82},
    {"dragonfeed", 45},
    {"gameitem", 271},
    {"nopair", 254},
    {"collect", 1},
    {"limits", 102},
    {"goals", 90},
    {"userlevel", 100},
    {"buildreward", 27},
    {"message", 45},
    {"tips", 1},
    {"storyshare", 9},
    {"active", 6},
    {"skill", 25},
    {"attackrelation", 90},
    {"socialitem", 3},
    {"sendmessage", 5},
    {"book", 51},
    {"bookachieve", 7},
    {"arenasgate", 120},
    {"onlinegift", 6},
    {"card", 3},
    {"fortune", 4},
    {"goldegglevel", 11},
    {"stone", 34},
    {"unionlevel", 5},
    {"battlereward", 7},
    {"globalparam", 19},
    {"dragonFightAi", 2},
};

TEST(ConstGameConfig, IndexListsThirtySixTablesInOrderWithTheirRowCounts) {
    std::vector<std::string> names;
    for (const auto& e : kIndex)
        names.push_back(e.name);
    // The name list is compared before the sizes, so an added, missing or moved table shows up
    // here as a difference in order. Adding a table to the sample means adding its entry to kIndex
    // at the same position.
    EXPECT_EQ(keys(tables()), names);
    for (const auto& e : kIndex)
        EXPECT_EQ(table(e.name).size(), e.rows) << e.name;
}

TEST(ConstGameConfig, ThreeTablesHaveTheirOwnShape) {
    EXPECT_TRUE(table("mapshandow").isNull());
    // ASSERT ends the test here if the value is not an array, so the asArray() loop below never
    // runs on another kind of value.
    ASSERT_TRUE(table("dragonnames").isArray());
    for (const auto& n : table("dragonnames").asArray())
        EXPECT_TRUE(n.isString());
    for (const auto& [k, v] : table("globalparam").asObject().members())
        EXPECT_TRUE(v.isString()) << k;
}

// Tables whose rows are objects (all but the three of their own shape).
std::vector<std::string> rowTables() {
    std::vector<std::string> out;
    for (const auto& e : kIndex) {
        std::string n = e.name;
        // These three have no rows with named fields, so callers that go through row members would
        // break on them. The remaining 33 of the 36 names are returned in index order.
        if (n != "dragonnames" && n != "globalparam" && n != "mapshandow") out.push_back(n);
    }
    return out;
}

// The first row of a table is the pattern for the rest. The key lists are compared as vectors, so
// a row with the right fields in another order fails too.
TEST(ConstGameConfig, EveryRowHasTheSameFieldsInTheSameOrder) {
    for (const auto& name : rowTables()) {
        const auto& members = table(name.c_str()).asObject().members();
        // front() on an empty list is undefined, so an empty table has to stop the test before the
        // pattern row is read.
        ASSERT_FALSE(members.empty()) << name;
        const auto first = keys(members.front().second);
        for (const auto& [key, r] : members)
            EXPECT_EQ(keys(r), first) << name << " row " << key;
    }
}

TEST(ConstGameConfig, RowKeysEqualTheirKeyField) {
    const char* byId[] = {
        "builditems", "dragonitems",  "dragonact", "farmplant",   "gameitem",     "collect",      "limits",
        "goals",      "buildreward",  "message",   "tips",        "storyshare",   "active",       "skill",
        "socialitem", "sendmessage",  "book",      "bookachieve", "arenasgate",   "onlinegift",   "card",
        "fortune",    "goldegglevel", "stone",     "unionlevel",  "battlereward", "dragonFightAi"};
    // Guards the list itself: dropping a name by accident would otherwise just check fewer tables
    // and still pass.
    EXPECT_EQ(std::size(byId), 27u);
    for (const char* name : byId)
        for (const auto& [key, r] : table(name).asObject().members())
            EXPECT_EQ(r["id"].asString(), key) << name;
    // These tables are keyed by another field than "id". A "nopair" row, for example, stands under
    // the text of its "pairList".
    const std::pair<const char*, const char*> other[] = {
        {"map", "mapid"}, {"dragonfeed", "level"}, {"userlevel", "level"}, {"nopair", "pairList"}};
    for (const auto& [name, field] : other)
        for (const auto& [key, r] : table(name).asObject().members())
            EXPECT_EQ(r[field].asString(), key) << name;
    // The parcel prices stand under a running number that is not their id.
    std::vector<std::int64_t> runKeys;
    for (const auto& key : keys(table("mapshandowprice")))
        runKeys.push_back(std::stoll(key));
    // range includes both ends, so 55 to 94 are 40 keys, matching the row count in kIndex.
    // Comparing vectors also demands that they rise by one in the order written.
    EXPECT_EQ(runKeys, range(55, 94));
}

// Every scalar inside a row, with its table, row key and field.
void forEachScalar(
    const std::function<void(const std::string&, const std::string&, const std::string&, const Value&)>& f) {
    // Nulls are handed to the callback as well, so a callback has to test for them before it calls
    // asString(). Tables come in index order and rows and fields in the order written.
    for (const auto& name : rowTables())
        for (const auto& [key, r] : table(name.c_str()).asObject().members())
            for (const auto& [field, v] : r.asObject().members())
                f(name, key, field, v);
}

TEST(ConstGameConfig, EveryScalarIsTextExceptFourNullFields) {
    // Counts are kept under "table.field", and the whole map is compared at the end. A null in a
    // new field therefore fails just as a changed count does.
    std::map<std::string, int> nulls;
    forEachScalar(
        [&](const std::string& t, const std::string& key, const std::string& field, const Value& v) {
            if (v.isNull()) {
                ++nulls[t + "." + field];
                return;
            }
            EXPECT_TRUE(v.isString()) << t << "[" << key << "]." << field;
        });
    // "arenasgate" has 120 rows, so 119 nulls leave one row with a description and an image.
    // "userlevel" has 100 rows, half of them with null "cash" and "units".
    EXPECT_EQ(nulls, (std::map<std::string, int>{{"arenasgate.description", 119},
                                                 {"arenasgate.img", 119},
                                                 {"userlevel.cash", 50},
                                                 {"userlevel.units", 50}}));
}

TEST(ConstGameConfig, NegativesAndFractionsStandOnlyWhereAllowed) {
    std::map<std::string, int> negatives;
    // A set keeps each "table.field=value" once, so it records which decimals occur and not how
    // often.
    std::set<std::string> fractions;
    forEachScalar([&](const std::string& t, const std::string&, const std::string& field, const Value& v) {
        if (!v.isString()) return;
        const std::string& s = v.asString();
        // No number is written with a leading zero.
        EXPECT_FALSE(s.size() > 1 && s[0] == '0' && std::all_of(s.begin(), s.end(), ::isdigit))
            << t << "." << field;
        // The size test leaves out a lone "-", which "elemType" uses as ordinary text.
        if (s.size() > 1 && s[0] == '-' && isTextNumber(v)) {
            EXPECT_EQ(s, "-1") << t << "." << field;
            ++negatives[t + "." + field];
        }
        if (s.find('.') != std::string::npos && !s.empty() &&
            std::isdigit(static_cast<unsigned char>(s[0])) &&
            std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(c) || c == '.'; }) &&
            std::count(s.begin(), s.end(), '.') == 1 && s.back() != '.')
            fractions.insert(t + "." + field + "=" + s);
    });
    // Both counts follow from the 58 building rows. 16 rows name a next level, leaving 42 with
    // "-1" in "upgrades_to", and 16 rows have a same-id limit of 1, leaving 42 there as well.
    EXPECT_EQ(negatives, (std::map<std::string, int>{{"builditems.building_limit_same_id", 42},
                                                     {"builditems.upgrades_to", 42}}));
    // Versions ("1.0.0.1") have more than one dot; the only decimals are relation factors.
    EXPECT_EQ(fractions, (std::set<std::string>{"attackrelation.effect=0.3", "attackrelation.effect=0.5",
                                                "attackrelation.effect=1.5"}));
}

// Names one column of one table. The list below uses it for columns holding JSON text, and
// FillerFieldsAreEmptyWhereTheyCarryNothing reuses it for columns that are no JSON at all.
struct JsonField {
    const char* table;
    const char* field;
};

// A new column with JSON text has to be added here by hand, as nothing detects such columns.
// "map.version" is listed because it holds an array, unlike the plain version texts of other
// tables.
const JsonField kJsonFields[] = {
    {"map", "gridArr"},
    {"map", "price"},
    {"map", "version"},
    {"map", "positions"},
    {"builditems", "cost"},
    {"builditems", "sellPrice"},
    {"builditems", "boost_modifier"},
    {"builditems", "properties"},
    {"dragonitems", "costs"},
    {"gameitem", "content"},
    {"gameitem", "prize"},
    {"gameitem", "properties"},
    {"nopair", "pairTarget"},
    {"goals", "reward"},
    {"goals", "tag"},
    {"userlevel", "units"},
    {"buildreward", "content"},
    {"arenasgate", "reward"},
    {"arenasgate", "dragons"},
    {"card", "content"},
    {"dragonFightAi", "ailogic"},
};

TEST(ConstGameConfig, JsonTextsAreCompactAndReadBackExactly) {
    for (const auto& [t, field] : kJsonFields) {
        for (const auto& [key, r] : table(t).asObject().members()) {
            // "userlevel.units" is null in half of its rows, and a null has no text to parse.
            if (r[field].isNull()) continue;
            const std::string& s = r[field].asString();
            // Compact, Chinese as it is, no repeated key: writing the parsed value again gives the
            // same text.
            Value v;
            // ASSERT stops at the first text that does not parse, because v would then hold no
            // value worth writing back.
            ASSERT_NO_THROW(v = platform::data::Json::parse(s)) << t << "[" << key << "]." << field;
            EXPECT_EQ(platform::data::Json::stringify(v), s) << t << "[" << key << "]." << field;
            EXPECT_EQ(s.find("\\u"), std::string::npos) << t << "[" << key << "]." << field;
        }
    }
}

TEST(ConstGameConfig, FillerFieldsAreEmptyWhereTheyCarryNothing) {
    const JsonField empty[] = {{"dragonitems", "trainable_attacks"},
                               {"dragonitems", "version"},
                               {"farmplant", "version"},
                               {"gameitem", "version"},
                               {"goals", "goalimg"},
                               {"goals", "version"},
                               {"goals", "npcimg"},
                               {"active", "version"},
                               {"skill", "eframes"},
                               {"skill", "ver"},
                               {"attackrelation", "tag1"},
                               {"attackrelation", "tag2"},
                               {"sendmessage", "tag"},
                               {"sendmessage", "version"},
                               {"book", "tag"},
                               {"bookachieve", "img"},
                               {"bookachieve", "tag"},
                               {"arenasgate", "tag1"},
                               {"arenasgate", "tag2"},
                               {"onlinegift", "tag"},
                               {"fortune", "tag3"},
                               {"goldegglevel", "tag"},
                               {"goldegglevel", "tag2"},
                               {"goldegglevel", "tag3"},
                               {"unionlevel", "tag1"},
                               {"unionlevel", "tag2"},
                               {"battlereward", "tag"},
                               {"battlereward", "tag2"},
                               {"dragonFightAi", "property"},
                               {"dragonFightAi", "tag"}};
    for (const auto& [t, field] : empty)
        for (const auto& [key, r] : table(t).asObject().members())
            EXPECT_EQ(r[field].asString(), "") << t << "[" << key << "]." << field;
}

// Row order is part of the data, so the parser must keep members as written. Sorting the keys or
// passing them through a sorted map would break these expectations.
TEST(ConstGameConfig, ShuffledRowOrdersAreKept) {
    auto order = [](const char* t) {
        std::vector<std::int64_t> v;
        for (const auto& k : keys(table(t)))
            v.push_back(std::stoll(k));
        return v;
    };
    EXPECT_EQ(order("storyshare"), (std::vector<std::int64_t>{1, 2, 6, 4, 5, 3, 7, 8, 9}));
    EXPECT_EQ(order("socialitem"), (std::vector<std::int64_t>{1022, 1029, 1020}));
    EXPECT_EQ(order("card"), (std::vector<std::int64_t>{2, 3, 1}));
    auto skill = order("skill");
    // The distance is 1 when row 0 comes directly after row 114. If both were missing, both
    // searches would give end() and the distance would be 0.
    EXPECT_EQ(std::find(skill.begin(), skill.end(), 0) - std::find(skill.begin(), skill.end(), 114), 1);
    auto stone = order("stone");
    // Looks at the last six of the 34 rows, where 5001 stands between 4083 and 4084. Stepping back
    // from end() relies on there being at least six rows.
    EXPECT_EQ(std::vector<std::int64_t>(stone.end() - 6, stone.end()),
              (std::vector<std::int64_t>{4081, 4082, 4083, 5001, 4084, 4087}));
    auto book = order("book");
    // Offsets count from 0 and the end is excluded, so this takes the 33rd to the 36th row.
    EXPECT_EQ(std::vector<std::int64_t>(book.begin() + 32, book.begin() + 36),
              (std::vector<std::int64_t>{3034, 3035, 3032, 3033}));
}

TEST(ConstGameConfig, GlobalParametersAsWritten) {
    // Pairs in a vector fix order, name and text together. The opening "ke" / "value" pair is an
    // ordinary member of the table and counts towards its 19.
    const std::vector<std::pair<std::string, std::string>> want = {
        {"ke", "value"},
        {"Guild_WaterTree_ExtraRewardForWater", "5"},
        {"Guild_Donate_Coolingdown_Time", "86400"},
        {"Guild_WaterTree_Max_Count", "80"},
        {"Guild_WaterTree_Add_GuildExp", "10"},
        {"Guild_WaterTree_Add_GuildContribute", "100"},
        {"Guild_WaterTree_Coolingdown_Time", "21600"},
        {"Guild_WaterTree_BearingFruits_Time", "86400"},
        {"Guild_WaterTree_Gather_Max", "17"},
        {"Guild_WaterTree_Gather_Min", "10"},
        {"Active_CompleteNewerGuideGift", "8096"},
        {"Active_LevelGift_20", "8097"},
        {"Guild_ModifyNameCostCashNum", "50"},
        {"Guild_Join_LeastLevel", "15"},
        {"Active_Checkin_EndTS", "1406822399"},
        {"Active_ZaMuTong_EndTS", "1406822399"},
        {"Guild_Recommendation_Length", "8"},
        {"Active_ZaMuTong_Start_TS", "1405558799"},
        {"Guild_Recommendation_JoinGift_Id", "9005"},
    };
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& [k, v] : table("globalparam").asObject().members())
        got.emplace_back(k, v.asString());
    EXPECT_EQ(got, want);
    // The three item ids name catalog rows; the level cap is absent (readers must default it).
    for (const char* id : {"8096", "8097", "9005"})
        EXPECT_TRUE(table("gameitem").has(id)) << id;
    // The development server's tables do carry this member. GameConfigReplyTest removes it before
    // comparing them with the sample, which works only while the sample lacks it.
    EXPECT_FALSE(table("globalparam").has("User_MaxLevel"));
}

}  // namespace
