// The development server's fixtures against the configuration each account is sent: what a
// player's record, a breeding and a ranking say must be what the screens of that configuration
// show.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "devserver/Gateway.h"
#include "me/constant/game/GameConfigReply.h"
#include "platform/data/Json.h"

namespace {

namespace fs = std::filesystem;
using platform::data::Json;
using platform::data::Value;

const fs::path kFixtures = DEVSERVER_FIXTURES_DIR;

Value readJson(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

// "@breeder" of "6001@breeder.json"; "" for the common fixture.
std::string accountOf(const fs::path& p) {
    const std::string stem = p.stem().string();
    const auto at = stem.find('@');
    return at == std::string::npos ? std::string() : stem.substr(at);
}

// The fixture of a command that the account is answered with.
fs::path fixtureFor(int cmd, const std::string& account) {
    const fs::path own = kFixtures / (std::to_string(cmd) + account + ".json");
    return fs::exists(own) ? own : kFixtures / (std::to_string(cmd) + ".json");
}

Value configFor(const std::string& account) {
    return me::constant::game::GameConfigReply::unpack(readJson(fixtureFor(6002, account))["result"]);
}

std::vector<fs::path> fixturesOf(int cmd) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(kFixtures)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(std::to_string(cmd), 0) == 0) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(ShippedFixtures, EveryPlayerHasTheExperienceOfItsLevel) {
    std::vector<fs::path> players = fixturesOf(6001);
    players.push_back(kFixtures / "6006.json");
    int checked = 0;
    for (const auto& p : players) {
        SCOPED_TRACE(p.filename().string());
        const Value user = readJson(p)["result"]["user"];
        if (!user.isObject()) continue;  // a new account: no player yet
        const Value levels = configFor(accountOf(p))["userlevel"];
        const auto required = [&](std::int64_t level) {
            return levels[std::to_string(level)]["xp_required"].toInt();
        };
        const std::int64_t level = user["level"].toInt(), xp = user["xp"].toInt();
        ASSERT_TRUE(levels.has(std::to_string(level + 1)));
        EXPECT_GE(xp, required(level));
        EXPECT_LT(xp, required(level + 1));
        EXPECT_EQ(user["maxXp"].toInt(), required(level + 1));
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// A cap of 0 (the parameter missing) drops every gain: the tutorial's habitat would leave the bar
// at 0 though its experience flies in, and no scripted player would ever level.
TEST(ShippedFixtures, EveryCatalogLetsItsPlayerGainLevels) {
    int checked = 0;
    for (const auto& p : fixturesOf(6002)) {
        const std::string account = accountOf(p);
        SCOPED_TRACE(p.filename().string());
        const Value config = configFor(account);
        const std::int64_t cap = config["globalparam"]["User_MaxLevel"].toInt();
        const Value login = readJson(fixtureFor(6001, account))["result"]["user"];
        const std::int64_t level = login.isObject() ? login["level"].toInt() : 1;
        EXPECT_GT(cap, level);
        // The bar of the highest level reads the row above it.
        EXPECT_TRUE(config["userlevel"].has(std::to_string(cap + 1)));
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(ShippedFixtures, ARegisteredPlayerKeepsTheNameAndHeadItRegisteredWith) {
    devserver::Gateway gateway(kFixtures);
    const struct {
        const char* name;
        const char* head;
        bool taken;
    } cases[] = {{"岛主小白", "img_head3.png", false},
                 {"新来的", "img_head1.png", false},
                 {"已有主人", "img_head2.png", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Value record = Value::object(
            {{"cmd", 6006},
             {"paras", Value::array({Value(c.name), Value("女"), Value(c.head), Value(), Value()})}});
        const Value reply = devserver::Gateway::fromArguments(
            devserver::Gateway::byFirstArgument(gateway.replyFor(6006, 0), record), record);
        EXPECT_FALSE(reply.has("fromArguments"));
        if (c.taken) {
            EXPECT_FALSE(reply["result"].toBoolean());
            continue;
        }
        EXPECT_EQ(reply["result"]["user"]["name"].toString(), c.name);
        EXPECT_EQ(reply["result"]["user"]["profile_img"].toString(), c.head);
    }
}

// The arena upload answers by the gate fought, sent as a number: a three-star win with items, a
// one-star win and a loss; any other gate (and a fractional one) gets the common reply.
TEST(ShippedFixtures, TheArenaUploadAnswersByTheGateFought) {
    devserver::Gateway gateway(kFixtures);
    const struct {
        Value gate;
        std::int64_t result, grade;
        std::size_t items;
    } cases[] = {{Value(45), 1, 3, 2},
                 {Value(46), 1, 1, 0},
                 {Value(47), 0, 0, 0},
                 {Value(12), 1, 3, 0},
                 {Value(45.5), 1, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Json::stringify(c.gate));
        const Value record = Value::object({{"cmd", 6827}, {"paras", Value::array({c.gate})}});
        const Value reply = devserver::Gateway::byFirstArgument(gateway.replyFor(6827, 0), record);
        EXPECT_FALSE(reply.has("byFirstArgument"));
        EXPECT_EQ(reply["err"].toInt(), 0);
        EXPECT_EQ(reply["result"]["fightLogic"]["result"].toInt(), c.result);
        EXPECT_EQ(reply["result"]["grade"].toInt(), c.grade);
        const Value& items = reply["result"]["reward"]["items"];
        EXPECT_EQ(items.isArray() ? items.size() : 0u, c.items);
        EXPECT_TRUE(reply["result"].has("arenasTs"));
    }
}

// The breeding panel shows the longer hatching time of the pair; the reply's time is the one the
// island then counts down, so it is that of a pair the account can breed.
TEST(ShippedFixtures, ABreedingTakesTheTimeItsPanelShowed) {
    for (const auto& p : fixturesOf(6001)) {
        const std::string account = accountOf(p);
        if (!fs::exists(fixtureFor(6201, account))) continue;
        SCOPED_TRACE(p.filename().string());
        const Value reply = readJson(fixtureFor(6201, account));
        if (reply["err"].toInt() != 0) continue;  // a refused breeding takes no time
        const Value login = readJson(p)["result"];
        if (!login["map"].isObject() || !login["map"]["zumbras"].isObject()) continue;
        const Value pets = login["map"]["zumbras"];
        if (pets.asObject().keys().size() < 2) continue;
        const Value kinds = configFor(account)["dragonitems"];
        std::vector<std::int64_t> times;
        for (const auto& key : pets.asObject().keys())
            times.push_back(kinds[pets[key]["type"].toString()]["hatching_time"].toInt());
        bool shown = false;
        for (std::size_t i = 0; i < times.size(); ++i)
            for (std::size_t j = i + 1; j < times.size(); ++j)
                shown = shown || std::max(times[i], times[j]) == reply["result"]["breedtime"].toInt();
        EXPECT_TRUE(shown) << "breedtime " << reply["result"]["breedtime"].toInt();
    }
}

TEST(ShippedFixtures, TheOwnRankingRowAgreesWithTheList) {
    for (const auto& p : fixturesOf(6001)) {
        const std::string account = accountOf(p);
        const Value me = readJson(p)["result"]["user"];
        if (!me.isObject()) continue;
        SCOPED_TRACE(p.filename().string());
        const Value reply = readJson(fixtureFor(6208, account));
        if (reply["err"].toInt() != 0) continue;  // a refused list has no rows
        const Value rank = reply["result"];
        for (const auto& row : rank["rankArr"].asArray()) {
            if (row["name"].toString() != me["name"].toString()) continue;
            EXPECT_EQ(row["order"].toInt(), rank["userOrder"].toInt());
            EXPECT_EQ(row["score"].toInt(), rank["breedRankDaily"].toInt());
            EXPECT_EQ(row["score"].toInt(), rank["breedRankWeekly"].toInt())
                << "the same list serves both tabs";
        }
    }
}

// The rename and the declaration answer by the text that follows the guild id: a taken name, a
// word the server refuses, and every other text or a call without that argument the success.
TEST(ShippedFixtures, TheGuildTextsAnswerByTheirSecondArgument) {
    devserver::Gateway gateway(kFixtures);
    const struct {
        int cmd;
        Value paras;
        std::int64_t err;
    } cases[] = {{7326, Value::array({1001, "已有公会", "k", "pf"}), 209},
                 {7326, Value::array({1001, "服务器禁词", "k", "pf"}), 5},
                 {7326, Value::array({1001, "龙门", "k", "pf"}), 0},
                 // The first argument does not choose: the name "已有公会" there is a guild id.
                 {7326, Value::array({"已有公会"}), 0},
                 {7315, Value::array({1001, "服务器禁词"}), 5},
                 {7315, Value::array({1001, "团结"}), 0},
                 {7309, Value::array({1001, "服务器禁词", "k", "pf"}), 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cmd);
        SCOPED_TRACE(Json::stringify(c.paras));
        const Value record = Value::object({{"cmd", c.cmd}, {"paras", c.paras}});
        const Value reply = devserver::Gateway::byArgument(gateway.replyFor(c.cmd, 0), record);
        EXPECT_FALSE(reply.has("byArgument"));
        EXPECT_EQ(reply["err"].toInt(), c.err);
        EXPECT_TRUE(reply.has("msgid"));
    }
}

}  // namespace
