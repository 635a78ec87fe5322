// The activity centre against the development server, on the configuration of the account
// "rebater": the menu and its strict windows, the page titles and countdowns, the pages' cells,
// and every action changing the player only when the server accepts (the account "refused"'s
// replies for the refusals).

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/controller/command/active/CmdPanelActive.h"
#include "me/model/island/CatalogFixture.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/CumulRechargeActiveProxy.h"
#include "me/model/proxy/HolidayGiftActiveProxy.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/view/panel/active/UIActiveLeftOpeCard.h"
#include "me/view/panel/active/UICDKRewardDetailAlert.h"
#include "me/view/panel/active/UIPanelActive.h"
#include "me/view/panel/active/activePage/ActiveTitle.h"
#include "me/view/panel/active/activePage/RewardPicture.h"
#include "me/view/panel/active/activePage/UICDKActiveView.h"
#include "me/view/panel/active/activePage/UICumulRechargeGiftActiveView.h"
#include "me/view/panel/active/activePage/UIDailyCumulRechargeGiftActiveView.h"
#include "me/view/panel/active/activePage/UIHolidayGiftActiveView.h"
#include "me/view/panel/active/activePage/UILotteryLinkPage.h"
#include "me/view/panel/active/activePage/UIPackPage.h"
#include "me/view/panel/active/activePage/UIfuyuanshiduihuanView.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/TextInput.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::controller::command::active::CmdPanelActive;
using me::view::panel::active::UICDKRewardDetailAlert;
using me::view::panel::active::UIPanelActive;
using osvan::core::components::Label;
namespace page = me::view::panel::active::activePage;

// Both constants are in seconds, like the times in the configuration. The harness clock wallMs
// counts milliseconds, so a difference has to be multiplied by 1000 before it is added there.
constexpr std::int64_t kNow = 1766811600;  // the pinned clock of "rebater"
constexpr std::int64_t kDay = 86400;

