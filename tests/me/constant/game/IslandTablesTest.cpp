// The island map, parcel prices, crops, buildings and building limits.

#include <array>

#include "SampleTables.h"
#include "fw/utils/Sutil.h"

namespace {

using namespace sample;

// The row is checked in two steps, first the field names with their order, then the texts of all
// fields but "gridArr", whose content the MapGrid tests cover.
TEST(MapTable, RowFieldsAsWritten) {
    const Value& r = row("map", "1");
    EXPECT_EQ(keys(r), (std::vector<std::string>{"mapid", "tileWidth", "tileHeight", "xRow", "yRow", "bgid",
                                                 "bgx", "bgy", "gridArr", "price", "version", "positions"}));
    // Values are compared as raw text, JSON included. The price holds the number 0 without quotes,
    // whereas amounts in "builditems" are quoted, so a reader of both has to accept either form.
    const std::pair<const char*, const char*> fixed[] = {
        {"mapid", "1"},         {"tileWidth", "64"},
        {"tileHeight", "32"},   {"xRow", "100"},
        {"yRow", "100"},        {"bgid", "001_island_01"},
        {"bgx", "640"},         {"bgy", "128"},
        {"price", "{\"g\":0}"}, {"version", "[\"1.1\",\"1.1\",\"1.1\",\"1.1\"]"},
        {"positions", "[]"}};
    for (const auto& [f, v] : fixed)
        EXPECT_EQ(text(r, f), v) << f;
    EXPECT_FALSE(r.has("scale"));
}

// Parses the 100 by 100 grid once for the suite and keeps it in a static array that the tests only
// read. The first index is x and the second is y, as in the JSON.
class MapGrid : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const Value g = json(row("map", "1")["gridArr"]);
        // Each size is asserted before it is relied on for indexing. ASSERT leaves SetUpTestSuite
        // at once, so a short grid is reported and not read past its end.
        ASSERT_EQ(g.size(), 100u);
        for (int x = 0; x < 100; ++x) {
            ASSERT_EQ(g[x].size(), 100u);
            for (int y = 0; y < 100; ++y) {
                // Cells must be JSON integers. The scalars of a row are text, but the numbers
                // inside this parsed array are not.
                ASSERT_TRUE(g[x][y].isInt());
                cell[x][y] = static_cast<int>(g[x][y].asInt());
            }
        }
    }
    // Land is any cell whose code is not 2, so both 0 and 1 count. The range tests come first and
    // short-circuit, which lets callers ask about neighbours at -1 or 100 without reading outside
    // the array.
    static bool land(int x, int y) { return x >= 0 && y >= 0 && x < 100 && y < 100 && cell[x][y] != 2; }
    static inline std::array<std::array<int, 100>, 100> cell{};
};

TEST_F(MapGrid, CodeCountsAndBounds) {
    std::map<int, int> counts;
    // Each low starts at the highest index and each high at the lowest, so the first matching cell
    // replaces both. A code that never occurred would leave low 99 and high 0.
    int lo1x = 99, hi1x = 0, lo1y = 99, hi1y = 0, lo0x = 99, hi0x = 0, lo0y = 99, hi0y = 0, rim = 0,
        edge0 = 0;
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 100; ++y) {
            const int c = cell[x][y];
            ++counts[c];
            // The rim is three cells wide on each side, indices 0 to 2 and 97 to 99. It must hold
            // nothing but code 2.
            const bool onRim = x < 3 || y < 3 || x > 96 || y > 96;
            if (onRim && c != 2) ++rim;
            if (c == 1)
                lo1x = std::min(lo1x, x), hi1x = std::max(hi1x, x), lo1y = std::min(lo1y, y),
                hi1y = std::max(hi1y, y);
            if (c == 0) {
                lo0x = std::min(lo0x, x), hi0x = std::max(hi0x, x), lo0y = std::min(lo0y, y),
                hi0y = std::max(hi0y, y);
                // Counts 0-cells with at least one direct neighbour that is not land. The || chain
                // yields one bool, so a cell with several such sides still adds 1.
                edge0 += !land(x + 1, y) || !land(x - 1, y) || !land(x, y + 1) || !land(x, y - 1);
            }
        }
    // The three counts add up to 10000, the whole grid. As map equality allows no further keys, no
    // fourth code can occur.
    EXPECT_EQ(counts, (std::map<int, int>{{0, 289}, {1, 2709}, {2, 7002}}));
    EXPECT_EQ(rim, 0);
    EXPECT_EQ((std::array<int, 4>{lo1x, hi1x, lo1y, hi1y}), (std::array<int, 4>{3, 96, 7, 95}));
    EXPECT_GE(lo0x, 9);
    EXPECT_LE(hi0x, 86);
    EXPECT_GE(lo0y, 9);
    EXPECT_LE(hi0y, 89);
    EXPECT_EQ(edge0, 116);
}

