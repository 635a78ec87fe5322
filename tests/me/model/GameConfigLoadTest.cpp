// The game configuration after it arrives: every table to its owner in order, the cache in
// "cg.bs" written only after everything applied, a failing table dropping the cache, and the
// built-in sample taking the same road.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "App.h"
#include "fw/data/GameConfig.h"
#include "me/constant/game/ConstGameConfig.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameConfigDispatch.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/PlayerProxy.h"
#include "me/model/proxy/SocialItemProxy.h"
#include "me/model/proxy/StoryShareProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "platform/data/Json.h"
#include "platform/fs/ApplicationStorage.h"
#include "support/NotificationRecorder.h"
#include "support/ProjectResources.h"

namespace {

using fw::data::GameConfig;
using me::constant::game::ConstGameConfig;
using me::constant::game::GameConfigReply;
using me::model::proxy::GameConfigDispatch;
using me::model::proxy::GameProxy;
using me::model::proxy::UserProxy;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using platform::data::Json;
using platform::data::Value;

// The tables in the order their owners must get them.
const std::vector<std::string> kOrder = {"errmsg",
                                         "builditems",
                                         "farmplant",
                                         "dragonitems",
                                         "dragonact",
                                         "buildingeffect",
                                         "dragonfeed",
                                         "gameitem",
                                         "appstoreitem",
                                         "nopair",
                                         "mapshandow",
                                         "mapshandowprice",
                                         "book",
                                         "bookachieve",
                                         "goals",
                                         "goalsdaily",
                                         "limits",
                                         "userlevel",
                                         "userHeadImage",
                                         "alchemist",
                                         "danyaoformula",
                                         "danlurepair",
                                         "nurturing",
                                         "Plantation",
                                         "Plantationzuowu",
                                         "HomeGradeJson",
                                         "FlyStageScores",
                                         "StrengthenScore",
                                         "HomePointByPetCate",
                                         "buildreward",
                                         "message",
                                         "tips",
                                         "storyshare",
                                         "active",
                                         "onlinegift",
                                         "sevendays",
                                         "newcard",
                                         "exchangeActivity",
                                         "skillNew",
                                         "attackrelation",
                                         "CategoryPromoteJson",
                                         "danyaoInfo",
                                         "qinghuastar",
                                         "flydanInfo",
                                         "awakenConditionJson",
                                         "socialitem",
                                         "sendmessage",
                                         "arenasgate",
                                         "duanwudestivallevel",
                                         "goldegglevel",
                                         "stone",
                                         "segment",
                                         "battlereward",
                                         "unionlevel",
                                         "globalparam",
                                         "activeInfo",
                                         "cumulRechargeGift",
                                         "",
                                         "$update_Achievement",
                                         "exchangepreciousdragon",
                                         "holidayGiftActive",
                                         "skillNew",
                                         "skillBuff",
                                         "breedRankReward",
                                         "activeCommon",
                                         "plantingRank",
                                         "danWangReward",
                                         "buildingReward",
                                         "activeCommon",
                                         "activeCommon",
                                         "triggerGuide",
                                         "mapExpansion",
                                         "inheritedCost"};

// Each test works on its own temporary directory and on the standard wiring. The proxies and the
// dispatch are shared instances that outlive the fixture object, so both SetUp and TearDown bring
// them back to a known state.
class GameConfigLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
        std::string pattern = (std::filesystem::temp_directory_path() / "cfgload-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in the buffer it is given. It
        // therefore needs the writable string, and root may be set from it only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // The storage has to be in place before loadCachedConfig below, so that the look for a
        // cached file happens in the empty directory and not in a storage set earlier.
        GameConfig::setStorage(std::make_shared<platform::fs::ApplicationStorage>(root));
        GameConfigDispatch::instance() = GameConfigDispatch::standard();
        UIWarnMsgPopup::getInstance()->hide();
        users().loadCachedConfig();  // as at a start on fresh storage
    }
    void TearDown() override {
        // Tests wire handlers that hold references to their own local variables. Putting the
        // standard dispatch back drops those handlers before a later load could call them.
        GameConfigDispatch::instance() = GameConfigDispatch::standard();
        GameProxy::getInstance().reset();
        me::model::proxy::MessageProxy::getInstance().initMessage(Value());
        UIWarnMsgPopup::getInstance()->hide();
        // The storage is detached before its directory is deleted. The error code overload of
        // remove_all keeps a failed deletion from throwing out of TearDown.
        GameConfig::setStorage(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    static UserProxy& users() { return UserProxy::getInstance(); }
    bool cached() const { return std::filesystem::exists(root / GameConfig::ConfigFile); }
    // The smallest configuration the load tests need: one global parameter that shows which load
    // was applied, and one map row. Both the level and gridArr are text, as the checks on
    // conversion and on the cached file require.
    static Value tables(const std::string& level) {
        return Value::object(
            {{"version", "v1"},
             {"globalparam", Value::object({{"User_MaxLevel", level}})},
             {"map", Value::object({{"1", Value::object({{"mapid", "1"}, {"gridArr", "[[1,0]]"}})}})}});
    }
    // Counts the init result notifications since the fixture was built. The count adds up over
    // several loads within one test, so a second successful load is expected to give 2.
    int initResults() const {
        int n = 0;
        for (const auto& t : recorder.types())
            n += t == "AppInitCommand_initResult";
        return n;
    }
    std::filesystem::path root;
    // GoogleTest builds a new fixture object for every test, so the recorder starts empty each
    // time and exists before SetUp runs.
    testsupport::NotificationRecorder recorder{{"AppInitCommand"}};
};

TEST_F(GameConfigLoadTest, EveryTableReachesItsOwnerInOrderAndOptionalOnesAreSkippedWhenAbsent) {
    std::vector<std::string> got;
    auto& d = GameConfigDispatch::instance();
    Value config = Value::object();
    // Every owner is replaced by a handler that writes down its table's name, and each named table
    // carries that name as its content. One apply then shows both the order of the calls and that
    // each owner got its own table.
    for (const auto& row : d.rows()) {
        // A row with an empty table name has no entry to fill in the configuration. Its handler
        // still runs, which is why "" appears in the expected order.
        if (!row.table.empty()) config[row.table] = Value::object({{"name", row.table}});
        // The table name is copied into the handler because the handler runs after this loop is
        // over, while got is held by reference so that all handlers append to the same list.
        d.wire(row.owner, [&got, table = row.table](const Value& t) {
            got.push_back(table);
            if (!table.empty() && !t.isNil()) {
                EXPECT_EQ(t["name"].toString(), table);
            }
        });
    }
    d.apply(config);
    // The comparison covers repeats too: skillNew is expected twice and activeCommon three times,
    // since each row calls its owner even when several rows read the same table.
    EXPECT_EQ(got, kOrder);

    // Three tables are taken out, but only two names leave the expected list. "stone" stays in it
    // because its owner is still called, with nil, which is why the handler checks for nil before
    // it compares the name.
    got.clear();
    config.remove("duanwudestivallevel");
    config.remove("cumulRechargeGift");
    config.remove("stone");  // required: its owner is emptied, the rest goes on
    d.apply(config);
    std::vector<std::string> want;
    for (const auto& t : kOrder)
        if (t != "duanwudestivallevel" && t != "cumulRechargeGift") want.push_back(t);
    EXPECT_EQ(got, want);
}

TEST_F(GameConfigLoadTest, PackedReplyIsCachedAfterApplyingAndAnUnchangedVersionReusesTheCache) {
    // The packed reply travels the full way: it is decoded, applied table by table, then written
    // to the file. The level arrives as the text "40" and is read back as a number.
    ASSERT_TRUE(users().gameConfigBack(GameConfigReply::pack(tables("40"), "v1")));
    EXPECT_TRUE(cached());
    EXPECT_EQ(GameProxy::getInstance().GlobalParam()->User_MaxLevel, 40);
    EXPECT_EQ(GameConfig::readConfig()["map"]["1"]["gridArr"].toString(), "[[1,0]]")
        << "the file keeps the text";
    // The rows from initMapInfo hold gridArr already decoded into arrays, while the cached file
    // keeps the text "[[1,0]]". The first cell's first number is therefore read directly as 1.
    ASSERT_EQ(users().initMapInfo().size(), 1u);
    EXPECT_EQ(users().initMapInfo()[0]["gridArr"][0][0].toInt(), 1);
    EXPECT_EQ(initResults(), 1);

    // The next start: same version, no data; the tables come from the file.
    GameProxy::getInstance().reset();
    // GameProxy was emptied just before, so the 40 expected below can come only from the cached
    // file. The cache has to be loaded before the reply, which brings nothing but its version.
    users().loadCachedConfig();
    ASSERT_TRUE(users().gameConfigBack(Value::object({{"version", "v1"}})));
    EXPECT_EQ(GameProxy::getInstance().GlobalParam()->User_MaxLevel, 40);
    EXPECT_EQ(initResults(), 2);
}

TEST_F(GameConfigLoadTest, TableThatFailsToApplyDropsTheCacheAndOffersARetry) {
    ASSERT_TRUE(users().gameConfigBack(GameConfigReply::pack(tables("40"), "v1")));
    ASSERT_TRUE(cached());
    // One owner is made to throw. The tables used here hold only globalparam and map, yet the
    // owner is still called, so the exception interrupts a load whose reply decoded well.
    GameConfigDispatch::instance().wire("StoneProxy.initStone",
                                        [](const Value&) { throw std::runtime_error("bad"); });
    // The second reply differs in version and level from the cached one, so it goes through a full
    // apply and cannot be answered from the cache.
    Value next = tables("50");
    next["version"] = "v2";
    EXPECT_FALSE(users().gameConfigBack(GameConfigReply::pack(next, "v2")));
    EXPECT_FALSE(cached()) << "the next start fetches the whole configuration";
    EXPECT_TRUE(UIWarnMsgPopup::getInstance()->isShown());
    // The count stays at the 1 of the first load: a load that fails sends no init result.
    EXPECT_EQ(initResults(), 1);

    // A reply that does not decode takes the same way.
    UIWarnMsgPopup::getInstance()->hide();
    // "%%%" is not valid packed data, so this reply fails before any table is applied. The popup
    // was hidden first, so that seeing it again proves this second failure reported itself. No new
    // cache file may appear either.
    EXPECT_FALSE(users().gameConfigBack(Value::object({{"version", "v3"}, {"data", "%%%"}})));
    EXPECT_TRUE(UIWarnMsgPopup::getInstance()->isShown());
    EXPECT_FALSE(cached());
}

TEST_F(GameConfigLoadTest, BuiltInSampleBecomesTheConfigurationThroughTheSameDispatch) {
    // The sample's "result" member goes in through the same entry point as a server reply and is
    // accepted in the same way, with one init result and no warning, but it leaves no file behind.
    ASSERT_TRUE(users().gameConfigBack(ConstGameConfig::GameConfigObj()["result"]));
    EXPECT_FALSE(cached()) << "the sample is never cached";
    EXPECT_NE(GameProxy::getInstance().GlobalParam(), nullptr);
    EXPECT_FALSE(me::model::proxy::MessageProxy::getInstance().messageArr().empty());
    EXPECT_FALSE(users().userLvsArr().empty());
    // The size is asserted rather than expected because the next line reads element 0, which an
    // empty list does not have.
    ASSERT_GT(users().initMapInfo().size(), 0u);
    EXPECT_TRUE(users().initMapInfo()[0]["gridArr"].isArray());
    // The island catalog is loaded by the same road.
    EXPECT_NE(me::model::proxy::BuildProxy::getInstance().getItemBuildById("1001"), nullptr);
    // A fresh standard dispatch is asked which owners have no handler. rfind with position 0
    // matches only at the start of the name, so the count covers owners beginning with
    // "BuildProxy." and must be 0.
    const auto unwired = me::model::proxy::GameConfigDispatch::standard().unwired();
    EXPECT_EQ(std::count_if(unwired.begin(), unwired.end(),
                            [](const std::string& o) { return o.rfind("BuildProxy.", 0) == 0; }),
              0);
    EXPECT_EQ(initResults(), 1);
    EXPECT_FALSE(UIWarnMsgPopup::getInstance()->isShown());
}

TEST_F(GameConfigLoadTest, SmallTablesAreReplacedAtEveryLoadAndLookedUpById) {
    // The rows are given out of id order on purpose: heads as 3 then 1, shares as 6, 1, 5. This
    // lets the checks tell a list that keeps the table's order from one sorted by id.
    Value config = Value::object(
        {{"userHeadImage",
          Json::parse(R"({"3":{"id":"3","ImgPath":"h3.png","subtype":"0"},"1":{"id":"1"}})")},
         {"storyshare", Json::parse(R"({"6":{"id":"6"},"1":{"id":"1"},"5":{"id":"5","title":"喂养"}})")},
         {"socialitem", Json::parse(R"({"20":{"id":"20","worker_cost":"30"}})")}});
    auto& d = GameConfigDispatch::instance();
    // Applying the same tables twice would double any list that is appended to without being
    // cleared first; two heads and three shares show that each load replaces the one before.
    d.apply(config);
    d.apply(config);
    const auto& heads = me::model::proxy::PlayerProxy::getInstance()._headArr;
    ASSERT_EQ(heads.size(), 2u) << "a second load leaves each head once";
    EXPECT_EQ(heads[0].id, 3) << "heads keep the table's order";
    auto& shares = me::model::proxy::StoryShareProxy::getInstance();
    ASSERT_EQ(shares.StoryShareArr().size(), 3u);
    // Unlike the heads, the shares are sorted by id: the table's 6, 1, 5 becomes 1, 5, 6.
    EXPECT_EQ(shares.StoryShareArr()[0]->id, "1");
    EXPECT_EQ(shares.StoryShareArr()[2]->id, "6");
    EXPECT_EQ(shares.getStoryShareById("5")->title, "喂养");
    // The log is cleared first so that the message found below can only come from this look-up. An
    // unknown id gives null and a log line that names the id.
    App::log().clearContents();
    EXPECT_EQ(me::model::proxy::SocialItemProxy::getInstance().getSocialItemById("21"), nullptr);
    EXPECT_NE(App::log().outputAll().find("没有找到的目标,目标id：21"), std::string::npos);
    EXPECT_EQ(me::model::proxy::SocialItemProxy::getInstance().getSocialItemById("20")->worker_cost, "30");
}

}  // namespace
