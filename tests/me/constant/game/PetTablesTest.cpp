// Pets, feeding, names, the collection row, breeding pairs and the pet book.

#include <algorithm>
#include <array>
#include <numeric>

#include "SampleTables.h"

namespace {

using namespace sample;

// Returning a set drops order and repeats, so callers can compare codes without caring how the row
// lists them. A code may have two letters: "le" stays one element and is never read as "l" plus
// "e".
std::set<std::string> codesOf(const std::string& pet) {
    const auto v = split(text(row("dragonitems", pet), "attributes"));
    return {v.begin(), v.end()};
}

TEST(DragonItemsTable, FieldsAndForms) {
    // Both ends of range are included, so this asks for exactly 51 ids. A pet added to or dropped
    // from the table fails here first, and the lists further down then need the same change.
    EXPECT_EQ(rowIds(table("dragonitems")), range(3000, 3050));
    // The comparison is between vectors, so the order of the fields counts as well as their names.
    // Moving a field within the row fails this check.
    EXPECT_EQ(keys(row("dragonitems", "3000")), (std::vector<std::string>{"id",
                                                                          "name",
                                                                          "group_type",
                                                                          "hatching_time",
                                                                          "breeding_time",
                                                                          "lvl",
                                                                          "display_order",
                                                                          "costs",
                                                                          "sell_price",
                                                                          "xp",
                                                                          "starting_coins",
                                                                          "coins_added",
                                                                          "flying_level",
                                                                          "swim",
                                                                          "in_store",
                                                                          "new_item",
                                                                          "img_name",
                                                                          "attributes",
                                                                          "giftable",
                                                                          "gift_level",
                                                                          "category",
                                                                          "attacks",
                                                                          "trainable_attacks",
                                                                          "breedable",
                                                                          "dragoninfo",
                                                                          "version",
                                                                          "attackframe",
                                                                          "attack",
                                                                          "defense",
                                                                          "speed",
                                                                          "hp"}));
    // Gathers the distinct times over the whole loop. The comparison after the loop then works
    // both ways: a time outside the list fails, and so does a listed time that no pet uses.
    std::set<std::int64_t> hatching;
    for (const auto& [key, r] : table("dragonitems").asObject().members()) {
        const auto id = std::stoll(key);
        EXPECT_EQ(text(r, "breeding_time"), text(r, "hatching_time")) << key;
        hatching.insert(num(r, "hatching_time"));
        const auto lvl = num(r, "lvl");
        EXPECT_TRUE(lvl >= 1 && lvl <= 18) << key;
        const auto sell = num(r, "sell_price"), xp = num(r, "xp"), sc = num(r, "starting_coins"),
                   ca = num(r, "coins_added");
        EXPECT_TRUE(sell >= 50 && sell <= 10000000 && xp >= 50 && xp <= 5000000) << key;
        EXPECT_TRUE(sc >= 3 && sc <= 64 && ca >= 1 && ca <= 18) << key;
        // Flags are compared as text, so an empty string does not pass for "0". Three ids carry
        // the exceptions: 3004 is the one pet with display_order "1", 3031 the one with in_store
        // "0", and 3028 is where new_item turns to "1".
        EXPECT_EQ(text(r, "display_order"), id == 3004 ? "1" : "0") << key;
        EXPECT_EQ(text(r, "in_store"), id == 3031 ? "0" : "1") << key;
        EXPECT_EQ(text(r, "new_item"), id >= 3028 ? "1" : "0") << key;
        for (const char* zero : {"flying_level", "swim", "giftable", "gift_level", "breedable", "attackframe",
                                 "attack", "defense", "speed", "hp"})
            EXPECT_EQ(text(r, zero), "0") << key << "." << zero;
        EXPECT_EQ(text(r, "group_type"), "12");
        // The picture letters are the pet's codes, in any order.
        const std::string img = text(r, "img_name"), prefix = key + "_zumbra_";
        // The rfind call with position 0 tests whether the name starts with the prefix. It is an
        // ASSERT because the substr below throws when the name is shorter than the prefix, so the
        // test has to stop here.
        ASSERT_EQ(img.rfind(prefix, 0), 0u) << key;
        // The codes are joined and both strings sorted letter by letter, so a two-letter code adds
        // two letters. For 3032 the picture ends in "le" and the code is "le", and both sides
        // become "el".
        std::string letters = img.substr(prefix.size()), codes;
        for (const auto& c : codesOf(key))
            codes += c;
        std::sort(letters.begin(), letters.end());
        std::sort(codes.begin(), codes.end());
        EXPECT_EQ(letters, codes) << key;
        // The limits only fit a count of characters, not bytes: the text of 3000 has 20 characters
        // but takes 60 bytes in UTF-8.
        const auto info = chars(text(r, "dragoninfo"));
        EXPECT_TRUE(info >= 11 && info <= 41) << key;
    }
    EXPECT_EQ(hatching, (std::set<std::int64_t>{15, 30, 300, 1800, 3600, 7200, 10800, 14400, 21600, 28800,
                                                43200, 57600, 64800}));
}

// Pins two whole rows by value, one from each end of the price scale. The general test above only
// checks ranges, so a value that changed but stayed within its range would be caught here.
TEST(DragonItemsTable, TellingRows) {
    const Value& r = row("dragonitems", "3000");
    const std::pair<const char*, const char*> want3000[] = {
        {"name", "土石兽"},
        {"hatching_time", "15"},
        {"lvl", "1"},
        {"costs", R"({"g":"100"})"},
        {"sell_price", "50"},
        {"xp", "50"},
        {"starting_coins", "18"},
        {"coins_added", "12"},
        {"img_name", "3000_zumbra_e"},
        {"attributes", "e"},
        {"category", "1"},
        {"attacks", "1,2,101,102"},
        {"dragoninfo", "诞生于浓郁的土元素之中，被称为土之精灵。"}};
    for (const auto& [f, v] : want3000)
        EXPECT_EQ(text(r, f), v) << f;
    const Value& s = row("dragonitems", "3032");
    const std::pair<const char*, const char*> want3032[] = {
        {"name", "金狮"},         {"hatching_time", "57600"}, {"lvl", "18"},
        {"costs", R"({"g":""})"}, {"sell_price", "2000000"},  {"xp", "100000"},
        {"starting_coins", "40"}, {"coins_added", "12"},      {"img_name", "3032_zumbra_le"},
        {"attributes", "le"},     {"category", "5"},          {"attacks", "2,114,118,119"}};
    for (const auto& [f, v] : want3032)
        EXPECT_EQ(text(s, f), v) << f;
    EXPECT_EQ(chars(text(s, "dragoninfo")), 24u);
}

TEST(DragonItemsTable, GradesElementsAndPrices) {
    // The seven lists hold 8, 9, 9, 11, 8, 3 and 3 ids, 51 in all, and no id appears twice, so
    // each pet has its grade checked once. A new pet must be put in one of them, because an id
    // left out is not looked at here.
    const std::map<std::string, std::vector<std::int64_t>> grades = {
        {"1", {3000, 3001, 3002, 3003, 3004, 3006, 3011, 3018}},
        {"2", {3005, 3008, 3012, 3013, 3014, 3015, 3016, 3017, 3022}},
        {"3", {3007, 3009, 3010, 3019, 3020, 3023, 3024, 3025, 3026}},
        {"4", {3021, 3027, 3028, 3029, 3030, 3034, 3035, 3036, 3037, 3038, 3039}},
        {"5", {3031, 3032, 3033, 3040, 3041, 3042, 3044, 3045}},
        {"6", {3043, 3046, 3047}},
        {"7", {3048, 3049, 3050}}};
    for (const auto& [grade, ids] : grades)
        for (auto id : ids)
            EXPECT_EQ(text(row("dragonitems", std::to_string(id)), "category"), grade) << id;
    // Eleven pets have a single code, and the loop below requires exactly two of the other forty.
    // A code need not belong to one pet: 3032 and 3033 are both "le", 3040 and 3043 both "q".
    const std::map<std::string, std::string> single = {
        {"3000", "e"}, {"3001", "f"},  {"3002", "w"},  {"3003", "p"}, {"3004", "m"}, {"3016", "d"},
        {"3017", "l"}, {"3032", "le"}, {"3033", "le"}, {"3040", "q"}, {"3043", "q"}};
    std::set<std::string> withLe, withQ;
    for (const auto& [key, r] : table("dragonitems").asObject().members()) {
        const auto codes = codesOf(key);
        if (single.count(key)) {
            EXPECT_EQ(codes, std::set<std::string>{single.at(key)}) << key;
        } else {
            EXPECT_EQ(codes.size(), 2u) << key;
        }
        // The size test keeps out the pets whose only code is "le" or "q", so 3032 does not land
        // in withLe although it carries that code.
        if (codes.size() == 2 && codes.count("le")) withLe.insert(key);
        if (codes.size() == 2 && codes.count("q")) withQ.insert(key);
    }
    EXPECT_EQ(withLe, (std::set<std::string>{"3044", "3047", "3049", "3050"}));
    EXPECT_EQ(withQ, (std::set<std::string>{"3046", "3048"}));
    const std::map<std::string, std::string> costs = {
        {"3000", "100"},   {"3001", "100"},    {"3002", "500"},   {"3003", "3000"},
        {"3004", "75000"}, {"3016", "100000"}, {"3017", "250000"}};
    for (const auto& [key, r] : table("dragonitems").asObject().members()) {
        // The costs field is a string that itself holds JSON, so it is parsed before its one key
        // "g" can be read.
        const Value c = json(r["costs"]);
        EXPECT_EQ(keys(c), std::vector<std::string>{"g"}) << key;
        const auto id = std::stoll(key);
        // Pets without a listed price fall into two groups that must stay distinct: up to 3027 the
        // amount is "0", above that it is an empty string. So 3005 expects "0" and 3032 expects
        // "".
        const std::string want = costs.count(key) ? costs.at(key) : (id <= 3027 ? "0" : "");
        EXPECT_EQ(c["g"].asString(), want) << key;
    }
}

TEST(DragonItemsTable, AttacksNameSkillsAndMatchTheirCounts) {
    // Maps a skill id to the number of pets that have it, counting a pet once per skill. The
    // counts add up to 202, which is 50 pets with four different skills plus 3043 with two.
    const std::map<std::int64_t, int> pets = {
        {1, 30},  {2, 26},  {101, 9}, {102, 8}, {103, 7}, {104, 8}, {105, 9},  {106, 10}, {107, 8},
        {108, 7}, {109, 7}, {110, 8}, {111, 8}, {112, 7}, {113, 7}, {114, 10}, {0, 0},    {115, 3},
        {116, 3}, {117, 4}, {118, 6}, {119, 4}, {120, 3}, {121, 6}, {122, 4}};
    std::map<std::int64_t, int> got;
    // Starts each expected skill at zero. Without this, skill 0, which no pet uses, would be
    // missing from got and the map comparison would fail. A skill outside the list still shows up,
    // because the increment below inserts it as a new key.
    for (const auto& [id, n] : pets)
        got[id] = 0;
    for (const auto& [key, r] : table("dragonitems").asObject().members()) {
        const auto entries = split(text(r, "attacks"));
        EXPECT_EQ(entries.size(), 4u) << key;
        std::set<std::int64_t> distinct;
        for (const auto& e : entries) {
            // A '|' inside an entry would otherwise go unseen by the conversion below, since
            // std::stoll stops at the first character that is not a digit and would read "1|2" as
            // 1.
            EXPECT_EQ(e.find('|'), std::string::npos);
            EXPECT_TRUE(table("skill").has(e)) << key << " names skill " << e;
            distinct.insert(std::stoll(e));
        }
        // 3043 lists two skills twice over, so it has four entries but two distinct ones. Counting
        // from the set keeps it from adding two to each skill's total.
        EXPECT_EQ(distinct.size(), key == "3043" ? 2u : 4u) << key;
        for (auto s : distinct)
            ++got[s];
    }
    EXPECT_EQ(got, pets);
    EXPECT_EQ(text(row("dragonitems", "3043"), "attacks"), "121,122,121,122");
}

TEST(DragonFeedTable, FoodPerFeedingByLevel) {
    EXPECT_EQ(rowIds(table("dragonfeed"), "level"), range(1, 45));
    // Amounts for levels 10 to 30, with level 10 at index 0. Each is about 1.3 times the one
    // before, starting from 1280 at level 9, but they are written out because rounding that
    // product does not give every value exactly.
    const std::int64_t mid[] = {1664,  2163,  2812,   3656,   4753,   6178,   8032,
                                10441, 13574, 17646,  22940,  29822,  38768,  50399,
                                65518, 85174, 110727, 143945, 187128, 243267, 316247};
    for (int lv = 1; lv <= 45; ++lv) {
        const Value& r = row("dragonfeed", std::to_string(lv));
        EXPECT_EQ(keys(r), (std::vector<std::string>{"level", "everytime"}));
        // Four bands by level. Up to 9 the amount doubles from 5, giving 5 << 8 = 1280 at level 9;
        // 10 to 30 come from the list; 31 to 40 climb by 50000 from 350000 to 800000; 41 to 45
        // climb by 70000, from 870000 to 1150000. The conditions are tried in order, so the list
        // is indexed only with 0 to 20.
        std::int64_t want = lv <= 9    ? 5ll << (lv - 1)
                            : lv <= 30 ? mid[lv - 10]
                            : lv <= 40 ? 350000 + 50000ll * (lv - 31)
                                       : 800000 + 70000ll * (lv - 40);
        EXPECT_EQ(num(r, "everytime"), want) << lv;
    }
}

TEST(SmallPetTables, NamesActAndCollect) {
    std::map<std::size_t, int> byLength;
    std::set<std::string> distinct;
    for (const auto& n : table("dragonnames").asArray()) {
        ++byLength[chars(n.asString())];
        distinct.insert(n.asString());
    }
    // The lengths add up to 82 names while the set below holds 80, so repeated names are an
    // accepted part of the list. Removing the repeats would break this count, not the distinct
    // one.
    EXPECT_EQ(byLength, (std::map<std::size_t, int>{{1, 1}, {2, 66}, {3, 11}, {4, 4}}));
    EXPECT_EQ(distinct.size(), 80u);
    // Comparing the serialized row fixes names, values and member order at once. The field names
    // must stay spelled as they are in the data, "Bheiht" included.
    EXPECT_EQ(
        platform::data::Json::stringify(row("dragonact", "1")),
        R"({"id":"1","did":"1","formId":"1","type":"1","Bwidth":"1","Bheiht":"1","wNum":"1","frameNum":"1","point":","})");
    EXPECT_EQ(
        platform::data::Json::stringify(row("collect", "1")),
        R"({"id":"1","name":"1","dragon_ids":"3001,3000","reward":"1","description":"1","cashPrice":"1"})");
}

// The key of a set of element codes: sorted as text, a lone "le" or "q" doubled.
std::string pairKey(std::set<std::string> codes) {
    std::string key;
    for (const auto& c : codes)
        key += (key.empty() ? "" : ",") + c;
    if (codes.size() == 1 && (*codes.begin() == "le" || *codes.begin() == "q")) key += "," + key;
    return key;
}

TEST(NoPairTable, KeysAreEverySetButPQ) {
    const std::vector<std::string> all = {"d", "e", "f", "l", "le", "m", "p", "q", "w"};
    std::set<std::string> want;
    // Each mask from 1 to 511 stands for one non-empty choice of the nine codes, bit i choosing
    // all[i]. Choices of one to four codes are kept: 9 + 36 + 84 + 126 = 255.
    for (int mask = 1; mask < 512; ++mask) {
        std::set<std::string> s;
        for (int i = 0; i < 9; ++i)
            if (mask & (1 << i)) s.insert(all[i]);
        if (s.size() <= 4) want.insert(pairKey(s));
    }
    // Reaching 255 also shows that pairKey gives no two sets the same key, as a clash would shrink
    // the set. "p,q" is removed only after this count, which leaves 254 keys for the table.
    EXPECT_EQ(want.size(), 255u);
    want.erase("p,q");
    const auto got = keys(table("nopair"));
    EXPECT_EQ(std::set<std::string>(got.begin(), got.end()), want);
    EXPECT_TRUE(table("nopair").has("l,le"));
    EXPECT_TRUE(table("nopair").has("le,m"));
    EXPECT_TRUE(table("nopair").has("le,le"));
}

TEST(NoPairTable, IdsFollowTheBlocks) {
    std::set<std::int64_t> ids;
    for (const auto& [key, r] : table("nopair").asObject().members()) {
        EXPECT_EQ(keys(r), (std::vector<std::string>{"id", "pairList", "pairTime", "pairTarget"}));
        ids.insert(num(r, "id"));
    }
    // The ids run from 1 to 255 with 12 left out, which makes 254. That equals the number of keys,
    // and since ids is a set, a repeated id would leave it short, so this also proves that ids are
    // unique.
    auto expect = range(1, 255);
    expect.erase(std::find(expect.begin(), expect.end(), 12));
    EXPECT_EQ(std::vector<std::int64_t>(ids.begin(), ids.end()), expect);
    const std::pair<const char*, const char*> idOf[] = {
        {"e,f", "1"},    {"e,w", "2"},    {"e,p", "3"},    {"e,m", "4"},   {"d,e", "5"},
        {"e,l", "6"},    {"f,w", "7"},    {"p,w", "131"},  {"e", "92"},    {"l", "98"},
        {"le,le", "99"}, {"le,p", "103"}, {"le,q", "135"}, {"q,q", "136"}, {"e,f,le,w", "165"}};
    for (const auto& [k, id] : idOf)
        EXPECT_EQ(text(row("nopair", k), "id"), id) << k;
}

// Checks each row on its own and gathers totals over the whole table. The totals catch edits that
// leave a row valid by itself, such as dropping an entry of weight 0. Any change to the pairing
// data will probably need these numbers worked out again.
TEST(NoPairTable, TimesAndTargets) {
    std::map<std::string, int> times;
    int entries = 0, zeros = 0, singles = 0, exceptions = 0;
    std::size_t longest = 0;
    std::set<std::string> offspring;
    for (const auto& [key, r] : table("nopair").asObject().members()) {
        const auto id = num(r, "id");
        const std::string t = text(r, "pairTime");
        ++times[t];
        // The time depends on the row's id alone. "0" applies to 99, 135, 136 and the 91 ids from
        // 165 to 255, 94 in all; three rows take "30", four take "86400", and the remaining 153
        // take "28800". These are the counts compared after the loop.
        const std::string want = id == 99 || id == 135 || id == 136 || id >= 165 ? "0"
                                 : id == 1 || id == 4 || id == 5                 ? "30"
                                 : id >= 103 && id <= 106                        ? "86400"
                                                                                 : "28800";
        EXPECT_EQ(t, want) << key;
        const Value target = json(r["pairTarget"]);
        ASSERT_TRUE(target.isObject());
        std::int64_t sum = 0;
        bool positive = false;
        const auto set = split(key);
        for (const auto& [pet, w] : target.asObject().members()) {
            ASSERT_TRUE(w.isInt()) << key;
            // A weight of 0 is allowed: the pet is listed but adds nothing to the sum of 100. Such
            // entries are counted in zeros, and their pets still go into offspring.
            EXPECT_TRUE(w.asInt() >= 0 && w.asInt() <= 100) << key;
            EXPECT_TRUE(table("dragonitems").has(pet)) << key;
            sum += w.asInt();
            positive |= w.asInt() > 0;
            zeros += w.asInt() == 0;
            offspring.insert(pet);
            const auto codes = codesOf(pet);
            // Counts offspring that carry a code the pair does not have. "le,le" gives 3021, a pet
            // with two codes, so at least one is outside the pair and it counts. "le,q" gives
            // 3032, whose only code is "le", so it does not.
            if (!std::all_of(codes.begin(), codes.end(),
                             [&](const std::string& c) { return std::count(set.begin(), set.end(), c) > 0; }))
                ++exceptions;
        }
        EXPECT_EQ(sum, 100) << key;
        EXPECT_TRUE(positive) << key;
        entries += static_cast<int>(target.size());
        longest = std::max(longest, target.size());
        if (target.size() == 1) ++singles;
        // Rows with time "0" must have a single outcome. They make up 94 of the 139 single-outcome
        // rows counted below; the other 45 have a time of their own.
        if (t == "0") {
            EXPECT_EQ(target.size(), 1u) << key;
        }
    }
    EXPECT_EQ(times, (std::map<std::string, int>{{"0", 94}, {"28800", 153}, {"30", 3}, {"86400", 4}}));
    EXPECT_EQ(entries, 934);
    EXPECT_EQ(zeros, 175);
    EXPECT_EQ(singles, 139);
    EXPECT_EQ(longest, 18u);
    EXPECT_EQ(exceptions, 22);
    // Offspring are checked above to be pets of the table, which has 51. With 50 found and 3050
    // not among them, every other pet is named by at least one row.
    EXPECT_EQ(offspring.size(), 50u);
    EXPECT_FALSE(offspring.count("3050"));
    // Lone codes name the pet of that code alone; "le"/"q" with one code name the same pet.
    const std::pair<const char*, const char*> pure[] = {{"e", "3000"}, {"f", "3001"}, {"w", "3002"},
                                                        {"p", "3003"}, {"m", "3004"}, {"d", "3016"},
                                                        {"l", "3017"}};
    for (const auto& [code, pet] : pure) {
        EXPECT_EQ(text(row("nopair", code), "pairTarget"), std::string("{\"") + pet + "\":100}");
        EXPECT_EQ(text(row("nopair", pairKey({code, "le"})), "pairTarget"),
                  std::string("{\"") + pet + "\":100}");
        // "p" is skipped because "p,q" is the one combination with no row in the table.
        if (std::string(code) != "p") {
            EXPECT_EQ(text(row("nopair", pairKey({code, "q"})), "pairTarget"),
                      std::string("{\"") + pet + "\":100}");
        }
    }
    const std::pair<const char*, const char*> telling[] = {
        {"e,f", R"({"3011":100})"}, {"le,le", R"({"3021":100})"},    {"le,q", R"({"3032":100})"},
        {"q,q", R"({"3040":100})"}, {"e,f,le,w", R"({"3000":100})"}, {"p,w", R"({"3003":100})"}};
    for (const auto& [k, t] : telling)
        EXPECT_EQ(text(row("nopair", k), "pairTarget"), t) << k;
    // Compared as parsed values, so spacing inside the stored text does not matter, unlike the
    // exact text checks above. The weights add up to 100: 10 + 10 + 80.
    EXPECT_TRUE(json(row("nopair", "e,w")["pairTarget"])
                    .equals(platform::data::Json::parse(R"({"3000":10,"3002":10,"3006":80})")));
    // The entry with weight 0 is part of the expected value, so dropping 3000 from this row would
    // fail even though the sum stays 100.
    EXPECT_TRUE(json(row("nopair", "d,e")["pairTarget"])
                    .equals(platform::data::Json::parse(R"({"3000":0,"3016":20,"3014":80})")));
}

TEST(BookTable, EveryPetHasAnEntryWithItsPlace) {
    const auto bookKeys = keys(table("book"));
    EXPECT_EQ(std::set<std::string>(bookKeys.begin(), bookKeys.end()).size(), 51u);
    std::vector<std::pair<std::array<int, 3>, std::int64_t>> places;
    for (const auto& [key, r] : table("book").asObject().members()) {
        EXPECT_TRUE(table("dragonitems").has(key));
        EXPECT_EQ(keys(r), (std::vector<std::string>{"id", "pos", "exp", "rewardcash", "tag"}));
        EXPECT_EQ(text(r, "exp"), "5,5,5,5,5,5");
        EXPECT_EQ(text(r, "rewardcash"), key == "3000" ? "5,5,5,5,5,5" : "");
        const auto p = split(text(r, "pos"));
        // Stops the test before p[0] to p[2] are read, which would run past the end of a shorter
        // list.
        ASSERT_EQ(p.size(), 3u);
        // Turned into numbers so that places sort by value. The second number runs from 1 to 3 and
        // the third from 1 to 4, which gives twelve places for each first number.
        std::array<int, 3> pos{std::stoi(p[0]), std::stoi(p[1]), std::stoi(p[2])};
        EXPECT_TRUE(pos[1] >= 1 && pos[1] <= 3 && pos[2] >= 1 && pos[2] <= 4) << key;
        places.push_back({pos, std::stoll(key)});
    }
    // Sorts by the first, second and third number in turn, and by pet id if two places were equal.
    // The ids read off afterwards are the pets in book order.
    std::sort(places.begin(), places.end());
    std::vector<std::int64_t> order;
    for (const auto& [pos, id] : places)
        order.push_back(id);
    std::vector<std::int64_t> want = range(3000, 3031);
    // Book order is id order except that 3032 and 3033 come after 3040. The three parts hold 32, 9
    // and 10 pets, 51 together.
    for (auto id : {3034, 3035, 3036, 3037, 3038, 3039, 3040, 3032, 3033})
        want.push_back(id);
    for (auto id : range(3041, 3050))
        want.push_back(id);
    EXPECT_EQ(order, want);
    // With twelve places to a first number and four to a second, "3,2,4" is place 2 * 12 + 4 + 4 =
    // 32, and 3031 is the 32nd pet in the order. In the same way "5,1,3" is 4 * 12 + 3 = 51, the
    // last pet.
    EXPECT_EQ(text(row("book", "3031"), "pos"), "3,2,4");
    EXPECT_EQ(text(row("book", "3050"), "pos"), "5,1,3");
}

TEST(BookAchieveTable, TitlesByExperience) {
    const std::pair<const char*, const char*> want[] = {
        {"新手骑士", "50"},  {"黑铁骑士", "100"},  {"青铜骑士", "200"}, {"白银骑士", "350"},
        {"黄金骑士", "500"}, {"圣殿骑士", "1000"}, {"神骑士", "2000"}};
    // Row keys start at "1" while the list starts at 0, hence the i + 1. The list must stay in key
    // order, with its limits rising from 50 to 2000.
    for (int i = 0; i < 7; ++i) {
        const Value& r = row("bookachieve", std::to_string(i + 1));
        EXPECT_EQ(text(r, "name"), want[i].first);
        EXPECT_EQ(text(r, "maxxp"), want[i].second);
    }
}

}  // namespace