// Returns the whole reply with its err and result parts; callers that need the data take "result"
// themselves.
Value shippedReply(const std::string& file) {
    std::ifstream in(std::string(DEVSERVER_FIXTURES_DIR) + "/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return platform::data::Json::parse(text.str());
}

// Unpacked on the first call and then shared by the tests of this suite. A test that needs other
// values must change a clone, or its changes would reach the tests after it.
const Value& rebaterTables() {
    static const Value tables =
        me::constant::game::GameConfigReply::unpack(shippedReply("6002@rebater.json")["result"]);
    return tables;
}

// Searches depth first and returns the first match; the start node itself is not compared. Names
// repeat between cells, for example "num" in giftBox1 and in giftBox2, so the search has to start
// from the right cell or box to find the right one.
std::shared_ptr<platform::display::DisplayObject> findNode(const platform::display::DisplayObject& from,
                                                           const std::string& name) {
    // A node that is no container has no children to search, which ends the recursion.
    const auto* box = dynamic_cast<const platform::display::DisplayObjectContainer*>(&from);
    if (!box) return nullptr;
    for (int i = 0; i < box->numChildren(); ++i) {
        auto c = box->getChildAt(i);
        if (!c) continue;
        if (c->name() == name) return c;
        if (auto deeper = findNode(*c, name)) return deeper;
    }
    return nullptr;
}
std::string text(const platform::display::DisplayObject& cell, const std::string& name) {
    auto l = std::dynamic_pointer_cast<Label>(findNode(cell, name));
    return l ? l->text() : "<none>";
}
// Reads the node's own flag. A node that is not found counts as not visible.
bool visible(const platform::display::DisplayObject& cell, const std::string& name) {
    auto n = findNode(cell, name);
    return n && n->visible();
}
// As with visible, a missing node gives false, here meaning not disabled.
bool disabled(const platform::display::DisplayObject& cell, const std::string& name) {
    auto n = std::dynamic_pointer_cast<osvan::core::components::Component>(findNode(cell, name));
    return n && n->disabled();
}

// Fixture with a player at a fixed time and with fixed amounts, the configuration and replies of
// "rebater", and helpers that send the panel command, wait for the queue and look at the open
// page.
class ActivityCentreLinkTest : public LinkHarness {
  protected:
    void SetUp() override {
        uitest::ui();
        LinkHarness::SetUp();
        islandtest::loadSample(rebaterTables());
        // The proxy is a single instance and would still hold the open rebate learned in an
        // earlier test. Cleared, it shows the cumulative rebate only after a new 6715 reply.
        me::model::proxy::CumulRechargeActiveProxy::getInstance().resetLoginState();
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<CmdPanelActive>("PanelActiveCommand");
        // Of this reply only the map is used. The amounts and lists of the player are set by hand
        // below, so the expected numbers can be worked out from here.
        const Value player = shippedReply("6001@rebater.json")["result"];
        me::model::proxy::UserProxy::getInstance().map =
            me::model::vo::map::DragMap::fromServer(player["map"]);
        user().setTs(static_cast<double>(kNow));
        user().setGold(60000);
        user().setCash(40);
        user().setFood(3000);
        user().yuanbao = 200;
        // Activity "42" is marked as bought, which is why the super-discount page shows its mark,
        // while "41", the limited pack, is still for sale. Likewise tier 2 of the cumulative
        // rebate is claimed and tier 5 is not.
        user().activeList = platform::data::Json::parse(R"(["42"])");
        user().costRewardGetted = platform::data::Json::parse("[2]");
        for (const char* code : {"6714", "6715", "6716", "6720", "6721", "6735", "8807"})
            account("rebater", code);
    }
    // The order matters: rewards still flying are landed first so none is credited during the next
    // test, and the hide goes out while its command is still registered. The popups are shared
    // instances and are closed as well.
    void TearDown() override {
        me::module::map::effect::RewardCollect::landAll();
        auto& f = me::ApplicationFacade::getInstance();
        f.sendNotification("PanelActiveCommand", Value::array(), "PanelActiveCommand_hide");
        f.removeCommand("PanelActiveCommand");
        UICDKRewardDetailAlert::getInstance()->hide();
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        osvan::core::structure::UIPanelStruct::instance()->closeAll();
        LinkHarness::TearDown();
    }
    // The shipped reply of an account (or the common one) for a code.
    void account(const std::string& name, const std::string& code) {
        std::ifstream own(std::string(DEVSERVER_FIXTURES_DIR) + "/" + code + "@" + name + ".json");
        const std::string file = own ? code + "@" + name + ".json" : code + ".json";
        fixture(code, platform::data::Json::stringify(shippedReply(file)));
    }
    // Covers the codes that act for the player. The two fill codes, 6715 and 6720, are left alone,
    // so the window still fills and the test reaches the action it wants refused.
    void refuseAll() {
        for (const char* code : {"6714", "6716", "6721", "6735", "8807"})
            account("refused", code);
    }
    static void send(const std::string& type, Value body = Value::array()) {
        me::ApplicationFacade::getInstance().sendNotification("PanelActiveCommand", std::move(body), type);
    }
    // Both conditions are needed, because a request waiting in the queue is not in flight yet.
    // With nothing sent this is true at once, so tests also compare the number of calls.
    bool settled() {
        return run([&] { return queue().connection().callsInFlight() == 0 && queue().queueLength() == 0; });
    }
    // Counts since the start of the test, not since the last action: an expected 2 after a refused
    // and an accepted claim means one call for each.
    std::size_t callsOf(int cmd) const {
        std::size_t n = 0;
        for (const auto& c : server->calls())
            if (c["cmd"].toInt() == cmd) ++n;
        return n;
    }
    static UIPanelActive& centre() { return *UIPanelActive::getInstance(); }
    // Shows the centre and waits for the fill. A failed assertion in here leaves this helper but
    // not the calling test, so tests check the page they get for themselves.
    void open() {
        send("PanelActiveCommand_show", Value());
        ASSERT_TRUE(settled());
        uitest::frame();
    }
    // Gives null when another kind of page is open. The pointer does not keep the page alive, so
    // it should be fetched again once the centre may have changed its page.
    template <class P>
    P* pageAs() {
        return dynamic_cast<P*>(centre().page().get());
    }
    static std::int32_t stones(const std::string& id) { return page::UIfuyuanshiduihuanView::heldOf(id); }
};

// ---- the menu

TEST_F(ActivityCentreLinkTest, TheMenuListsRunningActivitiesInItsOrderWithBothEndsExcluded) {
    // The overrides go into the global parameters and ids is the expected menu, in the menu's own
    // order. A window that starts or ends exactly at kNow is not listed, which removes 2 and 11. A
    // switch set to 2 does not count as open, so 6 goes as well as 9.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, std::int64_t>> params;
        std::vector<std::int32_t> ids;
    } cases[] = {
        {"rebater", {}, {9, 15, 11, 8, 2, 3, 4, 7, 10, 6}},
        {"a window ending now",
         {{"Active_ZhuanPan_End_TS", kNow}, {"Lotter_startTs", kNow}},
         {9, 15, 8, 3, 4, 7, 10, 6}},
        {"switches off",
         {{"Daily_CumulRechargeGiftActive_IsOpen", 0}, {"CDKActive_IsOpen", 2}},
         {15, 11, 8, 2, 3, 4, 7, 10}},
        {"a holiday id without a row",
         {{"Active_Open_HolidayGiftActiveID", 2}},
         {9, 15, 11, 8, 2, 3, 4, 7, 6}},
        {"every window closed",
         {{"Daily_CumulRechargeGiftActive_IsOpen", 0},
          {"CDKActive_IsOpen", 0},
          {"ExchangeCash_End_TS", 1},
          {"Active_ZhuanPan_End_TS", 1},
          {"Active_ZaMuTong_EndTS", 1},
          {"Lotter_endTs", 1},
          {"LotterEGG_endTs", 1},
          {"Micropayments_End_TS", 1},
          {"SuperDiscountActive_End_TS", 1},
          {"Active_Open_HolidayGiftActiveID", 0}},
         {}},
    };
    // Each case starts from a clone, so its overrides reach neither the next case nor the shared
    // tables. The numbers are stored as text.
    for (const auto& c : cases) {
        Value t = rebaterTables().clone();
        for (const auto& [k, v] : c.params)
            t["globalparam"].set(k, Value(std::to_string(v)));
        islandtest::loadSample(t);
        // The list is computed from configuration and time alone, with no window open. The
        // cumulative rebate, 1, is missing because its state comes from a server reply.
        EXPECT_EQ(UIPanelActive::openIds(kNow), c.ids) << c.name;
    }
}

