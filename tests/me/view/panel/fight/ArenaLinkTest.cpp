// The arena campaign driven through its commands and panels against the development server, on
// the configuration of the account "arena": the gate map's markers, stamina and countdown and its
// refusals, a win booked when the result arrives and a loss, sweeps of one and of several with
// their refusals, the stamina purchase and the stamina shop with theirs.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "me/controller/command/fight/CmdArenasDetail.h"
#include "me/controller/command/fight/CmdArenasResult.h"
#include "me/controller/command/fight/CmdArenasScene.h"
#include "me/controller/command/fight/CmdFightBuyPower.h"
#include "me/controller/command/fight/CmdStrengthShop.h"
#include "me/link/ExpandLinkHarness.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/StoneVo.h"
#include "me/view/panel/fight/arenas/UIArenasDetail.h"
#include "me/view/panel/fight/arenas/UIArenasGateView.h"
#include "me/view/panel/fight/arenas/UIArenasResult.h"
#include "me/view/panel/fight/arenas/UIArenasSweepResultAlert.h"
#include "me/view/panel/fight/arenas/UILevelScene.h"
#include "me/view/panel/fight/arenas/UIPanelBuyPower.h"
#include "me/view/panel/fight/arenas/UIStrengthShop.h"
#include "osvan/core/components/Label.h"
#include "platform/display/BitmapData.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::model::proxy::FightProxy;
using me::view::panel::fight::arenas::UIArenasDetail;
using me::view::panel::fight::arenas::UIArenasResult;
using me::view::panel::fight::arenas::UIArenasSweepResultAlert;
using me::view::panel::fight::arenas::UILevelScene;
using me::view::panel::fight::arenas::UIPanelBuyPower;
using me::view::panel::fight::arenas::UIStrengthShop;