// Flood fill splits the land into connected groups and separates the large ones from the scraps.
// The figures tie up with CodeCountsAndBounds: the masses hold 2936 cells and the pieces 62,
// together 2998, which is 289 zeros plus 2709 ones.
TEST_F(MapGrid, FourLandMassesAndSmallPieces) {
    struct Mass {
        // The first four are the bounding box with both ends included, followed by the number of
        // cells in the group and how many of them have code 0.
        int x0, x1, y0, y1, cells, zeros;
    };
    std::vector<Mass> masses;
    int pieces = 0, pieceCells = 0, pieceZeros = 0;
    std::array<std::array<bool, 100>, 100> seen{};
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 100; ++y) {
            if (!land(x, y) || seen[x][y]) continue;
            // The box starts as the single seed cell, but the counts start at 0 because a cell is
            // counted when it is popped, the seed included.
            Mass m{x, x, y, y, 0, 0};
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[x][y] = true;
            while (!stack.empty()) {
                auto [a, b] = stack.back();
                stack.pop_back();
                ++m.cells;
                m.zeros += cell[a][b] == 0;
                m.x0 = std::min(m.x0, a), m.x1 = std::max(m.x1, a), m.y0 = std::min(m.y0, b),
                m.y1 = std::max(m.y1, b);
                // Groups join along sides only, so two cells that touch at a corner belong to
                // different groups.
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    if (land(a + dx, b + dy) && !seen[a + dx][b + dy]) {
                        // A cell is marked when pushed, not when popped. Otherwise one reached
                        // from two neighbours would be stacked and counted twice.
                        seen[a + dx][b + dy] = true;
                        stack.emplace_back(a + dx, b + dy);
                    }
            }
            // Any limit between the largest scrap and the smallest mass, 716 cells, would give the
            // same split.
            if (m.cells > 8) {
                masses.push_back(m);
            } else {
                ++pieces, pieceCells += m.cells, pieceZeros += m.zeros;
            }
        }
    ASSERT_EQ(masses.size(), 4u);
    const Mass want[] = {{9, 37, 20, 49, 742, 54},
                         {15, 44, 60, 89, 741, 67},
                         {43, 71, 9, 38, 716, 145},
                         {58, 86, 48, 79, 737, 17}};
    for (const auto& w : want) {
        // Looks a mass up by its low corner, so the expected list does not depend on the order in
        // which the scan meets the masses.
        auto it = std::find_if(masses.begin(), masses.end(),
                               [&](const Mass& m) { return m.x0 == w.x0 && m.y0 == w.y0; });
        // Without this stop, the comparison below would dereference the end iterator when a mass
        // is missing.
        ASSERT_NE(it, masses.end()) << w.x0 << "," << w.y0;
        EXPECT_EQ((std::array<int, 4>{it->x1, it->y1, it->cells, it->zeros}),
                  (std::array<int, 4>{w.x1, w.y1, w.cells, w.zeros}));
    }
    EXPECT_EQ(pieces, 44);
    EXPECT_EQ(pieceCells, 62);
    EXPECT_EQ(pieceZeros, 6);
}