TEST_F(ActivityCentreLinkTest, EachShowAsksBothRebatesThenSelectsTheFirstCardWithItsPage) {
    // The calls are compared in order: 6715, then 6720. The first answer decides whether the
    // cumulative rebate is in the menu at all.
    open();
    ASSERT_TRUE(centre().isShown());
    const auto calls = server->calls();
    std::vector<int> codes;
    for (const auto& c : calls)
        codes.push_back(static_cast<int>(c["cmd"].toInt()));
    EXPECT_EQ(codes, (std::vector<int>{6715, 6720}));
    // The cumulative rebate is open by the 6715 reply: listed second, after the daily one.
    EXPECT_EQ(centre().menuIds(), (std::vector<std::int32_t>{9, 1, 15, 11, 8, 2, 3, 4, 7, 10, 6}));
    EXPECT_EQ(centre().selectedId(), 9);
    ASSERT_TRUE(pageAs<page::UIDailyCumulRechargeGiftActiveView>());
    const auto& cards = centre().cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The cards are stacked 113 apart, and the first one starts out selected.
        EXPECT_EQ(cards[i]->cardView()->y(), 113.0 * static_cast<double>(i));
        EXPECT_EQ(cards[i]->selected(), i == 0);
        const auto* clip = cards[i]->stateClip();
        ASSERT_TRUE(clip);
        // Types 6 and 9 do not show their state clip; the frame is checked for the others.
        const bool hidden = cards[i]->type() == 6 || cards[i]->type() == 9;
        EXPECT_EQ(clip->visible(), !hidden) << cards[i]->type();
        if (!hidden) {
            EXPECT_EQ(clip->frame(), 1) << cards[i]->type();
        }
    }

    // Tapping the selected card keeps its page; another card makes a new one.
    const auto first = centre().page();
    cards[0]->tap();
    EXPECT_EQ(centre().page(), first);
    // The menu begins 9, 1, 15, so the third card is activity 15.
    cards[2]->tap();
    EXPECT_EQ(centre().selectedId(), 15);
    EXPECT_FALSE(first->shown());
    EXPECT_TRUE(cards[2]->selected());
    EXPECT_FALSE(cards[0]->selected());

    // A second show starts again from a fresh fill, on the first card.
    send("PanelActiveCommand_show", Value());
    ASSERT_TRUE(settled());
    // One call from the first show and one from this one: the state is asked again and not reused.
    EXPECT_EQ(callsOf(6715), 2u);
    EXPECT_EQ(centre().selectedId(), 9);

    // Closing hides the window and clears it.
    centre().runCallbackWith("close", Value::array());
    // Running the "close" callback takes the same way as the window's close button. Afterwards
    // selectedId is 0, meaning none, and the mediator is gone from the facade.
    EXPECT_FALSE(centre().isShown());
    EXPECT_EQ(centre().selectedId(), 0);
    EXPECT_TRUE(centre().cards().empty());
    EXPECT_FALSE(me::ApplicationFacade::getInstance().hasMediator("PanelActiveMediator"));
}

TEST_F(ActivityCentreLinkTest, ARefusedFillLeavesAnEmptyMenuThatStillCloses) {
    // A full menu first: hiding forgets it, so the refused fill after it finds nothing left over.
    open();
    ASSERT_FALSE(centre().menuIds().empty());
    centre().runCallbackWith("close", Value::array());
    EXPECT_TRUE(centre().menuIds().empty());

    // Only 6715 is refused. 6720 would still be accepted, so its count staying at 1, from the
    // first opening, shows that it was not asked again.
    account("refused", "6715");
    open();
    EXPECT_TRUE(centre().isShown());
    EXPECT_TRUE(centre().menuIds().empty());
    EXPECT_EQ(callsOf(6720), 1u) << "the fill ends at the first refusal";
    // With no cards there is no first one to select, hence no page.
    EXPECT_FALSE(centre().page());
    closePopups();
    centre().runCallbackWith("close", Value::array());
    EXPECT_FALSE(centre().isShown());
}

// ---- titles

