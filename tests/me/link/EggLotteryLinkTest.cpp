// The egg lottery against the development server, as "lucky" (one free silver draw, one gold
// ticket, 50 yuanbao), "lotteryover" and "refused": the activity's window, free draws before
// tickets, prizes credited once at the reply, the extra-prize countdown, the jackpot and its mail,
// the pond's texts and lucky names, and the one-ticket purchase.

#include "LotteryLinkHarness.h"
#include "me/controller/command/huodong/CmdPanelChouJiangPetEgg.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/view/panel/huodong/UIActionRuleTipAlert.h"
#include "me/view/panel/huodong/UIChoudanBuyTicket1.h"
#include "me/view/panel/huodong/UIPanelPetEggChouJiang.h"
#include "me/view/panel/huodong/UIPetEggLotteryResultAlert.h"

namespace linktest {
namespace {

using me::controller::command::huodong::CmdPanelChouJiangPetEgg;
using me::view::panel::huodong::UIActionRuleTipAlert;
using me::view::panel::huodong::UIChoudanBuyTicket1;
using me::view::panel::huodong::UIPanelPetEggChouJiang;
using me::view::panel::huodong::UIPetEggLotteryResultAlert;

// Drives the egg lottery panel through its registered command and checks what each tap changes in
// the panel, the user, the store and the server's call log. A test opens the panel with a show
// notification, waits for the main info, taps an egg and waits for the reply before it reads
// counters, tickets and labels. The panel, its popups and the proxies are singletons, so state
// outlives a test unless SetUp, TearDown or the test itself puts it back. Call counts must be read
// before the action whose request is awaited.
class EggLotteryLinkTest : public LotteryLinkHarness {
  protected:
    void SetUp() override {
        LotteryLinkHarness::SetUp();
        shippedFixtures({"6620"});
        user().yuanbao = 50;
        // One free silver draw lets a tap on the silver egg send a draw without any silver ticket
        // in the store.
        user().lotteryDan1FreeCount = 1;
        user().setFood(500);
        // The pond amount lives in a singleton proxy, so a jackpot from an earlier test would
        // still be there without this.
        me::model::proxy::ActivityProxy::getInstance().collectivePrizes.clear();
        me::ApplicationFacade::getInstance().registerCommand<CmdPanelChouJiangPetEgg>(
            "PanelChouJiang_PetEggCommand");
    }
    void TearDown() override {
        // Hiding goes through the command, so it has to come before removeCommand, after which the
        // notification would have no receiver.
        eggs("PanelChouJiang_PetEggCommand_hide");
        me::ApplicationFacade::getInstance().removeCommand("PanelChouJiang_PetEggCommand");
        UIActionRuleTipAlert::getInstance()->hide();
        UIPetEggLotteryResultAlert::getInstance()->hide();
        UIChoudanBuyTicket1::getInstance()->hide();
        // The names sit on the shared panel and would otherwise still be there when the next test
        // opens it.
        panel().luckyPlayerArr.clear();
        LotteryLinkHarness::TearDown();
    }
    static void eggs(const char* type, const Value& body = Value::array()) {
        me::ApplicationFacade::getInstance().sendNotification("PanelChouJiang_PetEggCommand", body, type);
    }
    static UIPanelPetEggChouJiang& panel() { return *UIPanelPetEggChouJiang::getInstance(); }
    static UIPetEggLotteryResultAlert& result() { return *UIPetEggLotteryResultAlert::getInstance(); }
    // Opens the window and lets the main info (6734) arrive.
    void open() {
        // Taken before the show notification, so that n + 1 stands for the main info request which
        // the opening itself sends.
        const std::size_t n = server->calls().size();
        eggs("PanelChouJiang_PetEggCommand_show");
        ASSERT_TRUE(panel().isShown());
        ASSERT_TRUE(settle(n + 1));
    }
    // ASSERT macros return from the function they stand in, which must therefore be void. A
    // failure here ends only this helper, and the test body goes on.
    void tapEgg(const std::string& name) { ASSERT_TRUE(tapNamed(panel(), name)) << name; }
    // Counts over the whole log of the server, so tests compare with a count taken earlier, or
    // rely on the command not having been sent before.
    std::size_t callsOf(std::int64_t cmd) const {
        std::size_t n = 0;
        for (const auto& c : server->calls())
            n += c["cmd"].toInt() == cmd;
        return n;
    }
    // An id missing from the store reads as 0, the same as an entry with a count of 0, so callers
    // need not care whether a spent ticket's entry is removed.
    std::int32_t held(const std::string& id) const {
        const auto s = island->getStoreStoneMapItemById(id);
        return s ? s->count : 0;
    }
    static me::model::vo::GlobalParams& params() {
        return const_cast<me::model::vo::GlobalParams&>(me::model::proxy::GameProxy::getInstance().params());
    }
};

TEST_F(EggLotteryLinkTest, SmashesOnlyInsideTheWindowAndTheWarningClosesTheWindow) {
    struct Case {
        const char* name;
        const char* account;
        double clock;
        // Null means the draw must go through; otherwise this is the exact warning text expected.
        const char* refusal;
    };
    // The window includes its start and excludes its end: a draw at kWindowStart is sent, one at
    // kWindowEnd is refused, and one second to the other side turns each result round.
    for (const Case& c :
         {Case{"at the start", "lucky", kWindowStart, nullptr},
          Case{"a second before", "lucky", kWindowStart - 1, "抽奖活动还未开启，敬请期待"},
          Case{"at the end", "lucky", kWindowEnd, "抽奖活动已经结束，敬请期待下一次的开放"},
          Case{"a second before the end", "lucky", kWindowEnd - 1, nullptr},
          Case{"after every window", "lotteryover", 1767400000, "抽奖活动已经结束，敬请期待下一次的开放"}}) {
        SCOPED_TRACE(c.name);
        as(c.account, c.clock);
        // Set again for each case, because an accepted draw uses it up and the refused cases check
        // that it is still 1.
        user().lotteryDan1FreeCount = 1;
        open();
        const std::size_t draws = callsOf(6709);
        tapEgg("oneBtn");
        if (!c.refusal) {
            // The count is read after the tap, so it already includes the draw request and no
            // further call is awaited.
            ASSERT_TRUE(settle(server->calls().size()));
            EXPECT_EQ(callsOf(6709), draws + 1);
            EXPECT_FALSE(warning().isShown());
            eggs("PanelChouJiang_PetEggCommand_hide");
            continue;
        }
        ASSERT_TRUE(warning().isShown());
        EXPECT_EQ(warning().text(), c.refusal);
        // The refusal is decided on the client: the warning shows and no draw request leaves.
        EXPECT_EQ(callsOf(6709), draws);
        // Confirming this warning also closes the lottery panel behind it.
        warning().pressOk();
        EXPECT_FALSE(panel().isShown());
        EXPECT_EQ(user().lotteryDan1FreeCount, 1);
    }
}

TEST_F(EggLotteryLinkTest, AFreeSilverDrawGoesFirstAndItsPrizeIsCreditedOnceAtTheReply) {
    // The reply carries a pond and names: a silver draw leaves both as they were.
    fixture("6709",
            R"({"err": 0, "result": {"itemId": "8063", "collectivePrizes": "1", "luckUser": ["x"]}})");
    open();
    EXPECT_EQ(label(panel().oneCostTXT), "免费");
    EXPECT_EQ(label(panel().twoCostTXT), "  1");
    EXPECT_EQ(label(panel().primaryNumTXT), "X 0");
    EXPECT_EQ(label(panel().highNumTXT), "X 1");
    EXPECT_EQ(label(panel().jackpotLabel), "12000");
    // Read before the tap, so both later checks measure against the same start: the prize must add
    // 100000 at the reply and nothing when the popup closes.
    const double gold = user().gold();
    const std::size_t n = server->calls().size();
    tapEgg("oneBtn");
    ASSERT_TRUE(settle(n + 1));
    // The first parameter picks the egg: 1 for silver here, 2 for gold in the test of the gold
    // draw.
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6709)["paras"]), "[1,true]");
    EXPECT_EQ(user().gold(), gold + 100000) << "credited at the reply";
    EXPECT_EQ(user().lotteryDan1FreeCount, 0);
    // There was no silver ticket before either, so the draw was paid for by the free count alone,
    // and the cost label changes from free to one ticket.
    EXPECT_EQ(held("45404"), 0);
    EXPECT_EQ(user().lotteryCountEver, 1);
    EXPECT_EQ(user().lotteryDailyCountEver, 1);
    EXPECT_EQ(label(panel().oneCostTXT), "  1");
    // The first draw of a cycle of ten leaves 10 - 1 = 9 until the extra prize.
    EXPECT_EQ(label(panel().leftCountTxt), "9");
    EXPECT_EQ(label(panel().lbl_leftTimes_one), "2");
    // The reply names a pond of 1, yet the label keeps the 12000 from the main info.
    EXPECT_EQ(label(panel().jackpotLabel), "12000");
    ASSERT_TRUE(result().isShown());
    EXPECT_EQ(result().prizes(), std::vector<std::string>{"8063"});
    result().close();
    EXPECT_EQ(user().gold(), gold + 100000) << "closing the popup gives nothing more";
}

