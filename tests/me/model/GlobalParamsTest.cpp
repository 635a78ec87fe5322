// The global parameters: how table values become fields, the defaults of missing keys, and the
// lookups decoded from JSON kept in text.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "App.h"
#include "AppConfig.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "platform/data/Json.h"

namespace {

using me::model::proxy::GameProxy;
using me::model::vo::GlobalParams;
using platform::data::Json;
using platform::data::Value;

// Builds a record straight from JSON text without touching the shared proxy, so tests that use it
// need no cleaning up.
GlobalParams params(const char* json) {
    return GlobalParams::fromTable(Json::parse(json));
}

// These tests load parameters into the shared GameProxy. The reset after each one matters because
// the team size test starts by expecting no parameters at all.
class GameProxyTest : public ::testing::Test {
  protected:
    void TearDown() override { GameProxy::getInstance().reset(); }
    static GameProxy& game() { return GameProxy::getInstance(); }
    static void load(const char* json) { game().initGlobalParas(Json::parse(json)); }
};

TEST(GlobalParamsRecord, MissingKeysKeepTheirDefaultsAndValuesConvertByFieldType) {
    const GlobalParams empty = params("{}");
    EXPECT_TRUE(empty.ISOpenRank()) << "Rank_Open defaults to 1";
    EXPECT_FALSE(empty.ISOpenKingRank());
    EXPECT_TRUE(empty.IsOpen_CDKActive());
    EXPECT_EQ(empty.KingFight_Open_PlayerLevel, 8);
    EXPECT_EQ(empty.KingFight_OpenBuilding_Elements, "m,p,w,f,e,l,d,i,*");

    // Numeric fields parse their text: "60" gives 60, while "abc" and "" give 0. Present but
    // unreadable text thus ends as 0 and does not fall back to a default. Rank_Open is numeric, so
    // its "0" closes the ranking, whereas the boolean FightPower_Button looks only at whether its
    // text is empty.
    const GlobalParams p = params(R"({"ke":"x","Rank_Open":"0","User_MaxLevel":"60",
        "Qiandao_Start_TS":"1700000000","HomeLand_OpenLevel":"abc","Auction_Open_PlayerLevel":"",
        "gameBetaTest":"1","FightPower_Button":"0","Dragon_BreakThroughRate_IsOpen":false})");
    EXPECT_FALSE(p.ISOpenRank());
    EXPECT_EQ(p.User_MaxLevel, 60);
    EXPECT_EQ(p.Qiandao_Start_TS, 1700000000);
    EXPECT_EQ(p.HomeLand_OpenLevel, 0);
    EXPECT_EQ(p.Auction_Open_PlayerLevel, 0);
    EXPECT_TRUE(p.GameBetaTest());
    EXPECT_TRUE(p.FightPower_Button) << "a non-empty text counts as true, even \"0\"";
    EXPECT_FALSE(p.Dragon_BreakThroughRate_IsOpen);
    EXPECT_FALSE(params(R"({"FightPower_Button":""})").FightPower_Button);
}

TEST(GlobalParamsRecord, ChargeIsClosedOnlyForAListedChannelOfAWellFormedOpenid) {
    const GlobalParams p = params(R"({"Charge_CloseChannels":"fenwick,tallu"})");
    struct Case {
        const char* openid;
        bool open;
    };
    // The channel is the part after the single dash and is lowered before the comparison, so
    // "u1-Fenwick" matches "fenwick". An openid with no dash or with two has no channel to compare
    // and stays open.
    for (const Case& c : {Case{"u1-Fenwick", false}, Case{"u1-tallu", false}, Case{"u1-brev", true},
                          Case{"u1", true}, Case{"u1-fenwick-x", true}, Case{"", true}})
        EXPECT_EQ(p.IsOpenCharge(c.openid), c.open) << c.openid;
    // Entries are compared as written: a blank or a capital keeps that channel open.
    const GlobalParams spaced = params(R"({"Charge_CloseChannels":"fenwick, tallu,Brev"})");
    for (const Case& c : {Case{"p81-fenwick", false}, Case{"p81-tallu", true}, Case{"p81-brev", true}})
        EXPECT_EQ(spaced.IsOpenCharge(c.openid), c.open) << c.openid;
}