TEST_F(ActivityCentreLinkTest, TitlesShowTheRangeOrTheLastDaysCountdownAndRebuildOnTime) {
    // Unlike the menu, the title includes both ends: it is open at start == now and at end == now,
    // where it reads 00:00:00. The countdown takes over at 86400 seconds left, shown as 24:00:00,
    // and one second more still gives the range. 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    const struct {
        std::int64_t start, end;
        bool shown;
        const char* text;
        bool counting;
    } cases[] = {
        {kNow - kDay, kNow + 86401, true, "活动时间：2025/12/26至2025/12/28", false},
        {kNow - kDay, kNow + 86400, true, "结束倒计时：24:00:00", true},
        {kNow - kDay, kNow + 3725, true, "结束倒计时：01:02:05", true},
        {kNow - kDay, kNow, true, "结束倒计时：00:00:00", true},
        {kNow, kNow + 100, true, "结束倒计时：00:01:40", true},
        {kNow + 1, kNow + 100, false, "", false},
        {kNow - 100, kNow - 1, false, "", false},
    };
    for (const auto& c : cases) {
        auto label = osvan::core::components::Component::create<Label>();
        page::ActiveTitle title;
        int rebuilds = 0;
        // Time does not move in this loop, so build alone decides the text. The callback is for a
        // countdown that reaches its end.
        title.build(label.get(), c.start, c.end, [&] { ++rebuilds; });
        EXPECT_EQ(label->visible(), c.shown) << c.end - kNow;
        EXPECT_EQ(title.open(), c.shown) << c.end - kNow;
        if (c.shown) {
            EXPECT_EQ(label->text(), c.text) << c.end - kNow;
        }
        EXPECT_EQ(title.counting(), c.counting) << c.end - kNow;
    }

    // A page built with a day and a second left keeps its range past the start of its last day.
    auto label = osvan::core::components::Component::create<Label>();
    page::ActiveTitle title;
    int rebuilt = 0;
    // The choice between range and countdown is made in build and not while time passes. After
    // five seconds less than a day is left, yet the range stays and the callback has not run.
    title.build(label.get(), kNow - kDay, kNow + 86401, [&] {
        ++rebuilt;
        title.build(label.get(), kNow - kDay, kNow + 86401, {});
    });
    advance(5000);
    EXPECT_EQ(label->text(), "活动时间：2025/12/26至2025/12/28");
    EXPECT_FALSE(title.counting());
    EXPECT_EQ(rebuilt, 0);

    // At the end the countdown rebuilds, and the page closes once the clock is past it.
    auto endLabel = osvan::core::components::Component::create<Label>();
    page::ActiveTitle ending;
    // Starting with the end at the title's own now gives a countdown at zero that is still open.
    const std::int64_t end = page::ActiveTitle::now();
    // The function hands itself on as the callback, so the title can be built again each time it
    // asks. It is captured by reference and therefore has to stay alive as long as the title may
    // call it.
    std::function<void()> rebuild = [&] { ending.build(endLabel.get(), end - kDay, end, rebuild); };
    rebuild();
    EXPECT_EQ(endLabel->text(), "结束倒计时：00:00:00");
    // A second later the time is past the end. The countdown calls rebuild, build finds the
    // activity closed, and the title is hidden and stops counting, which also ends the chain.
    advance(1000);
    EXPECT_FALSE(endLabel->visible());
    EXPECT_FALSE(ending.open());
    EXPECT_FALSE(ending.counting());
}

TEST_F(ActivityCentreLinkTest, ALinkPageWarnsOnceEndedAndOtherwiseHandsOver) {
    open();
    // Records the notifications sent under these four names, so the test sees which lottery a page
    // hands over to and that nothing else was sent.
    testsupport::NotificationRecorder lottery{
        {"PanelChouJiangCommand", "CmdPanelZhuanPan", "PanelChouJiang_PetEggCommand", "ZamutongCommand"}};
    for (const auto& card : centre().cards())
        if (card->type() == 8) card->tap();
    auto* barrel = pageAs<page::UIZaTongActiveView>();
    ASSERT_TRUE(barrel);
    // Built a little after the pinned time (the fill's replies take their time on the manual clock).
    EXPECT_EQ(text(*centre().box, "txtTime_tong").rfind("结束倒计时：01:02:0", 0), 0u);
    barrel->tap();
    // Asserted before the entry is read below.
    ASSERT_EQ(lottery.seen.size(), 1u);
    EXPECT_EQ(lottery.seen[0].name, "ZamutongCommand");
    EXPECT_EQ(lottery.seen[0].type, "ZamutongCommand_show");
    EXPECT_FALSE(centre().isShown()) << "the centre hides before the hand-over";
    EXPECT_FALSE(me::ApplicationFacade::getInstance().hasMediator("PanelActiveMediator"));

    // The festival card flip ended exactly now: not listed; its page built later is closed.
    auto flip = page::makeLinkPage(5, [] {});
    auto* raw = dynamic_cast<page::UIZongZiActiveView*>(flip.get());
    ASSERT_TRUE(raw);
    // The end itself still counts as open for a title, so the clock has to move on before the page
    // is built again.
    advance(1000);
    raw->build();
    raw->tap();
    EXPECT_TRUE(warning().isShown());
    // Still the one notification from the barrel page: the ended page warned and sent nothing.
    EXPECT_EQ(lottery.seen.size(), 1u);
}

// ---- rebates

TEST_F(ActivityCentreLinkTest, TierCellsReadTheirRewardsInIdOrder) {
    // Read straight from the configuration tables; no window and no server reply is needed for the
    // tiers.
    const auto rec = me::model::proxy::CumulRechargeActiveProxy::getInstance().rechargeActiveArr();
    ASSERT_EQ(rec.size(), 1u);
    std::vector<std::int32_t> ids;
    for (const auto& t : rec[0]->RewardsContentArr())
        ids.push_back(t->id);
    // The ids are compared as numbers. As text, "10" would come before "2".
    EXPECT_EQ(ids, (std::vector<std::int32_t>{2, 5, 10})) << "2 before 10";
    // The same address twice means the list is kept and not built again on each call.
    EXPECT_EQ(&rec[0]->RewardsContentArr(), &rec[0]->RewardsContentArr()) << "decoded once";
    // A tier names catalog items, and the text lists what they contain. An item the catalog does
    // not know, 99999, is skipped: beside 8402 it leaves the food alone, and by itself it leaves
    // no text.
    const struct {
        std::vector<std::string> reward;
        const char* text;
    } cases[] = {
        {{"8401"}, "金币x50000,钻石x5."},
        {{"8402", "99999"}, "食物x8000."},
        {{"99999"}, ""},
    };
    for (const auto& c : cases) {
        me::model::vo::RechargeRewardContentVo tier;
        tier.reward = c.reward;
        EXPECT_EQ(page::rewardText(page::tierContents(tier)), c.text);
    }
}