TEST_F(EggLotteryLinkTest, AGoldDrawSpendsATicketAndItsJackpotFetchesTheMail) {
    open();
    // One name is put in twice by hand, so three entries must give two cells in the list.
    panel().luckyPlayerArr = {"小满", "阿福", "小满"};
    panel().resetPondInfo();
    EXPECT_EQ(panel().luckyPlayerList->array().size(), 2u) << "each name once";
    const double food = user().food();
    const std::size_t n = server->calls().size();
    tapEgg("twoBtn");
    ASSERT_TRUE(settle(n + 1));
    // The mail request is sent only in answer to the draw's reply, so it is a second call that
    // needs its own wait.
    ASSERT_TRUE(settle(n + 2)) << "the mail queue after the jackpot";
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6709)["paras"]), "[2,true]");
    EXPECT_EQ(callsOf(6620), 1u);
    EXPECT_EQ(held("45405"), 0);
    EXPECT_EQ(user().lotteryCount2Ever, 1);
    EXPECT_EQ(user().lotteryDailyCount2Ever, 1);
    EXPECT_EQ(user().food(), food + 10000) << "the extra prize, at the reply";
    EXPECT_TRUE(island->getStorePetEggMapItemById("3042")) << "the pet prize, at the reply";
    EXPECT_EQ(result().prizes(), (std::vector<std::string>{"3042", "8064"}));
    // Two prizes, the pet and the extra one, are laid out in two columns.
    EXPECT_EQ(result().resultList->repeatX(), 2);
    ASSERT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), CmdPanelChouJiangPetEgg::kJackpot);
    // A gold draw does take the pond from its reply: the proxy and the label both move from 12000
    // to 12888.
    EXPECT_EQ(me::model::proxy::ActivityProxy::getInstance().collectivePrizes, "12888");
    EXPECT_EQ(label(panel().jackpotLabel), "12888");
    // The names from the reply replace the ones set by hand above instead of being added to them.
    EXPECT_EQ(panel().luckyPlayerArr, (std::vector<std::string>{"<b>阿福</b>", "小满"}));
    // Names are plain text: the markup shows as typed.
    const auto& cells = panel().luckyPlayerList->cells();
    ASSERT_FALSE(cells.empty());
    // The cast gives null if the child is missing or is no Label, which the assertion below
    // catches before it is used.
    auto name =
        std::dynamic_pointer_cast<osvan::core::components::Label>(cells.front()->getChildByName("luckyName"));
    ASSERT_TRUE(name);
    EXPECT_FALSE(name->isHtml());
    EXPECT_EQ(name->text(), "<b>阿福</b>");
}