// Sends the arena notifications to their real commands and checks the panels, the player's data
// and the calls logged by the development server. SetUp puts one fixed state into the shared
// singletons, and the numbers expected in each test are worked out from it. A test opens a panel
// with send, presses its buttons, and waits with answered until the reply is in before it reads
// what was booked. The call count for answered must be taken before the press. TearDown hides the
// panels while their commands are still registered, then clears the shared fight state for the
// next test.
class ArenaLinkTest : public ExpandLinkHarness {
  protected:
    const char* account() const override { return "arena"; }
    void SetUp() override {
        ExpandLinkHarness::SetUp();
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<me::controller::command::fight::CmdArenasScene>("ArenasSceneCommand");
        f.registerCommand<me::controller::command::fight::CmdArenasDetail>("ArenasDetailCommand");
        f.registerCommand<me::controller::command::fight::CmdArenasResult>("ArenasResultCommand");
        f.registerCommand<me::controller::command::fight::CmdFightBuyPower>("CmdFightBuyPower");
        f.registerCommand<me::controller::command::fight::CmdStrengthShop>("StrengthShopCommand");
        // Installs the shipped replies for the stamina purchase, the sweep and the shop. A test
        // that replaces one with fixture calls this again to get the shipped reply back.
        shippedFixtures({"6814", "6824", "8807"});
        auto& race = FightProxy::getInstance().dragRace;
        // The proxy is a singleton, so whatever an earlier test left in the record is dropped
        // before the new state is written.
        race = {};
        race.raceLevel = 45;
        // Gates 31 to 33 get three stars; from 34 on, even gates get one and odd gates two. That
        // is 9 + 6 + 10 = 25 stars for gates 31 to 44, a total that the star refusal in the gate
        // map test depends on.
        for (int g = 31; g <= 44; ++g)
            race.arenasGrade[std::to_string(g)] = g <= 33 ? 3 : 1 + g % 2;
        // One entry stands for one try made today: gate 31 has two, gate 32 one, and gate 33 none.
        // With three tries a day, one, two and three are left.
        race.arenasDayChallengeCount = {31, 31, 32};
        user().setTs(1766901000);
        // Ten seconds into the regain period: no point has come back yet, and 300 - 10 = 290
        // seconds remain. The server time must be set first, because this value is derived from
        // it.
        race.arenasTs = static_cast<std::int64_t>(user().getNowServerTime()) - 10;
        user().beyondPoint = 6;
        user().setCash(100);
        // The pet's index has to match the entry in the fight team below, since the sweep sends
        // that team to the server as [101].
        auto p = me::model::proxy::BuildProxy::getInstance().getDragonById("3001");
        p->index = "101";
        island->petArr().push_back(p);
        FightProxy::getInstance()._fightDragonArr = {101};
        tickets(3);
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        // The hide notifications go out before removeCommand, because a removed command would no
        // longer receive them and its panel would stay open into the next test.
        for (const auto& [note, type] : std::vector<std::pair<const char*, const char*>>{
                 {"ArenasResultCommand", "ArenasResultCommand_hide"},
                 {"ArenasDetailCommand", "ArenasDetailCommand_hide"},
                 {"ArenasSceneCommand", "ArenasSceneCommand_hide"},
                 {"CmdFightBuyPower", "CmdFightBuyPower_hide"},
                 {"StrengthShopCommand", "StrengthShopCommand_hide"}})
            f.sendNotification(note, Value::array(), type);
        for (const char* c : {"ArenasSceneCommand", "ArenasDetailCommand", "ArenasResultCommand",
                              "CmdFightBuyPower", "StrengthShopCommand"})
            f.removeCommand(c);
        // The sweep alert is opened by a sweep's reply and has no command of its own in this
        // fixture, so it is hidden directly, and only if a test left it open.
        if (UIArenasSweepResultAlert::getInstance()->isShown())
            UIArenasSweepResultAlert::getInstance()->hide();
        FightProxy::getInstance().dragRace = {};
        FightProxy::getInstance()._fightDragonArr.clear();
        closePopups();
        ExpandLinkHarness::TearDown();
    }
    // Sets the ticket count outright: any stack already held is removed first, so repeated calls
    // do not add up. Zero leaves no stack at all, which ticketsLeft reads as 0.
    void tickets(std::int32_t n) {
        auto& stones = island->storeStones();
        stones.erase(
            std::remove_if(stones.begin(), stones.end(), [](const auto& s) { return s->id == "45105"; }),
            stones.end());
        if (n == 0) return;
        auto s = std::make_shared<me::model::vo::StoneVo>();
        s->id = "45105";
        s->count = n;
        stones.push_back(s);
    }
    std::int32_t ticketsLeft() {
        const auto s = island->getStoreStoneMapItemById("45105");
        return s ? s->count : 0;
    }
    static void send(const char* note, const char* type, const Value& body = Value::array()) {
        me::ApplicationFacade::getInstance().sendNotification(note, body, type);
    }
    // Counts the logged calls of one command since the server's log began, so tests compare
    // against an earlier count and not against a fixed number.
    std::size_t callsOf(std::int64_t cmd) const {
        std::size_t n = 0;
        for (const auto& c : server->calls())
            n += c["cmd"].toInt() == cmd ? 1 : 0;
        return n;
    }
    // Waits for a call newer than the given count and for the connection to have none in flight.
    // The count alone could rise before the reply has been dealt with, and the checks that follow
    // would read old data.
    bool answered(std::int64_t cmd, std::size_t before) {
        return run([&] { return callsOf(cmd) > before && queue().connection().callsInFlight() == 0; }, 200);
    }
    // A blank bitmap given straight to onPicture, so that the test itself decides when the map's
    // picture arrives.
    static std::shared_ptr<platform::display::BitmapData> picture() {
        return std::make_shared<platform::display::BitmapData>(960, 240);
    }
    static me::model::vo::DragRace& race() { return FightProxy::getInstance().dragRace; }
    // Looks the gate up with find in the per-gate counts; a gate without a try today has no entry
    // and gives 0.
    int triesAt(int gate) const {
        const auto counts = FightProxy::getInstance().dragRace.getArenasDayChallengeCount();
        const auto it = counts.find(gate);
        return it == counts.end() ? 0 : it->second;
    }
};

