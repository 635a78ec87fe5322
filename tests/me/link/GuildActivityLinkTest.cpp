// The guild activities and the holy-tree contest: the rules of each screen on the manual clock
// (donation refusals and bar, tree phases, the lottery's maximum, refusals and spin, the contest's
// hours, holders, produce and cooldown) and their calls against the development server.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "devserver/Gateway.h"

#include "MenuLinkHarness.h"
#include "fw/utils/Sutil.h"
#include "me/ApplicationFacade.h"
#include "me/constant/ItemIdConst.h"
#include "me/controller/command/fight/CmdFightScene.h"
#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/controller/command/guildBattle/CmdGuildDonate.h"
#include "me/controller/command/guildBattle/CmdGuildLotter.h"
#include "me/controller/command/guildBattle/CmdGuildPlant.h"
#include "me/controller/command/guildBattle/ConstCmdGuildDonate.h"
#include "me/controller/command/guildBattle/ConstCmdGuildLotter.h"
#include "me/controller/command/guildBattle/ConstCmdGuildPlant.h"
#include "me/controller/command/shengshu/CmdHollyTreeMain.h"
#include "me/controller/command/shengshu/CmdHollyTreeOperate.h"
#include "me/controller/command/shengshu/ConstCmdHollyTreeMain.h"
#include "me/controller/command/shengshu/ConstCmdHollyTreeOperate.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/fight/SaintTreeModel.h"
#include "me/model/vo/guild/GuildDonateVo.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/guildBattle/UIPanelGuildDonate.h"
#include "me/view/panel/guildBattle/UIPanelGuildLotter.h"
#include "me/view/panel/guildBattle/UIPanelGuildPlant.h"
#include "me/view/panel/shengshu/UIPanelHollyTreeMain.h"
#include "me/view/panel/shengshu/UIPanelHollyTreeOperate.h"
#include "osvan/core/components/Label.h"
#include "platform/data/Json.h"
#include "platform/events/MouseEvent.h"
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

// Builds a level with just its id and its experience threshold, the two values the bar cases need;
// both stay strings, as the model holds them.
GuildLevel level(const char* id, const char* maxxp) {
    GuildLevel l;
    l.id = id;
    l.maxxp = maxxp;
    return l;
}

// The bar counts from the level's own threshold to the next one's. With thresholds 30000 and
// 80000, an experience of 36000 gives 36000 - 30000 = 6000 out of 50000, a fill of 0.12. Without a
// next level the label is three question marks and the level's own threshold. That literal is
// written in two pieces because two question marks followed by a slash form a trigraph for a
// backslash under older language standards.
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
        // A fill of 0 is still a bar, at its start, while an absent fill means that none is drawn;
        // the -1 in the table stands for the second.
        EXPECT_EQ(bar.fill.has_value(), c.fill >= 0);
        if (bar.fill) {
            EXPECT_DOUBLE_EQ(*bar.fill, c.fill);
        }
    }
}

// The content maps a resource key to its cost: 1 is checked against gold, 2 against cash and 3
// against food. A cost equal to what the player owns passes, so 500 of 500 gold is accepted and
// 501 is refused with that resource's own message.
TEST(GuildDonateRules, EachResourceRefusesOnlyACostAboveWhatThePlayerOwns) {
    auto& user = *me::model::proxy::UserProxy::getInstance().user();
    // The player is overwritten in place through the reference, so the code under test, which
    // reaches it through UserProxy, sees these amounts. The last line of the test blanks it again
    // for the tests that follow.
    user = me::model::vo::Player();
    user.setGold(500);
    user.setCash(50);
    user.setFood(80);
    struct Case {
        const char* content;
        const char* refusal;
    } cases[] = {
        {R"({"1":500})", ""},
        {R"({"1":501})", gb::CmdGuildDonate::kNoGold},
        {R"({"2":50})", ""},
        {R"({"2":51})", gb::CmdGuildDonate::kNoCash},
        {R"({"3":80})", ""},
        {R"({"3":81})", gb::CmdGuildDonate::kNoFood},
        // Another kind of first content, or none, has no cost on the client.
        {R"({"45101":999})", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        me::model::vo::map::Model_Gameitem item;
        // The id is the same for each case, so the outcome rests on the content alone.
        item.id = item.tid = "8999";
        item.type = "1";
        item.content = c.content;
        EXPECT_EQ(gb::CmdGuildDonate::refusal(item), c.refusal);
    }
    user = me::model::vo::Player();
}

TEST(GuildDonateRules, TheListIsReadFromEitherShapeAndUnreadableTextGivesNone) {
    // An array gives one entry per element, and an element may carry its id as a string or as a
    // number.
    EXPECT_EQ(me::model::vo::guild::GuildDonateVo::listOf(
                  R"([{"donateItemId":"8031","GainContribution":10},{"donateItemId":8040}])")
                  .size(),
              2u);
    // A lone object is read as a list of one, and the fields it does carry reach the entry.
    const auto one =
        me::model::vo::guild::GuildDonateVo::listOf(R"({"donateItemId":"8038","GuildGainExp":30})");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].donateItemId, "8038");
    EXPECT_EQ(one[0].GuildGainExp, 30);
    // Text that cannot be parsed yields an empty list and throws nothing, so a caller can loop
    // over the result without a check.
    EXPECT_TRUE(me::model::vo::guild::GuildDonateVo::listOf("not json").empty());
    EXPECT_TRUE(me::model::vo::guild::GuildDonateVo::listOf("").empty());
}

TEST(GuildPlantRules, PhasesTurnAtTheirEndSecondsAndTheDailyLimitNeedsTheDayCount) {
    // The period that ends at 2000000 begins at 2000000 - 86400 = 1913600. The gathering cases
    // stand at that second and one before it.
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
    // Fruit hangs while now is below gatherEndTs, and it may be gathered if the player's last
    // gathering lies before the period's start. A gathering at 1913600 belongs to this period and
    // blocks another; one at 1913599 does not. Cooling lasts while now is below wateredts, so it
    // is over at second 501 when wateredts is 501.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        me::model::vo::guild::UserGuildModel m;
        m.wateredts = c.wateredts;
        m.gatheredts = c.gatheredts;
        // The last argument is the daily limit: a waterCountToday of 10 reaches it. The total
        // waterCount has no say, so a tree with 99 waterings and no day count is not limited, and
        // a null tree gives false for all four answers.
        const auto p = UIPanelGuildPlant::phaseOf(Json::parse(c.tree), m, c.now, period, 10);
        EXPECT_EQ(p.fruit, c.fruit);
        EXPECT_EQ(p.mayGather, c.mayGather);
        EXPECT_EQ(p.cooling, c.cooling);
        EXPECT_EQ(p.limit, c.limit);
    }
}