// The expected prices are indexed by parcel, then island, then gold, cash and level. want[1][2] is
// parcel 2 of island 3: 150000 gold, 20 cash, level 1.
TEST(MapShandowPriceTable, PricesByIslandAndParcel) {
    // gold / cash / level, parcel by parcel, islands 1 to 4.
    const std::int64_t want[10][4][3] = {
        {{100, 0, 1}, {100000, 0, 0}, {300000, 0, 0}, {1000000, 0, 5}},
        {{1000, 5, 1}, {60000, 14, 0}, {150000, 20, 1}, {240000, 20, 5}},
        {{10000, 5, 5}, {70000, 16, 0}, {160000, 20, 1}, {250000, 20, 6}},
        {{10000, 5, 1}, {80000, 18, 0}, {170000, 20, 2}, {260000, 20, 6}},
        {{5000, 2, 0}, {90000, 20, 0}, {180000, 20, 2}, {270000, 20, 6}},
        {{10000, 4, 0}, {100000, 20, 0}, {190000, 20, 3}, {280000, 20, 7}},
        {{20000, 6, 0}, {110000, 20, 0}, {200000, 20, 3}, {290000, 20, 7}},
        {{30000, 8, 0}, {120000, 20, 0}, {210000, 20, 4}, {300000, 20, 7}},
        {{40000, 10, 0}, {130000, 20, 0}, {220000, 20, 5}, {305000, 20, 8}},
        {{50000, 12, 0}, {140000, 22, 0}, {230000, 22, 5}, {315000, 22, 10}},
    };
    // Holds the island and parcel pairs met so far. insert reports false for a repeated pair, and
    // as only 10 times 4 pairs are in range, 40 distinct ones mean that none is missing.
    std::set<std::pair<std::int64_t, std::int64_t>> seen;
    for (const auto& [key, r] : table("mapshandowprice").asObject().members()) {
        EXPECT_EQ(keys(r), (std::vector<std::string>{"id", "level", "gold", "cash", "islandId"}));
        const auto parcel = num(r, "id"), island = num(r, "islandId");
        // The two ids index the expected array on the next lines, so a value out of range has to
        // end the test first.
        ASSERT_TRUE(parcel >= 1 && parcel <= 10 && island >= 1 && island <= 4) << key;
        EXPECT_TRUE(seen.insert({island, parcel}).second) << key;
        const auto& w = want[parcel - 1][island - 1];
        EXPECT_EQ((std::array<std::int64_t, 3>{num(r, "gold"), num(r, "cash"), num(r, "level")}),
                  (std::array<std::int64_t, 3>{w[0], w[1], w[2]}))
            << "island " << island << " parcel " << parcel;
        const std::int64_t k = std::stoll(key);
        // Parcels 1 to 9 fill blocks of nine keys per island from 55 on, and the tenth parcels
        // follow at the end. Island 2 parcel 3 is 55 + 9 + 2 = 66, island 4 parcel 9 is 90, and
        // the tenth parcels take 91 to 94.
        EXPECT_EQ(k, parcel == 10 ? 90 + island : 55 + 9 * (island - 1) + (parcel - 1));
    }
    EXPECT_EQ(seen.size(), 40u);
    // The first parcel of island n costs what the catalog's island row 999 + n costs.
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(json(row("gameitem", std::to_string(999 + n))["prize"])["g"].asInt(), want[0][n - 1][0]);
}

TEST(FarmPlantTable, WholeTable) {
    // Columns are time, food, gold, exp and lv, in the order the comparison below reads them.
    // Lines are crops 1 to 9, so crop i is at index i - 1.
    const std::array<std::array<std::int64_t, 5>, 9> want = {{{30, 10, 50, 25, 1},
                                                              {300, 50, 250, 250, 1},
                                                              {1800, 150, 1000, 1000, 1},
                                                              {7200, 400, 5000, 5000, 2},
                                                              {21600, 1000, 15000, 15000, 2},
                                                              {43200, 3000, 75000, 75000, 2},
                                                              {86400, 10000, 500000, 250000, 3},
                                                              {129600, 20000, 1000000, 500000, 3},
                                                              {172800, 100000, 5000000, 2500000, 3}}};
    const char* names[] = {"百菌菇", "仙灵掌", "雪雾花", "长生果", "紫罗果",
                           "千灵花", "龙尾果", "白岩晶", "永恒石"};
    for (int i = 1; i <= 9; ++i) {
        const Value& r = row("farmplant", std::to_string(i));
        EXPECT_EQ(keys(r), (std::vector<std::string>{"id", "name", "time", "food", "gold", "exp", "imgName",
                                                     "lv", "version"}));
        EXPECT_EQ(text(r, "name"), names[i - 1]);
        EXPECT_EQ((std::array<std::int64_t, 5>{num(r, "time"), num(r, "food"), num(r, "gold"), num(r, "exp"),
                                               num(r, "lv")}),
                  want[i - 1]);
        // The row id appears twice in the picture name: row 3 has "5003_food_3".
        EXPECT_EQ(text(r, "imgName"), "500" + std::to_string(i) + "_food_" + std::to_string(i));
    }
}

