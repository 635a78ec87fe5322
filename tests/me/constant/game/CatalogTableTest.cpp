// The item catalog `gameitem`: its field forms, families, prices and references.

#include "SampleTables.h"

namespace {

using namespace sample;

// The order matters twice: it must equal the key order of each row, and WholeRowsAsGiven pairs its
// values with these names by index. A field inserted in the middle shifts all values after it.
const std::vector<std::string> kFields = {"id",       "name",       "type",         "shopFist", "shopSecond",
                                          "content",  "getType",    "prize",        "cost",     "discount",
                                          "disBtime", "disEtime",   "disNum",       "onShelf",  "itemImg",
                                          "isNew",    "properties", "itemdescribe", "version"};

// Tallies the rows by the exact text of one field. Empty text is counted under the key "", apart
// from "0". Comparing the whole map then also catches a value that nobody expected, since it would
// appear as an extra key.
std::map<std::string, int> countOf(const char* field) {
    std::map<std::string, int> out;
    for (const auto& [key, r] : table("gameitem").asObject().members())
        ++out[text(r, field)];
    return out;
}

TEST(GameItemTable, RowsInIdOrderWithNineteenFields) {
    // The ranges include both ends, so the last one is the single row 11001. Together they give
    // 271 ids, the total that the per-field counts in the next test add up to.
    std::vector<std::int64_t> want;
    for (auto r : {range(1000, 1003), range(1200, 1203), range(3000, 3050), range(4001, 4007),
                   range(4011, 4017), range(4021, 4027), range(4081, 4087), range(4091, 4097),
                   range(5000, 5025), range(6000, 6012), range(7000, 7002), range(8000, 8106),
                   range(8500, 8510), range(9001, 9005), range(10000, 10010), range(11001, 11001)})
        want.insert(want.end(), r.begin(), r.end());
    EXPECT_EQ(rowIds(table("gameitem")), want);
    for (const auto& [key, r] : table("gameitem").asObject().members()) {
        EXPECT_EQ(keys(r), kFields) << key;
        EXPECT_EQ(text(r, "version"), "") << key;
        // Equal times are allowed here, and they are the usual case: the next test counts 224 such
        // rows.
        EXPECT_LE(num(r, "disBtime"), num(r, "disEtime")) << key;
    }
}

TEST(GameItemTable, FieldValueCounts) {
    EXPECT_EQ(countOf("type"), (std::map<std::string, int>{{"1", 233}, {"2", 38}}));
    EXPECT_EQ(countOf("shopFist"),
              (std::map<std::string, int>{
                  {"1", 66}, {"2", 9}, {"3", 12}, {"4", 9}, {"5", 94}, {"6", 8}, {"7", 3}, {"8", 70}}));
    EXPECT_EQ(countOf("getType"), (std::map<std::string, int>{{"1", 172}, {"2", 16}, {"3", 2}, {"4", 81}}));
    EXPECT_EQ(countOf("onShelf"), (std::map<std::string, int>{{"0", 189}, {"1", 82}}));
    EXPECT_EQ(countOf("discount"), (std::map<std::string, int>{{"", 21}, {"0", 218}, {"1", 32}}));
    EXPECT_EQ(countOf("disNum"), (std::map<std::string, int>{{"", 239}, {"0", 1}, {"100", 30}, {"70", 1}}));
    EXPECT_EQ(countOf("isNew"), (std::map<std::string, int>{{"0", 241}, {"1", 30}}));
    // Empty, zero and numeric costs are counted apart because the table uses both "" and "0". The
    // three counts, 175, 14 and 82, must cover all 271 rows.
    int emptyCost = 0, zeroCost = 0, numberCost = 0, equalTimes = 0, described = 0;
    std::map<std::string, int> folders, prizeLetters;
    std::set<std::string> names;
    for (const auto& [key, r] : table("gameitem").asObject().members()) {
        const std::string& cost = text(r, "cost");
        if (cost.empty()) {
            ++emptyCost;
        } else {
            // The cap is the highest cost in use, that of row 3032. A dearer item needs this bound
            // raised.
            EXPECT_LE(num(r, "cost"), 4500) << key;
            // The conditional picks one of the two counters, and the increment applies to that
            // counter.
            ++(cost == "0" ? zeroCost : numberCost);
        }
        equalTimes += text(r, "disBtime") == text(r, "disEtime");
        const std::string& img = text(r, "itemImg");
        // For "pet/3005_zumbra_ep_0" this gives "pet". Without a slash, find returns npos and
        // substr keeps the whole text, so an empty picture is counted under "".
        ++folders[img.substr(0, img.find('/'))];
        const Value prize = json(r["prize"]);
        // One price letter for each row is what makes the letter counts below add up to the number
        // of rows, 1 + 267 + 3 = 271.
        EXPECT_EQ(prize.size(), 1u) << key;
        for (const auto& [letter, amount] : prize.asObject().members()) {
            EXPECT_TRUE(amount.isInt()) << key;
            ++prizeLetters[letter];
        }
        const std::string& desc = text(r, "itemdescribe");
        described += !desc.empty();
        // A description of six dots counts as described but is exempt from the length limits.
        if (!desc.empty() && desc != "......") {
            // The upper limit depends on the id: 43 below 8000 and 33 from there on. Using size()
            // instead would count bytes, and a common Chinese character takes three of them in
            // UTF-8.
            const auto n = chars(desc);
            EXPECT_TRUE(n >= 5 && n <= (std::stoll(key) < 8000 ? 43u : 33u)) << key;
        }
        names.insert(text(r, "name"));
    }
    EXPECT_EQ(emptyCost, 175);
    EXPECT_EQ(zeroCost, 14);
    EXPECT_EQ(numberCost, 82);
    EXPECT_EQ(equalTimes, 224);
    EXPECT_EQ(folders,
              (std::map<std::string, int>{
                  {"", 40}, {"active", 11}, {"build", 34}, {"gameitem", 78}, {"pet", 53}, {"stone", 55}}));
    EXPECT_EQ(prizeLetters, (std::map<std::string, int>{{"c", 1}, {"g", 267}, {"h", 3}}));
    EXPECT_EQ(described, 187);
    // Names are not unique: 271 rows share 256 names, so a name can't serve as a key.
    EXPECT_EQ(names.size(), 256u);
}

// A content maps ids to counts, and each id must be a resource or a row of one of three tables.
// The tallies count entries, not rows or amounts: {"1":30000,"3":20000} adds one to res1 and one
// to res3.
TEST(GameItemTable, ContentsResolveToTheirTables) {
    std::map<std::string, int> kinds;
    for (const auto& [key, r] : table("gameitem").asObject().members()) {
        const Value content = json(r["content"]);
        ASSERT_TRUE(content.isObject()) << key;
        // Below 8000 a row holds exactly one kind of thing. From 8000 up it may hold several, or
        // none as in row 10000.
        if (std::stoll(key) < 8000) {
            EXPECT_EQ(content.size(), 1u) << key;
        }
        for (const auto& [id, count] : content.asObject().members()) {
            ASSERT_TRUE(count.isInt()) << key;
            EXPECT_GE(count.asInt(), 1) << key;
            const auto n = std::stoll(id);
            // Small ids are taken as resources before any table is asked. After that the first
            // table that has the id decides, so each entry is counted once.
            if (n <= 7) {
                ++kinds["res" + id];
            } else if (table("builditems").has(id)) {
                ++kinds["building"];
            } else if (table("dragonitems").has(id)) {
                ++kinds["pet"];
            } else if (table("stone").has(id)) {
                ++kinds["stone"];
            } else {
                // Records the unknown id and goes on, so one run lists all the unresolved entries.
                ADD_FAILURE() << key << " names " << id;
            }
        }
    }
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"building", 34},
                                                 {"pet", 88},
                                                 {"res1", 60},
                                                 {"res2", 49},
                                                 {"res3", 57},
                                                 {"res4", 3},
                                                 {"res5", 6},
                                                 {"stone", 67}}));
    EXPECT_EQ(text(row("gameitem", "10000"), "content"), "{}");
}

