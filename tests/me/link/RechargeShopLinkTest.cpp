// The first-recharge gift, the limit shop and the holiday gift shop against the development server,
// on the configuration of the recharge accounts: what each window shows, the renewal of the limit
// shop, and purchases and claims that change the player only when the server accepts.

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/controller/command/giftshop/CmdGiftShop.h"
#include "me/controller/command/giftshop/CmdLimitShop.h"
#include "me/controller/command/huodong/CmdFristRechargeAction.h"
#include "me/model/island/CatalogFixture.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/HolidayGiftActiveProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/dialogs/UIRecharPayItemAlert.h"
#include "me/view/panel/giftshop/UIGiftshopWindown.h"
#include "me/view/panel/giftshop/UILimitShopWindown.h"
#include "me/view/panel/huodong/UIPanelFristRechargeAction.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::view::panel::giftshop::ShopItemList;
using me::view::panel::giftshop::UIGiftshopWindown;
using me::view::panel::giftshop::UILimitShopWindown;
using me::view::panel::huodong::UIPanelFristRechargeAction;
using osvan::core::components::Label;

// The instant is 16:00 UTC on the 26th, which is midnight at UTC+8. The tests write their times as
// this value plus whole hours, so kDay0 + 13 * kHour reads as 13:00 on the 27th.
constexpr std::int64_t kDay0 = 1766764800;  // 2025-12-27 00:00 in the server's zone
constexpr std::int64_t kHour = 3600;