// The pieces of the expected order add up to 28 + 5 + 10 + 6 + 9 = 58 rows, and the group counts
// at the end sum to the same 58. A new building has to be entered in both.
TEST(BuildItemsTable, RowOrderAndKinds) {
    std::vector<std::int64_t> order;
    for (auto r :
         {range(1001, 1028), range(1041, 1045),
          std::vector<std::int64_t>{1100, 1101, 1102, 1046, 1047, 1048, 1029, 1031, 1030, 1032},
          range(1103, 1108), std::vector<std::int64_t>{1200, 1201, 1202, 1203, 1033, 1300, 1036, 1034, 1035}})
        order.insert(order.end(), r.begin(), r.end());
    EXPECT_EQ(rowIds(table("builditems")), order);
    std::map<std::string, int> groups;
    for (const auto& [key, r] : table("builditems").asObject().members()) {
        ++groups[text(r, "groupType")];
        EXPECT_EQ(r.size(), 30u);
        EXPECT_EQ(text(r, "height"), text(r, "width"));
        // rfind with start position 0 can match only at the front, so this tests that the picture
        // name begins with the row's key and an underscore, as in "1001_building_hatcher_1".
        EXPECT_EQ(text(r, "img_name").rfind(key + "_", 0), 0u) << key;
        EXPECT_EQ(text(r, "version"), "1.0.0.1");
        EXPECT_EQ(text(r, "collect"), "0");
        const auto help = chars(text(r, "help"));
        EXPECT_TRUE(help >= 3 && help <= 43) << key;
    }
    EXPECT_EQ(
        groups,
        (std::map<std::string, int>{
            {"BUILDING", 16}, {"DECO", 9}, {"FARM", 3}, {"HABITAT", 18}, {"LAND", 4}, {"OBSTACLE", 8}}));
}

// Four rows stand for the kinds of building and have selected fields compared word for word. A
// field not listed for a row is not checked here, and most of the longer texts are pinned by
// length alone.
TEST(BuildItemsTable, TellingRowsWholeButTheirTexts) {
    struct Telling {
        const char* id;
        std::vector<std::pair<const char*, const char*>> fields;
    };
    const Telling rows[] = {
        {"1001",
         {{"name", "初级孵化场"},
          {"build_time", "0"},
          {"groupType", "BUILDING"},
          {"categoryId", "3"},
          {"subcategoryId", "301"},
          {"elemType", "-"},
          {"exp", "0"},
          {"cost", R"({"g":"100"})"},
          {"sellPrice", R"({"g":"50"})"},
          {"minLevel", "1"},
          {"boost_modifier", R"({"p":"0"})"},
          {"giftLevel", "1"},
          {"giftable", "0"},
          {"building_limit_same_id", "-1"},
          {"in_store", "0"},
          {"width", "6"},
          {"new_item", "0"},
          {"img_name", "1001_building_hatcher_1"},
          {"activation", "0"},
          {"upgrades_to", "1002"},
          {"collect_type", "g"},
          {"properties", R"({"capacity":"1","bulldozable":"0","incubator":"1"})"}}},
        {"1010",
         {{"name", "土系领域"},
          {"build_time", "10"},
          {"groupType", "HABITAT"},
          {"categoryId", "2"},
          {"subcategoryId", "201"},
          {"elemType", "e"},
          {"exp", "100"},
          {"cost", R"({"g":"100"})"},
          {"sellPrice", R"({"g":"50"})"},
          {"minLevel", "1"},
          {"boost_modifier", R"({"p":"0"})"},
          {"giftable", "0"},
          {"in_store", "1"},
          {"width", "6"},
          {"img_name", "1010_habitat_e_1"},
          {"upgrades_to", "1011"},
          {"properties", R"({"bulldozable":"1","habitat":"1","max_gold":"500","capacity":"2"})"}}},
        {"1020",
         {{"name", "一级祭坛"},
          {"build_time", "10"},
          {"subcategoryId", "306"},
          {"exp", "250000"},
          {"cost", R"({"g":"500000"})"},
          {"sellPrice", R"({"g":"250000"})"},
          {"minLevel", "20"},
          {"giftable", "1"},
          {"building_limit_same_id", "1"},
          {"width", "3"},
          {"img_name", "1020_building_altar_1"},
          {"activation", "1"},
          {"upgrades_to", "1021"},
          {"properties", R"({"max_dragon_level":"15","friend_assistable":"1","friend_num":"1"})"}}},
        {"1041",
         {{"name", "碎石"},
          {"build_time", "600"},
          {"groupType", "OBSTACLE"},
          {"categoryId", "9"},
          {"subcategoryId", "901"},
          {"exp", "500"},
          {"cost", R"({"g":"500"})"},
          {"sellPrice", R"({"g":"1"})"},
          {"boost_modifier", R"({"p":"20"})"},
          {"giftable", "1"},
          {"width", "2"},
          {"new_item", "1"},
          {"img_name", "1041_obstacle_01"},
          {"upgrades_to", "-1"},
          {"collect_type", "x"},
          {"help", "障碍物"},
          {"updateDes", ""},
          {"properties", R"({"bulldozable":"1"})"}}},
    };
    for (const auto& t : rows)
        for (const auto& [f, v] : t.fields)
            EXPECT_EQ(text(row("builditems", t.id), f), v) << t.id << "." << f;
    EXPECT_EQ(chars(text(row("builditems", "1001"), "help")), 42u);
    EXPECT_EQ(chars(text(row("builditems", "1010"), "help")), 40u);
    EXPECT_EQ(chars(text(row("builditems", "1020"), "help")), 20u);
    EXPECT_EQ(chars(text(row("builditems", "1020"), "updateDes")), 18u);
}

