// The guild battle against the development server: each battle call's arguments, the entry filled
// from the main information on the server's clock whatever the device's zone, the claim and the box
// openings (accepted and refused), the bids (accepted, refused, the server's role refusal and a
// bid after the stage), the duel list and a replay whose watch mode waits for its record.

#include <memory>
#include <string>

#include "MenuLinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdGuildBattle.h"
#include "me/controller/command/constant/ConstCmdGuildBattleBidding.h"
#include "me/controller/command/constant/ConstCmdGuildBattleFight.h"
#include "me/controller/command/guildBattle/CmdGuildBattle.h"
#include "me/controller/command/guildBattle/CmdGuildBattleBidding.h"
#include "me/controller/command/guildBattle/CmdGuildBattleFight.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/vo/guild/GuildBattleBiddingVo.h"
#include "me/view/panel/guildBattle/TownCard.h"
#include "me/view/panel/guildBattle/UIPanelGuildBattleBidding.h"
#include "me/view/panel/guildBattle/UIPanelGuildBattleFight.h"
#include "me/view/panel/guildBattle/UIPanelNewGuildBattle.h"
#include "platform/data/Json.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/DeviceClock.h"

namespace linktest {
namespace {

using me::model::proxy::FightProxy;
using me::model::proxy::GuildProxy;
using me::view::panel::guildBattle::TownCard;
using me::view::panel::guildBattle::UIPanelGuildBattleBidding;
using me::view::panel::guildBattle::UIPanelGuildBattleFight;
using me::view::panel::guildBattle::UIPanelNewGuildBattle;
using platform::events::MouseEvent;
namespace K = me::controller::command::constant;
namespace cb = me::controller::command::guildBattle;

// Epoch seconds, checked by hand: 1798596000 leaves 7200 s over whole days, so it is 02:00 UTC,
// which is 10:00 in UTC+8.
constexpr double kWednesday10 = 1798596000;  // 10:00 in UTC+8
// 378000 s after kWednesday10, which is 4 days and 9 hours, so Sunday at 19:00 in UTC+8.
constexpr double kSunday19 = 1798974000;

// The fixture drives the panels the way the game does, by a notification or a click, and then
// waits until the server's call count has grown by the number the test names. A test that needs an
// account runs as() first, because the panels are filled from the guild, clock and global settings
// it puts in place. The panels and proxies are singletons, so TearDown has to put their state back
// between tests.
class GuildBattleLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        auto& f = me::ApplicationFacade::getInstance();
        // A notification is handled through its registered command, so all three are in place
        // before a test sends one; TearDown removes them again.
        f.registerCommand<cb::CmdGuildBattle>(K::ConstCmdGuildBattle::GuildBattleCommand);
        f.registerCommand<cb::CmdGuildBattleBidding>(
            K::ConstCmdGuildBattleBidding::GuildBattleBiddingCommand);
        f.registerCommand<cb::CmdGuildBattleFight>(K::ConstCmdGuildBattleFight::GuildBattleFightCommand);
        // Replies shared by the accounts, keyed by command number. as() adds replies named with
        // the account on top of these, where such files exist.
        shippedFixtures({"7351", "7352", "7354", "7355", "7356", "7357"});
        shippedFixtureAs("7323@guildvice", "7323");  // 青龙会 as its members see it
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        // The panels are hidden first and the commands removed after, since the hide notification
        // itself needs its command still registered. The order is the reverse of SetUp's.
        for (const auto& [name, hide] :
             {std::pair{K::ConstCmdGuildBattleFight::GuildBattleFightCommand,
                        K::ConstCmdGuildBattleFight::GuildBattleFightCommand_hide},
              std::pair{K::ConstCmdGuildBattleBidding::GuildBattleBiddingCommand,
                        K::ConstCmdGuildBattleBidding::GuildBattleBiddingCommand_hide},
              std::pair{K::ConstCmdGuildBattle::GuildBattleCommand,
                        K::ConstCmdGuildBattle::GuildBattleCommand_hide}}) {
            f.sendNotification(name, Value::array(), hide);
            f.removeCommand(name);
        }
        // Tests move the clock's zone and its time source, and both would otherwise carry over
        // into the next test.
        platform::runtime::DeviceClock::reset();
        GuildProxy::getInstance().resetLoginState();
        me::model::proxy::GameProxy::getInstance().reset();
        MenuLinkHarness::TearDown();
    }
    // Logs in as the account with its membership and guild, the battle switched on.
    void as(const std::string& account, double ts, bool holyOpen = false) {
        user().openid = Value(account);
        user().zoneid = "2";  // the zone of the fixtures' own guilds
        // Not every account has its own reply to each of these commands, so a name such as
        // 7351@citylord is looked up on disk first and skipped when there is no such file.
        for (const char* code : {"7318@", "7351@", "7323@", "7357@", "7352@"}) {
            const std::string name = code + account;
            if (std::filesystem::exists(std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures" /
                                        (name + ".json")))
                shippedFixtures({name.c_str()});
        }
        // Every reply carries the account's server time.
        fixture("clock@" + account, R"({"ts": )" + std::to_string(static_cast<long long>(ts)) + "}");
        // The settings go in as strings, as in "5" boxes a day for a city and "2" for a villa. The
        // city's figure is what the holder's entry shows as claimable; holyOpen decides whether
        // the entry shows godCityBox.
        me::model::proxy::GameProxy::getInstance().initGlobalParas(
            Value::object({{"Guild_FightPanle_Open", "1"},
                           {"Guild_GetBoxMaxCount_EveryDay_City", "5"},
                           {"Guild_GetBoxMaxCount_EveryDay_Villa", "2"},
                           {"GuildBattle_GodCityISOPen", holyOpen ? "1" : "0"}}));
        auto& p = GuildProxy::getInstance();
        // A running total of calls, raised by one before each wait. The two requests cannot be
        // sent together, because the second takes its guildId from the first one's reply.
        std::size_t n = server->calls().size();
        p.getUserGuildInfo(Value("key"), Value("pf"), {});
        ASSERT_TRUE(settle(++n));
        p.GetGuildInfo(p.userGuildInfo()->guildId, {});
        ASSERT_TRUE(settle(++n));
        user().setTs(ts);
    }
    // The count is read before the notification goes out, so a call made while it is being handled
    // still counts towards the wait. It returns settle()'s result, which the tests assert before
    // they look at a panel.
    bool send(const char* name, const char* type, std::size_t calls = 1, const Value& body = Value::array()) {
        const std::size_t n = server->calls().size();
        me::ApplicationFacade::getInstance().sendNotification(name, body, type);
        return settle(n + calls);
    }
    // Clicks a control and waits like send(). Pass 0 for a click that should stay on the client. A
    // null control gives false before anything is dispatched, so a failed lookup shows up as a
    // failed assertion and not a crash.
    bool tap(const std::shared_ptr<platform::display::DisplayObject>& c, std::size_t calls = 1) {
        const std::size_t n = server->calls().size();
        if (!c) return false;
        c->dispatchEvent(MouseEvent(MouseEvent::CLICK));
        return settle(n + calls);
    }
    static std::string text(const platform::display::DisplayObjectContainer& box, const char* name) {
        auto l = std::dynamic_pointer_cast<osvan::core::components::Label>(TownCard::find(box, name));
        return l ? l->text() : "<none>";
    }
    // Reads the control's own visible flag and not that of its parents; a missing control counts
    // as not shown.
    static bool shown(const platform::display::DisplayObjectContainer& box, const char* name) {
        auto c = TownCard::find(box, name);
        return c && c->visible();
    }
    // A control that is missing or is not a Component counts as not enabled.
    static bool enabled(const platform::display::DisplayObjectContainer& box, const char* name) {
        auto c = std::dynamic_pointer_cast<osvan::core::components::Component>(TownCard::find(box, name));
        return c && !c->disabled();
    }
    std::shared_ptr<UIPanelNewGuildBattle> entry() { return UIPanelNewGuildBattle::getInstance(); }
    // Opening the entry costs one call, the main information, so the panel is filled once this
    // returns true.
    bool openEntry() {
        return send(K::ConstCmdGuildBattle::GuildBattleCommand,
                    K::ConstCmdGuildBattle::GuildBattleCommand_show);
    }
};