TEST(GlobalParamsRecord, JsonLookupsAnswerAbsentKeysAndUnreadableText) {
    // The values are JSON inside JSON: the outer parse leaves each one as text, and the look-ups
    // decode it. MedicineGame_Point is cut short on purpose so that this second step fails.
    const GlobalParams p = params(R"({
        "BuildingMatch_LinkBonus":"{\"2\":\"0.1\",\"3\":\"lots\"}",
        "BaiHuaTai_MaxCount":"{\"s\":\"3\"}",
        "BaiHuaTai_CostGold":"{\"s1\":\"20\"}",
        "MedicineGame_Point":"{not json",
        "SilverBreed":"{\"breedCount\":\"2\",\"costType\":\"g\",\"costCount\":\"500\"}",
        "BuyPoint":"{\"0\":\"10,50,c\"}"})");
    EXPECT_DOUBLE_EQ(p.getLiansuoCount("2"), 0.1);
    // An absent key answers NaN, which differs from the 0 of a bonus that is present but
    // unreadable. NaN compares unequal to everything, itself included, hence isnan.
    EXPECT_TRUE(std::isnan(p.getLiansuoCount("9")));
    EXPECT_EQ(p.getLiansuoCount("3"), 0.0) << "a bonus that does not parse counts 0";
    EXPECT_EQ(p.getBaiHuaTai_MaxCount("s"), 3);
    EXPECT_EQ(p.getBaiHuaTai_MaxCount("g"), 0);
    EXPECT_EQ(p.getBaiHuaTai_CostGoldArr("s1"), 20);
    EXPECT_EQ(p.SilverBreedCount(), 2);
    EXPECT_EQ(p.SilverBreedCostType(), "g");
    EXPECT_EQ(p.SilverBreedCost(), 500);
    // GoldBreed is not in the table at all, so its count and cost type answer 0 and an empty text.
    EXPECT_EQ(p.GoldBreedCount(), 0);
    EXPECT_EQ(p.GoldBreedCostType(), "");
    EXPECT_EQ(p.BuyPowerList()["0"].toString(), "10,50,c");

    App::log().clearContents();
    EXPECT_EQ(p.getdanwangPoint("1"), "");
    EXPECT_NE(App::log().outputAll().find("MedicineGame_Point"), std::string::npos)
        << "text that does not parse is logged";
}

TEST(GlobalParamsRecord, ForumAddressesOpenOnlyOverHttpsOnTheBuildsHosts) {
    // front() on an empty list is undefined, so the test stops here if the build lists no hosts.
    ASSERT_FALSE(AppConfig::webHosts().empty());
    const std::string good = "https://" + std::string(AppConfig::webHosts().front()) + "/forum";
    Value table = Value::object({{"BREV_GameAnnouncement_URL", "http://" + good.substr(8)},
                                 {"Lomba_GameAnnouncement_URL", "javascript:alert(1)"},
                                 {"ondrel_GameAnnouncement_URL", good}});
    const GlobalParams p = GlobalParams::fromTable(table);
    EXPECT_EQ(p.forumUrl("brev"), "");
    EXPECT_EQ(p.forumUrl("fenwick"), "");
    // "tbx" reads the address stored under the ondrel key; no other entry in the table holds the
    // good one.
    EXPECT_EQ(p.forumUrl("tbx"), good);
    table["ondrel_GameAnnouncement_URL"] = "https://elsewhere.example/forum";
    EXPECT_EQ(GlobalParams::fromTable(table).forumUrl("ondrel"), "");
}