TEST(BuildItemsTable, UpgradeChainsResolveAndEndAtMinusOne) {
    // Each list runs from the first level to the last. Appending a level means extending its list,
    // and the loop below derives the links from it.
    const std::vector<std::vector<std::int64_t>> chains = {{1001, 1002, 1003, 1004},
                                                           {1007, 1008, 1009},
                                                           {1020, 1021, 1300},
                                                           {1010, 1011},
                                                           {1012, 1013},
                                                           {1014, 1015},
                                                           {1016, 1017},
                                                           {1018, 1019},
                                                           {1029, 1030},
                                                           {1031, 1032},
                                                           {1033, 1034},
                                                           {1035, 1036}};
    std::map<std::int64_t, std::int64_t> next;
    // Every id points to its successor and the last one to -1. The chain 1020, 1021, 1300 gives
    // 1020 to 1021, 1021 to 1300 and 1300 to -1.
    for (const auto& c : chains)
        for (std::size_t i = 0; i < c.size(); ++i)
            next[c[i]] = i + 1 < c.size() ? c[i + 1] : -1;
    for (const auto& [key, r] : table("builditems").asObject().members()) {
        const auto id = std::stoll(key);
        // Rows outside the chains must hold -1. The count() test comes first because next[id] on
        // an unknown id would insert it with 0.
        EXPECT_EQ(num(r, "upgrades_to"), next.count(id) ? next[id] : -1) << key;
    }
    // The next level's help is the text of this level's updateDes in 13 of the 16 upgrades.
    int same = 0, filled = 0;
    for (const auto& [key, r] : table("builditems").asObject().members()) {
        filled += !text(r, "updateDes").empty();
        // "-1" names no row, so it has to be filtered out before the next level is looked up.
        if (text(r, "upgrades_to") != "-1")
            same += text(r, "updateDes") == text(row("builditems", text(r, "upgrades_to")), "help");
    }
    EXPECT_EQ(same, 13);
    // 23 filled texts against 16 upgrades means that some rows without a next level have an
    // "updateDes" too, so a filled text does not prove that an upgrade exists.
    EXPECT_EQ(filled, 23);
}