TEST_F(EggLotteryLinkTest, ARefusedDrawOrPurchaseChangesNoCounterTicketOrBalance) {
    as("refused", kLuckyClock);
    user().yuanbao = 50;
    user().lotteryDan1FreeCount = 1;
    eggs("PanelChouJiang_PetEggCommand_show");
    ASSERT_TRUE(settle(server->calls().size()));
    closePopups();
    struct Case {
        const char* name;
        std::int32_t freeSilver;
        // The action returns void because the ASSERT in the purchase case needs that; its failure
        // leaves the lambda, not the test.
        std::function<void()> act;
    };
    for (const Case& c : {Case{"a free silver draw", 1, [&] { tapEgg("oneBtn"); }},
                          Case{"a gold draw with the ticket", 1, [&] { tapEgg("twoBtn"); }},
                          Case{"a silver ticket purchase", 0, [&] {
                                   // With no free draw and no silver ticket, the tap opens the
                                   // purchase popup instead of sending a draw.
                                   tapEgg("oneBtn");
                                   ASSERT_TRUE(UIChoudanBuyTicket1::getInstance()->isShown());
                                   UIChoudanBuyTicket1::getInstance()->tapOn("okBtn");
                               }}}) {
        SCOPED_TRACE(c.name);
        user().lotteryDan1FreeCount = c.freeSilver;
        const std::int32_t free = c.freeSilver;
        // Taken before the action, so the wait covers the request that gets refused. The checks
        // below then hold after the reply, not merely before it.
        const std::size_t n = server->calls().size();
        c.act();
        ASSERT_TRUE(settle(n + 1));
        closePopups();
        EXPECT_EQ(user().lotteryDan1FreeCount, free);
        EXPECT_EQ(user().lotteryCountEver + user().lotteryCount2Ever, 0);
        EXPECT_EQ(held("45404"), 0);
        // The gold ticket must still be there after every case, including the gold draw that would
        // have spent it.
        EXPECT_EQ(held("45405"), 1);
        EXPECT_EQ(user().yuanbao, 50);
        EXPECT_FALSE(result().isShown());
    }
}