// The file is read and unpacked on the first call, and the static then lives until the process
// ends, so the returned reference stays valid across tests. What is kept is the unpacked "result"
// member of the reply, not the whole reply.
const Value& rechargeTables() {
    static const Value tables = [] {
        std::ifstream in(DEVSERVER_FIXTURES_DIR "/6002@limiter.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return me::constant::game::GameConfigReply::unpack(platform::data::Json::parse(text.str())["result"]);
    }();
    return tables;
}

// A named node anywhere below a cell.
std::shared_ptr<platform::display::DisplayObject> findNode(const platform::display::DisplayObject& from,
                                                           const std::string& name) {
    // A node that is not a container has no children to search and ends this branch. The node
    // passed in is itself not compared with the name.
    const auto* box = dynamic_cast<const platform::display::DisplayObjectContainer*>(&from);
    if (!box) return nullptr;
    for (int i = 0; i < box->numChildren(); ++i) {
        auto c = box->getChildAt(i);
        if (!c) continue;
        // The search goes depth first and the first match wins: a child is compared before its own
        // descendants, and those are searched before the next sibling. If a name occurs twice in a
        // cell, the later node can't be reached through this helper.
        if (c->name() == name) return c;
        if (auto deeper = findNode(*c, name)) return deeper;
    }
    return nullptr;
}
std::string text(const platform::display::DisplayObject& cell, const std::string& name) {
    auto l = std::dynamic_pointer_cast<Label>(findNode(cell, name));
    return l ? l->text() : "<none>";
}
// A missing node counts as not visible, so an EXPECT_FALSE on this also passes when the cell has
// no such node. The flag is read from the found node alone, without looking at its parents.
bool visible(const platform::display::DisplayObject& cell, const std::string& name) {
    auto n = findNode(cell, name);
    return n && n->visible();
}

// The expected times fall into three groups by the hour of the last renewal: 7 to 12 leads to
// 14:00 the same day, 13 to 18 to 20:00 the same day, and 20, 0 and 2 to 08:00 the next day,
// written as hour 32. The cases at 12:59:59 and 18:59:59 show that minutes and seconds don't move
// a time into the next group.
TEST(LimitShopRenewalTest, TheNextRenewalByTheHourOfTheLastInTheServersZone) {
    const struct {
        std::int64_t last, next;
    } cases[] = {
        {kDay0 + 8 * kHour, kDay0 + 14 * kHour},         {kDay0 + 7 * kHour, kDay0 + 14 * kHour},
        {kDay0 + 12 * kHour + 3599, kDay0 + 14 * kHour}, {kDay0 + 13 * kHour + 1800, kDay0 + 20 * kHour},
        {kDay0 + 18 * kHour + 3599, kDay0 + 20 * kHour}, {kDay0 + 20 * kHour, kDay0 + 32 * kHour},
        {kDay0 + 2 * kHour, kDay0 + 32 * kHour},         {kDay0, kDay0 + 32 * kHour},
    };
    // The failure message gives the hour of the last renewal by whole division, so the 12:59:59
    // case is reported as 12.
    for (const auto& c : cases)
        EXPECT_EQ(UILimitShopWindown::nextRenewal(c.last), c.next) << (c.last - kDay0) / kHour;
}

// The first list mixes full-width and ASCII commas and ends with one; the trailing separator must
// not produce an empty fourth id.
TEST(GiftShopRecordTest, IdsSplitAtEitherCommaAndDatesInTheServersZone) {
    EXPECT_EQ(UIGiftshopWindown::idsOf("8321，8322,8323，"),
              (std::vector<std::string>{"8321", "8322", "8323"}));
    EXPECT_EQ(UIGiftshopWindown::idsOf(""), std::vector<std::string>{});
    // 16:30 UTC is already the next day in the server's zone.
    EXPECT_EQ(UIGiftshopWindown::dateText(1766766600), "2025年12月27日");
    // One second before midnight in the server's zone still belongs to the 26th. Together with the
    // case above, this pins the day boundary to that zone and not to UTC, where both instants fall
    // on the 26th.
    EXPECT_EQ(UIGiftshopWindown::dateText(1766764799), "2025年12月26日");
}

// Gives each test the same player, tables and registered commands on top of the harness. The
// windows, the facade and the proxies are singletons that outlive a test, so whatever a test opens
// or registers has to be undone in TearDown.
class RechargeShopLinkTest : public LinkHarness {
  protected:
    void SetUp() override {
        uitest::ui();
        LinkHarness::SetUp();
        islandtest::loadSample(rechargeTables());
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<me::controller::command::giftshop::CmdLimitShop>("LimitShopCommand");
        f.registerCommand<me::controller::command::giftshop::CmdGiftShop>("GiftShopCommand");
        f.registerCommand<me::controller::command::huodong::CmdFristRechargeAction>(
            "FristRechargeActionCommand");
        me::model::proxy::UserProxy::getInstance().map = std::make_shared<me::model::vo::map::DragMap>();
        // The player of "limiter" at 13:00, the limit shop renewed at 12:00.
        user().setTs(static_cast<double>(kDay0 + 13 * kHour));
        // These balances are the base of the sums in the purchase tests: 60000 gold for the limit
        // shop and 30 cash for the gift shop.
        user().setGold(60000);
        user().setCash(30);
        user().yuanbao = 300;
        // With the clock at 13:00 and the last renewal at 12:00, the next one falls at 14:00, so
        // the shop opens with 3600 seconds left and no renewal due. The cast is safe for this
        // value, which is below the 32-bit limit of 2147483647.
        user().lastLimitRefreshTime = static_cast<std::int32_t>(kDay0 + 12 * kHour);
        // The ids are deliberately not in display order, and two of them must not appear in the
        // limit shop: 9999 is unknown to the catalog and 8315 is of another kind.
        user().limitShopCache = platform::data::Json::parse(R"(["8313","8311","8312","8314","8315","9999"])");
        // One purchase each means different things here: 8312 has a limit of one and is sold out,
        // while 8311 has a limit of three and can still be bought twice.
        user().limitPayDic = platform::data::Json::parse(R"({"8311":1,"8312":1})");
        // The sum recharged during the holiday lies between the thresholds of the gift items: 8322
        // is open at 30, while 8323 needs 50 and stays locked.
        user().giftShopPayNum = 30;
        user().giftShopPayDic = platform::data::Json::parse(R"({"8321":2})");
    }
    void TearDown() override {
        me::module::map::effect::RewardCollect::landAll();
        auto& f = me::ApplicationFacade::getInstance();
        for (const char* c : {"LimitShopCommand", "GiftShopCommand", "FristRechargeActionCommand"}) {
            // The hide notification has to go out before the command is removed, because an
            // unregistered command would no longer receive it.
            f.sendNotification(c, Value::array(), std::string(c) + "_hide");
            f.removeCommand(c);
        }
        ua::UIInfoTipAlert::getInstance()->hide();
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        osvan::core::structure::UIPanelStruct::instance()->closeAll();
        // The base class is torn down last, so the cleanup above still runs with the harness in
        // place.
        LinkHarness::TearDown();
    }
    // The type comes before the body here, the reverse of sendNotification, so that the body can
    // be left out and default to an empty array.
    static void send(const char* name, const std::string& type, Value body = Value::array()) {
        me::ApplicationFacade::getInstance().sendNotification(name, std::move(body), type);
    }
    // Counts over the server's whole call log, not since the last check. A test that wants to know
    // about one step takes the count before it and compares afterwards.
    std::size_t callsOf(int cmd) const {
        std::size_t n = 0;
        for (const auto& c : server->calls())
            if (c["cmd"].toInt() == cmd) ++n;
        return n;
    }
    // The loop overwrites the result on each match, so the latest call wins. It returns an empty
    // string if the command was not called, which differs from "[]" for a call without parameters.
    std::string lastParas(int cmd) const {
        std::string out;
        for (const auto& c : server->calls())
            if (c["cmd"].toInt() == cmd) out = platform::data::Json::stringify(c["paras"]);
        return out;
    }
    // Both conditions are needed: a call still waiting in the queue is not yet in flight, and a
    // call in flight may already have left the queue. Checks that no call was made also wait for
    // this, or a late call would go unnoticed.
    bool settled() {
        return run([&] { return queue().connection().callsInFlight() == 0 && queue().queueLength() == 0; });
    }
    static std::vector<std::string> idsShown(const ShopItemList& w) {
        std::vector<std::string> out;
        for (const auto& i : w.nowItemArr())
            out.push_back(i->id);
        return out;
    }
    // The four accessors below return references to shared instances, so a window's state carries
    // over from one step to the next, and tests that reopen it see the same object.
    static ua::UIInfoTipAlert& tip() { return *ua::UIInfoTipAlert::getInstance(); }
    static UILimitShopWindown& limit() { return *UILimitShopWindown::getInstance(); }
    static UIGiftshopWindown& gift() { return *UIGiftshopWindown::getInstance(); }
    static me::view::panel::dialogs::UIRecharPayItemAlert& pack() {
        return *me::view::panel::dialogs::UIRecharPayItemAlert::getInstance();
    }
};

TEST_F(RechargeShopLinkTest, TheLimitShopListsItsKindInDisplayOrderWithPricesCountsAndTheCountdown) {
    send("LimitShopCommand", "LimitShopCommand_show");
    ASSERT_TRUE(limit().isShown());
    // The cache lists 8313, 8311, 8312, 8314, so this order comes from the window and not from the
    // player's data. The cell indexes used below depend on it: 0 is 8312, 1 is 8311, 2 is 8313 and
    // 3 is 8314.
    EXPECT_EQ(idsShown(limit()), (std::vector<std::string>{"8312", "8311", "8313", "8314"}))
        << "unknown ids and other kinds are left out";
    EXPECT_EQ(limit().leftTime(), 3600);
    EXPECT_TRUE(limit().counting());
    EXPECT_FALSE(limit().giftPayText->visible());
    EXPECT_EQ(limit().tipsText->text(), "下一批商品到达：1小时");
    advance(1000);
    EXPECT_EQ(limit().tipsText->text(), "下一批商品到达：59分59秒");

    // The count column reads bought/limit, taken from limitPayDic: 8312 at 1/1 is sold out, 8311
    // at 1/3 is not, and the two items without an entry start at 0. The last row is priced in real
    // money, which swaps in its own hint and buy button.
    const struct {
        int index;
        const char *money, *count;
        bool sold, discounted, rmb;
    } cells[] = {
        {0, "50", "1/1", true, false, false},
        {1, "80", "1/3", false, true, false},
        {2, "30", "0/5", false, false, false},
        {3, "6", "0/1", false, false, true},
    };
    for (const auto& c : cells) {
        const auto cell = limit().listGilft->getCell(c.index);
        ASSERT_TRUE(cell) << c.index;
        EXPECT_EQ(text(*cell, "moneyTXT"), c.money) << c.index;
        EXPECT_EQ(text(*cell, "buyNumText"), c.count) << c.index;
        EXPECT_EQ(visible(*cell, "soldImage"), c.sold) << c.index;
        EXPECT_EQ(visible(*cell, "zhekouBox"), c.discounted) << c.index;
        EXPECT_EQ(visible(*cell, "rmbTipsBox"), c.rmb) << c.index;
        EXPECT_EQ(visible(*cell, "buyRMB"), c.rmb) << c.index;
        EXPECT_FALSE(visible(*cell, "lockBox")) << c.index;
    }
    const auto discounted = limit().listGilft->getCell(1);
    // Eight tenths of the original 99 would be 79.2; the cell shows the whole price 80, and the
    // purchase test takes the same 80 from the player's gold.
    EXPECT_EQ(text(*discounted, "zhekouText"), "8折");
    EXPECT_EQ(text(*discounted, "yuanjiamoneyTXT"), "99");

    limit().tapCell(0);
    EXPECT_TRUE(tip().isShown());
    EXPECT_EQ(tip().txt->text(), ShopItemList::kLimitReached);
    EXPECT_FALSE(pack().isShown()) << "a reached limit opens no dialog";

    limit().afterHide();
    EXPECT_FALSE(limit().counting()) << "hiding stops the countdown";
}

// Runs the same purchase twice, first refused and then accepted, so that the changes to gold and
// count can be put down to the server's answer and not to the press of the button.
TEST_F(RechargeShopLinkTest, ALimitShopPurchaseTakesTheShownPriceOnlyWhenTheServerAccepts) {
    send("LimitShopCommand", "LimitShopCommand_show");
    limit().tapCell(1);
    ASSERT_TRUE(pack().isShown());

    fixture("6508", R"({"err": 503, "result": null})");
    pack().press("buyBtn");
    EXPECT_FALSE(pack().isShown());
    ASSERT_TRUE(settled());
    // Clears what the refusal may have put on screen before the next tap.
    closePopups();
    EXPECT_EQ(lastParas(6508), R"(["8311"])");
    EXPECT_EQ(user().gold(), 60000) << "refused: nothing changes";
    // The count is still the one from SetUp, so a refused purchase does not use up part of the
    // limit.
    EXPECT_EQ(ShopItemList::boughtOf(user().limitPayDic, "8311"), 1);

    fixture("6508", R"({"err": 0, "result": {}})");
    // The recorder has to exist before the purchase starts, since it can only see notifications
    // sent after it was created.
    testsupport::NotificationRecorder redraw{{"LimitShopCommand_UpdataList"}};
    limit().tapCell(1);
    pack().press("buyBtn");
    ASSERT_TRUE(settled());
    // 60000 less 80 plus the 30000 gold in the pack gives 89920. The amount comes from the
    // catalog, as the reply's result is empty.
    EXPECT_EQ(user().gold(), 60000 - 80 + 30000) << "the price taken, the pack's gold stored";
    EXPECT_EQ(ShopItemList::boughtOf(user().limitPayDic, "8311"), 2);
    EXPECT_EQ(redraw.seen.size(), 1u);
    // The new count reaches the cell with the next frame; without this step the test could read
    // the text from before the purchase.
    uitest::frame();
    EXPECT_EQ(text(*limit().listGilft->getCell(1), "buyNumText"), "2/3") << "the list is redrawn";

    // The money pack goes to the recharge gate, the server is not asked.
    testsupport::NotificationRecorder pay{{"PayCommand"}};
    // The refused and the accepted purchase above are already in the log, so the check below
    // compares with this count and not with zero.
    const std::size_t before = callsOf(6508);
    send("LimitShopCommand", "LimitShopCommand_buy", Value::array({Value("8314")}));
    ASSERT_EQ(pay.seen.size(), 1u);
    EXPECT_EQ(pay.seen[0].type, "PayCommand_callPay");
    // A sold-out item is refused before any call.
    send("LimitShopCommand", "LimitShopCommand_buy", Value::array({Value("8312")}));
    ASSERT_TRUE(settled());
    EXPECT_EQ(callsOf(6508), before);
    EXPECT_EQ(tip().txt->text(), ShopItemList::kLimitReached);
}

// Guards against a loop: if the server's answer does not move the renewal time, the shop is still
// due, and asking again on that basis would repeat without end. An unchanged or absent time
// therefore closes the window with a tip, while a new time fills the list and starts the
// countdown.
TEST_F(RechargeShopLinkTest, ADueRenewalAsksOnceAndAnUnchangedTimeEndsItWithTheTip) {
    // The first reply repeats the time set below, since 1766692800 is kDay0 less 20 hours. The
    // third gives 15:00 on the 27th, whose next renewal at 20:00 lies ahead of the clock.
    const struct {
        const char* name;
        const char* reply;
        bool renewed;
    } cases[] = {
        {"same time", R"({"lastLimitRefreshTime": 1766692800, "LimitShopCache": ["8313"]})", false},
        {"no time", R"({"LimitShopCache": ["8313"]})", false},
        {"new time",
         R"({"lastLimitRefreshTime": 1766818800, "LimitShopCache": ["8313"], "limitPayDic": {"8313": 4}})",
         true},
    };
    for (const auto& c : cases) {
        // The last renewal at 04:00 the day before: due long ago.
        user().lastLimitRefreshTime = static_cast<std::int32_t>(kDay0 - 20 * kHour);
        user().limitShopCache = platform::data::Json::parse(R"(["8311"])");
        fixture("6507", std::string(R"({"err": 0, "result": )") + c.reply + "}");
        const std::size_t before = callsOf(6507);
        send("LimitShopCommand", "LimitShopCommand_show");
        // Checked before the reply is processed: the window is already waiting for the renewal and
        // must not run a countdown over a filled list.
        EXPECT_TRUE(limit().renewing()) << c.name;
        EXPECT_TRUE(limit().nowItemArr().empty() || !limit().counting()) << c.name;
        ASSERT_TRUE(settled()) << c.name;
        EXPECT_EQ(callsOf(6507), before + 1) << c.name << ": asked once";
        EXPECT_EQ(limit().isShown(), c.renewed) << c.name;
        EXPECT_EQ(tip().isShown(), !c.renewed) << c.name;
        if (!c.renewed) {
            EXPECT_EQ(tip().txt->text(), UILimitShopWindown::kSameTime) << c.name;
        }
        if (c.renewed) {
            EXPECT_EQ(user().lastLimitRefreshTime, 1766818800);
            EXPECT_EQ(idsShown(limit()), std::vector<std::string>{"8313"});
            // The purchase counts come from the reply as well, so a renewed shop shows the
            // server's numbers in place of the old ones.
            EXPECT_EQ(ShopItemList::boughtOf(user().limitPayDic, "8313"), 4);
            EXPECT_TRUE(limit().counting());
        }
        // The tip and the window are shared by the three cases. Left open, the tip from a failed
        // renewal would make the check in the next case meaningless.
        tip().hide();
        send("LimitShopCommand", "LimitShopCommand_hide");
    }
}

TEST_F(RechargeShopLinkTest, TheGiftShopShowsTheRunningHolidayWithLocksAndBuysOnlyUnlockedItems) {
    const auto& params = me::model::proxy::GameProxy::getInstance().params();
    auto& holidays = me::model::proxy::HolidayGiftActiveProxy::getInstance();
    // No shop is found at this instant, which is 06:00 on the 26th in the server's zone, although
    // the window later shows the 26th as its first day.
    EXPECT_TRUE(holidays.runningGiftShop(params.Active_Open_HolidayGiftActiveID, 1766700000).isUndefined())
        << "the window's ends are excluded";
    EXPECT_TRUE(holidays.runningGiftShop(0, kDay0).isUndefined());
    // Midnight of the 27th lies inside the period, so this lookup yields the record that the show
    // command needs in its body.
    const Value record = holidays.runningGiftShop(params.Active_Open_HolidayGiftActiveID, kDay0);
    ASSERT_TRUE(record.isObject());

    send("GiftShopCommand", "GiftShopCommand_show", Value::array({record}));
    ASSERT_TRUE(gift().isShown());
    EXPECT_EQ(gift().tipsText->text(), "活动时间：2025年12月26日--2025年12月29日");
    EXPECT_EQ(gift().giftPayText->text(), "活动期间累计充值：30元");
    EXPECT_EQ(idsShown(gift()), (std::vector<std::string>{"8321", "8322", "8323"}));
    // The player has recharged 30, so the item that asks for 50 is locked and carries the lock
    // text. The first item is unlocked but sold out at 2/2, which shows that the two states are
    // independent.
    const struct {
        int index;
        bool locked;
        const char *lock, *count;
        bool sold;
    } cells[] = {
        {0, false, "", "2/2", true},
        {1, false, "", "0/1", false},
        {2, true, "活动期间累积充值50元解锁！", "0/1", false},
    };
    for (const auto& c : cells) {
        const auto cell = gift().listGilft->getCell(c.index);
        ASSERT_TRUE(cell);
        EXPECT_EQ(visible(*cell, "lockBox"), c.locked) << c.index;
        EXPECT_EQ(text(*cell, "LockText"), c.lock) << c.index;
        EXPECT_EQ(text(*cell, "buyNumText"), c.count) << c.index;
        EXPECT_EQ(visible(*cell, "soldImage"), c.sold) << c.index;
    }

    // Sent straight to the command, past the cell and its dialog, to prove that the command itself
    // checks the lock.
    send("GiftShopCommand", "GiftShopCommand_buy", Value::array({Value("8323")}));
    ASSERT_TRUE(settled());
    EXPECT_EQ(callsOf(6509), 0u) << "a locked item is refused before any call";
    EXPECT_EQ(tip().txt->text(), "活动期间累积充值50元解锁！");
    tip().hide();

    fixture("6509", R"({"err": 0, "result": {}})");
    gift().tapCell(1);
    pack().press("buyBtn");
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastParas(6509), R"(["8322"])");
    // Half of 20 is 10, so 30 less 10 plus 30 gives 50. As in the limit shop, the empty result
    // means the amounts are worked out from the catalog.
    EXPECT_EQ(user().cash(), 30 - 10 + 30) << "half of 20 diamonds taken, the pack's 30 stored";
    EXPECT_EQ(ShopItemList::boughtOf(user().giftShopPayDic, "8322"), 1);
    uitest::frame();
    // The limit of this item is one, so a single purchase turns 0/1 into 1/1 and brings up the
    // sold-out mark.
    EXPECT_TRUE(visible(*gift().listGilft->getCell(1), "soldImage"));

    // Without a record the shop is empty rather than broken.
    send("GiftShopCommand", "GiftShopCommand_show", Value::array());
    EXPECT_TRUE(gift().nowItemArr().empty());
}