TEST(GuildLotterRules, TheMaximumAndTheRefusalsGoInTheirOrder) {
    // A second argument of 2 lifts the day's maximum from 5 to 6, the cap given as third argument;
    // with 0 the maximum stays at 5.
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
    // A contribution equal to the cost is enough, so 100 against 100 draws and 99 does not. Using
    // up today's maximum of 5 while the cap is 6 brings the advice to donate, since a sixth draw
    // can still be earned. At 6 of 6 nothing more can be earned and the limit message comes, even
    // with no contribution left.
    for (const auto& c : cases)
        EXPECT_EQ(UIPanelGuildLotter::refusal(c.remaining, c.cost, c.draws, c.todayMax, c.maxCount),
                  c.warning)
            << c.remaining << " " << c.draws;
}

// The step count is 15 plus the cell: 16 for cell 1, 18 for cell 3 and 23 for cell 8. A longer way
// only adds steps at full speed: two more steps make 4780 - 4654 = 126 ms, which is twice 63.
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
        // The first step has its own duration, and each later step is preceded by one wait. For
        // cell 1 that makes the first step plus 15 waits; the loop stops at left = 1 because
        // nothing is waited for after the last step.
        double ms = UIPanelGuildLotter::kFirstStepMs;
        for (std::int32_t left = total - 1; left > 0; --left)
            ms += UIPanelGuildLotter::waitAfter(total, left);
        EXPECT_DOUBLE_EQ(ms, c.ms);
    }
    // The wait depends on the steps taken at the start and on the steps left at the end. A spin of
    // 16 begins slowly with 504 and 378 ms, runs at 63 ms in the middle and slows to 252 ms with
    // five steps left and 630 ms with one.
    EXPECT_DOUBLE_EQ(UIPanelGuildLotter::waitAfter(16, 15), 504);
    EXPECT_DOUBLE_EQ(UIPanelGuildLotter::waitAfter(16, 14), 378);
    EXPECT_DOUBLE_EQ(UIPanelGuildLotter::waitAfter(16, 5), 252);
    EXPECT_DOUBLE_EQ(UIPanelGuildLotter::waitAfter(16, 1), 630);
    EXPECT_DOUBLE_EQ(UIPanelGuildLotter::waitAfter(16, 8), 63);
}

TEST(GuildLotterRules, TheDaysDrawsAreTheLastRecordOfThatDay) {
    me::model::vo::guild::UserGuildModel m;
    // The lottery field is an object keyed by day number, and each day holds the list of its
    // draws.
    m.lottery = Json::parse(R"({"20815":[{"index":1,"itemId":"8045"}],
                               "20816":[{"index":2,"itemId":"8045"},{"index":5,"itemId":"9201"}]})");
    // The number of draws is the length of that day's list: two entries for 20816, one for 20815,
    // and 0 for a day that has no key.
    EXPECT_EQ(UIPanelGuildLotter::drawsOn(m.lotterArr(), 20816), 2);
    EXPECT_EQ(UIPanelGuildLotter::drawsOn(m.lotterArr(), 20815), 1);
    EXPECT_EQ(UIPanelGuildLotter::drawsOn(m.lotterArr(), 20817), 0);
    // A draw recorded under a day without a record starts that day's record.
    m.AddLotterRecord("20817", {3, "8064"});
    EXPECT_EQ(UIPanelGuildLotter::drawsOn(m.lotterArr(), 20817), 1);
    // The new day's record leaves the count of the day before as it was.
    EXPECT_EQ(UIPanelGuildLotter::drawsOn(m.lotterArr(), 20816), 2);
}

TEST(HollyTreeRules, TheContestOpensAtItsHoursOfTheServersDay) {
    // A configuration without the hours keeps 17 and 22.
    GlobalParams p = GlobalParams::fromTable(Json::parse(R"({"SaintTree_IsOpen":"1"})"));
    ASSERT_TRUE(p.ISOpenSaintTree());
    struct Case {
        std::int64_t now;
        bool open;
    } cases[] = {
        {kMidnight + 17 * 3600 - 1, false}, {kMidnight + 17 * 3600, true},
        {kMidnight + 21 * 3600, true},      {kMidnight + 22 * 3600 - 1, true},
        {kMidnight + 22 * 3600, false},     {kMidnight + 23 * 3600 + 3599, false},
    };
    // The opening second belongs to the contest and the closing second does not: 17:00:00 and
    // 21:59:59 are open, 16:59:59 and 22:00:00 are closed. A failing case prints its seconds since
    // midnight.
    for (const auto& c : cases)
        EXPECT_EQ(UIPanelHollyTreeMain::isOpen(p, c.now), c.open) << c.now - kMidnight;
    // The end is an absolute time on the same server day, so at 21:00 it lies 3600 seconds ahead.
    EXPECT_EQ(UIPanelHollyTreeMain::endOf(p, kMidnight + 21 * 3600) - (kMidnight + 21 * 3600), 3600);
    EXPECT_EQ(UIPanelHollyTreeMain::hoursText(p), "每天17:00至22:00");
    EXPECT_EQ(UIPanelHollyTreeMain::closedWarning(p), "亲～活动时间是每天17:00至22:00哦～");
    // The switch outranks the hours: 21:00 lies between 17 and 22, and the contest is still
    // closed.
    p.SaintTree_IsOpen = 0;
    EXPECT_FALSE(UIPanelHollyTreeMain::isOpen(p, kMidnight + 21 * 3600));
    // Hours the configuration sets are the ones read.
    p.SaintTree_IsOpen = 1;
    p.SaintTree_StartHour = 9;
    p.SaintTree_EndHour = 12;
    EXPECT_TRUE(UIPanelHollyTreeMain::isOpen(p, kMidnight + 9 * 3600));
    EXPECT_FALSE(UIPanelHollyTreeMain::isOpen(p, kMidnight + 17 * 3600));
    // The hour is printed without a leading zero, as 9:00.
    EXPECT_EQ(UIPanelHollyTreeMain::hoursText(p), "每天9:00至12:00");
}