// Both properties occur as a JSON number and as text, so code that reads them has to accept either
// form. The split is pinned because turning one form into the other would change the data.
TEST(GameItemTable, PropertiesDaysAndIsActive) {
    int empty = 0, daysNumber = 0, daysText = 0, activeNumber = 0, activeText = 0;
    for (const auto& [key, r] : table("gameitem").asObject().members()) {
        const Value p = json(r["properties"]);
        if (p.size() == 0) ++empty;
        if (p.has("days")) ++(p["days"].isString() ? daysText : daysNumber);
        if (p.has("isActive")) ++(p["isActive"].isString() ? activeText : activeNumber);
    }
    // The other 72 rows have properties, yet days and isActive occur 75 times in all, so at least
    // three rows carry both.
    EXPECT_EQ(empty, 199);
    EXPECT_EQ(daysNumber, 64);
    EXPECT_EQ(daysText, 2);
    EXPECT_EQ(activeNumber, 3);
    EXPECT_EQ(activeText, 6);
}

// A pet's catalog row has the pet's own id and sells one of that pet, so a renamed or redescribed
// pet must be changed in both tables.
TEST(GameItemTable, PetRowsMirrorTheirPets) {
    // The position is the number used in shopSecond. Numbering starts at 1, so index 0 is only a
    // filler: "1,4" becomes e and p.
    const std::string digits[] = {"", "e", "f", "w", "p", "m", "d", "l", "le", "q"};
    for (const auto& [key, pet] : table("dragonitems").asObject().members()) {
        const Value& r = row("gameitem", key);
        EXPECT_EQ(text(r, "name"), text(pet, "name")) << key;
        EXPECT_EQ(text(r, "itemdescribe"), text(pet, "dragoninfo")) << key;
        EXPECT_EQ(text(r, "content"), "{\"" + key + "\":1}");
        EXPECT_EQ(text(r, "shopFist"), "1");
        // Sets are compared, so the catalog may list the elements in another order than the pet
        // does.
        std::set<std::string> codes;
        for (const auto& d : split(text(r, "shopSecond")))
            codes.insert(digits[std::stoi(d)]);
        const auto attrs = split(text(pet, "attributes"));
        EXPECT_EQ(codes, std::set<std::string>(attrs.begin(), attrs.end())) << key;
        // Row 3039 borrows the picture of 3038. The other pets use their own img_name with "_0"
        // added.
        const std::string img =
            key == "3039" ? "pet/3038_zumbra_wd_0" : "pet/" + text(pet, "img_name") + "_0";
        EXPECT_EQ(text(r, "itemImg"), img) << key;
    }
    // Row 11001 sells pet 3034 under another id, so the loop over pet ids does not cover it.
    EXPECT_EQ(text(row("gameitem", "11001"), "shopSecond"), text(row("gameitem", "3034"), "shopSecond"));
}