// Each of the three states shows exactly one of the pay button, the claim button and the stamp.
// The window is closed and reopened between states, so it has to read the state again on each
// show.
TEST_F(RechargeShopLinkTest, TheFirstRechargeGiftShowsItsContentsAndTheButtonOfTheState) {
    const struct {
        std::int32_t state;
        bool pay, claim, stamp;
    } cases[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}};
    auto& w = *UIPanelFristRechargeAction::getInstance();
    for (const auto& c : cases) {
        user().myFirstPayGiftState = c.state;
        send("FristRechargeActionCommand", "FristRechargeActionCommand_show");
        ASSERT_TRUE(w.isShown());
        EXPECT_EQ(w.payBtn->visible(), c.pay) << c.state;
        EXPECT_EQ(w.canGetBtn->visible(), c.claim) << c.state;
        EXPECT_EQ(w.yilingquImg->visible(), c.stamp) << c.state;
        send("FristRechargeActionCommand", "FristRechargeActionCommand_close");
        EXPECT_FALSE(w.isShown()) << c.state;
    }
    // The contents are read after the window was closed in the loop; they stay available on the
    // shared instance.
    ASSERT_EQ(w.contents().size(), 5u);
    EXPECT_EQ(w.rewardList->repeatX(), 5);
    // The number of columns follows the number of contents but stops at five: three contents take
    // three columns, seven still take five.
    EXPECT_EQ(UIPanelFristRechargeAction::columnsFor(3), 3);
    EXPECT_EQ(UIPanelFristRechargeAction::columnsFor(7), 5);
    std::vector<std::string> names;
    for (const auto& content : w.contents())
        names.push_back(UIPanelFristRechargeAction::shownOf(*content).name);
    // The names are looked up by value, so the order of the contents is free to change. Stacked
    // items carry their amount after the name, as in "*100", while the last one is shown by its
    // name alone.
    EXPECT_NE(std::find(names.begin(), names.end(), "钻石*100"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "培育石*2"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "火焰兽"), names.end());

    // The recharge button closes the window before the gate opens.
    user().myFirstPayGiftState = 0;
    send("FristRechargeActionCommand", "FristRechargeActionCommand_show");
    testsupport::NotificationRecorder pay{{"PayCommand"}};
    send("FristRechargeActionCommand", "FristRechargeActionCommand_pay");
    EXPECT_FALSE(w.isShown());
    ASSERT_EQ(pay.seen.size(), 1u);
    EXPECT_EQ(pay.seen[0].type, "PayCommand_callPay");
}