TEST(BuildItemsTable, PricesAndRefunds) {
    int cash = 0, halves = 0;
    std::set<std::string> cashRows, noRefund;
    for (const auto& [key, r] : table("builditems").asObject().members()) {
        const Value cost = json(r["cost"]), sell = json(r["sellPrice"]);
        // Price and refund have exactly one currency letter each. The later branches depend on
        // this, since they decide by asking which letter is present.
        ASSERT_EQ(cost.size(), 1u) << key;
        ASSERT_EQ(sell.size(), 1u) << key;
        if (cost.has("c")) cashRows.insert(key), ++cash;
        // A refund under "c" holds no amount, so such rows are gathered as having no refund. They
        // must not reach num() in the branch below.
        if (sell.has("c")) {
            EXPECT_EQ(sell["c"].asString(), "") << key;
            noRefund.insert(key);
        } else if (cost.has("g")) {
            // Doubling the refund avoids the rounding that halving an odd price would bring. A
            // price of 100 with a refund of 50 counts, an obstacle of 500 with its refund of 1
            // does not.
            halves += num(sell["g"]) * 2 == num(cost["g"]);
        }
        if (text(r, "groupType") == "OBSTACLE") {
            // Clearing an obstacle gives as much experience as it costs in gold: row 1041 has 500
            // for both.
            EXPECT_EQ(text(r, "exp"), cost["g"].asString()) << key;
            EXPECT_EQ(sell["g"].asString(), "1") << key;
            const auto t = num(r, "build_time");
            EXPECT_TRUE(t >= 30 && t <= 115200) << key;
            EXPECT_EQ(text(r, "minLevel"), "1") << key;
        }
        // The parsed value gets a name in the loop header so that it lives as long as the loop.
        // Iterating over the members of an unnamed temporary could leave the loop reading a
        // destroyed value.
        for (const Value parsed = json(r["properties"]); const auto& [k, v] : parsed.asObject().members())
            EXPECT_TRUE(v.isString()) << key << k;
    }
    EXPECT_EQ(cashRows, (std::set<std::string>{"1002", "1003", "1004", "1006"}));
    EXPECT_EQ(noRefund, (std::set<std::string>{"1004", "1006", "1027", "1028"}));
    EXPECT_EQ(halves, 29);
    EXPECT_EQ(json(row("builditems", "1003")["cost"])["c"].asString(), "30");
}

TEST(BuildItemsTable, TextAmountsReadAsTheirNumbers) {
    // Every amount of the table is text; the shared cost reader takes it as its number.
    for (const auto& [key, r] : table("builditems").asObject().members()) {
        // The expected numbers come from parsing the JSON here, while Sutil is given the raw text,
        // so the two readings are compared. As a cost has a single letter, each row also exercises
        // the zero result for the other currency.
        const Value cost = json(r["cost"]), sell = json(r["sellPrice"]);
        // Absent letters read as 0 too.
        EXPECT_EQ(fw::utils::Sutil::getGold(text(r, "cost")), cost.has("g") ? num(cost["g"]) : 0) << key;
        EXPECT_EQ(fw::utils::Sutil::getGem(text(r, "cost")), cost.has("c") ? num(cost["c"]) : 0) << key;
        EXPECT_EQ(fw::utils::Sutil::getGold(text(r, "sellPrice")), sell.has("g") ? num(sell["g"]) : 0) << key;
    }
    EXPECT_EQ(fw::utils::Sutil::getGem(text(row("builditems", "1003"), "cost")), 30);
}

TEST(BuildItemsTable, HabitatsByElementAndLevel) {
    // First-level ids with their element code, in subcategory order. The second level has the next
    // id, so 1010 is followed by 1011.
    const std::pair<std::int64_t, const char*> l1[] = {{1010, "e"}, {1012, "f"},  {1014, "w"},
                                                       {1016, "p"}, {1018, "m"},  {1029, "d"},
                                                       {1031, "l"}, {1033, "le"}, {1035, "q"}};
    for (std::size_t i = 0; i < std::size(l1); ++i) {
        for (int level = 1; level <= 2; ++level) {
            const std::string id = std::to_string(l1[i].first + level - 1);
            const Value& r = row("builditems", id);
            EXPECT_EQ(text(r, "elemType"), l1[i].second) << id;
            // The position in the list sets the subcategory: 1010 at index 0 has 201 and 1035 at
            // index 8 has 209. Reordering the list would break this.
            EXPECT_EQ(num(r, "subcategoryId"), 201 + static_cast<std::int64_t>(i)) << id;
            EXPECT_EQ(text(r, "img_name"), id + "_habitat_" + l1[i].second + "_" + std::to_string(level));
            EXPECT_EQ(text(r, "width"), level == 1 ? "6" : "8") << id;
            const Value props = json(r["properties"]);
            // Capacity is 2 on the first level and 4 on the second, with two exceptions: 1018
            // holds 1 and 1015 holds 3.
            const char* cap = level == 1 ? (id == "1018" ? "1" : "2") : (id == "1015" ? "3" : "4");
            EXPECT_EQ(props["capacity"].asString(), cap) << id;
        }
    }
    EXPECT_EQ(json(row("builditems", "1034")["properties"])["max_gold"].asString(), "500000");
    EXPECT_EQ(json(row("builditems", "1036")["properties"])["max_gold"].asString(), "500000");
}