TEST(HollyTreeRules, RatesHoldersProduceAndCooldown) {
    GlobalParams p;
    // The rates are JSON text inside a parameter, so they are parsed when read. A metal the text
    // does not name and text that cannot be parsed both give a rate of 0.
    p.SaintTree_ProducCash_Rate = R"({"gold":5})";
    EXPECT_EQ(UIPanelHollyTreeMain::rateOf(p, "gold"), 5);
    EXPECT_EQ(UIPanelHollyTreeMain::rateOf(p, "silver"), 0);
    p.SaintTree_ProducCash_Rate = "{broken";
    EXPECT_EQ(UIPanelHollyTreeMain::rateOf(p, "gold"), 0);

    // The three trees come in three shapes. Gold is a plain object with a full player, silver is
    // an object wrapped in an array whose player has no zone, and copper has an empty array where
    // the player would be.
    const auto state = Json::parse(R"({"gold":{"currentPlayer":{"oid":"x","zoneid":12,"name":"阿木"},"ts":5},
        "silver":[{"currentPlayer":{"oid":"y","name":"无区"}}], "copper":{"currentPlayer":[]}})");
    const auto gold = SaintTreeModel::of(state, "gold");
    ASSERT_TRUE(gold && gold->hasHolder());
    // The holder's text is the zone number, the zone sign and the name.
    EXPECT_EQ(gold->currentTreePlayer()->holderText(), "12区:阿木");
    const auto silver = SaintTreeModel::of(state, "silver");
    // The wrapped record is still found, but a player without a zone id does not count as a
    // holder.
    ASSERT_TRUE(silver);
    EXPECT_FALSE(silver->hasHolder());
    // The copper record exists while its player does not, so a caller has to check the two
    // separately.
    EXPECT_FALSE(SaintTreeModel::of(state, "copper")->currentTreePlayer());
    // A tree the state does not mention gives no record at all.
    EXPECT_FALSE(SaintTreeModel::of(Json::parse("{}"), "gold"));

    // Only whole minutes count: 1150 - 1000 = 150 seconds are two minutes, and 2 * 5 = 10. After
    // 59 seconds nothing is produced yet, and a start later than now gives 0 and not a negative
    // amount.
    EXPECT_EQ(UIPanelHollyTreeOperate::produce(1000, 1150, 5), 10);
    EXPECT_EQ(UIPanelHollyTreeOperate::produce(1000, 1059, 5), 0);
    EXPECT_EQ(UIPanelHollyTreeOperate::produce(1200, 1000, 5), 0);
    // An attack in this very second leaves the full 60 seconds. After 75 seconds the cooldown is
    // over, and the test accepts any value from 0 down as over.
    EXPECT_EQ(UIPanelHollyTreeOperate::cooldownLeft(1000, 1000, 60), 60);
    EXPECT_LE(UIPanelHollyTreeOperate::cooldownLeft(1000, 1075, 60), 0);
}