// Covers a refused claim, an accepted one and an accepted one with an unknown item, in that order,
// on one window that stays open throughout.
TEST_F(RechargeShopLinkTest, AClaimMovesTheStateToTwoOnlyWhenTheServerAccepts) {
    auto& w = *UIPanelFristRechargeAction::getInstance();
    user().myFirstPayGiftState = 1;
    send("FristRechargeActionCommand", "FristRechargeActionCommand_show");

    fixture("8802", R"({"err": 503, "result": null})");
    send("FristRechargeActionCommand", "FristRechargeActionCommand_getFristPayReward");
    ASSERT_TRUE(settled());
    closePopups();
    // After a refusal the gift must remain claimable, so the state stays at 1 and the claim button
    // stays up.
    EXPECT_EQ(user().myFirstPayGiftState, 1);
    EXPECT_TRUE(w.canGetBtn->visible());

    fixture("8802", R"({"err": 0, "result": {"itemid": "8301"}})");
    testsupport::NotificationRecorder face{{"CmdRightFace"}};
    // The balance is taken just before the claim, so the check below measures this gift alone.
    const double gold = user().gold();
    send("FristRechargeActionCommand", "FristRechargeActionCommand_getFristPayReward");
    ASSERT_TRUE(settled());
    EXPECT_EQ(user().myFirstPayGiftState, 2);
    // Unlike the recharge button, a claim leaves the window open and switches it in place from the
    // button to the stamp.
    EXPECT_TRUE(w.isShown());
    EXPECT_TRUE(w.yilingquImg->visible());
    EXPECT_FALSE(w.canGetBtn->visible());
    ASSERT_EQ(face.seen.size(), 1u);
    EXPECT_EQ(face.seen[0].type, "CmdRightFace_callBack");
    EXPECT_EQ(user().gold(), gold + 50000) << "the gift is stored";
    EXPECT_EQ(ua::UIInfoMsgAlert::getInstance()->text(),
              me::controller::command::huodong::CmdFristRechargeAction::kClaimed);

    // An item the catalog does not know: the state still moves, nothing is given.
    user().myFirstPayGiftState = 1;
    fixture("8802", R"({"err": 0, "result": {"itemid": "1"}})");
    // The state was put back to 1, so finding it at 2 afterwards proves that this claim moved it,
    // and the balance taken here already includes the first gift.
    const double after = user().gold();
    send("FristRechargeActionCommand", "FristRechargeActionCommand_getFristPayReward");
    ASSERT_TRUE(settled());
    EXPECT_EQ(user().myFirstPayGiftState, 2);
    EXPECT_EQ(user().gold(), after);
}

}  // namespace
}  // namespace linktest