TEST_F(ActivityCentreLinkTest, ACumulativeClaimCreditsTheTierOnlyWhenTheServerAccepts) {
    open();
    // The argument is the activity's id, not its place in the menu.
    centre().cardCallbackFunction(1);
    auto* cumul = pageAs<page::UICumulRechargeGiftActiveView>();
    ASSERT_TRUE(cumul);
    // Looks the cell up again at each use, so the checks read what the list shows at that moment.
    const auto cellOf = [&](int i) { return centre().box ? cumul->rewardItemList->getCell(i) : nullptr; };
    uitest::frame();
    // The three rows are tiers 2, 5 and 10. Tier 2 is claimed and shows the mark in place of the
    // button, tier 5 can be claimed, and tier 10 has not reached its amount, so its button is
    // visible but greyed.
    const struct {
        int index;
        bool claimed, button, greyed;
    } cells[] = {{0, true, false, false}, {1, false, true, false}, {2, false, true, true}};
    for (const auto& c : cells) {
        const auto cell = cellOf(c.index);
        ASSERT_TRUE(cell);
        EXPECT_EQ(visible(*cell, "yilingquImg"), c.claimed) << c.index;
        EXPECT_EQ(visible(*cell, "canGetBtn"), c.button) << c.index;
        EXPECT_EQ(disabled(*cell, "canGetBtn"), c.greyed) << c.index;
    }
    EXPECT_EQ(text(*cellOf(1), "contentText"), "食物x8000.");

    // A tier claimed before is refused on the client.
    send("PanelActiveCommand_getRechargeGift", Value::array({Value(2)}));
    EXPECT_TRUE(warning().isShown());
    EXPECT_EQ(callsOf(6716), 0u);
    closePopups();

    refuseAll();
    const auto food = user().food();
    centre().runCallbackWith("getRechargeGift", Value::array({Value(5)}));
    ASSERT_TRUE(settled());
    closePopups();
    EXPECT_EQ(callsOf(6716), 1u);
    // The refused claim did reach the server, as the count shows, but neither the list of claimed
    // tiers nor the food changed. holds takes the id as text.
    EXPECT_FALSE(CmdPanelActive::holds(user().costRewardGetted, "5"));
    EXPECT_EQ(user().food(), food);

    account("rebater", "6716");
    centre().runCallbackWith("getRechargeGift", Value::array({Value(5)}));
    ASSERT_TRUE(settled());
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6716)["paras"]), "[5]");
    EXPECT_TRUE(CmdPanelActive::holds(user().costRewardGetted, "5"));
    // Tier 5 holds item 8402, whose content is the 8000 food shown in the cell above.
    EXPECT_EQ(user().food(), food + 8000);
    EXPECT_EQ(callsOf(6715), 1u) << "the state is not asked again";
    ASSERT_TRUE(toast().isShown());
    EXPECT_EQ(toast().text(), CmdPanelActive::kRebateClaimed);
    uitest::frame();
    // The page is fetched anew instead of using the older pointer, which is good only as long as
    // that page lives.
    ASSERT_TRUE(pageAs<page::UICumulRechargeGiftActiveView>());
    EXPECT_TRUE(
        visible(*pageAs<page::UICumulRechargeGiftActiveView>()->rewardItemList->getCell(1), "yilingquImg"));
    closePopups();

    // The activity closed meanwhile: the granted tier is neither listed nor credited, the toast
    // still shows.
    me::model::proxy::CumulRechargeActiveProxy::getInstance().resetLoginState();
    const auto fed = user().food();
    send("PanelActiveCommand_getRechargeGift", Value::array({Value(3)}));
    ASSERT_TRUE(settled());
    EXPECT_EQ(callsOf(6716), 3u);
    EXPECT_FALSE(CmdPanelActive::holds(user().costRewardGetted, "3"));
    EXPECT_EQ(user().food(), fed);
    EXPECT_EQ(callsOf(6715), 1u);
    ASSERT_TRUE(toast().isShown());
    EXPECT_EQ(toast().text(), CmdPanelActive::kRebateClaimed);
}