TEST_F(EggLotteryLinkTest, WithoutFreeDrawOrTicketTheOneTicketPurchaseTestsTheYuanbaoFirst) {
    open();
    user().lotteryDan1FreeCount = 0;
    struct Case {
        const char* name;
        const char* button;
        std::int32_t yuanbao;
        const char* ticket;
        const char* shownName;
        const char* price;
        // False means the yuanbao does not cover the price, so the purchase must stop on the
        // client.
        bool sold;
    };
    for (const Case& c : {Case{"silver, 50 for 20", "oneBtn", 50, "45404", "银蛋", "20", true},
                          Case{"gold, 50 for 60", "twoBtn", 50, "45405", "金蛋", "60", false},
                          Case{"gold, exactly 60", "twoBtn", 60, "45405", "金蛋", "60", true}}) {
        SCOPED_TRACE(c.name);
        user().yuanbao = c.yuanbao;
        // The account starts with a gold ticket and the first case buys a silver one. A ticket
        // left in the store would make the tap draw instead of offering the purchase.
        if (auto s = island->getStoreStoneMapItemById(c.ticket))
            island->removeFromStore(me::model::vo::map::DragMap::StoreStone, *s, s->count);
        const std::size_t draws = callsOf(6709), buys = callsOf(6748);
        tapEgg(c.button);
        auto& popup = *UIChoudanBuyTicket1::getInstance();
        ASSERT_TRUE(popup.isShown());
        EXPECT_EQ(label(popup.lbl_ticketName), c.shownName);
        EXPECT_EQ(label(popup.lbl_num), c.price);
        const std::size_t n = server->calls().size();
        popup.tapOn("okBtn");
        EXPECT_FALSE(popup.isShown());
        if (!c.sold) {
            ASSERT_TRUE(warning().isShown());
            EXPECT_EQ(warning().text(), CmdPanelChouJiangPetEgg::kNoYuanbao);
            EXPECT_EQ(callsOf(6748), buys) << "nothing sent";
            EXPECT_EQ(user().yuanbao, c.yuanbao);
            EXPECT_EQ(held(c.ticket), 0);
            warning().pressOk();
            continue;
        }
        ASSERT_TRUE(settle(n + 1));
        EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6748)["paras"]),
                  std::string("[") + c.ticket + ",1]");
        // The price shown is the price charged: 50 - 20 leaves 30 for silver, and exactly 60 for
        // gold leaves 0, so an equal balance is enough.
        EXPECT_EQ(user().yuanbao, c.yuanbao - std::stoi(c.price));
        EXPECT_EQ(held(c.ticket), 1);
        EXPECT_EQ(callsOf(6709), draws) << "the draw is not repeated by itself";
        // The fifth character tells the tickets apart: 45404 ends in 4 and is shown in the silver
        // counter, 45405 in the gold one.
        EXPECT_EQ(label(c.ticket[4] == '4' ? panel().primaryNumTXT : panel().highNumTXT), "X 1");
    }
}