// The fixture of the server tests below. Commands, panels and proxies are shared by the whole
// process, so what SetUp registers and what a test loads into a proxy is taken back in TearDown.
class GuildActivityLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<gb::CmdGuildDonate>(gb::ConstCmdGuildDonate::GuildDonateCommand);
        f.registerCommand<gb::CmdGuildLotter>(gb::ConstCmdGuildLotter::GuildLotterCommand);
        f.registerCommand<gb::CmdGuildPlant>(gb::ConstCmdGuildPlant::GuildPlantCommand);
        f.registerCommand<ss::CmdHollyTreeMain>(ss::ConstCmdHollyTreeMain::HollyTreeMainCommand);
        f.registerCommand<ss::CmdHollyTreeOperate>(ss::ConstCmdHollyTreeOperate::HollyTreeOperateCommand);
        f.registerCommand<me::controller::command::fight::CmdFightScene>(
            me::controller::command::fight::ConstCmdFightScene::NAME);
        shippedFixtures({"7310", "7311", "7331", "7335", "7336"});
        // The membership the calls rely on. Guild 1001 is the id expected in the parameters of the
        // calls below, 3400 earned less 300 spent leaves 3100 to draw with at 100 a draw, and the
        // empty lottery means no draw has been made yet.
        fixture("7318", R"({"err":0,"result":{"guildId":1001,"oid":"guildact","contribute_total":3400,
                            "contribute_consumed":300,"lottery":{}}})");
        // 20:00 lies inside the contest's hours from 17 to 22 and four hours before the day
        // changes.
        user().setTs(static_cast<double>(kMidnight + 20 * 3600));
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        // The panels are hidden by their own commands, so these notes have to precede the removal
        // of the commands.
        f.sendNotification(gb::ConstCmdGuildLotter::GuildLotterCommand, Value::array(),
                           gb::ConstCmdGuildLotter::GuildLotterCommand_hide);
        f.sendNotification(gb::ConstCmdGuildDonate::GuildDonateCommand, Value::array(),
                           gb::ConstCmdGuildDonate::GuildDonateCommand_hide);
        f.sendNotification(ss::ConstCmdHollyTreeMain::HollyTreeMainCommand, Value::array(),
                           ss::ConstCmdHollyTreeMain::HollyTreeMainCommand_hide);
        if (UIPanelHollyTreeOperate::getInstance()->isShown()) UIPanelHollyTreeOperate::getInstance()->hide();
        f.removeCommand(gb::ConstCmdGuildDonate::GuildDonateCommand);
        f.removeCommand(gb::ConstCmdGuildLotter::GuildLotterCommand);
        f.removeCommand(gb::ConstCmdGuildPlant::GuildPlantCommand);
        f.removeCommand(ss::ConstCmdHollyTreeMain::HollyTreeMainCommand);
        f.removeCommand(ss::ConstCmdHollyTreeOperate::HollyTreeOperateCommand);
        f.removeCommand(me::controller::command::fight::ConstCmdFightScene::NAME);
        // The membership read by member() and the parameters loaded by activityParams() live in
        // these two proxies and would otherwise reach the next test.
        GuildProxy::getInstance().resetLoginState();
        me::model::proxy::GameProxy::getInstance().reset();
        MenuLinkHarness::TearDown();
    }
    // Reads the membership into GuildProxy and returns whether the one expected call settled. A
    // test that needs another account's membership has to set the 7318 reply before this.
    bool member() {
        const std::size_t n = server->calls().size();
        GuildProxy::getInstance().getUserGuildInfo(Value("key"), Value("pf"), {});
        return settle(n + 1);
    }
    // Counts the calls of one command since the server's list began, so most tests take the number
    // before an action and compare the difference.
    std::size_t callsOf(int cmd) const {
        std::size_t n = 0;
        for (const auto& c : server->calls())
            if (c["cmd"].toInt() == cmd) ++n;
        return n;
    }
    // Returns a fixture's raw text by its name without the extension, such as 7318@guildvice,
    // where the part after the sign is the account.
    static std::string shippedText(const std::string& name) {
        std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures" / (name + ".json"),
                         std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The reply an account is shipped with, answered to every player of the test.
    void shippedAs(const std::string& code, const std::string& account) {
        fixture(code, shippedText(code + "@" + account));
    }
    // A fresh player at the account's shipped server time.
    static void clockOf(const std::string& account) {
        // The new player replaces everything set on the old one, the clock from SetUp included, so
        // a test calls this before it gives the player anything.
        user() = me::model::vo::Player();
        user().setTs(devserver::Gateway(std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures")
                         .accountClock(account, 0));
    }
    // The configuration values the activity screens read, as the activity accounts carry them.
    static void activityParams() {
        // The values are strings, as in the configuration, and the produce rates are JSON text
        // within a string, hence the escaped quotes. The tests below count on several of them: 5
        // draws a day with a cap of 6, 100 contribution for a draw and 20 cash for a paid refresh.
        me::model::proxy::GameProxy::getInstance().initGlobalParas(Json::parse(R"({
            "Guild_Lotter_FreeCount_EveryDay":"5","Guild_Lotter_MaxCount_EveryDay":"6",
            "Guild_LotterOnce_CostDonate":"100","Guild_Lotter_RefreshOnceCostCash":"20",
            "Guild_WaterTree_Add_GuildContribute":"100","Guild_WaterTree_Add_GuildExp":"10",
            "SaintTree_IsOpen":"1","SaintTree_StartHour":"17","SaintTree_EndHour":"22",
            "SaintTree_Fighter_CoolingDownTs":"60","SaintTree_ProducCash_Rate":"{\"gold\":5,\"silver\":3,\"copper\":1}"})"));
    }
    void stones(const char* id, std::int32_t n) {
        // Empties the stone store first, so the warehouse holds exactly this one stack and a case
        // does not inherit what the one before it left.
        island->storeStones().clear();
        auto s = std::make_shared<me::model::vo::StoneVo>();
        s->id = id;
        s->count = n;
        island->storeStones().push_back(s);
    }
    std::int32_t stonesOf(const char* id) {
        const auto s = island->getStoreStoneMapItemById(id);
        return s ? s->count : 0;
    }
    // The note picks the command and the type picks the action within it; an action without
    // arguments gets an empty array.
    static void send(const char* note, const char* type, const Value& body = Value::array()) {
        me::ApplicationFacade::getInstance().sendNotification(note, body, type);
    }
    static void click(const std::shared_ptr<platform::display::DisplayObject>& target) {
        // The event is dispatched on the target itself, so no pointer position is involved.
        platform::events::MouseEvent e(platform::events::MouseEvent::CLICK);
        target->dispatchEvent(e);
    }
    // Gives a question mark when the box, the child or its label type is missing. That keeps a
    // missing label apart from one that is there and blank, which is what an empty prize cell is
    // expected to show.
    static std::string labelOf(const std::shared_ptr<osvan::core::components::Box>& box, const char* name) {
        auto l = box ? std::dynamic_pointer_cast<osvan::core::components::Label>(box->getChildByName(name))
                     : nullptr;
        return l ? l->text() : std::string("?");
    }
    // Lets the replies and what they set off (a refresh is two more calls) arrive.
    void drain() {
        // Does not stop at the first quiet moment, because a callback may queue a call that goes
        // out only on a later pump. The 30 rounds also move the test clock by at least 3000 ms,
        // which matters wherever a countdown or a spin is running.
        for (int i = 0; i < 30; ++i) {
            advance(100);
            pumpUntil([&] { return queue().connection().callsInFlight() == 0; });
        }
    }
};

// Each call of the activities, once answered and once refused by the "refused" account's reply
// (err 503): what it sends, and that the player's resources, the warehouse and the screens change
// only when the server takes it.
TEST_F(GuildActivityLinkTest, EachActivityCallChangesThePlayerOnlyWhenTheServerTakesIt) {
    ASSERT_TRUE(member());
    activityParams();
    namespace C = gb;
    // Records the notes that hand a new prize pool to the panel, which shows whether a pool
    // arrived without the panel being opened.
    testsupport::NotificationRecorder pools{
        {C::ConstCmdGuildLotter::GuildLotterCommand_refreshLotteritems_callback}};
    // One row is one call. The first function sets the stakes, the second acts as the player
    // would, and the third is told whether the server took it; the parameters are compared as JSON
    // text.
    struct Case {
        const char* name;
        int cmd;
        const char* paras;
        std::function<void()> arrange, act;
        std::function<void(bool taken)> check;
        bool refreshes;  // the membership is read again after a success
    };
    const Case cases[] = {
        {"speed-up", 7324, R"(["45103",1])", [&] { stones("45103", 1); },
         [&] {
             send(C::ConstCmdGuildDonate::GuildDonateCommand,
                  C::ConstCmdGuildDonate::GuildDonateCommand_useItem);
             // The speed-up asks first, and the call goes out once the question is answered with
             // its OK button.
             ASSERT_TRUE(query().isShown());
             EXPECT_EQ(query().text(), C::CmdGuildDonate::kAskSpeedUp);
             query().press(ua::UIQuerryMsgPopup::okBtn);
         },
         [&](bool taken) { EXPECT_EQ(stonesOf("45103"), taken ? 0 : 1); }, true},
        {"watering", 7312, "[1001]", [] {},
         [] {
             send(C::ConstCmdGuildPlant::GuildPlantCommand, C::ConstCmdGuildPlant::GuildPlantCommand_plant);
         },
         [&](bool taken) {
             // The toast's text is compared along with its presence, so a toast about something
             // else does not pass for a watering.
             EXPECT_EQ(toast().isShown() && toast().text() == C::CmdGuildPlant::wateredText(), taken);
         },
         true},
        {"gathering", 7325, "[1001]", [] { user().setCash(100); },
         [] {
             send(C::ConstCmdGuildPlant::GuildPlantCommand,
                  C::ConstCmdGuildPlant::GuildPlantCommand_PickFruit);
         },
         [](bool taken) { EXPECT_EQ(user().cash(), taken ? 120 : 100) << "fruitCount 20"; }, true},
        {"pool", 7331, "[1001]", [&] { pools.seen.clear(); },
         [] {
             // The flag in the body tells the free loading of the pool, false here, from the paid
             // refresh, which sends true and asks before it spends.
             send(C::ConstCmdGuildLotter::GuildLotterCommand,
                  C::ConstCmdGuildLotter::GuildLotterCommand_refreshLotteritems, Value::array({false}));
         },
         [&](bool taken) {
             // An assertion and not an expectation, because the next lines read the first recorded
             // note. The pool in it holds 8 prizes, one for each cell.
             ASSERT_EQ(pools.seen.size(), taken ? 1u : 0u);
             if (taken) {
                 EXPECT_EQ(pools.seen[0].body[0].size(), 8u);
             }
         },
         false},
        {"paid refresh", 7332, "[1001]",
         [&] {
             pools.seen.clear();
             user().setCash(100);
         },
         [] {
             send(C::ConstCmdGuildLotter::GuildLotterCommand,
                  C::ConstCmdGuildLotter::GuildLotterCommand_refreshLotteritems, Value::array({true}));
             ASSERT_TRUE(query().isShown());
             // The price in the question is the 20 from activityParams, and the check below
             // expects the same amount to leave the cash: 100 - 20 = 80.
             EXPECT_EQ(query().text(), C::CmdGuildLotter::askRefresh(20));
             query().press(ua::UIQuerryMsgPopup::okBtn);
         },
         [&](bool taken) {
             EXPECT_EQ(user().cash(), taken ? 80 : 100);
             EXPECT_EQ(pools.seen.size(), taken ? 1u : 0u);
         },
         false},
    };
    for (const auto& c : cases) {
        // Each call is answered first and refused second. The arrange step runs before both
        // rounds, so the refused round starts from full stakes and not from what the first one
        // left.
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (refused ? " refused" : ""));
            const std::string code = std::to_string(c.cmd);
            if (refused)
                shippedAs(code, "refused");
            else
                shippedFixtures({code.c_str()});
            // Removes the windows of the round before, which the checks could take for new ones.
            closePopups();
            c.arrange();
            // Both counts are taken after the arranging and before the action, so the differences
            // belong to this action alone.
            const std::size_t before = callsOf(c.cmd), members = callsOf(7318);
            c.act();
            // The reply and its callback; a refresh it starts goes out on the queue's next pump.
            ASSERT_TRUE(pumpUntil(
                [&] { return callsOf(c.cmd) == before + 1 && queue().connection().callsInFlight() == 0; }));
            EXPECT_EQ(platform::data::Json::stringify(lastCallOf(c.cmd)["paras"]), c.paras);
            // Checked before draining, so the result is the effect of the reply itself and not of
            // the membership refresh that may follow it.
            c.check(!refused);
            drain();
            // A success that changes the membership reads it again exactly once; a refusal, or a
            // call that touches only the pool, does not.
            EXPECT_EQ(callsOf(7318) - members, c.refreshes && !refused ? 1u : 0u);
        }
    }
}