TEST_F(ArenaLinkTest, TheGateMapShowsEachGatesStateAndTheStaminaItCounts) {
    testsupport::NotificationRecorder chooser{{"FightArenasModelCommand"}};
    auto map = UILevelScene::getInstance();
    send("ArenasSceneCommand", "ArenasSceneCommand_show", Value::array({2}));
    ASSERT_TRUE(map->isShown());
    EXPECT_FALSE(map->visible()) << "shown before its picture";
    EXPECT_EQ(FightProxy::getInstance()._currentMode, FightProxy::onRace);
    map->onPicture(picture());
    EXPECT_TRUE(map->visible());
    // One notification in all since the recorder was set up: the chooser is told to hide when the
    // picture has arrived, so the player is not left without a panel while it loads.
    ASSERT_EQ(chooser.seen.size(), 1u);
    EXPECT_EQ(chooser.seen[0].type, "FightArenasModelCommand_hide");
    // Cleared gates show their stars and sparkle, the frontier glows, the rest are plain stones.
    auto m44 = map->marker(44), m45 = map->marker(45), m46 = map->marker(46), m60 = map->marker(60);
    ASSERT_TRUE(m44 && m45 && m46 && m60);
    // Gate 44 was given 1 + 0 = 1 star in SetUp, and its stone uses the frame of the same number.
    EXPECT_EQ(m44->starsShown(), 1 + 44 % 2);
    EXPECT_EQ(m44->stateFrame(), 1 + 44 % 2);
    EXPECT_TRUE(m44->clearedEffect());
    EXPECT_TRUE(m45->glowing());
    // The frontier gate has no grade yet; -1 means that no star row is shown, as opposed to a row
    // with zero stars.
    EXPECT_EQ(m45->starsShown(), -1);
    EXPECT_EQ(m46->stateFrame(), 0);
    EXPECT_FALSE(m46->glowing() || m46->clearedEffect());
    EXPECT_TRUE(m60->boss() && m60->bossGrey());
    // An island holds thirty gates, so island 2 runs from 31 to 60 and gate 30 has no marker here.
    EXPECT_FALSE(map->marker(30)) << "a gate of island 1";
    // Regained 0 of 20 and 6 bought; the next point is 290 s away, 289 after one tick.
    EXPECT_EQ(map->barLable->text(), "6/20");
    EXPECT_EQ(map->countDown(), 290);
    advance(1000);
    EXPECT_EQ(map->timeTf->text(), "00:04:49");
    // A purchase elsewhere redraws the bar.
    user().beyondPoint = 15;
    send("ArenasSceneCommand", "ArenasSceneCommand_BuyStrength_callBack");
    EXPECT_EQ(map->barLable->text(), "15/20");
    // The frontier opens with enough stars; gate 46 asks for forty.
    testsupport::NotificationRecorder detail{{"ArenasDetailCommand"}};
    // Gate 47 lies beyond the frontier at 45 and must not open the detail panel. The single
    // recorded notification has to be the one for 45.
    map->tapGate(47);
    map->tapGate(45);
    ASSERT_EQ(detail.seen.size(), 1u);
    EXPECT_EQ(detail.seen[0].body.toInt(), 45);
    // Moves the frontier so that gate 46 is reachable and only the stars can stop it: the 25 from
    // SetUp are short of forty. The map is shown again to take in the new level.
    FightProxy::getInstance().dragRace.raceLevel = 46;
    send("ArenasSceneCommand", "ArenasSceneCommand_show", Value::array({2}));
    map->tapGate(46);
    EXPECT_EQ(detail.seen.size(), 1u);
    EXPECT_EQ(warning().text(), UILevelScene::kNotEnoughStars);
    closePopups();
    send("ArenasSceneCommand", "ArenasSceneCommand_hide");
    EXPECT_FALSE(map->isShown());
    EXPECT_TRUE(map->timeTf->text().empty()) << "the countdown stops with the map";
}

TEST_F(ArenaLinkTest, AMapWhosePictureFailsWarnsAndLeavesTheChooser) {
    testsupport::NotificationRecorder chooser{{"FightArenasModelCommand"}};
    auto map = UILevelScene::getInstance();
    send("ArenasSceneCommand", "ArenasSceneCommand_show", Value::array({2}));
    // A null bitmap is how a failed load reaches the panel. The map then closes itself, and no
    // hide goes to the chooser, which would otherwise leave an empty screen.
    map->onPicture(nullptr);
    EXPECT_FALSE(map->isShown());
    EXPECT_EQ(warning().text(), UILevelScene::kNoPicture);
    EXPECT_TRUE(chooser.seen.empty()) << "the chooser stays up";
    // The failed show must also take its mediator away, not just the panel.
    EXPECT_FALSE(me::ApplicationFacade::getInstance().hasMediator("ArenasSceneMediator"));
}

