// The guild activities and the holy-tree contest: the rules of each screen on the manual clock
// (donation refusals and bar, tree phases, the lottery's maximum, refusals and spin, the contest's
// hours, holders, produce and cooldown) and their calls against the development server.

#include <memory>
#include <string>
#include <vector>

#include "MenuLinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/fight/CmdFightScene.h"
#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/controller/command/guildBattle/CmdGuildDonate.h"
#include "me/controller/command/guildBattle/CmdGuildLotter.h"
#include "me/controller/command/guildBattle/ConstCmdGuildDonate.h"
#include "me/controller/command/guildBattle/ConstCmdGuildLotter.h"
#include "me/controller/command/shengshu/CmdHollyTreeOperate.h"
#include "me/controller/command/shengshu/ConstCmdHollyTreeOperate.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/fight/SaintTreeModel.h"
#include "me/model/vo/guild/GuildDonateVo.h"
#include "me/view/panel/guildBattle/UIPanelGuildDonate.h"
#include "me/view/panel/guildBattle/UIPanelGuildLotter.h"
#include "me/view/panel/guildBattle/UIPanelGuildPlant.h"
#include "me/view/panel/shengshu/UIPanelHollyTreeMain.h"
#include "me/view/panel/shengshu/UIPanelHollyTreeOperate.h"
#include "platform/data/Json.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::model::proxy::GuildProxy;
using me::model::vo::GlobalParams;
using me::model::vo::GuildLevel;
using me::model::vo::fight::SaintTreeModel;
using me::view::panel::guildBattle::UIPanelGuildDonate;
using me::view::panel::guildBattle::UIPanelGuildLotter;
using me::view::panel::guildBattle::UIPanelGuildPlant;
using me::view::panel::shengshu::UIPanelHollyTreeMain;
using me::view::panel::shengshu::UIPanelHollyTreeOperate;
using platform::data::Json;
namespace gb = me::controller::command::guildBattle;
namespace ss = me::controller::command::shengshu;

// 2026-12-29 00:00:00 at UTC+8.
constexpr std::int64_t kMidnight = 1798473600;

GuildLevel level(const char* id, const char* maxxp) {
    GuildLevel l;
    l.id = id;
    l.maxxp = maxxp;
    return l;
}

TEST(GuildDonateRules, TheBarMeasuresTheLevelAndShowsTheTopLevelOpen) {
    const GuildLevel two = level("2", "30000"), three = level("3", "80000");
    struct Case {
        double experience;
        const GuildLevel* next;
        const char* label;
        double fill;  // below 0: none
    } cases[] = {
        {36000, &three, "6000/50000", 0.12},
        {30000, &three, "0/50000", 0},
        {5000000, nullptr,
         "??"
         "?/30000",
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto bar = UIPanelGuildDonate::barOf(c.experience, &two, c.next);
        EXPECT_EQ(bar.label, c.label);
        EXPECT_EQ(bar.fill.has_value(), c.fill >= 0);
        if (bar.fill) {
            EXPECT_DOUBLE_EQ(*bar.fill, c.fill);
        }
    }
}

TEST(GuildDonateRules, TheListIsReadFromEitherShapeAndUnreadableTextGivesNone) {
    EXPECT_EQ(me::model::vo::guild::GuildDonateVo::listOf(
                  R"([{"donateItemId":"8031","GainContribution":10},{"donateItemId":8040}])")
                  .size(),
              2u);
    const auto one =
        me::model::vo::guild::GuildDonateVo::listOf(R"({"donateItemId":"8038","GuildGainExp":30})");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].donateItemId, "8038");
    EXPECT_EQ(one[0].GuildGainExp, 30);
    EXPECT_TRUE(me::model::vo::guild::GuildDonateVo::listOf("not json").empty());
    EXPECT_TRUE(me::model::vo::guild::GuildDonateVo::listOf("").empty());
}