TEST(BuildItemsTable, FlagsByKind) {
    // Collects the ids of the rows whose field has exactly this text. JSON fields are matched as
    // text too, so the expected value has to be in the compact form.
    auto ids = [](const char* field, const char* value) {
        std::set<std::int64_t> out;
        for (const auto& [key, r] : table("builditems").asObject().members())
            if (text(r, field) == value) out.insert(std::stoll(key));
        return out;
    };
    // Merges ranges and single ids into a set, so neither their order nor an overlap between parts
    // matters in the expectations.
    auto join = [](std::initializer_list<std::vector<std::int64_t>> parts) {
        std::set<std::int64_t> s;
        for (const auto& p : parts)
            s.insert(p.begin(), p.end());
        return s;
    };
    const auto decos = range(1100, 1108), obstacles = range(1041, 1048), pots = range(1200, 1203);
    EXPECT_EQ(ids("in_store", "0"), join({range(1001, 1004), {1021, 1300}, range(1201, 1203)}));
    EXPECT_EQ(ids("activation", "1"), (std::set<std::int64_t>{1020, 1029}));
    EXPECT_EQ(ids("collect_type", "f"), join({range(1007, 1009)}));
    EXPECT_EQ(ids("collect_type", "x"), join({obstacles}));
    EXPECT_EQ(ids("boost_modifier", R"({"p":"20"})"),
              join({decos, obstacles, pots, {1005, 1023, 1013, 1018}}));
    EXPECT_EQ(ids("new_item", "1"), join({decos, obstacles, pots, {1006}}));
    EXPECT_EQ(ids("giftable", "1"), join({decos, obstacles, {1005, 1020}}));
    EXPECT_EQ(ids("building_limit_same_id", "1"),
              join({{1005, 1006, 1020, 1021, 1022, 1023, 1024, 1300}, pots, range(1025, 1028)}));
    EXPECT_EQ(ids("properties", "{}"), join({range(1025, 1028)}));
    // Which rows carry each property key.
    std::map<std::string, std::set<std::int64_t>> carriers;
    // Builds the reverse index from property key to building ids. Asking it for a key that no row
    // has yields an empty set, which then fails the comparison instead of throwing.
    for (const auto& [key, r] : table("builditems").asObject().members())
        for (const auto& k : keys(json(r["properties"])))
            carriers[k].insert(std::stoll(key));
    std::set<std::int64_t> habitats;
    for (const auto& [key, r] : table("builditems").asObject().members()) {
        if (text(r, "groupType") == "HABITAT") habitats.insert(std::stoll(key));
    }
    // The set is taken by value, so adding ids for one expectation leaves habitats unchanged for
    // the next.
    auto plus = [](std::set<std::int64_t> s, std::initializer_list<std::int64_t> more) {
        s.insert(more);
        return s;
    };
    EXPECT_EQ(carriers["bulldozable"].size(), 51u);
    EXPECT_EQ(carriers["incubator"], join({range(1001, 1004), {1006}}));
    EXPECT_EQ(carriers["max_gold"], plus(habitats, {1200}));
    for (const auto id : carriers["max_gold"]) {
        const auto gold =
            std::stoll(json(row("builditems", std::to_string(id))["properties"])["max_gold"].asString());
        EXPECT_TRUE(gold >= 500 && gold <= 500000) << id << ": " << gold;
    }
    EXPECT_EQ(carriers["habitat"], habitats);
    EXPECT_EQ(carriers["multiCollectable"], join({range(1007, 1009)}));
    EXPECT_EQ(carriers["max_dragon_level"], (std::set<std::int64_t>{1020, 1021, 1300}));
    EXPECT_EQ(carriers["friend_assistable"], (std::set<std::int64_t>{1020, 1024, 1029}));
    EXPECT_EQ(carriers["friend_num"], (std::set<std::int64_t>{1020, 1024, 1029}));
    auto capacity = plus(habitats, {1001, 1002, 1003, 1004, 1024});
    EXPECT_EQ(carriers["capacity"], capacity);
}