TEST_F(GameProxyTest, TeamSizesFollowTheLevelBounds) {
    EXPECT_EQ(game().GlobalParam(), nullptr);
    EXPECT_EQ(game().getFightTeamMaxNUM(5), 1) << "no map yet";
    EXPECT_EQ(game().getFightTeamMaxNUM(5, false), 0);
    // Each key is the highest level that still has its team size: up to 10 one pet, 11 to 20 two,
    // 21 to 30 three. The keys are given out of order, so the right answers depend on their being
    // sorted by number.
    load(R"({"Fight_MaxTeamNum":"{\"30\":3,\"10\":1,\"20\":2}"})");
    struct Case {
        int level, size;
    };
    for (const Case& c : {Case{5, 1}, Case{10, 1}, Case{11, 2}, Case{30, 3}})
        EXPECT_EQ(game().getFightTeamMaxNUM(c.level), c.size) << c.level;
    EXPECT_EQ(game().getFightTeamMaxNUM(31), 3) << "beyond every bound the top bound's size";
    // With false as the second argument the level is ignored and the largest size is returned,
    // here 3 even at level 1.
    EXPECT_EQ(game().getFightTeamMaxNUM(1, false), 3);
    // Level 15 falls under the bound 20, so the message carries that bound and its size of 2.
    // Level 31 lies above every bound and gets an empty message, although the size look-up still
    // answers 3 there.
    const Value msg = game().getPetFightMsg(15);
    EXPECT_EQ(msg["petCount"].toInt(), 2);
    EXPECT_EQ(msg["lv"].toInt(), 20);
    EXPECT_EQ(game().getPetFightMsg(31).size(), 0u);
    EXPECT_EQ(game().getZhanduiConfig(), (std::vector<std::string>{"10", "20", "30"}));
    // The first level for a team of 3 is one above the bound of the size below it, 20 + 1 = 21.
    // Size 1 has no smaller size before it and answers 0.
    EXPECT_EQ(game().getFightLvInfo(3), 21);
    EXPECT_EQ(game().getFightLvInfo(1), 0);
}

TEST_F(GameProxyTest, EvolveCostBookBonusesAndCardTurnPrices) {
    load(R"({"DragonEvolution_Two":"","DragonEvolution_Two_costGold":"900",
        "DragonEvolution_Three":"{\"101\":2}","DragonEvolution_Three_costGold":"1800",
        "illustrated_handbook_star_extra":"{\"m\":{\"3\":{\"hp\":5}}}",
        "Active_Duanwu_costCash_baseNum":"{\"1\":10,\"2\":20}"})");
    // Step 1 reads the Two entries and step 2 the Three entries. An empty item text leaves "item"
    // out while the gold cost stays, and a step with no entries gives an empty result.
    const Value one = game().getEvolveCostData(1);
    EXPECT_FALSE(one.has("item"));
    EXPECT_EQ(one["gold"].toString(), "900");
    EXPECT_EQ(game().getEvolveCostData(2)["item"]["101"].toInt(), 2);
    EXPECT_EQ(game().getEvolveCostData(3).size(), 0u);
    EXPECT_EQ(game().getIllustratedBookStarExtra("m", 3)["hp"].toInt(), 5);
    EXPECT_TRUE(game().getIllustratedBookStarExtra("m", 8).isNil());
    EXPECT_TRUE(game().getIllustratedBookAttributesExtra("m", 1).isNil());
    // The first argument picks the price, so 2 gives 20. Turn 3 has no price, and a second
    // argument of 5 finds no price table; both fall back to 1.
    EXPECT_EQ(game().getActive_DuanwuTurnCardCost(2, 1), 20);
    EXPECT_EQ(game().getActive_DuanwuTurnCardCost(3, 1), 1);
    EXPECT_EQ(game().getActive_DuanwuTurnCardCost(1, 5), 1);
}

}  // namespace