TEST(GameItemTable, PricesAndPayKinds) {
    // Both values are kept as raw text so that "" and "0" stay different: 3000 and 3023 have the
    // same prize, but the cost is empty in one and "0" in the other.
    struct Price {
        const char* id;
        const char* prize;
        const char* cost;
    };
    const Price rows[] = {
        {"3005", R"({"g":0})", "50"},   {"3000", R"({"g":100})", ""},   {"3023", R"({"g":100})", "0"},
        {"4081", R"({"g":100})", "10"}, {"4082", R"({"g":100})", "10"}, {"6010", R"({"g":0})", "0"},
        {"3032", R"({"g":0})", "4500"}, {"3034", R"({"g":0})", "1800"}, {"5024", R"({"c":100})", ""},
        {"7000", R"({"h":50000})", ""}, {"7001", R"({"h":100})", ""},   {"7002", R"({"h":1000})", ""},
        {"1202", R"({"g":0})", "200"},  {"1200", R"({"g":1000})", ""}};
    for (const auto& p : rows) {
        EXPECT_EQ(text(row("gameitem", p.id), "prize"), p.prize) << p.id;
        EXPECT_EQ(text(row("gameitem", p.id), "cost"), p.cost) << p.id;
    }
    // Building rows sell at the building's own price, pets at the pet's where priced in gold.
    for (auto id : range(5000, 5025)) {
        const Value& r = row("gameitem", std::to_string(id));
        // The pair is copied, not bound by reference, because the parsed JSON is a temporary that
        // is gone at the end of this statement.
        const auto [bid, n] = *json(r["content"]).asObject().members().begin();
        const Value cost = json(row("builditems", bid)["cost"]);
        const Value prize = json(r["prize"]);
        // The letter of the building's cost is used to look up the prize, so the currency has to
        // match as well as the amount.
        const auto& [letter, amount] = *cost.asObject().members().begin();
        EXPECT_EQ(prize[letter].asInt(), num(amount)) << id;
    }
    // Counts how many of the 51 ids from 3000 to 3050 are on the shelf.
    int onShelfPets = 0;
    for (auto id : range(3000, 3050))
        onShelfPets += text(row("gameitem", std::to_string(id)), "onShelf") == "1";
    EXPECT_EQ(onShelfPets, 17);
    // This row is marked as discounted with disNum "0", the single "0" in the disNum tally of
    // FieldValueCounts.
    EXPECT_EQ(text(row("gameitem", "4087"), "discount"), "1");
    EXPECT_EQ(text(row("gameitem", "4087"), "disNum"), "0");
    EXPECT_EQ(text(row("gameitem", "5010"), "itemImg"), "build/1024_building_paradise_1");
    EXPECT_EQ(text(row("gameitem", "6008"), "name"), "100颗心");
    EXPECT_EQ(text(row("gameitem", "6008"), "content"), R"({"5":90})");
}