TEST_F(EggLotteryLinkTest, TheExtraPrizeCountdownRunsOverTenOrThreeOnABetaServer) {
    // With no draws made a full cycle remains, so the countdown never shows 0.
    EXPECT_EQ(UIPanelPetEggChouJiang::drawsToExtra(0, 10), 10);
    struct Case {
        const char* name;
        bool beta;
        std::int32_t before;
        const char* after;
    };
    // The label is the period minus the remainder of the draw count. After 9 draws it is 10 - 9 =
    // 1, after 10 it is back at 10, after 11 it is 9; with a period of 3, two draws give 1 and
    // three give 3.
    for (const Case& c : {Case{"after the 9th", false, 8, "1"}, Case{"after the 10th", false, 9, "10"},
                          Case{"after the 11th", false, 10, "9"}, Case{"beta, after the 2nd", true, 1, "1"},
                          Case{"beta, after the 3rd", true, 2, "3"}}) {
        SCOPED_TRACE(c.name);
        // Set before the panel opens, since the period is checked right after opening.
        params().gameBetaTest = c.beta ? 1 : 0;
        // The draw itself adds one, so 8 here is the state before the 9th draw.
        user().lotteryCountEver = c.before;
        user().lotteryDan1FreeCount = 1;
        open();
        EXPECT_EQ(panel().period, c.beta ? 3 : 10);
        const std::size_t n = server->calls().size();
        tapEgg("oneBtn");
        ASSERT_TRUE(settle(n + 1));
        EXPECT_EQ(label(panel().leftCountTxt), c.after);
        closePopups();
        result().hide();
    }
    // The parameters belong to the GameProxy singleton, so the beta flag is put back for whatever
    // runs next.
    params().gameBetaTest = 0;
}

TEST_F(EggLotteryLinkTest, EachFillAsksForThePondShowsTheRuleAndClosesThePondRules) {
    user().lotteryDan2FreeCount = 0;
    open();
    ASSERT_EQ(lastCallOf(6734)["cmd"].toInt(), 6734);
    EXPECT_EQ(user().lotteryDan1FreeCount, 1);
    EXPECT_EQ(panel().luckyPlayerArr, (std::vector<std::string>{"小满", "阿福"}));
    EXPECT_EQ(label(panel().jackpotLabel), "12000");
    ASSERT_TRUE(UIActionRuleTipAlert::getInstance()->isShown());
    EXPECT_EQ(UIActionRuleTipAlert::getInstance()->myText->text(), UIPanelPetEggChouJiang::kIntro);
    EXPECT_EQ(label(panel().titleLabel), "当前奖池钻石数");
    EXPECT_EQ(label(panel().timeLabel), "2025年12月26日-2026年1月2日") << "dates of the server's zone";
    EXPECT_EQ(
        label(panel().ruleContentLabel),
        "1.蛋蛋忧伤花费的钻石抽取部分放入奖池，最后随机一个人活得；\n"
        "2."
        "蛋蛋抽奖的60元宝中，取出10钻石单独放入奖池，即玩家花费60钻石砸蛋后，50元宝归入系统，10钻石单独计数到"
        "奖池内；\n"
        "3.奖池初始元宝数为:100元宝，有玩家砸中60钻石档后，随机选择是否将奖池清空（含玩家本次的10钻石），"
        "若玩家砸后未中奖，继续累加元宝奖池，一直到某玩家中奖！\n");
    EXPECT_TRUE(panel().extraBox->visible());
    EXPECT_TRUE(panel().pondBox->visible());
    // Strictly greater than the centred position, so the eggs have to stand to the right of the
    // middle while the pond is shown.
    EXPECT_GT(panel().danBox->x(), (panel().width() - panel().danBox->width()) / 2)
        << "moved aside for the pond";

    // The button swaps the pond for its rules, and its own label turns into a confirmation.
    tapEgg("pondRulebtn");
    EXPECT_TRUE(panel().ruleSprite->visible());
    EXPECT_TRUE(panel().ruleGrayImage->visible());
    EXPECT_FALSE(panel().pondSprite->visible());
    EXPECT_EQ(label(panel().typeLabel), "确定");
    // Hidden first, so that finding it shown after the next opening proves that the second fill
    // brought it up.
    UIActionRuleTipAlert::getInstance()->hide();
    // The panel is still open here, so this show fills it again without a hide in between.
    open();
    EXPECT_FALSE(panel().ruleSprite->visible()) << "every fill closes the rules";
    EXPECT_EQ(label(panel().typeLabel), "奖池规则介绍");
    EXPECT_TRUE(UIActionRuleTipAlert::getInstance()->isShown()) << "and shows the rule again";

    // Without the pond switch the eggs stand in the middle.
    params().PetEggLottery_OnOffButton = 0;
    // The switch takes effect when the panel is filled, so it has to be opened again after the
    // change.
    open();
    EXPECT_FALSE(panel().pondBox->visible());
    EXPECT_DOUBLE_EQ(panel().danBox->x(), (panel().width() - panel().danBox->width()) / 2);
    params().PetEggLottery_OnOffButton = 1;
}

}  // namespace
}  // namespace linktest