TEST_F(GuildBattleLinkTest, EveryBattleCallSendsItsArgumentsAndHandsOnTheReply) {
    auto& p = GuildProxy::getInstance();
    using Done = std::function<void(const Value&)>;
    // Each row holds a label, the call to make, the command number and the expected arguments as
    // JSON text. The text pins types as well as order: the bid's second argument must go out as
    // the string "1001" while the price and the last argument stay numbers.
    const CallCase cases[] = {
        {"history", [&](Done d) { p.watchMyGuildFightHistory(2, d); }, 7334, "[2]"},
        {"main", [&](Done d) { p.mainInfo(d); }, 7351, "[]"},
        {"bid", [&](Done d) { p.bidResHole(2400, "1001", 3, d); }, 7352, R"([2400,"1001",3])"},
        {"watch", [&](Done d) { p.watchGuildFight(6, 1, 0, d); }, 7354, "[6,1,0]"},
        {"claim", [&](Done d) { p.getResReward(d); }, 7355, "[]"},
        {"duels", [&](Done d) { p.getFightInfo(6, 0, d); }, 7356, "[6,0]"},
        {"open", [&](Done d) { p.useResReward(d); }, 7357, "[]"},
    };
    expectEachCall(cases);
}

TEST_F(GuildBattleLinkTest, TheEntryFollowsTheServersDayAndStageWhateverTheDevicesZone) {
    as("guildchair", kWednesday10);
    // At UTC-5 the same instant is Tuesday 21:00. A day read from the device's zone would come out
    // as 2, so the 3 expected below holds only if the server's zone is used.
    platform::runtime::DeviceClock::setUtcOffsetSeconds(-5 * 3600);
    ASSERT_TRUE(openEntry());
    auto panel = entry();
    ASSERT_TRUE(panel->isShown());
    EXPECT_EQ(panel->battleDay(), 3);
    const auto& card = *panel->fightCityBox;
    EXPECT_EQ(text(card, "cityNameTXT"), "朱雀山庄");
    EXPECT_EQ(text(card, "stageTXT"), "竞价阶段");
    EXPECT_EQ(text(card, "numTXT"), "2");
    EXPECT_EQ(text(card, "priceTXT"), "--");
    EXPECT_EQ(text(card, "defNameTXT"), "朱雀楼");
    EXPECT_TRUE(shown(card, "biddingBtn"));
    EXPECT_TRUE(enabled(card, "biddingBtn"));  // the chairman of a guild without a town
    EXPECT_TRUE(panel->counting(false));
    EXPECT_FALSE(panel->godCityBox->visible());
    EXPECT_TRUE(panel->noGuildOccupyBox->visible());
    // A guild without a town has nothing to claim: zero boxes, with both the claim and the open
    // buttons disabled.
    EXPECT_EQ(panel->rewardsCountTf->text(), "可获得宝箱：0个");
    EXPECT_TRUE(panel->rewardsBtn->disabled());
    EXPECT_TRUE(panel->getBtn->disabled());
    // Hidden, the countdowns stop.
    panel->hide();
    EXPECT_FALSE(panel->counting(false));
}