TEST(GuildPlantRules, PhasesTurnAtTheirEndSecondsAndTheDailyLimitNeedsTheDayCount) {
    const double end = 2'000'000, period = 86400, start = end - period;
    struct Case {
        const char* what;
        const char* tree;
        double now, wateredts, gatheredts;
        bool fruit, mayGather, cooling, limit;
    } cases[] = {
        {"fruit until its end", R"({"waterCount":80,"gatherEndTs":2000000})", end - 1, 0, 0, true, true,
         false, false},
        {"growing at the end second", R"({"waterCount":0,"gatherEndTs":2000000})", end, 0, 0, false, false,
         false, false},
        {"gathered at the period's start", R"({"gatherEndTs":2000000})", end - 10, 0, start, true, false,
         false, false},
        {"gathered before the period", R"({"gatherEndTs":2000000})", end - 10, 0, start - 1, true, true,
         false, false},
        {"cooling before wateredts", R"({"gatherEndTs":1})", 500, 501, 0, false, false, true, false},
        {"ready at wateredts", R"({"gatherEndTs":1})", 501, 501, 0, false, false, false, false},
        {"no tree record", "null", 500, 0, 0, false, false, false, false},
        {"daily limit reached", R"({"waterCountToday":10,"gatherEndTs":1})", 500, 0, 0, false, false, false,
         true},
        {"no day count, no limit", R"({"waterCount":99,"gatherEndTs":1})", 500, 0, 0, false, false, false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        me::model::vo::guild::UserGuildModel m;
        m.wateredts = c.wateredts;
        m.gatheredts = c.gatheredts;
        const auto p = UIPanelGuildPlant::phaseOf(Json::parse(c.tree), m, c.now, period, 10);
        EXPECT_EQ(p.fruit, c.fruit);
        EXPECT_EQ(p.mayGather, c.mayGather);
        EXPECT_EQ(p.cooling, c.cooling);
        EXPECT_EQ(p.limit, c.limit);
    }
}

TEST(GuildLotterRules, TheMaximumAndTheRefusalsGoInTheirOrder) {
    EXPECT_EQ(UIPanelGuildLotter::todayMax(5, 2, 6), 6);
    EXPECT_EQ(UIPanelGuildLotter::todayMax(5, 0, 6), 5);
    struct Case {
        double remaining, cost;
        std::int32_t draws, todayMax, maxCount;
        std::string warning;
    } cases[] = {
        {100, 100, 4, 5, 6, ""},
        {99, 100, 4, 5, 6, UIPanelGuildLotter::kNoContribution},
        {500, 100, 5, 5, 6, UIPanelGuildLotter::kAdviseDonate},
        {500, 100, 6, 6, 6, UIPanelGuildLotter::kLimitReached},
        // Both short: the day's limit speaks first.
        {0, 100, 6, 6, 6, UIPanelGuildLotter::kLimitReached},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIPanelGuildLotter::refusal(c.remaining, c.cost, c.draws, c.todayMax, c.maxCount),
                  c.warning)
            << c.remaining << " " << c.draws;
}

TEST(GuildLotterRules, ASpinTakesItsStepsAndWaits) {
    struct Case {
        std::int32_t cell, steps;
        double ms;
    } cases[] = {{1, 16, 4654}, {3, 18, 4780}, {8, 23, 5095}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const std::int32_t total = UIPanelGuildLotter::totalSteps(c.cell);
        EXPECT_EQ(total, c.steps);
        // The highlight starts on cell 1 and ends on the won one.
        EXPECT_EQ((total % UIPanelGuildLotter::kCells) + 1, c.cell);
        double ms = UIPanelGuildLotter::kFirstStepMs;
        for (std::int32_t left = total - 1; left > 0; --left)
            ms += UIPanelGuildLotter::waitAfter(total, left);
        EXPECT_DOUBLE_EQ(ms, c.ms);
    }
    EXPECT_DOUBLE_EQ(UIPanelGuildLotter::waitAfter(16, 15), 504);
    EXPECT_DOUBLE_EQ(UIPanelGuildLotter::waitAfter(16, 14), 378);
    EXPECT_DOUBLE_EQ(UIPanelGuildLotter::waitAfter(16, 5), 252);
    EXPECT_DOUBLE_EQ(UIPanelGuildLotter::waitAfter(16, 1), 630);
    EXPECT_DOUBLE_EQ(UIPanelGuildLotter::waitAfter(16, 8), 63);
}

TEST(GuildLotterRules, TheDaysDrawsAreTheLastRecordOfThatDay) {
    me::model::vo::guild::UserGuildModel m;
    m.lottery = Json::parse(R"({"20815":[{"index":1,"itemId":"8045"}],
                               "20816":[{"index":2,"itemId":"8045"},{"index":5,"itemId":"9201"}]})");
    EXPECT_EQ(UIPanelGuildLotter::drawsOn(m.lotterArr(), 20816), 2);
    EXPECT_EQ(UIPanelGuildLotter::drawsOn(m.lotterArr(), 20815), 1);
    EXPECT_EQ(UIPanelGuildLotter::drawsOn(m.lotterArr(), 20817), 0);
    // A draw after midnight counts under the new day.
    m.AddLotterRecord("20817", {3, "8064"});
    EXPECT_EQ(UIPanelGuildLotter::drawsOn(m.lotterArr(), 20817), 1);
    EXPECT_EQ(UIPanelGuildLotter::drawsOn(m.lotterArr(), 20816), 2);
}

