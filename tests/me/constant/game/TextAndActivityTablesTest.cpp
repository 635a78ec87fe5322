// Messages, tips, shares, social settings, friend messages, activities and guild levels.

#include "SampleTables.h"

namespace {

using namespace sample;

// Sorts the message ids into sets by the placeholders in their text and compares the sets
// afterwards, so a failure shows which ids moved. Adding or dropping a placeholder in a text means
// moving its id here.
TEST(MessageTable, TextsAndPlaceholders) {
    EXPECT_EQ(rowIds(table("message")), range(1, 45));
    std::set<std::int64_t> both, firstOnly, noDescribe;
    for (const auto& [key, r] : table("message").asObject().members()) {
        EXPECT_EQ(keys(r), (std::vector<std::string>{"id", "content", "mdescribe"}));
        // text() returns by value; binding the result to a const reference keeps that temporary
        // alive until the end of the loop pass.
        const std::string& c = text(r, "content");
        const bool p1 = c.find("$1") != std::string::npos, p2 = c.find("$2") != std::string::npos;
        if (p1 && p2) both.insert(std::stoll(key));
        if (p1 && !p2) firstOnly.insert(std::stoll(key));
        if (text(r, "mdescribe").empty()) noDescribe.insert(std::stoll(key));
    }
    EXPECT_EQ(both, (std::set<std::int64_t>{1, 5, 6, 7, 9, 15}));
    EXPECT_EQ(firstOnly, (std::set<std::int64_t>{8, 16, 18, 19, 25, 29, 38, 45}));
    EXPECT_EQ(noDescribe, (std::set<std::int64_t>{26, 27, 28, 30, 31, 32, 33, 34, 35, 36}));
    EXPECT_EQ(text(row("message", "16"), "content"), "确定要$1金币出售这只神兽么？");
    EXPECT_EQ(text(row("message", "6"), "content"), "$1后完成宠物蛋的孵化，是否使用$2宝石立即完成？");
    // Messages 10 and 11 share one text, as do 13 and 20. Comparing row with row keeps each pair
    // in step without fixing the wording.
    EXPECT_EQ(text(row("message", "10"), "content"), text(row("message", "11"), "content"));
    EXPECT_EQ(text(row("message", "13"), "content"), text(row("message", "20"), "content"));
}

TEST(SmallTextTables, TipsSharesSocialAndFriendMessages) {
    EXPECT_EQ(platform::data::Json::stringify(row("tips", "1")),
              R"({"id":"1","content":"1","tdescribe":"1"})");
    for (const auto& [key, r] : table("storyshare").asObject().members()) {
        EXPECT_EQ(keys(r), (std::vector<std::string>{"id", "title", "msg", "summary", "img", "button", "tag",
                                                     "version"}));
        const auto id = std::stoll(key);
        EXPECT_EQ(text(r, "img"), id <= 6 ? "share_1" : "share_2");
        // The order of the conditions matters little, but the ids do: 3 and 6 ask for help, 7 and
        // above hand out a reward, and 1, 2, 4 and 5 open the application. Id 6 still uses the
        // first image.
        const char* button = id == 3 || id == 6 ? "帮助TA" : id >= 7 ? "领取奖励" : "进入应用";
        EXPECT_EQ(text(r, "button"), button);
        // Every summary must equal that of row 1, so the length of 33 characters below is really
        // one check for the shared text.
        EXPECT_EQ(text(r, "summary"), text(row("storyshare", "1"), "summary"));
        EXPECT_EQ(chars(text(r, "summary")), 33u);
        EXPECT_EQ(text(r, "tag"), "1");
        EXPECT_EQ(text(r, "version"), "1.0.0.1");
        const auto t = chars(text(r, "title")), m = chars(text(r, "msg"));
        EXPECT_TRUE(t >= 4 && t <= 9 && m >= 9 && m <= 32) << key;
    }
    for (const char* same : {"2", "4", "5"}) {
        EXPECT_EQ(text(row("storyshare", same), "title"), "新年快乐");
        EXPECT_EQ(text(row("storyshare", same), "msg"), text(row("storyshare", "1"), "msg"));
    }
    EXPECT_EQ(chars(text(row("storyshare", "1"), "msg")), 32u);
    EXPECT_EQ(text(row("storyshare", "3"), "title"), "求助！！！");
    EXPECT_EQ(text(row("storyshare", "3"), "msg"), "快来帮帮我吧！！！");
    // One name per worker, separated by commas, even when the names are the same: building 1022
    // lists three.
    const std::pair<const char*, const char*> workers[] = {
        {"1022", "园丁,园丁,园丁"}, {"1029", "精灵,精灵"}, {"1020", "巫婆,巫婆,巫婆"}};
    for (const auto& [id, w] : workers) {
        EXPECT_EQ(text(row("socialitem", id), "workers"), w);
        EXPECT_EQ(text(row("socialitem", id), "worker_cost"), "1");
        EXPECT_TRUE(table("builditems").has(id)) << id;
    }
    // This is the stored order. Sorting the keys as text would put 10001 before 16 and 2 last.
    EXPECT_EQ(keys(table("sendmessage")), (std::vector<std::string>{"1", "2", "16", "10001", "16091"}));
    for (const auto& [key, r] : table("sendmessage").asObject().members()) {
        EXPECT_EQ(keys(r), (std::vector<std::string>{"id", "name", "content", "img", "isreturn", "accept",
                                                     "gameitemid", "tag", "version", "desc"}));
        // An item id of 0 stands for no item, and such a message must have isreturn 3. Any other
        // id must be a row of gameitem.
        const std::string item = text(r, "gameitemid");
        if (item == "0") {
            EXPECT_EQ(text(r, "isreturn"), "3") << key;
        } else {
            EXPECT_TRUE(table("gameitem").has(item)) << key;
        }
    }
    EXPECT_EQ(text(row("sendmessage", "16091"), "content"), "$1在$2来拜访过您!!!");
    EXPECT_EQ(text(row("sendmessage", "1"), "gameitemid"), "8038");
    EXPECT_EQ(text(row("gameitem", "8038"), "content"), R"({"3":2000})");
    EXPECT_EQ(text(row("gameitem", "8031"), "content"), R"({"1":5000})");
}

TEST(ActiveTable, WholeTableAndItsPacks) {
    // Columns are id, title, icon, img, visible, order, itemid and tag2, which is not the order of
    // the fields in the row. The list named got below has to follow the same sequence.
    const std::vector<std::vector<std::string>> rows = {
        {"1", "首付礼包", "icon1", "img1", "1", "1", "8042", "3031"},
        {"2", "新手礼包", "icon3", "img3", "1", "3", "8043", "3015"},
        {"3", "公测礼包", "icon2", "img4", "1", "2", "8044", "3019"},
        {"4", "春节红包", "icon4", "img5", "0", "0", "8074", "3034"},
        {"5", "情人节礼包", "icon5", "img5", "0", "0", "8081", "3023"},
        {"6", "20级礼包", "icon6", "img6", "1", "0", "8097", ""}};
    for (const auto& w : rows) {
        const Value& r = row("active", w[0]);
        EXPECT_EQ(keys(r),
                  (std::vector<std::string>{"id", "title", "content", "icon", "img", "pay", "visible",
                                            "oncevisible", "order", "itemid", "version", "tag1", "tag2"}));
        const std::vector<std::string> got = {text(r, "id"),     text(r, "title"),   text(r, "icon"),
                                              text(r, "img"),    text(r, "visible"), text(r, "order"),
                                              text(r, "itemid"), text(r, "tag2")};
        EXPECT_EQ(got, w);
        EXPECT_EQ(text(r, "title"), text(row("gameitem", text(r, "itemid")), "name"));
        EXPECT_EQ(text(r, "tag1"), "领取礼包");
        EXPECT_EQ(text(r, "pay"), "0");
        const std::string pet = text(r, "tag2");
        const bool holds = json(row("gameitem", text(r, "itemid"))["content"]).has(pet);
        // Tag2 names a pet that the pack is expected to contain, except in rows 4 and 6. Row 4
        // names pet 3034, but its pack 8074 does not hold it.
        EXPECT_EQ(holds, w[0] != "4" && w[0] != "6") << w[0];
    }
    EXPECT_EQ(text(row("active", "1"), "content"), "首次在游戏中消费Kix点，就可以获得传说中的青龙！");
}

TEST(OnlineGiftTable, WholeTable) {
    // Columns are cash, gold, food and online time; line i belongs to gift i + 1.
    const std::int64_t rows[6][4] = {{0, 5000, 0, 60},      {0, 10000, 1000, 300},  {0, 15000, 2000, 600},
                                     {0, 20000, 3000, 900}, {2, 25000, 3000, 1800}, {5, 30000, 3000, 3600}};
    for (int i = 0; i < 6; ++i) {
        const Value& r = row("onlinegift", std::to_string(i + 1));
        EXPECT_EQ(text(r, "name"), std::to_string(i + 1) + "号礼包");
        EXPECT_EQ(num(r, "rewardcash"), rows[i][0]);
        EXPECT_EQ(num(r, "rewardgold"), rows[i][1]);
        EXPECT_EQ(num(r, "rewardfood"), rows[i][2]);
        EXPECT_EQ(num(r, "onlinetime"), rows[i][3]);
    }
}

TEST(CardAndFortuneTables, RowsAndReferences) {
    EXPECT_EQ(text(row("card", "2"), "content"),
              R"({"8":{"itemname":"白虎","itemid":"3028"},"12":{"itemname":"龙马","itemid":"3035"},)"
              R"("5":{"itemname":"50宝石","itemid":"8051"}})");
    // Cards 2 and 3 hold equal values written as different texts, so they match after parsing but
    // not as strings.
    EXPECT_TRUE(json(row("card", "3")["content"]).equals(json(row("card", "2")["content"])));
    EXPECT_NE(text(row("card", "3"), "content"), text(row("card", "2"), "content"));
    for (const auto& [key, r] : table("card").asObject().members()) {
        const auto days = (num(r, "endtime") - num(r, "starttime")) / 86400;
        // A start time plus eight hours must be a whole number of days, which puts the start at
        // midnight in UTC+8. For example, 57600 + 28800 = 86400 leaves no remainder.
        EXPECT_EQ((num(r, "starttime") + 8 * 3600) % 86400, 0) << key;
        for (const Value parsed = json(r["content"]); const auto& [k, e] : parsed.asObject().members()) {
            // A reward's key must be below the length of the period in whole days, so key 12 needs
            // a card that runs for at least 13 days.
            EXPECT_LT(std::stoll(k), days) << key;
            EXPECT_EQ(e["itemname"].asString(), text(row("gameitem", e["itemid"].asString()), "name")) << key;
        }
    }
    EXPECT_EQ(json(row("card", "1")["content"]).size(), 5u);
    const std::int64_t pots[4][3] = {
        {5000000, 10, 0}, {20000000, 30, 100}, {40000000, 30, 200}, {80000000, 30, 500}};
    for (int lv = 1; lv <= 4; ++lv) {
        const Value& r = row("fortune", std::to_string(lv));
        EXPECT_EQ(num(r, "maxgold"), pots[lv - 1][0]);
        EXPECT_EQ(num(r, "outday"), pots[lv - 1][1]);
        EXPECT_EQ(num(r, "qcast"), pots[lv - 1][2]);
        // Level 1 has tag 1200 and level 4 has 1203. The same id leads to the name in builditems
        // and to the cost in gameitem, so the three tables have to change together.
        EXPECT_EQ(text(r, "tag"), std::to_string(1199 + lv));
        EXPECT_EQ(text(r, "tag2"), text(r, "tag"));
        EXPECT_EQ(text(r, "name"), text(row("builditems", text(r, "tag")), "name"));
        const std::string cost = text(row("gameitem", text(r, "tag")), "cost");
        // An empty cost counts as 0, because stoll throws on an empty string.
        EXPECT_EQ(num(r, "qcast"), cost.empty() ? 0 : std::stoll(cost));
        // Both fields name a pack whose content has the single key 2.
        for (const char* f : {"itemi", "iteme"})
            EXPECT_EQ(keys(json(row("gameitem", text(r, f))["content"])), std::vector<std::string>{"2"});
    }
}

TEST(GoldEggLevelTable, LevelsAndRewards) {
    // Limits rise from level to level. The last is the largest 32-bit signed integer, so no such
    // value lies above it, and its item 0 is not a row to look up.
    const std::pair<std::int64_t, const char*> rows[] = {
        {5, "8048"},   {10, "8062"},  {20, "8064"},  {40, "8054"},   {80, "8060"},     {160, "8065"},
        {300, "8056"}, {500, "8058"}, {800, "8061"}, {1500, "3034"}, {2147483647, "0"}};
    for (int i = 0; i < 11; ++i) {
        const Value& r = row("goldegglevel", std::to_string(i + 1));
        EXPECT_EQ(num(r, "maxpoint"), rows[i].first);
        EXPECT_EQ(text(r, "itemid"), rows[i].second);
        // Leaves out the eleventh level, whose item id of 0 would fail the lookup.
        if (i < 10) {
            EXPECT_TRUE(table("gameitem").has(rows[i].second));
            EXPECT_EQ(text(row("gameitem", rows[i].second), "type"), "1");
        }
    }
}

TEST(UnionLevelTable, WholeTable) {
    // Compared as text, so the exact spelling counts. The experience figure starts at 0 for level
    // 1, and the member limit grows by 10 a level.
    const std::pair<const char*, const char*> rows[] = {
        {"0", "20"}, {"20000", "30"}, {"80000", "40"}, {"200000", "50"}, {"560000", "60"}};
    for (int i = 0; i < 5; ++i) {
        const Value& r = row("unionlevel", std::to_string(i + 1));
        EXPECT_EQ(text(r, "maxxp"), rows[i].first);
        EXPECT_EQ(text(r, "maxnum"), rows[i].second);
    }
}

}  // namespace