TEST_F(ActivityCentreLinkTest, ADailyClaimAppendsToTheDaysListAndStoresTheTier) {
    open();
    auto* daily = pageAs<page::UIDailyCumulRechargeGiftActiveView>();
    ASSERT_TRUE(daily);
    ASSERT_EQ(daily->tierList().tiers().size(), 2u);
    EXPECT_EQ(daily->tierList().tiers()[0]->id, 1);
    EXPECT_EQ(text(*daily, "rmbTXT"), "60");
    // The callback takes the whole tier as its body, while the request sends its id alone, [1].
    // The value is taken now, before a claim changes the page.
    const Value tier = daily->tierList().tiers()[0]->toValue();

    refuseAll();
    centre().runCallbackWith("getDailyRecharge_Gift", Value::array({tier}));
    ASSERT_TRUE(settled());
    closePopups();
    EXPECT_EQ(user().dailyRechargeGetRewardsArr().size(), 0u);

    account("rebater", "6721");
    const auto food = user().food();
    centre().runCallbackWith("getDailyRecharge_Gift", Value::array({tier}));
    ASSERT_TRUE(settled());
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6721)["paras"]), "[1]");
    // The day's claims are kept apart from costRewardGetted, the list used by the cumulative
    // rebate.
    EXPECT_TRUE(CmdPanelActive::holds(user().dailyRechargeGetRewardsArr(), "1"));
    EXPECT_EQ(user().food(), food + 8000);
    closePopups();
    // Sent straight to the command, so the refusal comes from the command and does not depend on
    // the page's button. The count of 2 is the refused and the accepted claim from before.
    send("PanelActiveCommand_getDailyRechargeRewards", Value::array({tier}));
    EXPECT_TRUE(warning().isShown()) << "claimed once only";
    EXPECT_EQ(callsOf(6721), 2u);
}

TEST_F(ActivityCentreLinkTest, AClosedCumulativePageReportsTheClaimAllTheSame) {
    open();
    const auto end =
        me::model::proxy::CumulRechargeActiveProxy::getInstance().CurrOpenRechargeGiftInfo()->activeEndTs;
    // The player's clock past the activity's end (the device clock on).
    const std::int64_t skip = (end + 1 - page::ActiveTitle::now()) * 1000;
    // Moves the clock to one second after the end, because at the end itself the activity is still
    // open.
    wallMs += skip;
    // A tap names a row and the callback reports the tier's id, so tap(1) arrives here as 5.
    std::vector<std::int32_t> claims;
    auto closed = page::UICumulRechargeGiftActiveView::getInstance(
        [&](const char*, std::int32_t tier) { claims.push_back(tier); });
    EXPECT_FALSE(closed->title().open());
    EXPECT_FALSE(closed->titleTXT->visible());
    closed->show(*centre().box);
    closed->tierList().tap(1);
    // The closed page does not stop the tap with a warning of its own; the claim is passed on to
    // the callback.
    EXPECT_FALSE(warning().isShown());
    EXPECT_EQ(claims, std::vector<std::int32_t>{5});
    closed->hide();
    claims.clear();

    // The clock has to go back before the second page is made, since the title settles whether the
    // activity is open when it is built.
    wallMs -= skip;
    auto running = page::UICumulRechargeGiftActiveView::getInstance(
        [&](const char*, std::int32_t tier) { claims.push_back(tier); });
    running->show(*centre().box);
    running->tierList().tap(0);
    running->tierList().tap(2);
    EXPECT_TRUE(claims.empty()) << "claimed before, or below its threshold";
    running->tierList().tap(1);
    EXPECT_EQ(claims, std::vector<std::int32_t>{5});
    running->hide();
}

// ---- packs

TEST_F(ActivityCentreLinkTest, PackPagesShowTheirContentsAndPrices) {
    // The same contents read differently on the two pages: the limited pack writes 15000 gold as
    // 1.5 ten-thousands with its name, the super-discount pack just as X15000. 9999 is below ten
    // thousand and stays in full.
    const struct {
        const char* id;
        const char* micro;
        const char* discount;
    } names[] = {{"1", "1.5万金币", "X15000"}, {"3", "9999食物", "X9999"}, {"2", "5钻石", "X5"}};
    const std::int32_t counts[] = {15000, 9999, 5};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const auto c = me::model::vo::map::MapItem::resource(names[i].id, counts[i]);
        EXPECT_EQ(page::UIMicropaymentsView::shownOf(*c).name, names[i].micro);
        EXPECT_EQ(page::UISuperDiscountGiftActiveView::shownOf(*c).name, names[i].discount);
    }
    // A price of 0 is shown as 120; another price is shown as it is.
    EXPECT_EQ(page::shownPrice(0), "120");
    EXPECT_EQ(page::shownPrice(300), "300");
    // One column per content up to four: 3 contents take 3 columns, and 5 still take 4.
    const std::pair<std::size_t, int> columns[] = {{5, 4}, {4, 4}, {3, 3}, {1, 1}};
    for (const auto& [n, cols] : columns)
        EXPECT_EQ(page::UIMicropaymentsView::columnsFor(n), cols) << n;

    // Built without the centre; the callback that would receive the purchase does nothing here.
    auto micro = page::UIMicropaymentsView::getInstance([](const std::string&) {});
    EXPECT_EQ(micro->packId(), "8098");
    EXPECT_EQ(micro->contents().size(), 5u);
    EXPECT_EQ(micro->packageList->repeatX(), 4);
    // "41" is not yet in activeList, so the pack can be bought and the bought mark is hidden.
    EXPECT_TRUE(micro->buyBtn->visible());
    EXPECT_FALSE(micro->yigoumaiImg->visible());
    // The super-discount pack of six contents shows four; bought before, it shows the mark only.
    auto discount = page::UISuperDiscountGiftActiveView::getInstance([](const std::string&) {});
    EXPECT_EQ(discount->contents().size(), 6u);
    EXPECT_EQ(text(*discount->box4, "txtName"), "X2") << "the fourth content";
    EXPECT_TRUE(discount->yigoumaiImg->visible());
    EXPECT_FALSE(discount->buyBtn->visible());
}