TEST_F(GuildBattleLinkTest, TheCityHolderClaimsItsBoxesAndAnOpeningCountsOnlyWhenTheServerOpenedIt) {
    // Sunday evening with the extra city switched on, which is why godCityBox shows here and stays
    // hidden in the Wednesday test.
    as("citylord", kSunday19, true);
    ASSERT_TRUE(openEntry());
    auto panel = entry();
    EXPECT_TRUE(panel->godCityBox->visible());
    EXPECT_EQ(text(*panel->fightCityBox, "stageTXT"), "战斗阶段");
    EXPECT_EQ(text(*panel->fightCityBox, "nameTXT_1"), "凤鸣山");
    EXPECT_EQ(text(*panel->fightCityBox, "nameTXT_2"), "白虎堂");
    // The two cards keep separate stages at the same moment: the town's is fighting while this one
    // is still preparing. Its guild names carry a zone prefix, which the town card's names do not.
    EXPECT_EQ(text(*panel->godCityBox, "stageTXT"), "战斗准备阶段");
    EXPECT_EQ(text(*panel->godCityBox, "nameTXT_1"), "3区:天下第一");
    EXPECT_EQ(panel->ownTown(), 6);
    EXPECT_TRUE(panel->occupyStateBox2->visible());
    EXPECT_EQ(text(*panel->occupyStateBox2, "cityNameTXT"), "紫微主城");
    EXPECT_EQ(panel->rewardsCountTf->text(), "可获得宝箱：5个");
    ASSERT_FALSE(panel->rewardsBtn->disabled());
    // The claim, then the main information again: five boxes in hand, the claim done.
    ASSERT_TRUE(tap(panel->rewardsBtn, 2));
    EXPECT_EQ(lastCallOf(7355)["paras"].size(), 0u);
    EXPECT_EQ(text(*panel->rewardsBtn, "getText"), "已领取");
    EXPECT_TRUE(panel->rewardsBtn->disabled());
    EXPECT_EQ(panel->totalTXT->text(), "数量：5");
    // An opening the server made (an item the catalog does not know: nothing stored) counts.
    ASSERT_TRUE(tap(panel->getBtn));
    EXPECT_EQ(panel->boxesInHand(), 4);
    // A refused one leaves the count and the button.
    fixture("7357@citylord", R"({"err": 503})");
    ASSERT_TRUE(tap(panel->getBtn));
    closePopups();
    EXPECT_EQ(panel->boxesInHand(), 4);
    EXPECT_EQ(panel->totalTXT->text(), "数量：4");
    EXPECT_FALSE(panel->getBtn->disabled());
}