TEST(BuildItemsTable, GiftLevelsAndShopItems) {
    // For these rows the gift level equals "minLevel". Elsewhere it is 1 whatever the minimum, as
    // in row 1020 with minimum level 20, and 1104 alone has 2.
    const std::set<std::string> own = {"1102", "1103", "1105", "1106", "1107", "1108", "1021", "1300"};
    for (const auto& [key, r] : table("builditems").asObject().members()) {
        const std::string want = key == "1104" ? "2" : own.count(key) ? text(r, "minLevel") : "1";
        EXPECT_EQ(text(r, "giftLevel"), want) << key;
    }
    // 34 catalog rows sell one building each, under the building's picture.
    int selling = 0;
    for (const auto& [key, item] : table("gameitem").asObject().members()) {
        const Value content = json(item["content"]);
        // A shop row sells one building if its content has a single entry whose key is a building
        // id. The size test also protects front() from an empty content.
        if (content.size() != 1) continue;
        const std::string bid = content.asObject().members().front().first;
        if (!table("builditems").has(bid)) continue;
        ++selling;
        const std::string img = key == "5010" ? "build/1024_building_paradise_1"
                                              : "build/" + text(row("builditems", bid), "img_name");
        EXPECT_EQ(text(item, "itemImg"), img) << key;
        // The prices of these three rows are left out of the comparison; their pictures are still
        // checked and they count towards the 34.
        if (key != "1201" && key != "1202" && key != "1203") {
            const Value price = json(item["prize"]);
            // The loop follows the letters of the building's cost, so a further letter in the
            // catalog price would go unnoticed. The catalog holds numbers, read with asInt, and
            // the building holds text, read with num.
            for (const Value cost = json(row("builditems", bid)["cost"]);
                 const auto& [letter, amount] : cost.asObject().members())
                EXPECT_EQ(price[letter].asInt(), num(amount)) << key;
        }
    }
    EXPECT_EQ(selling, 34);
}

TEST(LimitsTable, FarmsAndHabitatsByLevel) {
    // Levels 10 to 27 add a farm every three levels by integer division: 10 to 12 give 5, 13 gives
    // 6, 27 gives 10. The test for 30 has to stand before the one for 28, or level 30 would return
    // 11.
    auto farms = [](int lv) {
        if (lv <= 2) return 1;
        if (lv <= 4) return 2;
        if (lv <= 6) return 3;
        if (lv <= 9) return 4;
        if (lv >= 30) return 12;
        if (lv >= 28) return 11;
        return 5 + (lv - 10) / 3;
    };
    auto habitats = [](int lv) {
        // Entry 0 is a filler so that the level itself is the index.
        const int low[] = {0, 2, 2, 3, 4, 5, 6, 6, 7, 7};
        if (lv <= 9) return low[lv];
        // From level 10 on the limit is two below the level, 8 at level 10, and it stays at 28
        // from level 30.
        return lv >= 30 ? 28 : lv - 2;
    };
    EXPECT_EQ(rowIds(table("limits")), range(1, 102));
    for (const auto& [key, r] : table("limits").asObject().members()) {
        const auto id = num(r, "id"), lv = num(r, "lvl"), type = num(r, "type");
        // The table is two blocks of 51 levels. Type 1 takes ids 1 to 51 and the other type 52 to
        // 102, so level 7 is found at 7 and at 58.
        EXPECT_EQ(id, type == 1 ? lv : lv + 51) << key;
        EXPECT_EQ(num(r, "num"), type == 1 ? farms(static_cast<int>(lv)) : habitats(static_cast<int>(lv)))
            << key;
    }
    // Two fixed values for level 7, 4 farms and 6 habitats, check the table without going through
    // the formulas above.
    EXPECT_EQ(text(row("limits", "7"), "num"), "4");
    EXPECT_EQ(text(row("limits", std::to_string(7 + 51)), "num"), "6");
}

}  // namespace