TEST_F(ArenaLinkTest, AWinIsBookedOnArrivalAndALossChangesNothing) {
    auto panel = UIArenasResult::getInstance();
    auto& race = FightProxy::getInstance().dragRace;
    const double gold = user().gold();
    // The body is the gate followed by the battle's reply. Gate 45 is the frontier, so this win
    // moves it to 46.
    send("ArenasResultCommand", "ArenasResultCommand_show",
         Value::array({45, platform::data::Json::parse(
                               R"({"result": 1, "grade": 3, "reward": {"gold": 1200, "cash": 2, "exp": 40,
                                   "items": ["45105", "45105"]}})")}));
    ASSERT_TRUE(panel->isShown());
    EXPECT_TRUE(panel->won());
    EXPECT_FALSE(panel->finished()) << "the stars light first";
    // These checks come before any time has passed: the booking must not wait for the star
    // animation, or closing the panel early would lose the win.
    EXPECT_EQ(race.raceLevel, 46);
    EXPECT_EQ(race.arenasGrade["45"], 3);
    EXPECT_EQ(triesAt(45), 1);
    EXPECT_EQ(user().cash(), 102);
    EXPECT_DOUBLE_EQ(user().gold(), gold + 1200);
    // Each entry in the items list is one piece, so the id listed twice turns 3 tickets into 5.
    EXPECT_EQ(ticketsLeft(), 5);
    // Hidden while the stars light: the win stays, and no timer runs on.
    send("ArenasResultCommand", "ArenasResultCommand_hide");
    advance(10000);
    EXPECT_EQ(race.raceLevel, 46);
    // A one-star win below the frontier keeps the best stars; every effect gives up after its time.
    send("ArenasResultCommand", "ArenasResultCommand_show",
         Value::array({43, platform::data::Json::parse(R"({"result": "1", "grade": 1})")}));
    EXPECT_FALSE(panel->finished());
    run([&] { return panel->finished(); }, 40);
    EXPECT_TRUE(panel->finished());
    EXPECT_EQ(race.arenasGrade["43"], 2);
    EXPECT_EQ(race.raceLevel, 46);
    EXPECT_EQ(triesAt(43), 1);
    // A loss: the return button at once, nothing booked.
    send("ArenasResultCommand", "ArenasResultCommand_show",
         Value::array({46, platform::data::Json::parse(R"({"result": 0, "grade": 0})")}));
    EXPECT_TRUE(panel->finished());
    EXPECT_FALSE(panel->won());
    EXPECT_EQ(race.raceLevel, 46);
    EXPECT_EQ(triesAt(46), 0);
    // Uses count because indexing with [] would itself add an entry for gate 46.
    EXPECT_EQ(race.arenasGrade.count("46"), 0u);
    // Next after the island's last gate congratulates, then the chooser.
    testsupport::NotificationRecorder chooser{{"FightArenasModelCommand", "FightSceneCommand"}};
    // Gate 31 belongs to island 2 while island 1 is selected, so the next gate is off the island
    // and no detail panel can follow.
    UILevelScene::getInstance()->_selectIslandId = 1;
    send("ArenasResultCommand", "ArenasResultCommand_next", Value::array({31}));
    EXPECT_EQ(warning().text(), me::controller::command::fight::CmdArenasResult::kIslandDone);
    warning().pressOk();
    ASSERT_FALSE(chooser.seen.empty());
    // Only the last notification is checked, since the chooser has to be what the player ends up
    // with after confirming.
    EXPECT_EQ(chooser.seen.back().type, "FightArenasModelCommand_show");
}

TEST_F(ArenaLinkTest, ASweepIsBookedOnceOnItsReplyAndEveryRefusalGivesTheButtonBack) {
    auto detail = UIArenasDetail::getInstance();
    const double gold = user().gold();
    // Regained 0, bought 6: three sweeps of 2 each pass only with the bought stamina counted.
    send("ArenasDetailCommand", "ArenasDetailCommand_show", Value(33));
    ASSERT_TRUE(detail->isShown());
    ASSERT_TRUE(detail->multiSaoDangBtn->visible());
    // Three sweeps fit every bound at once: three tries left, three tickets, and 6 stamina at 2 a
    // sweep.
    EXPECT_EQ(detail->multiNumLabel->text(), "3");
    EXPECT_EQ(detail->numTXT->text(), "X 3");
    // Declined: nothing sent, the button back.
    detail->press("multiSaoDangBtn");
    EXPECT_EQ(query().text(), "确定要花费 3速通券，进行3次连续战斗么？");
    // The button is locked while the question is open, so a second press cannot start another
    // sweep. Each way out that does not close the panel has to unlock it.
    EXPECT_FALSE(detail->multiSaoDangBtn->mouseEnabled());
    query().press("cancelBtn");
    EXPECT_TRUE(detail->multiSaoDangBtn->mouseEnabled());
    // Refused by the server: nothing booked, the button back.
    fixture("6824", R"({"err": 505, "result": null})");
    // Taken before the press, as answered looks for a call beyond this count.
    auto before = callsOf(6824);
    detail->press("multiSaoDangBtn");
    query().press("okBtn");
    ASSERT_TRUE(answered(6824, before));
    closePopups();
    // A refusal leaves the panel open for another attempt, whereas an accepted sweep closes it
    // further down.
    EXPECT_TRUE(detail->isShown());
    EXPECT_TRUE(detail->multiSaoDangBtn->mouseEnabled());
    EXPECT_EQ(ticketsLeft(), 3);
    EXPECT_EQ(triesAt(33), 0);
    EXPECT_EQ(user().beyondPoint, 6);
    // Accepted: tries, tickets, stamina and rewards once; the alert's button only closes it.
    shippedFixtures({"6824"});
    before = callsOf(6824);
    detail->press("multiSaoDangBtn");
    query().press("okBtn");
    ASSERT_TRUE(answered(6824, before));
    // The team, the gate, the ticket's id and the number of sweeps, in the order the server
    // expects them.
    EXPECT_EQ(paras(lastCallOf(6824)), "[[101],33,\"45105\",3]");
    EXPECT_EQ(triesAt(33), 3);
    // Three spent, one won.
    EXPECT_EQ(ticketsLeft(), 1);
    EXPECT_DOUBLE_EQ(user().gold(), gold + 800);
    EXPECT_EQ(user().beyondPoint, 6);
    EXPECT_EQ(race().arenasGrade["33"], 3);
    EXPECT_FALSE(detail->isShown());
    auto alert = UIArenasSweepResultAlert::getInstance();
    ASSERT_TRUE(alert->isShown());
    alert->press("returnBtn");
    EXPECT_FALSE(alert->isShown());
    // The same gain as before the press: a second booking would show 1600 here.
    EXPECT_DOUBLE_EQ(user().gold(), gold + 800);
    // One sweep of gate 32 (two tries left); then too few tickets for two.
    send("ArenasDetailCommand", "ArenasDetailCommand_show", Value(32));
    before = callsOf(6824);
    detail->press("onceSaoDangBtn");
    query().press("okBtn");
    ASSERT_TRUE(answered(6824, before));
    EXPECT_EQ(triesAt(32), 2);
    // One ticket was held, one is spent and the reply brings one, so the count is 1 again.
    EXPECT_EQ(ticketsLeft(), 1);
    closePopups();
    // With the tickets gone, the refusal comes from the client before any question is asked, and
    // the button has to be usable again.
    tickets(0);
    send("ArenasDetailCommand", "ArenasDetailCommand_show", Value(31));
    EXPECT_FALSE(detail->multiSaoDangBtn->visible()) << "one try left";
    detail->press("onceSaoDangBtn");
    EXPECT_EQ(warning().text(), me::controller::command::fight::CmdArenasDetail::kNoTickets);
    EXPECT_TRUE(detail->onceSaoDangBtn->mouseEnabled());
}

TEST_F(ArenaLinkTest, ThePurchaseTakesThePriceOnceAndARefusalChangesNothing) {
    auto panel = UIPanelBuyPower::getInstance();
    user().buyPointCount = 1;
    // The count is valid only together with its server day; without today's day the panel would
    // show 0/3 and a different price could apply.
    user().buyPointCountDay = user().getNowServerDay();
    user().BuyPhysicalPoint = 0;
    send("CmdFightBuyPower", "CmdFightBuyPower_show");
    ASSERT_TRUE(panel->isShown());
    EXPECT_EQ(panel->costCount->text(), "40");
    EXPECT_EQ(panel->messageShow->text(), "今日购买次数: 1/3");
    fixture("6814", R"({"err": 505, "result": null})");
    auto before = callsOf(6814);
    panel->press("buyBtn");
    ASSERT_TRUE(answered(6814, before));
    closePopups();
    // Price, day count and stamina are all booked from an accepted reply, so a refusal has to
    // leave the three as they were.
    EXPECT_EQ(user().cash(), 100);
    EXPECT_EQ(user().buyPointCount, 1);
    EXPECT_EQ(user().beyondPoint, 6);
    // The stamina timestamp stays: the gain is the ten bought points alone.
    fixture("6814", R"({"err": 0, "result": {"arenasTs": )" + std::to_string(race().arenasTs) +
                        R"(, "beyondPoint": 16}})");
    before = callsOf(6814);
    panel->press("buyBtn");
    ASSERT_TRUE(answered(6814, before));
    EXPECT_EQ(paras(lastCallOf(6814)), "[40]");
    // 100 - 40 = 60, and the points go from 6 to 16. The panel refreshes itself after the
    // purchase, which is why the next price, 80, shows without a call to fillPanel.
    EXPECT_EQ(user().cash(), 60);
    EXPECT_EQ(user().buyPointCount, 2);
    EXPECT_EQ(user().beyondPoint, 16);
    EXPECT_EQ(user().BuyPhysicalPoint, 10);
    EXPECT_EQ(panel->costCount->text(), "80");
    // At the day's maximum: the warning, no call.
    user().buyPointCount = 3;
    panel->fillPanel();
    before = callsOf(6814);
    panel->press("buyBtn");
    EXPECT_EQ(warning().text(), UIPanelBuyPower::kLimit);
    closePopups();
    // A count from an earlier server day is none today.
    user().buyPointCountDay = user().getNowServerDay() - 1;
    panel->fillPanel();
    EXPECT_EQ(panel->messageShow->text(), "今日购买次数: 0/3");
    // Still the count from before the press at the limit, which proves that the press sent
    // nothing.
    EXPECT_EQ(callsOf(6814), before);
}

TEST_F(ArenaLinkTest, TheShopTestsOnlyTheDiamondPriceAndChargesTheItemsOwnCurrency) {
    auto shop = UIStrengthShop::getInstance();
    send("StrengthShopCommand", "StrengthShopCommand_show");
    ASSERT_TRUE(shop->isShown());
    ASSERT_EQ(shop->items().size(), 3u);
    EXPECT_EQ(shop->items()[0]->id, "45201");
    // Diamonds: a shortfall stops the purchase on the client.
    user().setCash(10);
    auto before = callsOf(8807);
    shop->buy(1);
    // The condition is never met, so this just lets the loop turn a few times; a call sent by
    // mistake would then have appeared in the log.
    run([] { return false; }, 5);
    EXPECT_EQ(callsOf(8807), before) << "20 diamonds are more than 10";
    closePopups();
    user().setCash(100);
    // Gold: not tested on the client, whatever the player holds; the server refuses.
    user().setGold(1000);
    fixture("8807", R"({"err": 503, "result": null})");
    // The earlier count is still good for answered, because the diamond purchase sent no call.
    shop->buy(0);
    ASSERT_TRUE(answered(8807, before)) << "5000 gold goes to the server with 1000 held";
    closePopups();
    EXPECT_DOUBLE_EQ(user().gold(), 1000);
    EXPECT_TRUE(shop->isShown());
    user().setGold(9000);
    shippedFixtures({"8807"});
    before = callsOf(8807);
    shop->buy(0);
    ASSERT_TRUE(answered(8807, before));
    EXPECT_EQ(paras(lastCallOf(8807)), "[1,\"45201\"]");
    // 9000 - 5000 = 4000, with the diamonds untouched. A successful purchase also closes the shop,
    // so it is opened again for the next item.
    EXPECT_DOUBLE_EQ(user().gold(), 4000);
    EXPECT_EQ(user().cash(), 100);
    EXPECT_FALSE(shop->isShown());
    // Honour: taken from honour.
    user().honour = 70;
    send("StrengthShopCommand", "StrengthShopCommand_show");
    before = callsOf(8807);
    shop->buy(2);
    ASSERT_TRUE(answered(8807, before));
    // The item costs 50 honour, 70 - 50 = 20, and the gold stays at its value from the purchase
    // before.
    EXPECT_EQ(user().honour, 20);
    EXPECT_DOUBLE_EQ(user().gold(), 4000);
}

}  // namespace
}  // namespace linktest