TEST_F(GuildBattleLinkTest, BidsAreCheckedSentAndAnsweredByTheServer) {
    as("guildchair", kWednesday10);
    ASSERT_TRUE(openEntry());
    // Opening the dialog makes no call; it works from the town data the entry already holds.
    ASSERT_TRUE(tap(TownCard::find(*entry()->fightCityBox, "biddingBtn"), 0));
    auto bidding = UIPanelGuildBattleBidding::getInstance();
    ASSERT_TRUE(bidding->isShown());
    EXPECT_EQ(bidding->minimum(), 2200);
    EXPECT_EQ(bidding->maxGuildNumTf->text(), "2");
    EXPECT_EQ(bidding->maxPriceTf->text(), "");
    EXPECT_EQ(bidding->defendGuildNameTXT->text(), "2区:朱雀楼");
    // Below the minimum: a warning, no call.
    bidding->inputTf->setText("2199");
    ASSERT_TRUE(tap(bidding->priceBtn, 0));
    EXPECT_TRUE(warning().isShown());
    closePopups();
    // 2200 is refused by the server: the toast, the entry reloads, the dialog stays.
    bidding->inputTf->setText("2200");
    // Two calls even though the bid is refused: the bid, then the entry's main information.
    // Waiting for one would let the checks run before the reload.
    ASSERT_TRUE(tap(bidding->priceBtn, 2));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7352)["paras"]), R"([2200,"1001",3])");
    EXPECT_TRUE(toast().isShown());
    EXPECT_TRUE(bidding->isShown());
    EXPECT_EQ(bidding->inputTf->text(), "2200");
    closePopups();
    // 2400 is taken: the dialog closes and the entry reloads.
    bidding->inputTf->setText("2400");
    ASSERT_TRUE(tap(bidding->priceBtn, 2));
    EXPECT_FALSE(bidding->isShown());
    EXPECT_EQ(lastCallOf(7351)["cmd"].toInt(), 7351);
}