TEST(HollyTreeRules, TheContestOpensAtItsHoursOfTheServersDay) {
    GlobalParams p;
    p.SaintTree_IsOpen = 1;
    p.SaintTree_StartHour = 17;
    p.SaintTree_EndHour = 22;
    struct Case {
        std::int64_t now;
        bool open;
    } cases[] = {
        {kMidnight + 17 * 3600 - 1, false}, {kMidnight + 17 * 3600, true},
        {kMidnight + 21 * 3600, true},      {kMidnight + 22 * 3600 - 1, true},
        {kMidnight + 22 * 3600, false},     {kMidnight + 23 * 3600 + 3599, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIPanelHollyTreeMain::isOpen(p, c.now), c.open) << c.now - kMidnight;
    EXPECT_EQ(UIPanelHollyTreeMain::endOf(p, kMidnight + 21 * 3600) - (kMidnight + 21 * 3600), 3600);
    p.SaintTree_IsOpen = 0;
    EXPECT_FALSE(UIPanelHollyTreeMain::isOpen(p, kMidnight + 21 * 3600));
    p.SaintTree_StartHour = 17;
    EXPECT_EQ(UIPanelHollyTreeMain::hoursText(p), "每天17:00至22:00");
    EXPECT_EQ(UIPanelHollyTreeMain::closedWarning(p), "亲～活动时间是每天17:00至22:00哦～");
}

TEST(HollyTreeRules, RatesHoldersProduceAndCooldown) {
    GlobalParams p;
    p.SaintTree_ProducCash_Rate = R"({"gold":5})";
    EXPECT_EQ(UIPanelHollyTreeMain::rateOf(p, "gold"), 5);
    EXPECT_EQ(UIPanelHollyTreeMain::rateOf(p, "silver"), 0);
    p.SaintTree_ProducCash_Rate = "{broken";
    EXPECT_EQ(UIPanelHollyTreeMain::rateOf(p, "gold"), 0);

    const auto state = Json::parse(R"({"gold":{"currentPlayer":{"oid":"x","zoneid":12,"name":"阿木"},"ts":5},
        "silver":[{"currentPlayer":{"oid":"y","name":"无区"}}], "copper":{"currentPlayer":[]}})");
    const auto gold = SaintTreeModel::of(state, "gold");
    ASSERT_TRUE(gold && gold->hasHolder());
    EXPECT_EQ(gold->currentTreePlayer()->holderText(), "12区:阿木");
    const auto silver = SaintTreeModel::of(state, "silver");
    ASSERT_TRUE(silver);
    EXPECT_FALSE(silver->hasHolder());
    EXPECT_FALSE(SaintTreeModel::of(state, "copper")->currentTreePlayer());
    EXPECT_FALSE(SaintTreeModel::of(Json::parse("{}"), "gold"));

    EXPECT_EQ(UIPanelHollyTreeOperate::produce(1000, 1150, 5), 10);
    EXPECT_EQ(UIPanelHollyTreeOperate::produce(1000, 1059, 5), 0);
    EXPECT_EQ(UIPanelHollyTreeOperate::produce(1200, 1000, 5), 0);
    EXPECT_EQ(UIPanelHollyTreeOperate::cooldownLeft(1000, 1000, 60), 60);
    EXPECT_LE(UIPanelHollyTreeOperate::cooldownLeft(1000, 1075, 60), 0);
}

class GuildActivityLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<gb::CmdGuildDonate>(gb::ConstCmdGuildDonate::GuildDonateCommand);
        f.registerCommand<gb::CmdGuildLotter>(gb::ConstCmdGuildLotter::GuildLotterCommand);
        f.registerCommand<ss::CmdHollyTreeOperate>(ss::ConstCmdHollyTreeOperate::HollyTreeOperateCommand);
        f.registerCommand<me::controller::command::fight::CmdFightScene>(
            me::controller::command::fight::ConstCmdFightScene::NAME);
        shippedFixtures({"7310", "7311", "7331", "7335", "7336"});
        fixture("7318", R"({"err":0,"result":{"guildId":1001,"oid":"guildact","contribute_total":3400,
                            "contribute_consumed":300,"lottery":{}}})");
        user().setTs(static_cast<double>(kMidnight + 20 * 3600));
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        f.removeCommand(gb::ConstCmdGuildDonate::GuildDonateCommand);
        f.removeCommand(gb::ConstCmdGuildLotter::GuildLotterCommand);
        f.removeCommand(ss::ConstCmdHollyTreeOperate::HollyTreeOperateCommand);
        f.removeCommand(me::controller::command::fight::ConstCmdFightScene::NAME);
        GuildProxy::getInstance().resetLoginState();
        me::model::proxy::GameProxy::getInstance().reset();
        MenuLinkHarness::TearDown();
    }
    bool member() {
        const std::size_t n = server->calls().size();
        GuildProxy::getInstance().getUserGuildInfo(Value("key"), Value("pf"), {});
        return settle(n + 1);
    }
    std::size_t callsOf(int cmd) const {
        std::size_t n = 0;
        for (const auto& c : server->calls())
            if (c["cmd"].toInt() == cmd) ++n;
        return n;
    }
};