TEST(GameItemTable, WholeRowsAsGiven) {
    // Each list gives the first 17 fields in the order of kFields, up to properties. The remaining
    // two are covered elsewhere: version is checked for every row in the first test, and some
    // descriptions are checked after the loop.
    const std::pair<const char*, std::vector<std::string>> rows[] = {
        {"1001",
         {"1001", "水离岛", "1", "6", "", R"({"1026":1})", "1", R"({"g":100000})", "", "", "1374076800",
          "1374076800", "", "1", "build/1026_land_b_1", "0", "{}"}},
        {"1202",
         {"1202", "3级聚宝盆", "1", "3", "", R"({"1202":1})", "1", R"({"g":0})", "200", "1", "1389283200",
          "1389283200", "100", "0", "build/1202_building_fortune_3", "0", "{}"}},
        {"3005",
         {"3005", "獠牙猪", "1", "1", "1,4", R"({"3005":1})", "1", R"({"g":0})", "50", "0", "1373385600",
          "1394726400", "", "1", "pet/3005_zumbra_ep_0", "0", "{}"}},
        {"4085",
         {"4085", "大量加速石", "1", "8", "", R"({"4084":10})", "1", R"({"g":0})", "50", "0", "1393603200",
          "1393603200", "", "1", "stone/4084_speedup_1", "1", "{}"}},
        {"8000",
         {"8000", "琥晶新手礼包", "1", "5", "", R"({"1":30000,"3":20000})", "2", R"({"g":0})", "", "0",
          "1369238400", "1369238400", "", "0", "", "0", "{}"}},
        {"10001",
         {"10001", "砸蛋第一名", "2", "5", "", R"({"3032":4,"1":10000000,"3033":4,"3":5000000})", "4",
          R"({"g":0})", "", "0", "1375632000", "1375632000", "", "0", "", "0", R"({"days":4})"}},
        {"11001",
         {"11001", "天马1只", "1", "1", "2,4", R"({"3034":1})", "1", R"({"g":0})", "1500", "0", "1385913600",
          "1385913600", "", "0", "pet/3034_zumbra_pf_0", "1", "{}"}},
    };
    for (const auto& [id, values] : rows) {
        const Value& r = row("gameitem", id);
        // The bound is the length of the value list, not of kFields, so a shorter list leaves the
        // last fields unchecked.
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(text(r, kFields[i].c_str()), values[i]) << id << "." << kFields[i];
    }
    EXPECT_EQ(chars(text(row("gameitem", "3005"), "itemdescribe")), 38u);
    EXPECT_EQ(text(row("gameitem", "4085"), "itemdescribe"), "购买后获得10颗加速石");
    // The 2% agrees with data1 of stone 4001, which the stone test expects to be 2.
    EXPECT_EQ(text(row("gameitem", "4001"), "itemdescribe"), "镶嵌后增加2%的血量");
    // The text follows the content {"1":30000,"3":20000}, in which resource 1 is gold and resource
    // 3 is food.
    EXPECT_EQ(text(row("gameitem", "8000"), "itemdescribe"), "礼包内有30000金币和20000食物");
    EXPECT_EQ(text(row("gameitem", "9005"), "itemdescribe"),
              "加入推荐公会获得20钻石、200000食物、2000000金币。");
}