TEST_F(GuildBattleLinkTest, TheServerRefusesAMembersBidAndTheDialogChecksNoStageAgain) {
    as("guildmember", kWednesday10);
    ASSERT_TRUE(openEntry());
    // A member's button is disabled, so the test cannot click its way to the dialog and sends the
    // bidding notification itself.
    EXPECT_FALSE(enabled(*entry()->fightCityBox, "biddingBtn"));
    // The role is the server's to enforce: its refusal shows centrally and the dialog stays.
    me::ApplicationFacade::getInstance().sendNotification(
        K::ConstCmdGuildBattle::GuildBattleCommand,
        [] {
            auto body = std::make_shared<me::model::vo::guild::GuildBattleBiddingVo>();
            // The record comes from the entry's loaded data and is dereferenced at once, so the
            // entry must have been opened before this runs.
            body->town = *UIPanelNewGuildBattle::getInstance()->townRecord(3);
            body->townId = 3;
            return body;
        }(),
        K::ConstCmdGuildBattle::GuildBattleCommand_Bidding);
    auto bidding = UIPanelGuildBattleBidding::getInstance();
    ASSERT_TRUE(bidding->isShown());
    bidding->inputTf->setText("2400");
    // One call here, against two for the chairman's refused 2200: this refusal does not reload the
    // entry.
    ASSERT_TRUE(tap(bidding->priceBtn));
    EXPECT_TRUE(bidding->isShown());
    closePopups();
    // At 17:00 the bidding has ended: the dialog still sends the bid, and the server's refusal
    // leaves it open with the amount typed.
    const double later = platform::runtime::DeviceClock::nowMilliseconds() + 7 * 3600 * 1000.0;
    platform::runtime::DeviceClock::setNowMsSource([later] { return later; });
    ASSERT_TRUE(tap(bidding->priceBtn));
    EXPECT_EQ(lastCallOf(7352)["paras"][0].toInt(), 2400);
    closePopups();
    EXPECT_TRUE(bidding->isShown());
    EXPECT_EQ(bidding->inputTf->text(), "2400");
}

TEST_F(GuildBattleLinkTest, TheDuelListTalliesAndAReplayWaitsForItsRecord) {
    as("guildchair", kWednesday10);
    // The body names town 6 first; its title below is the name the city holder's entry shows for
    // the same town.
    ASSERT_TRUE(send(K::ConstCmdGuildBattleFight::GuildBattleFightCommand,
                     K::ConstCmdGuildBattleFight::GuildBattleFightCommand_show, 1, Value::array({6, 0})));
    auto list = UIPanelGuildBattleFight::getInstance();
    ASSERT_TRUE(list->isShown());
    EXPECT_EQ(list->titleTf->text(), "紫微主城");
    EXPECT_FALSE(list->returnBtn->visible());  // not fought on a Wednesday
    ASSERT_EQ(list->duels().size(), 3u);
    EXPECT_EQ(list->tally().atkWins, 2);
    EXPECT_EQ(list->tally().defWins, 1);
    EXPECT_EQ(list->card3_resultTypeName->text(), "赛果");
    EXPECT_EQ(list->defentNameTf->text(), "2区:朱雀楼");
    // A refused replay leaves the next battle's mode.
    auto& fight = FightProxy::getInstance();
    // Seeded with a mode other than the watch mode, so that a change made before the record
    // arrives would be seen.
    fight._currentMode = FightProxy::onRace;
    fixture("7354", R"({"err": 503})");
    ASSERT_TRUE(send(K::ConstCmdGuildBattleFight::GuildBattleFightCommand,
                     K::ConstCmdGuildBattleFight::GuildBattleFightCommand_look, 1, Value::array({1, 6})));
    closePopups();
    EXPECT_EQ(fight._currentMode, FightProxy::onRace);
    // The notification's body was {1, 6}, but the call puts the town first: 6, then 1, then 0.
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7354)["paras"]), "[6,1,0]");
    // Its record come, the mode is the watch mode; the list stays as it was.
    shippedFixtures({"7354"});
    ASSERT_TRUE(send(K::ConstCmdGuildBattleFight::GuildBattleFightCommand,
                     K::ConstCmdGuildBattleFight::GuildBattleFightCommand_look, 1, Value::array({2, 6})));
    EXPECT_EQ(fight._currentMode, FightProxy::onWatchGuildBattle);
    EXPECT_EQ(list->duels().size(), 3u);
    // The proxy is a singleton, so the watch mode is taken off again before the test goes on.
    fight._currentMode = FightProxy::onRace;
    // Town 3's list has no header and no duels.
    ASSERT_TRUE(send(K::ConstCmdGuildBattleFight::GuildBattleFightCommand,
                     K::ConstCmdGuildBattleFight::GuildBattleFightCommand_callback, 1, Value::array({3})));
    EXPECT_TRUE(list->card2->visible());
    EXPECT_FALSE(list->card1->visible());
    // The three duels of town 6 must be gone: a reply without duels empties the list instead of
    // leaving the old rows.
    EXPECT_TRUE(list->duels().empty());
}

}  // namespace
}  // namespace linktest