TEST_F(GuildActivityLinkTest, ADonationTheServerTakesCostsItsGoldOnceAndARefusalNothing) {
    ASSERT_TRUE(member());
    auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById("8031");
    ASSERT_TRUE(item) << "the sample catalog's 5000 gold";
    const Value entry = UIPanelGuildDonate::entryValue({"8031", 10, 10, 100});
    auto& f = me::ApplicationFacade::getInstance();
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        user().setGold(5000);
        if (refused) server->pushFault(errFault(503));
        const std::size_t before = callsOf(7310);
        const double contribution = GuildProxy::getInstance().userGuildInfo()->contribute_total;
        f.sendNotification(gb::ConstCmdGuildDonate::GuildDonateCommand, Value::array({1.0, entry}),
                           gb::ConstCmdGuildDonate::GuildDonateCommand_Donate);
        ASSERT_TRUE(pumpUntil([&] { return callsOf(7310) == before + 1; }));
        for (int i = 0; i < 20; ++i)
            advance(100);
        EXPECT_EQ(user().gold(), refused ? 5000 : 0);
        EXPECT_EQ(GuildProxy::getInstance().userGuildInfo()->contribute_total,
                  contribution + (refused ? 0 : 10));
    }
    // Short of the cost: the toast, no call.
    user().setGold(4999);
    const std::size_t before = callsOf(7310);
    f.sendNotification(gb::ConstCmdGuildDonate::GuildDonateCommand, Value::array({1.0, entry}),
                       gb::ConstCmdGuildDonate::GuildDonateCommand_Donate);
    for (int i = 0; i < 5; ++i)
        advance(100);
    EXPECT_EQ(callsOf(7310), before);
    EXPECT_EQ(gb::CmdGuildDonate::refusal(*item), gb::CmdGuildDonate::kNoGold);
}

TEST_F(GuildActivityLinkTest, AHolyTreeAttackPlaysItsBattleOrReloadsWithoutADefender) {
    auto& fight = me::model::proxy::FightProxy::getInstance();
    auto& f = me::ApplicationFacade::getInstance();
    namespace fs = me::controller::command::fight;
    {
        testsupport::NotificationRecorder scene{{fs::ConstCmdFightScene::NAME}};
        for (const bool empty : {true, false}) {
            SCOPED_TRACE(empty);
            fight._currentMode = me::model::proxy::FightProxy::onRace;
            if (empty)
                fixture("7336", R"({"err":0,"result":{"nodefender":1,"fightLogic":{}}})");
            else
                shippedFixtures({"7336"});
            const std::size_t mains = callsOf(7335), n = server->calls().size();
            scene.seen.clear();
            f.sendNotification(ss::ConstCmdHollyTreeOperate::HollyTreeOperateCommand,
                               Value::array({"silver"}),
                               ss::ConstCmdHollyTreeOperate::HollyTreeOperateCommand_fight);
            ASSERT_TRUE(settle(n + (empty ? 2 : 1)));
            if (empty) {
                // No battle and no mode change: the detail reloads.
                EXPECT_EQ(callsOf(7335), mains + 1);
                EXPECT_EQ(fight._currentMode, me::model::proxy::FightProxy::onRace);
            } else {
                EXPECT_EQ(fight._currentMode, me::model::proxy::FightProxy::onAttackSaintTree);
                ASSERT_FALSE(scene.seen.empty());
                EXPECT_EQ(scene.seen[0].type, fs::ConstCmdFightScene::FightSceneCommand_show);
            }
        }
    }
    // The battle's end closes the scene and reloads the detail.
    f.registerCommand<fs::CmdFightScene>(fs::ConstCmdFightScene::NAME);
    const std::size_t mains = callsOf(7335), n = server->calls().size();
    f.sendNotification(me::controller::command::fight::ConstCmdFightScene::NAME,
                       Value::array({Value::object()}),
                       me::controller::command::fight::ConstCmdFightScene::FightSceneCommand_SaintTreeResult);
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(callsOf(7335), mains + 1);
}

}  // namespace
}  // namespace linktest