TEST_F(ActivityCentreLinkTest, ALimitedPackIsBoughtOnceAndPaidOnlyOnAcceptance) {
    open();
    centre().cardCallbackFunction(4);
    auto* micro = pageAs<page::UIMicropaymentsView>();
    ASSERT_TRUE(micro);
    refuseAll();
    // The tap goes through the page's own callback, so page, command and server are tested
    // together.
    micro->tap();
    ASSERT_TRUE(settled());
    closePopups();
    EXPECT_EQ(callsOf(8807), 1u);
    EXPECT_EQ(user().yuanbao, 200) << "refused: nothing paid";
    EXPECT_FALSE(CmdPanelActive::holds(user().activeList, "41"));

    account("rebater", "8807");
    const auto gold = user().gold();
    micro->tap();
    ASSERT_TRUE(settled());
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(8807)["paras"]).find("8098") != std::string::npos,
              true);
    // The pack costs 6, so 200 becomes 194. The refused attempt before it had left the 200
    // untouched.
    EXPECT_EQ(user().yuanbao, 194);
    EXPECT_EQ(user().gold(), gold + 15000) << "stored on acceptance, before the fly-in";
    EXPECT_TRUE(CmdPanelActive::holds(user().activeList, "41"));
    EXPECT_TRUE(micro->yigoumaiImg->visible()) << "the page refreshed";
    EXPECT_FALSE(micro->buyBtn->visible());
    // The buy button is hidden by now, so the command is sent directly to see that it refuses a
    // second purchase itself, without a third call.
    send("PanelActiveCommand_BuyItem", Value::array({Value("8098")}));
    EXPECT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), CmdPanelActive::kOnceOnly);
    EXPECT_EQ(callsOf(8807), 2u);
}

TEST_F(ActivityCentreLinkTest, HolidayPacksGoByTheTableKeyAndTheUnlimitedOneSellsAgain) {
    auto& holidays = me::model::proxy::HolidayGiftActiveProxy::getInstance();
    ASSERT_TRUE(holidays.getGiftActiveInofById(7)) << "the key 7, though its id is 2";
    EXPECT_FALSE(holidays.getGiftActiveInofById(2));
    open();
    centre().cardCallbackFunction(10);
    auto* holiday = pageAs<page::UIHolidayGiftActiveView>();
    ASSERT_TRUE(holiday);
    uitest::frame();
    // Generic because it is used on two lists: all packs of the record, and those the page shows.
    const auto idsOf = [](const auto& packs) {
        std::vector<std::string> ids;
        for (const auto& p : packs)
            ids.push_back(p->id);
        return ids;
    };
    EXPECT_EQ(idsOf(holiday->record()->GiftContentArr()),
              (std::vector<std::string>{"8411", "8412", "8413", "8499"}));
    EXPECT_EQ(idsOf(holiday->packs()), (std::vector<std::string>{"8411", "8412", "8413"}))
        << "a pack the catalog does not know is left out";
    // Checks just the first digit of the hours, as the seconds depend on how long the replies
    // took.
    EXPECT_EQ(text(*centre().box, "titleTXT").rfind("结束倒计时：1", 0), 0u);
    const auto cash = user().cash();
    // The argument is the row, so 1 is the second pack.
    holiday->tapBuy(1);
    ASSERT_TRUE(settled());
    // Ends the flying rewards at once, so the cash can be compared without waiting for the
    // animation.
    me::module::map::effect::RewardCollect::landAll();
    EXPECT_EQ(user().cash(), cash + 30);
    // A purchase takes 20 yuanbao: 200, then 180, then 160 after the second one below.
    EXPECT_EQ(user().yuanbao, 180);
    holiday->tapBuy(1);
    ASSERT_TRUE(settled());
    EXPECT_EQ(user().yuanbao, 160) << "an unlimited pack sells again";
}

// ---- gift codes

TEST_F(ActivityCentreLinkTest, GiftCodesAreRefusedWithoutACodeAndStoredWhenAccepted) {
    open();
    centre().cardCallbackFunction(6);
    auto* cdk = pageAs<page::UICDKActiveView>();
    ASSERT_TRUE(cdk);
    // The field still holds its hint, which the page must not send as a code.
    cdk->press();
    EXPECT_TRUE(warning().isShown()) << "the hint is no code";
    EXPECT_EQ(warning().text(), CmdPanelActive::kNoCode);
    closePopups();
    EXPECT_EQ(callsOf(6714), 0u);

    cdk->inputTXT->setText("SOMETHING");
    cdk->focusIn();
    EXPECT_EQ(cdk->inputTXT->text(), "") << "focus clears a typed code too";

    const auto gold = user().gold();
    // The first three are refused and bring neither popup nor gold. The code with a space in front
    // shows that input is sent as typed and not trimmed, which the comparison of the parameters
    // confirms.
    const struct {
        const char* code;
        bool popup;
        std::int64_t gold;
    } cases[] = {
        {"UNKNOWN", false, 0}, {"EMPTY2026", false, 0}, {" GIFT2026", false, 0}, {"GIFT2026", true, 15000}};
    for (const auto& c : cases) {
        // The popup is one shared instance. Hidden first, it tells in each case whether that case
        // opened it.
        UICDKRewardDetailAlert::getInstance()->hide();
        const auto before = user().gold();
        cdk->inputTXT->setText(c.code);
        cdk->press();
        ASSERT_TRUE(settled()) << c.code;
        closePopups();
        EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6714)["paras"]),
                  std::string("[\"") + c.code + "\"]");
        EXPECT_EQ(UICDKRewardDetailAlert::getInstance()->isShown(), c.popup) << c.code;
        EXPECT_EQ(user().gold() - before, c.gold) << c.code;
    }
    // Over all four codes only one grant was credited.
    EXPECT_EQ(user().gold(), gold + 15000);
    EXPECT_EQ(UICDKRewardDetailAlert::getInstance()->entries().size(), 4u);
}