// A draw on the lottery panel: answered, the prize's record goes under the day and the spin runs to
// cell 3; refused, nothing is counted and the buttons take taps again.
TEST_F(GuildActivityLinkTest, ADrawCountsOnlyWhenTheServerTakesItAndARefusalGivesTheButtonsBack) {
    ASSERT_TRUE(member());
    activityParams();
    auto panel = UIPanelGuildLotter::getInstance();
    // The refusal goes first, while the membership is still as it was read: no draws and 300
    // spent. The accepted round then takes them to 1 and 400.
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        if (refused)
            shippedAs("7311", "refused");
        else
            shippedFixtures({"7311"});
        const std::size_t pools = callsOf(7331);
        send(gb::ConstCmdGuildLotter::GuildLotterCommand, gb::ConstCmdGuildLotter::GuildLotterCommand_show);
        // Showing the panel loads the pool by a call of its own. It has to be through before the
        // counts below are taken.
        ASSERT_TRUE(pumpUntil([&] { return callsOf(7331) == pools + 1; }));
        drain();
        ASSERT_TRUE(panel->isShown());
        const auto& m = GuildProxy::getInstance().userGuildInfo();
        // Copied as plain numbers before the tap, since the membership itself changes when a draw
        // is accepted.
        const double consumed = m->contribute_consumed;
        const std::int32_t draws = panel->drawsToday();
        const std::size_t before = callsOf(7311);
        click(panel->okBtn);
        EXPECT_TRUE(panel->okBtn->disabled()) << "no second draw while one runs";
        EXPECT_TRUE(panel->closeBtn->disabled());
        // The second tap falls on a disabled button; the call count checked below proves that it
        // sent nothing.
        click(panel->okBtn);
        ASSERT_TRUE(pumpUntil([&] { return callsOf(7311) == before + 1; }));
        drain();
        EXPECT_EQ(callsOf(7311), before + 1);
        EXPECT_EQ(panel->drawsToday(), refused ? draws : draws + 1);
        EXPECT_EQ(m->contribute_consumed, refused ? consumed : consumed + 100);
        if (!refused) {
            // Still turning after the drain: the 18 steps to cell 3 take 4780 ms, longer than the
            // 3000 ms the drain lets pass.
            EXPECT_TRUE(panel->spinning());
            ASSERT_TRUE(run([&] { return !panel->spinning(); }, 100));
            EXPECT_EQ(panel->current(), 3);
        }
        // Both ways out end here with working buttons: the refusal at once, the accepted draw
        // after its spin.
        EXPECT_FALSE(panel->okBtn->disabled());
        EXPECT_FALSE(panel->closeBtn->disabled());
        EXPECT_FALSE(panel->refreshButton->disabled());
        closePopups();
        // Closes the panel so that the next round opens it afresh, with the pool call which that
        // round waits for.
        send(gb::ConstCmdGuildLotter::GuildLotterCommand, gb::ConstCmdGuildLotter::GuildLotterCommand_hide);
    }
}