TEST(GameItemTable, TypeCountsTheContentButForTheNamedExceptions) {
    // From 8000 up, type "1" is one thing and "2" several, but for the rows named as exceptions.
    std::set<std::int64_t> singleTypeWithSeveral, packTypeWithOne;
    int several = 0;
    for (const auto& [key, r] : table("gameitem").asObject().members()) {
        const auto n = json(r["content"]).size();
        // Counted before the id filter, so this covers the whole table. Of the 45 rows, 19 are the
        // type "1" exceptions and the other 26 are of type "2".
        several += n >= 2;
        if (std::stoll(key) < 8000) continue;
        if (text(r, "type") == "1" && n >= 2) singleTypeWithSeveral.insert(std::stoll(key));
        if (text(r, "type") == "2" && n == 1) packTypeWithOne.insert(std::stoll(key));
    }
    EXPECT_EQ(several, 45);
    // Eleven ids from 8000 to 8010 and eight from 10003 to 10010, the rank prizes from third place
    // down.
    std::set<std::int64_t> named;
    for (std::int64_t id = 8000; id <= 8010; ++id)
        named.insert(id);
    for (std::int64_t id = 10003; id <= 10010; ++id)
        named.insert(id);
    EXPECT_EQ(singleTypeWithSeveral, named);
    EXPECT_EQ(packTypeWithOne, (std::set<std::int64_t>{8084, 8506, 8507, 8508, 9004}));
}

TEST(GameItemTable, SingleResourceRewardAmounts) {
    // A multiset keeps repeated amounts, such as 5000 twice for resource 1, and sorts them, so it
    // does not matter which row holds which amount.
    std::map<std::string, std::multiset<std::int64_t>> amounts;
    auto take = [&](std::int64_t from, std::int64_t to) {
        for (auto id = from; id <= to; ++id) {
            const Value c = json(row("gameitem", std::to_string(id))["content"]);
            // A failed ASSERT leaves only this lambda, so the later ranges are still collected. It
            // also guards the front() call below against an empty content.
            ASSERT_EQ(c.size(), 1u) << id;
            const auto& [resource, amount] = c.asObject().members().front();
            amounts[resource].insert(amount.asInt());
        }
    };
    // The four ranges leave out 8042 to 8044 and 8074 to 8077. They cover 52 rows, which equals 16
    // + 13 + 23, the sizes of the three lists below.
    take(8025, 8041);
    take(8045, 8073);
    take(8078, 8080);
    take(9001, 9003);
    EXPECT_EQ(amounts["1"],
              (std::multiset<std::int64_t>{250, 500, 1000, 1500, 2000, 5000, 5000, 10000, 30000, 50000,
                                           100000, 100000, 300000, 500000, 1000000, 1000000}));
    EXPECT_EQ(amounts["3"], (std::multiset<std::int64_t>{10, 25, 100, 250, 500, 1000, 2000, 3000, 5000, 10000,
                                                         20000, 50000, 100000}));
    EXPECT_EQ(amounts["2"], (std::multiset<std::int64_t>{1,  1,  2,  3,  3,  4,   5,   5,   7,   10,  15,  20,
                                                         20, 35, 40, 50, 70, 100, 100, 175, 200, 500, 1000}));
    // The lookups above add no other key to the map, so a size of three means that no fourth
    // resource was found.
    EXPECT_EQ(amounts.size(), 3u);
}

