// Goals, player levels, arena gates and the named reward lists.

#include <numeric>

#include "SampleTables.h"

namespace {

using namespace sample;

// Builds the expected id list by rule, then walks the rows once, checking fields and filling
// tallies that are compared after the loop. 93 tens less 8 gaps plus 5 odd ids make 90 goals, and
// the type, reward-letter and first-key tallies below each add up to 90 too.
TEST(GoalsTable, IdsFieldsAndCounts) {
    std::vector<std::int64_t> ids;
    for (std::int64_t i = 10; i <= 930; i += 10)
        if (!std::set<std::int64_t>{470, 480, 490, 580, 630, 670, 690, 810}.count(i)) ids.push_back(i);
    for (auto i : {195, 205, 445, 545, 615})
        ids.push_back(i);
    // The five ids ending in 5 were appended last, so the list needs sorting. rowIds() returns the
    // rows as the table stores them, so the comparison also demands that the goals stand in
    // ascending order.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(rowIds(table("goals")), ids);
    std::map<std::string, int> typeids, letters;
    std::map<std::string, int> cmdFirst;
    std::set<std::string> titles;
    for (const auto& [key, r] : table("goals").asObject().members()) {
        EXPECT_EQ(keys(r), (std::vector<std::string>{"id", "title", "maxnum", "reward", "subtitle", "goaldes",
                                                     "goalimg", "typeid", "tag", "openstat", "newstat",
                                                     "version", "goalfinish", "npcimg", "npcname"}));
        ++typeids[text(r, "typeid")];
        const Value reward = json(r["reward"]);
        // Must be an ASSERT: the next line dereferences begin(), which an empty reward would not
        // have. A failure here leaves the test at once, so later rows and the tallies go
        // unchecked.
        ASSERT_EQ(reward.size(), 1u) << key;
        const auto& [letter, amount] = *reward.asObject().members().begin();
        ++letters[letter];
        const auto n = num(amount);
        // Each reward letter has its own range of amounts. A letter outside these four passes this
        // part of the loop and is caught by the comparison of letters below.
        if (letter == "x") {
            EXPECT_TRUE(n >= 300 && n <= 200000) << key;
        }
        if (letter == "g") {
            EXPECT_TRUE(n >= 10000 && n <= 250000) << key;
        }
        if (letter == "c") {
            EXPECT_TRUE(n >= 2 && n <= 10) << key;
        }
        if (letter == "f") {
            EXPECT_TRUE(n >= 1500 && n <= 12000) << key;
        }
        // The two goals with maxnum 2 are 50 and 190, goal 360 has 3, and every other row must
        // hold 1.
        const std::string maxnum = key == "50" || key == "190" ? "2" : key == "360" ? "3" : "1";
        EXPECT_EQ(text(r, "maxnum"), maxnum) << key;
        // insert() reports false in its second member when the title is already there, so this
        // line demands unique titles across the whole table.
        EXPECT_TRUE(titles.insert(text(r, "title")).second) << key;
        // Lengths are counted in code points with chars(). A Chinese character takes three bytes
        // in UTF-8, so size() would give about three times the limits used below.
        const auto t = chars(text(r, "title")), s = chars(text(r, "subtitle")), d = chars(text(r, "goaldes")),
                   f = chars(text(r, "goalfinish"));
        EXPECT_TRUE(t >= 4 && t <= 12 && s >= 4 && s <= 20 && d >= 14 && d <= 51 && f >= 5 && f <= 20) << key;
        EXPECT_EQ(text(r, "openstat"), "1");
        EXPECT_EQ(text(r, "newstat"), "0");
        EXPECT_EQ(text(r, "npcname"), "1");
        // Records which key the tag text begins with. Half of the goals write cmd first and half
        // write paras first, so tag members have to be looked up by name and not by position. The
        // count works because parsing keeps the order of the text.
        ++cmdFirst[keys(json(r["tag"])).front()];
    }
    EXPECT_EQ(
        typeids,
        (std::map<std::string, int>{
            {"1", 18}, {"2", 10}, {"3", 30}, {"4", 5}, {"5", 4}, {"6", 12}, {"7", 2}, {"8", 5}, {"9", 4}}));
    EXPECT_EQ(letters, (std::map<std::string, int>{{"c", 15}, {"f", 15}, {"g", 17}, {"x", 43}}));
    EXPECT_EQ(cmdFirst, (std::map<std::string, int>{{"cmd", 45}, {"paras", 45}}));
    // Only the three parcel goals share a subtitle.
    std::map<std::string, int> subtitles;
    for (const auto& [key, r] : table("goals").asObject().members())
        ++subtitles[text(r, "subtitle")];
    // Folds every repeated subtitle and its count into one string, such as the text followed by
    // x3. A single comparison then checks which subtitle repeats, how often, and that no other one
    // does.
    std::vector<std::string> repeated;
    for (const auto& [s, n] : subtitles) {
        if (n > 1) repeated.push_back(s + "x" + std::to_string(n));
    }
    EXPECT_EQ(repeated, std::vector<std::string>{"扩张岛屿土地x3"});
    // How-to texts: 32 name buttons in brackets; all but two differ.
    std::set<std::string> howTo;
    int bracketed = 0;
    for (const auto& [key, r] : table("goals").asObject().members()) {
        howTo.insert(text(r, "goaldes"));
        // Adds the bool as 0 or 1, so a text with several brackets counts once. The byte search
        // cannot hit the middle of a Chinese character, because UTF-8 keeps ASCII bytes out of
        // multi-byte sequences.
        bracketed += text(r, "goaldes").find('[') != std::string::npos;
    }
    EXPECT_EQ(bracketed, 32);
    // 90 goals with 89 different texts means that exactly one text is used twice.
    EXPECT_EQ(howTo.size(), 89u);
}

// Follows the references from a goal's tag into other tables. The command decides which table the
// first parameter must name a row of, and the totals at the end make sure that those branches were
// really taken.
TEST(GoalsTable, TagsNameRowsOfTheirTables) {
    std::map<std::string, int> cmds;
    std::set<std::string> crops, gates;
    int buildingRefs = 0, petRefs = 0;
    for (const auto& [key, r] : table("goals").asObject().members()) {
        const Value tag = json(r["tag"]);
        const std::string cmd = tag["cmd"].asString();
        ++cmds[cmd];
        const Value& p = tag["paras"];
        // A parameter list may be empty, as for collectfood, but it must be an array. The ASSERT
        // stops the test before the loop below and the p[0] lookups use it as one.
        ASSERT_TRUE(p.isArray()) << key;
        for (const auto& v : p.asArray())
            EXPECT_TRUE(isTextNumber(v)) << key;
        if (cmd == "plantfood") {
            crops.insert(p[0].asString());
            EXPECT_TRUE(table("farmplant").has(p[0].asString()));
        }
        if (cmd == "arenasfight") {
            gates.insert(p[0].asString());
            EXPECT_TRUE(table("arenasgate").has(p[0].asString()));
        }
        // These six commands name a row of builditems. Their counts in cmds, 12 + 1 + 5 + 7 + 1 +
        // 1, give the 27 expected in buildingRefs.
        if (cmd == "buybuild" || cmd == "sellbuild" || cmd == "lvlbuild" || cmd == "removeblock" ||
            cmd == "speedupblock" || cmd == "sendrequest") {
            ++buildingRefs;
            ASSERT_TRUE(table("builditems").has(p[0].asString())) << key;
            // Removing or hurrying a block makes sense just for obstacles, so the named row must
            // also be of that group. The ASSERT above has already proved that the row exists.
            if (cmd == "removeblock" || cmd == "speedupblock") {
                EXPECT_EQ(text(row("builditems", p[0].asString()), "groupType"), "OBSTACLE") << key;
            }
        }
        if (cmd == "lvlbuild") {
            // An upgrade goal names the building that results, not the one to start from. The scan
            // therefore looks for some row whose upgrades_to equals the parameter; a building that
            // nothing upgrades to fails even though its own row exists.
            bool isNextLevel = false;
            for (const auto& [bid, b] : table("builditems").asObject().members())
                isNextLevel |= text(b, "upgrades_to") == p[0].asString();
            EXPECT_TRUE(isNextLevel) << key;
        }
        // These six commands name a pet row. Their counts in cmds, 9 + 3 + 13 + 3 + 11 + 1, give
        // the 40 expected in petRefs. The sum_ commands are left out, so their parameters are
        // checked just for being text numbers.
        if (cmd == "getegg" || cmd == "speedupegg" || cmd == "moveegg" || cmd == "evolution" ||
            cmd == "breedzumbra" || cmd == "speedupbreed") {
            ++petRefs;
            EXPECT_TRUE(table("dragonitems").has(p[0].asString())) << key;
            // Breeding goals name two parents, the lower id first, as 3001 and 3002 in goal 120.
            // The strict comparison also rules out a pet paired with itself.
            if (cmd == "breedzumbra" || cmd == "speedupbreed") {
                EXPECT_TRUE(table("dragonitems").has(p[1].asString())) << key;
                EXPECT_LT(num(p[0]), num(p[1])) << key;
            }
        }
    }
    EXPECT_EQ(cmds,
              (std::map<std::string, int>{
                  {"arenasfight", 4},   {"breedzumbra", 11},   {"buybuild", 12},        {"buyshadow", 3},
                  {"collectfood", 2},   {"collectfortune", 1}, {"collecthabitgold", 1}, {"evolution", 3},
                  {"getegg", 9},        {"lvlbuild", 5},       {"matchfight", 1},       {"moveegg", 13},
                  {"plantfood", 4},     {"removeblock", 7},    {"sellbuild", 1},        {"sendinvite", 1},
                  {"sendrequest", 1},   {"speedupblock", 1},   {"speedupbreed", 1},     {"speedupegg", 3},
                  {"sum_evolution", 4}, {"sum_lvlzumbra", 2}}));
    // There are four plantfood goals and four different crops, so no crop is asked for twice. The
    // same holds for the four arenasfight goals and their gates.
    EXPECT_EQ(crops, (std::set<std::string>{"1", "3", "4", "7"}));
    EXPECT_EQ(gates, (std::set<std::string>{"3", "10", "13", "18"}));
    EXPECT_EQ(buildingRefs, 27);
    EXPECT_EQ(petRefs, 40);
}

// Pins whole rows where the tests above check ranges and totals, so a swap of two rewards that
// leaves the tallies unchanged still fails here.
TEST(GoalsTable, FirstTwelveGoalsAndRowHundred) {
    struct Goal {
        const char* id;
        // The trailing underscore is needed because typeid is a C++ keyword.
        const char* typeid_;
        const char* cmd;
        std::vector<std::string> paras;
        const char* maxnum;
        // Compared as raw text and not as a parsed value, so quoting, spacing and the amount being
        // a string all count.
        const char* reward;
    };
    const Goal goals[] = {{"10", "5", "collecthabitgold", {}, "1", R"({"x":"300"})"},
                          {"20", "9", "plantfood", {"1"}, "1", R"({"g":"10000"})"},
                          {"30", "5", "collectfood", {}, "1", R"({"x":"500"})"},
                          {"40", "1", "buybuild", {"1007"}, "1", R"({"x":"500"})"},
                          {"50", "2", "removeblock", {"1041"}, "2", R"({"c":"2"})"},
                          {"60", "1", "buybuild", {"1014"}, "1", R"({"x":"1500"})"},
                          {"70", "3", "getegg", {"3002"}, "1", R"({"x":"1000"})"},
                          {"80", "4", "speedupegg", {"3002"}, "1", R"({"c":"3"})"},
                          {"90", "3", "moveegg", {"3002"}, "1", R"({"x":"2000"})"},
                          {"100", "3", "evolution", {"3002", "2"}, "1", R"({"x":"3000"})"},
                          {"110", "1", "buybuild", {"1012"}, "1", R"({"g":"50000"})"},
                          {"120", "6", "breedzumbra", {"3001", "3002"}, "1", R"({"c":"5"})"}};
    for (const auto& g : goals) {
        const Value& r = row("goals", g.id);
        EXPECT_EQ(text(r, "typeid"), g.typeid_) << g.id;
        EXPECT_EQ(text(r, "maxnum"), g.maxnum) << g.id;
        EXPECT_EQ(text(r, "reward"), g.reward) << g.id;
        const Value tag = json(r["tag"]);
        EXPECT_EQ(tag["cmd"].asString(), g.cmd) << g.id;
        std::vector<std::string> paras;
        for (const auto& v : tag["paras"].asArray())
            paras.push_back(v.asString());
        EXPECT_EQ(paras, g.paras) << g.id;
    }
    const Value& r = row("goals", "100");
    EXPECT_EQ(text(r, "title"), "将水灵兽进化到二阶");
    EXPECT_EQ(text(r, "subtitle"), "水灵兽进化");
    EXPECT_EQ(text(r, "goalfinish"), "您的神兽变得更强大了！");
    // The egg, speed-up, placing and evolution runs of three pets.
    for (auto [start, pet] : {std::pair{70, "3002"}, {270, "3003"}, {510, "3004"}}) {
        const char* cmds[] = {"getegg", "speedupegg", "moveegg", "evolution"};
        for (int i = 0; i < 4; ++i) {
            const Value tag = json(row("goals", std::to_string(start + 10 * i))["tag"]);
            EXPECT_EQ(tag["cmd"].asString(), cmds[i]);
            EXPECT_EQ(tag["paras"][0].asString(), pet);
        }
    }
    // The type does not follow from the command's name: goal 100 with evolution has type 3, while
    // this sum_evolution goal has type 6, the same as breeding goal 120.
    EXPECT_EQ(text(row("goals", "730"), "typeid"), "6");
    EXPECT_EQ(json(row("goals", "730")["tag"])["cmd"].asString(), "sum_evolution");
}

// Adds up xp_need level by level and holds the stored xp_required against the running sum.
// Changing the need of one level therefore means changing the totals of that level and of every
// later one.
TEST(UserLevelTable, LadderAndTotals) {
    EXPECT_EQ(rowIds(table("userlevel"), "level"), range(1, 100));
    // Needs of levels 1 to 55, read as need[lv - 1]. Above 55 the loop has no fixed value to
    // compare and relies on the two columns agreeing.
    const std::int64_t need[] = {
        0,        150,      350,      900,      1500,     2000,     5000,     10000,    15000,    25000,
        35000,    50000,    100000,   150000,   300000,   500000,   750000,   1000000,  1250000,  1500000,
        1750000,  2000000,  2500000,  3000000,  3500000,  4000000,  4500000,  5000000,  5500000,  6000000,
        6500000,  7000000,  7500000,  8000000,  8500000,  10000000, 11000000, 13500000, 15000000, 17500000,
        20000000, 23000000, 26000000, 28500000, 31000000, 35000000, 39000000, 42000000, 45000000, 48000000,
        51000000, 53000000, 56000000, 59000000, 63000000};
    // prev starts at -1 so that level 1, whose total is 0, passes the strict comparison. From
    // level 2 on, a need of 0 would fail, since two levels would then share one total.
    std::int64_t total = 0, prev = -1;
    for (int lv = 1; lv <= 100; ++lv) {
        const Value& r = row("userlevel", std::to_string(lv));
        EXPECT_EQ(keys(r), (std::vector<std::string>{"level", "xp_need", "xp_required", "cash", "units"}));
        if (lv <= 55) {
            EXPECT_EQ(num(r, "xp_need"), need[lv - 1]) << lv;
        }
        total += num(r, "xp_need");
        // Cumulative, rising, and inside 32-bit signed integers, as the readers need.
        EXPECT_EQ(num(r, "xp_required"), total) << lv;
        EXPECT_GT(total, prev) << lv;
        EXPECT_LE(total, 2147483647) << lv;
        prev = total;
        // Levels up to 50 carry a level-up reward, and from 51 on both fields are null. Level 36
        // is the exception with an empty object, so a reader has to cope with null and with an
        // object that has no members.
        if (lv <= 50) {
            EXPECT_EQ(text(r, "cash"), "1");
            const Value units = json(r["units"]);
            EXPECT_EQ(units.size(), lv == 36 ? 0u : 1u) << lv;
            for (const auto& [pet, n] : units.asObject().members()) {
                EXPECT_TRUE(table("dragonitems").has(pet));
                // The amount here is a JSON number, unlike the xp columns, which hold numbers as
                // text.
                EXPECT_TRUE(n.isInt() && n.asInt() == 1);
            }
        } else {
            EXPECT_TRUE(r["cash"].isNull() && r["units"].isNull()) << lv;
        }
    }
    // Fixed totals at chosen levels, worked out apart from the loop. Level 3 is 0 + 150 + 350 =
    // 500, and level 55 is the 485444900 of level 50 plus 282000000 for the five needs after it.
    const std::pair<int, std::int64_t> totals[] = {
        {2, 150},       {3, 500},       {10, 59900},     {20, 5694900},   {27, 26944900},
        {30, 43444900}, {36, 90944900}, {40, 147944900}, {50, 485444900}, {55, 767444900}};
    for (auto [lv, t] : totals)
        EXPECT_EQ(num(row("userlevel", std::to_string(lv)), "xp_required"), t) << lv;
    EXPECT_EQ(text(row("userlevel", "1"), "units"), R"({"3000":1})");
    EXPECT_EQ(text(row("userlevel", "36"), "units"), "{}");
    EXPECT_EQ(text(row("userlevel", "10"), "units"), R"({"3029":1})");
    EXPECT_EQ(text(row("userlevel", "50"), "units"), R"({"3016":1})");
}

TEST(ArenasGateTable, OrderRewardsAndTexts) {
    // Gates 66 to 75 are stored out of numeric order, with 1 to 65 before them and 76 to 120 after
    // them in order. A gate's position in the table is therefore no substitute for its id.
    std::vector<std::int64_t> order = range(1, 65);
    for (auto g : {66, 68, 70, 67, 69, 71, 74, 72, 73, 75})
        order.push_back(g);
    for (auto g : range(76, 120))
        order.push_back(g);
    EXPECT_EQ(rowIds(table("arenasgate")), order);
    for (const auto& [key, r] : table("arenasgate").asObject().members()) {
        const auto gate = std::stoll(key);
        EXPECT_EQ(keys(r), (std::vector<std::string>{"id", "name", "reward", "dragons", "img", "description",
                                                     "tag1", "tag2"}));
        const Value reward = json(r["reward"]);
        // Gold grows by 500 a gate up to gate 59 and by 1000 after that. The two formulas meet
        // without a jump: gate 59 gives 500 * 60 = 30000, gate 60 gives 60000 - 29000 = 31000, and
        // gate 120 gives 91000.
        EXPECT_EQ(reward["g"].asString(), std::to_string(gate <= 59 ? 500 * (gate + 1) : 1000 * gate - 29000))
            << key;
        EXPECT_EQ(reward["c"].asString(), gate == 1 ? "1" : gate <= 60 ? "2" : "5") << key;
        EXPECT_EQ(reward.has("dropItems"), gate == 1) << key;
        // The size check closes the reward: besides g and c, and dropItems on gate 1, no further
        // member may appear.
        EXPECT_EQ(reward.size(), gate == 1 ? 3u : 2u) << key;
    }
    EXPECT_EQ(text(row("arenasgate", "1"), "reward"), R"({"c":"1","dropItems":[],"g":"1000"})");
    EXPECT_EQ(text(row("arenasgate", "1"), "description"), "xixi");
    EXPECT_EQ(text(row("arenasgate", "1"), "img"), "");
}

// Walks the gates chapter by chapter, collecting the lowest and highest enemy level and the set of
// pets, and compares them with the chapter's line once its last gate is done. Totals over all
// chapters follow at the end.
TEST(ArenasGateTable, ChaptersAndEnemies) {
    struct Chapter {
        const char* name;
        int first, last;
        int low, high;
        std::size_t pets;
        std::int64_t petLow, petHigh;
        // Null for the last chapter, where the name shown depends on the gate and is worked out
        // inside the loop.
        const char* showname;
    };
    const Chapter chapters[] = {{"高卢平原", 1, 10, 4, 10, 10, 3000, 3018, "迷路的神兽"},
                                {"废墟高原", 11, 20, 6, 15, 9, 3000, 3022, "邪恶兽兵"},
                                {"死亡沼泽", 21, 30, 9, 20, 9, 3001, 3025, "死亡兽兵"},
                                {"熔炉火山", 31, 40, 18, 25, 13, 3000, 3026, "邪恶兵长"},
                                {"禁忌之地", 41, 50, 21, 30, 8, 3007, 3026, "邪恶守卫"},
                                {"恶魔冰川", 51, 60, 28, 30, 6, 3007, 3027, "恶灵君主"},
                                {"神秘圣地", 61, 90, 20, 30, 8, 3028, 3035, "圣地守卫"},
                                {"地狱半岛", 91, 120, 31, 45, 48, 3000, 3049, nullptr}};
    // Gates with two enemies in place of three: the first four gates and the opening gate of each
    // later chapter up to gate 61. Gate 91 opens a chapter too but has three.
    const std::set<int> two = {1, 2, 3, 4, 11, 21, 31, 41, 51, 61};
    int entries = 0, nameMatches = 0;
    std::set<std::string> allPets;
    for (const auto& c : chapters) {
        std::set<std::int64_t> pets;
        // Starting values outside the real levels of 4 to 45, so the first enemy replaces both
        // bounds. prevTop starts over with each chapter because a new one may begin with weaker
        // enemies than the last one ended with.
        int lowSeen = 99, highSeen = 0, prevTop = 0;
        for (int gate = c.first; gate <= c.last; ++gate) {
            const Value& r = row("arenasgate", std::to_string(gate));
            // Gate names count from 1 within the chapter, so gate 11 is number 1 of the second
            // chapter.
            EXPECT_EQ(text(r, "name"), c.name + std::to_string(gate - c.first + 1));
            const Value dragons = json(r["dragons"]);
            EXPECT_EQ(dragons.size(), two.count(gate) ? 2u : 3u) << gate;
            int top = 0;
            for (const auto& d : dragons.asArray()) {
                ++entries;
                const std::string pet = d["id"].asString();
                // Stops the test before the pet's row is read for its name below.
                ASSERT_TRUE(table("dragonitems").has(pet)) << gate;
                pets.insert(std::stoll(pet));
                allPets.insert(pet);
                nameMatches += d["name"].asString() == text(row("dragonitems", pet), "name");
                const auto lv = num(d["level"]);
                top = std::max<int>(top, static_cast<int>(lv));
                lowSeen = std::min<int>(lowSeen, static_cast<int>(lv));
                highSeen = std::max<int>(highSeen, static_cast<int>(lv));
                if ((gate >= 56 && gate <= 60) || (gate >= 78 && gate <= 90)) {
                    EXPECT_EQ(lv, 30) << gate;
                }
                EXPECT_EQ(d.has("posId"), gate == 1) << gate;
                std::string show = c.showname ? c.showname : (gate <= 100 ? "地狱守卫" : "地狱侍卫");
                // Gate 101 mixes both names, and the third enemy is recognised by its address.
                // That works because d and dragons[2] refer to the same stored element; iterating
                // over a copy would break it.
                if (gate == 101) show = &d == &dragons[2] ? "地狱侍卫" : "地狱守卫";
                if (gate == 93) show = "";
                EXPECT_EQ(d["showname"].asString(), show) << gate;
            }
            // The strongest enemy of a gate may not be weaker than that of the gate before. Gate 7
            // is exempt, and gate 8 is then measured against gate 7's own top level.
            if (gate != c.first && gate != 7) {
                EXPECT_GE(top, prevTop) << gate;
            }
            prevTop = top;
        }
        EXPECT_EQ(lowSeen, c.low) << c.name;
        EXPECT_EQ(highSeen, c.high) << c.name;
        EXPECT_EQ(pets.size(), c.pets) << c.name;
        EXPECT_EQ(*pets.begin(), c.petLow) << c.name;
        EXPECT_EQ(*pets.rbegin(), c.petHigh) << c.name;
    }
    // 10 gates with two enemies and 110 with three give 20 + 330 = 350.
    EXPECT_EQ(entries, 350);
    // Six entries carry a name that differs from the one in dragonitems, so the id and not the
    // name identifies the pet.
    EXPECT_EQ(nameMatches, 344);
    // The chapter bounds run from 3000 to 3049, which is 50 ids, so 50 different pets means that
    // every id in that range appears in some gate.
    EXPECT_EQ(allPets.size(), 50u);
    EXPECT_FALSE(allPets.count("3050"));
    // Telling gates.
    auto team = [](const char* gate) {
        std::vector<std::pair<std::string, std::string>> v;
        // Declaring the parsed value in the for statement keeps it alive for the whole loop, so
        // that d never refers into a temporary that is already gone.
        for (const Value parsed = json(row("arenasgate", gate)["dragons"]); const auto& d : parsed.asArray())
            v.emplace_back(d["id"].asString(), d["level"].asString());
        return v;
    };
    using Team = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(team("1"), (Team{{"3000", "4"}, {"3001", "4"}}));
    EXPECT_EQ(team("30"), (Team{{"3017", "18"}, {"3019", "20"}, {"3020", "19"}}));
    EXPECT_EQ(team("93"), (Team{{"3006", "33"}, {"3007", "33"}, {"3004", "34"}}));
    EXPECT_EQ(team("120"), (Team{{"3032", "45"}, {"3043", "45"}, {"3048", "45"}}));
    EXPECT_EQ(text(row("arenasgate", "1"), "dragons"),
              R"([{"name":"土石兽","showname":"迷路的神兽","posId":"1","id":"3000","level":"4"},)"
              R"({"name":"火焰兽","showname":"迷路的神兽","posId":"2","id":"3001","level":"4"}])");
}

TEST(BuildRewardTable, ListsPoolsAndTags) {
    // Rows 2 and 3 are swapped, 15 stands after 18 and 24 after 25. The order is part of what is
    // checked.
    const std::vector<std::int64_t> order = {1,  3,  2,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                             16, 17, 18, 15, 19, 20, 21, 22, 23, 25, 24, 26, 27};
    EXPECT_EQ(rowIds(table("buildreward")), order);
    struct Pool {
        const char* id;
        std::size_t items;
        // Sum of the amounts in content. Ten of the pools reach 10000, pool 20 reaches 100 and
        // pool 10 just 98, so the sum cannot be assumed to be a round number.
        std::int64_t sum;
        bool listTag;
    };
    const Pool pools[] = {{"10", 12, 98, true},    {"11", 10, 10000, true},  {"12", 12, 10000, true},
                          {"13", 10, 10000, true}, {"14", 12, 10000, true},  {"15", 12, 10000, true},
                          {"16", 12, 10000, true}, {"18", 36, 10000, false}, {"20", 4, 100, false},
                          {"25", 8, 10000, true},  {"26", 7, 10000, false},  {"27", 16, 10000, false}};
    for (const auto& p : pools) {
        const Value& r = row("buildreward", p.id);
        const Value c = json(r["content"]);
        EXPECT_EQ(c.size(), p.items) << p.id;
        std::int64_t sum = 0;
        for (const auto& [id, w] : c.asObject().members())
            sum += w.asInt();
        EXPECT_EQ(sum, p.sum) << p.id;
        if (p.listTag) {
            const auto tag = split(text(r, "tag"));
            auto contentKeys = keys(c);
            // Has to run before the sort below, which would destroy the order being compared. The
            // sorted copies then show that neither list has an id that the other lacks.
            EXPECT_NE(tag, contentKeys) << p.id;  // the same ids in another order
            std::sort(contentKeys.begin(), contentKeys.end());
            auto sortedTag = tag;
            std::sort(sortedTag.begin(), sortedTag.end());
            EXPECT_EQ(sortedTag, contentKeys) << p.id;
        }
    }
    for (const auto& [key, r] : table("buildreward").asObject().members()) {
        EXPECT_EQ(keys(r), (std::vector<std::string>{"id", "name", "content", "tag"}));
        const auto n = chars(text(r, "name"));
        EXPECT_TRUE(n >= 3 && n <= 8) << key;
        for (const Value parsed = json(r["content"]); const auto& [id, w] : parsed.asObject().members()) {
            EXPECT_TRUE(w.isInt()) << key;
            // Pet ids such as 3028 in row 17 are covered as well, so pets handed out as rewards
            // need a row in gameitem.
            EXPECT_TRUE(table("gameitem").has(id)) << key << " names " << id;
        }
    }
    // Id, then content and tag as exact text. The tag has no single form: it may be one number, a
    // comma list, a JSON object or empty. With the pools above this leaves rows 6 and 7 to the
    // general checks.
    const std::pair<const char*, std::pair<const char*, const char*>> fixed[] = {
        {"1", {R"({"8034":0,"8035":0})", "1"}},
        {"3", {R"({"8000":1})", "8000"}},
        {"2", {R"({"8057":1,"8053":1})", R"({"g":100000,"f":20000})"}},
        {"4", {R"({"8038":0,"8031":1})", "8038,8031"}},
        {"5", {"{}", ""}},
        {"8", {R"({"8046":1,"8062":1,"8064":1,"8049":1,"8066":1})", "8046,8062,8064,8049,8066"}},
        {"9", {R"({"8035":1})", ""}},
        {"17", {R"({"3028":1,"3029":1,"3030":1,"3031":1,"3032":1,"3033":1,"3034":1,"3035":1})", ""}},
        {"19", {R"({"8098":1,"8099":1,"8100":1})", "8098,8099,8100"}},
        {"21", {R"({"8068":1})", ""}},
        {"22", {R"({"8064":1,"8052":1,"8060":1})", ""}},
        {"23", {R"({"8047":1})", ""}},
        {"24", {R"({"8035":1})", ""}},
    };
    for (const auto& [id, want] : fixed) {
        EXPECT_EQ(text(row("buildreward", id), "content"), want.first) << id;
        EXPECT_EQ(text(row("buildreward", id), "tag"), want.second) << id;
    }
    // Pool 18 has no id list in its tag but a JSON object of five amounts, which add up to 100.
    EXPECT_EQ(text(row("buildreward", "18"), "tag"), R"({"1":30,"2":30,"3":20,"4":10,"5":10})");
    // The market gift's tag repeats the amounts of its two packs.
    EXPECT_EQ(json(row("gameitem", "8053")["content"])["1"].asInt(), 100000);
    // Key 3 holds what row 2's tag calls f, and key 1 in the check above holds what it calls g.
    // Changing a pack's amount means changing that tag too.
    EXPECT_EQ(json(row("gameitem", "8057")["content"])["3"].asInt(), 20000);
}

}  // namespace