// The pool's cells by content: a pet egg with its elements, gold, food, diamonds, a bundle, an id the
// catalog lacks (an empty cell) and a second pet, in the order of the shipped pool.
TEST_F(GuildActivityLinkTest, TheCellsShowEachKindOfPrize) {
    ASSERT_TRUE(member());
    activityParams();
    auto panel = UIPanelGuildLotter::getInstance();
    send(gb::ConstCmdGuildLotter::GuildLotterCommand, gb::ConstCmdGuildLotter::GuildLotterCommand_show);
    // The plain count is enough here, as this is the first opening on this test's server.
    ASSERT_TRUE(pumpUntil([&] { return callsOf(7331) == 1; }));
    drain();
    const struct {
        std::shared_ptr<osvan::core::components::Box> cell;
        const char *name, *count;
        bool pet;
    } cases[] = {
        {panel->lotterItemMc1, "九尾狐", "X1", true},        {panel->lotterItemMc2, "金币", "X10000", false},
        {panel->lotterItemMc3, "食物", "X10000", false},     {panel->lotterItemMc4, "钻石", "X100", false},
        {panel->lotterItemMc6, "新手引导礼包", "X1", false}, {panel->lotterItemMc7, "", "", false},
        {panel->lotterItemMc8, "啸月狼", "X1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cell whose id the catalog lacks expects blank labels and not the question mark of a
        // missing one, so its texts are cleared while the labels stay in place.
        EXPECT_EQ(labelOf(c.cell, "itemName"), c.name);
        EXPECT_EQ(labelOf(c.cell, "numTXT"), c.count);
        // The pet box is part of every cell checked here, also of those without a pet, and only
        // its visibility tells the kinds apart.
        const auto pet = c.cell->getChildByName("petBox");
        ASSERT_TRUE(pet);
        EXPECT_EQ(pet->visible(), c.pet);
    }
}

// A cooldown that ends at the current server second is over; one a second later runs for that
// second and then gives the donate buttons back without a call.
TEST_F(GuildActivityLinkTest, TheDonationCooldownEndsAtItsEndSecond) {
    activityParams();
    auto panel = UIPanelGuildDonate::getInstance();
    send(gb::ConstCmdGuildDonate::GuildDonateCommand, gb::ConstCmdGuildDonate::GuildDonateCommand_show);
    drain();
    ASSERT_TRUE(panel->isShown());
    // The guild and the membership are built by hand and given to the panel directly, so the
    // cooldown's end can be set to the second without a server reply.
    me::model::vo::guild::GuildModel guild;
    guild.name = "青龙会";
    guild.level = 2;
    for (const double after : {0.0, 1.0}) {
        SCOPED_TRACE(after);
        auto m = std::make_shared<me::model::vo::guild::UserGuildModel>();
        m->guildId = 1001;
        // The end is put on a whole second. At a server time of 500.7 the two rounds end at 500,
        // which is already over, and at 501, which is still ahead.
        m->donatecoolingdownts = std::floor(user().getNowServerTime()) + after;
        panel->refreshGuildInfo(guild, m);
        EXPECT_EQ(panel->cooling(), after > 0);
        EXPECT_EQ(panel->donateBtn_1->disabled(), after > 0);
        // The speed-up button is offered only while there is a cooldown to shorten, the reverse of
        // the donate button.
        EXPECT_EQ(panel->useItemBtn->visible(), after > 0);
        // Counted after the refresh, so what the last line checks is that the countdown's own end
        // asks the server nothing.
        const std::size_t n = server->calls().size();
        advance(1000);
        EXPECT_FALSE(panel->cooling());
        EXPECT_FALSE(panel->donateBtn_1->disabled());
        EXPECT_FALSE(panel->useItemBtn->visible());
        EXPECT_EQ(panel->timeTXT->text(), "剩余：00:00:00");
        EXPECT_EQ(server->calls().size(), n);
    }
}

// The account "lottermidnight" opens the lottery at 23:59:50 with four of today's five draws taken
// and draws after midnight: the panel still counts and records under the day on which it opened.
TEST_F(GuildActivityLinkTest, ADrawAfterMidnightCountsUnderTheDayThePanelOpenedOn) {
    // The clock comes first because it replaces the player, and the account's membership reply is
    // set before member() reads it.
    clockOf("lottermidnight");
    shippedAs("7318", "lottermidnight");
    ASSERT_TRUE(member());
    activityParams();
    shippedFixtures({"7311"});
    auto panel = UIPanelGuildLotter::getInstance();
    const std::size_t pools = callsOf(7331);
    send(gb::ConstCmdGuildLotter::GuildLotterCommand, gb::ConstCmdGuildLotter::GuildLotterCommand_show);
    ASSERT_TRUE(pumpUntil([&] { return callsOf(7331) == pools + 1; }));
    drain();
    EXPECT_EQ(panel->drawsToday(), 4);
    // The draws taken stand before the slash and today's maximum after it.
    EXPECT_EQ(panel->countTf->text(), "4/5");
    const double today = user().getNowServerDay();
    // Steps until the day changes instead of adding ten seconds, because opening the panel has
    // already used some of them.
    while (user().getNowServerDay() == today)
        advance(1000);
    const std::size_t before = callsOf(7311);
    click(panel->okBtn);
    ASSERT_TRUE(pumpUntil([&] { return callsOf(7311) == before + 1; }));
    drain();
    // The fifth draw joins the four of the opening day. Counted under the new day, the panel would
    // start again from one.
    EXPECT_EQ(panel->drawsToday(), 5);
    EXPECT_EQ(panel->countTf->text(), "5/5");
    const auto days = GuildProxy::getInstance().userGuildInfo()->lotterArr();
    // The stored record agrees with the panel: the fifth draw lies under the day remembered before
    // midnight, and the day after it has none.
    EXPECT_EQ(UIPanelGuildLotter::drawsOn(days, static_cast<std::int64_t>(today)), 5);
    EXPECT_EQ(UIPanelGuildLotter::drawsOn(days, static_cast<std::int64_t>(today) + 1), 0);
}

// The account "guildvice" at 20:00 cools down until 21:00 and holds one speed-up stone: the panel
// shows the stone and the countdown, the speed-up spends the stone and the refresh shows the state
// the server sends.
TEST_F(GuildActivityLinkTest, TheViceChairmanCoolsDownAndSpendsItsOneStone) {
    clockOf("guildvice");
    shippedAs("7318", "guildvice");
    shippedAs("7323", "guildvice");
    shippedFixtures({"7324"});
    activityParams();
    const Value login = Json::parse(shippedText("6001@guildvice"));
    // The shipped login reply keeps the stones as an object from id to count. This test does not
    // log in, so the count is read here and put into the warehouse by hand.
    const Value& held = login["result"]["map"]["store"]["stones"];
    // Checks that the account really holds the stone; without it the steps below would have
    // nothing to spend.
    ASSERT_TRUE(held.has(me::constant::ItemIdConst::AccelerateGuildDonateStone));
    stones(me::constant::ItemIdConst::AccelerateGuildDonateStone,
           static_cast<std::int32_t>(held[me::constant::ItemIdConst::AccelerateGuildDonateStone].toInt()));
    ASSERT_TRUE(member());
    auto panel = UIPanelGuildDonate::getInstance();
    const std::size_t infos = callsOf(7323);
    send(gb::ConstCmdGuildDonate::GuildDonateCommand, gb::ConstCmdGuildDonate::GuildDonateCommand_show);
    // Showing the panel asks for the guild's information, and the cooldown can be judged once that
    // has arrived.
    ASSERT_TRUE(pumpUntil([&] { return callsOf(7323) == infos + 1; }));
    drain();
    ASSERT_TRUE(panel->isShown());
    EXPECT_TRUE(panel->cooling());
    EXPECT_EQ(panel->numTXT->text(), "1");
    EXPECT_TRUE(panel->useItemBtn->visible());
    EXPECT_TRUE(panel->donateBtn_1->disabled());
    // One more second lets the countdown write its text at least once.
    advance(1000);
    // From 20:00 to 21:00 are 3600 seconds. The drain and the last step have used about four of
    // them, and the range leaves room for a little more without accepting a wrong hour.
    EXPECT_GT(panel->remaining(), 3590);
    EXPECT_LT(panel->remaining(), 3600);
    // The expected text is built from the panel's own remaining time, so the comparison does not
    // depend on how many seconds the test took.
    EXPECT_EQ(panel->timeTXT->text(), "剩余：" + fw::utils::Sutil::turnTimeToStr(double(panel->remaining())));
    const std::size_t before = callsOf(7324);
    click(panel->useItemBtn);
    ASSERT_TRUE(query().isShown());
    query().press(ua::UIQuerryMsgPopup::okBtn);
    ASSERT_TRUE(pumpUntil([&] { return callsOf(7324) == before + 1; }));
    drain();
    EXPECT_EQ(stonesOf(me::constant::ItemIdConst::AccelerateGuildDonateStone), 0);
    EXPECT_EQ(panel->numTXT->text(), "0");
}

// At 22:00:00 (the account "saintclosed") the contest is over: the main screen shows only the
// hours and no holders whatever the state says, and neither a tree nor the detail's attack
// sends anything.
TEST_F(GuildActivityLinkTest, AtTheClosingHourTheContestShowsItsHoursAndTakesNoAttack) {
    clockOf("saintclosed");
    activityParams();
    // The state is handed over in the notification's body, so opening the screen needs no call and
    // the call count below starts clean.
    const Value state = Json::parse(shippedText("7335@saintclosed"))["result"];
    auto main = UIPanelHollyTreeMain::getInstance();
    send(ss::ConstCmdHollyTreeMain::HollyTreeMainCommand,
         ss::ConstCmdHollyTreeMain::HollyTreeMainCommand_show, state);
    ASSERT_TRUE(main->isShown());
    for (const auto& box : {main->treeBox1, main->treeBox2, main->treeBox3}) {
        EXPECT_EQ(labelOf(box, "playerNameTXT"), UIPanelHollyTreeMain::kUnoccupied);
        EXPECT_EQ(labelOf(box, "remainTimeTXT"), "每天17:00至22:00");
    }
    // Lets a second pass, in which a running countdown would overwrite the hours.
    advance(1000);
    EXPECT_EQ(labelOf(main->treeBox2, "remainTimeTXT"), "每天17:00至22:00") << "no countdown after the end";
    // Taken once before both attempts, the tap on a tree and the attack in the detail, and
    // compared at the very end.
    const std::size_t n = server->calls().size();
    click(main->treeBox2);
    EXPECT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), "亲～活动时间是每天17:00至22:00哦～");
    // Closing the first warning makes sure that the text read after the second tap belongs to the
    // second tap.
    closePopups();
    send(ss::ConstCmdHollyTreeMain::HollyTreeMainCommand,
         ss::ConstCmdHollyTreeMain::HollyTreeMainCommand_hide);

    auto detail = UIPanelHollyTreeOperate::getInstance();
    // The body carries the whole state and the number of the tree to show.
    send(ss::ConstCmdHollyTreeOperate::HollyTreeOperateCommand,
         ss::ConstCmdHollyTreeOperate::HollyTreeOperateCommand_show, Value::array({state, 2}));
    ASSERT_TRUE(detail->isShown());
    EXPECT_EQ(detail->remainTimeTXT->text(), UIPanelHollyTreeMain::kEnded);
    // Unlike the main screen, the detail still names the tree's holder after the end.
    EXPECT_EQ(detail->playerNameTXT->text(), "12区:阿木");
    // The button has to be enabled for the next tap to mean anything; a tap stopped by the
    // cooldown would also send no call.
    ASSERT_FALSE(detail->fightButton->disabled()) << "the last attack is long past";
    click(detail->fightButton);
    EXPECT_EQ(warning().text(), "亲～活动时间是每天17:00至22:00哦～");
    // Gives a call that was queued by mistake the time to reach the server before the count is
    // compared.
    drain();
    EXPECT_EQ(server->calls().size(), n);
}