// The level packs are compared as exact text: level 1 is row 8002 with 30000 of resource 1 and
// 10000 of resource 3, and level 8 is row 8009 with 100000 and 45000.
TEST(GameItemTable, PacksFromEightThousand) {
    // VIP daily packs: 8001 + level for levels 1 to 8.
    for (int lv = 1; lv <= 8; ++lv)
        EXPECT_EQ(text(row("gameitem", std::to_string(8001 + lv)), "content"),
                  "{\"1\":" + std::to_string(20000 + 10000 * lv) +
                      ",\"3\":" + std::to_string(5000 + 5000 * lv) + "}");
    const std::pair<const char*, const char*> cards[] = {
        {"8013", R"({"1":1000000})"},  {"8014", R"({"1":3500000})"}, {"8019", R"({"1":7500000})"},
        {"8020", R"({"1":23000000})"}, {"8015", R"({"3":75000})"},   {"8016", R"({"3":250000})"},
        {"8021", R"({"3":550000})"},   {"8022", R"({"3":1800000})"}, {"8017", R"({"2":5})"},
        {"8018", R"({"2":27})"},       {"8023", R"({"2":115})"},     {"8024", R"({"2":600})"}};
    for (const auto& [id, c] : cards)
        EXPECT_EQ(text(row("gameitem", id), "content"), c) << id;
    // Day rewards 8036..8040 carry days 1..5.
    for (int d = 1; d <= 5; ++d)
        EXPECT_EQ(json(row("gameitem", std::to_string(8035 + d))["properties"])["days"].asInt(), d);
    // Rank prizes: pets 3032 and 3033 with gold and food by rank.
    const std::int64_t ranks[10][4] = {{4, 4, 10000000, 5000000}, {2, 4, 5000000, 2000000},
                                       {2, 4, 2000000, 1000000},  {4, 2, 1000000, 500000},
                                       {4, 2, 500000, 300000},    {2, 2, 500000, 300000},
                                       {2, 2, 300000, 100000},    {2, 1, 100000, 50000},
                                       {1, 1, 0, 50000},          {1, 1, 0, 0}};
    // Rank n is row 10000 + n and entry n - 1 of the array. The columns are pet 3032, pet 3033,
    // gold and food, so rank 1 expects 4, 4, 10000000 and 5000000.
    for (int rank = 1; rank <= 10; ++rank) {
        const Value c = json(row("gameitem", std::to_string(10000 + rank))["content"]);
        EXPECT_EQ(c["3032"].asInt(), ranks[rank - 1][0]);
        EXPECT_EQ(c["3033"].asInt(), ranks[rank - 1][1]);
        // A prize of nothing is an absent entry, not a stored 0, since
        // ContentsResolveToTheirTables demands counts of at least 1. Rank 9 has no gold and rank
        // 10 has neither gold nor food.
        EXPECT_EQ(c["1"].isUndefined() ? 0 : c["1"].asInt(), ranks[rank - 1][2]);
        EXPECT_EQ(c["3"].isUndefined() ? 0 : c["3"].asInt(), ranks[rank - 1][3]);
    }
    // The expected values keep the stored form: a number for 8075 and text for the other three.
    const std::pair<const char*, Value> active[] = {{"8075", Value(8075)},
                                                    {"8082", Value("8082")},
                                                    {"8098", Value("999999996")},
                                                    {"8100", Value("999999994")}};
    for (const auto& [id, v] : active)
        EXPECT_TRUE(json(row("gameitem", id)["properties"])["isActive"].equals(v)) << id;
    // The name is free text and not derived from the content: it says 2500 while the content gives
    // 1500. An amount has to be read from content.
    EXPECT_EQ(text(row("gameitem", "8026"), "name"), "2500金币");
    EXPECT_EQ(text(row("gameitem", "8026"), "content"), R"({"1":1500})");
    EXPECT_EQ(text(row("gameitem", "8053"), "content"), R"({"1":100000})");
    EXPECT_EQ(text(row("gameitem", "8057"), "content"), R"({"3":20000})");
    // No row from 8000 up carries a price of its own, so a new pack or reward must have exactly
    // this text in prize.
    for (const auto& [key, r] : table("gameitem").asObject().members())
        if (std::stoll(key) >= 8000) {
            EXPECT_EQ(text(r, "prize"), R"({"g":0})") << key;
        }
}

}  // namespace