TEST_F(ActivityCentreLinkTest, TheRewardPopupSlidesOnlyPastThreeEntries) {
    auto& popup = *UICDKRewardDetailAlert::getInstance();
    // The list has as many columns as entries, up to three and at least one: 2 entries give 2, 6
    // give 3, and the unknown item with none gives 1. The hint and its moving arrow appear from
    // the fourth entry on.
    const struct {
        const char* item;
        std::size_t entries;
        bool hint;
        int columns;
    } cases[] = {{"8403", 2, false, 2}, {"8099", 6, true, 3}, {"8421", 4, true, 3}, {"99999", 0, false, 1}};
    for (const auto& c : cases) {
        // The same popup is filled again for each case, so what an earlier item left behind must
        // be replaced, including the arrow's movement.
        popup.setMessage(c.item);
        EXPECT_EQ(popup.entries().size(), c.entries) << c.item;
        EXPECT_EQ(popup.moveEffectBox->visible(), c.hint) << c.item;
        EXPECT_EQ(popup.arrowMoving(), c.hint) << c.item;
        EXPECT_EQ(popup.resultList->repeatX(), c.columns) << c.item;
    }
    popup.setMessage("8421");
    // Called on the spot, so names is the finished list of the entries' texts in the order shown.
    const auto names = [&] {
        std::vector<std::string> out;
        for (const auto& e : popup.entries())
            out.push_back(UICDKRewardDetailAlert::shownOf(*e).name);
        return out;
    }();
    EXPECT_EQ(names, (std::vector<std::string>{"1.5万金币", "20钻石", "9999食物", "1培育石"}));
}

// ---- restore stones

TEST_F(ActivityCentreLinkTest, StonesExchangeOneAtATimeForDiamondsOnSucceedOnly) {
    open();
    centre().cardCallbackFunction(15);
    auto* stonesPage = pageAs<page::UIfuyuanshiduihuanView>();
    ASSERT_TRUE(stonesPage);
    uitest::frame();
    // Fetches the cell at each use, because its content changes after an exchange.
    const auto row = [&](int i) { return stonesPage->rewardItemList->getCell(i); };
    EXPECT_EQ(text(*row(0), "contentText1"), "赤焰复原石");
    // Held over needed: two stones in the bag, one for an exchange. The second box shows the 20
    // diamonds it brings.
    EXPECT_EQ(text(*findNode(*row(0), "giftBox1"), "num"), "2/1");
    EXPECT_EQ(text(*findNode(*row(0), "giftBox2"), "num"), "20");
    EXPECT_FALSE(disabled(*row(0), "duihuan_btn"));
    EXPECT_EQ(text(*findNode(*row(1), "giftBox1"), "num"), "0/1");
    EXPECT_TRUE(disabled(*row(1), "duihuan_btn")) << "a stone not held greys its button";

    // Tapping the row without a stone gets a message from the page and makes no call.
    stonesPage->tapExchange(1);
    EXPECT_TRUE(toast().isShown());
    EXPECT_EQ(callsOf(6735), 0u);
    closePopups();

    // An exchange counts when err is 0 and the result says "succeed!"; err 0 with "failed" pays
    // nothing. The cases build on each other: the two stones survive both refusals, then go down
    // to 1 and to 0.
    const struct {
        const char* reply;
        std::int64_t cash;
        std::int32_t left;
    } cases[] = {
        {R"({"err": 503, "result": null})", 0, 2},
        {R"({"err": 0, "result": "failed"})", 0, 2},
        {R"({"err": 0, "result": "succeed!"})", 20, 1},
        {R"({"err": 0, "result": "succeed!"})", 20, 0},
    };
    for (const auto& c : cases) {
        fixture("6735", c.reply);
        const auto cash = user().cash();
        stonesPage->tapExchange(0);
        ASSERT_TRUE(settled()) << c.reply;
        closePopups();
        // The request names the stone and no amount, as one goes at a time.
        EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6735)["paras"]), R"(["4601"])");
        EXPECT_EQ(user().cash() - cash, c.cash) << c.reply;
        EXPECT_EQ(stones("4601"), c.left) << c.reply;
    }
    uitest::frame();
    // After the last exchange the row reads like one whose stone was never held, with its button
    // greyed.
    EXPECT_EQ(text(*findNode(*row(0), "giftBox1"), "num"), "0/1") << "the last stone gone";
    EXPECT_TRUE(disabled(*row(0), "duihuan_btn"));
}

}  // namespace
}  // namespace linktest