TEST_F(GuildActivityLinkTest, ADonationTheServerTakesCostsItsGoldOnceAndARefusalNothing) {
    ASSERT_TRUE(member());
    auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById("8031");
    ASSERT_TRUE(item) << "the sample catalog's 5000 gold";
    // Builds the list entry in the form the panel puts into its notification, for the item looked
    // up above.
    const Value entry = UIPanelGuildDonate::entryValue({"8031", 10, 10, 100});
    auto& f = me::ApplicationFacade::getInstance();
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        // Exactly the item's cost, so one charge leaves 0 and a second one would show. It is set
        // again in each round.
        user().setGold(5000);
        // Pushed right before the donation, so that the refusal falls on this call.
        if (refused) server->pushFault(errFault(503));
        const std::size_t before = callsOf(7310), refreshes = callsOf(7318);
        const double contribution = GuildProxy::getInstance().userGuildInfo()->contribute_total;
        f.sendNotification(gb::ConstCmdGuildDonate::GuildDonateCommand, Value::array({1.0, entry}),
                           gb::ConstCmdGuildDonate::GuildDonateCommand_Donate);
        ASSERT_TRUE(pumpUntil([&] { return callsOf(7310) == before + 1; }));
        // Its answer, and the membership refresh an accepted donation asks, delivered however slow
        // the machine (the refresh then holds the server's contribution).
        if (!refused) {
            ASSERT_TRUE(pumpUntil([&] { return callsOf(7318) == refreshes + 1; }));
        }
        ASSERT_TRUE(settle(server->calls().size()));
        EXPECT_EQ(user().gold(), refused ? 5000 : 0);
        // The membership is read again once after an accepted donation and not at all after a
        // refused one.
        EXPECT_EQ(callsOf(7318), refreshes + (refused ? 0 : 1));
        if (refused) {
            // Compared only after a refusal: an accepted donation's refresh brings whatever total
            // the server sends.
            EXPECT_EQ(GuildProxy::getInstance().userGuildInfo()->contribute_total, contribution);
        }
    }
    // Short of the cost: the toast, no call.
    user().setGold(4999);
    const std::size_t before = callsOf(7310);
    f.sendNotification(gb::ConstCmdGuildDonate::GuildDonateCommand, Value::array({1.0, entry}),
                       gb::ConstCmdGuildDonate::GuildDonateCommand_Donate);
    // Moves the clock on for half a second, in which a call sent in spite of the check would be
    // seen.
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
        // The inner block bounds the recorder's life, so it is gone before the command is
        // registered below and takes the battle's end.
        testsupport::NotificationRecorder scene{{fs::ConstCmdFightScene::NAME}};
        for (const bool empty : {true, false}) {
            SCOPED_TRACE(empty);
            // Starts each round from a mode other than the tree attack's, so a change and the lack
            // of one can both be seen.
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
            // Without a defender two calls are expected, the attack and the reload of the trees;
            // with one, the attack alone.
            ASSERT_TRUE(settle(n + (empty ? 2 : 1)));
            if (empty) {
                // No battle and no mode change: the detail reloads.
                EXPECT_EQ(callsOf(7335), mains + 1);
                EXPECT_EQ(fight._currentMode, me::model::proxy::FightProxy::onRace);
            } else {
                EXPECT_EQ(fight._currentMode, me::model::proxy::FightProxy::onAttackSaintTree);
                // An assertion, because the next line reads the first note, which has to be the
                // one that shows the scene.
                ASSERT_FALSE(scene.seen.empty());
                EXPECT_EQ(scene.seen[0].type, fs::ConstCmdFightScene::FightSceneCommand_show);
            }
        }
    }
    // The battle's end closes the scene and reloads the detail, which shows the holder the server
    // sends now.
    f.registerCommand<fs::CmdFightScene>(fs::ConstCmdFightScene::NAME);
    activityParams();
    auto detail = UIPanelHollyTreeOperate::getInstance();
    // Opens the detail on a state without a holder, so the name seen at the end can only come from
    // the reply to the reload.
    f.sendNotification(ss::ConstCmdHollyTreeOperate::HollyTreeOperateCommand,
                       Value::array({Json::parse(R"({"silver":{"currentPlayer":null},"ts":1})"), 2}),
                       ss::ConstCmdHollyTreeOperate::HollyTreeOperateCommand_show);
    ASSERT_TRUE(detail->isShown());
    EXPECT_EQ(detail->playerNameTXT->text(), UIPanelHollyTreeMain::kUnoccupied);
    const std::size_t mains = callsOf(7335), n = server->calls().size();
    f.sendNotification(me::controller::command::fight::ConstCmdFightScene::NAME,
                       Value::array({Value::object()}),
                       me::controller::command::fight::ConstCmdFightScene::FightSceneCommand_SaintTreeResult);
    // One call is expected, the reload; the line after it confirms the command.
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(callsOf(7335), mains + 1);
    // The scene closes but the detail stays open and is refreshed in place.
    EXPECT_TRUE(detail->isShown());
    EXPECT_EQ(detail->playerNameTXT->text(), "12区:阿木");
}

}  // namespace
}  // namespace linktest
