// The official auction against the development server: the main info through the screen (views,
// filters and the listings the catalog lacks or the reply does not hold), a taken bid and a raise
// with the balance lowered by what each adds, another answer that leaves the balance and reloads
// in the same view and filter, refused calls that change nothing, and bids typed into the bid
// dialog's field, judged as typed.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "BidDialogHarness.h"
#include "me/controller/command/auction/CmdAuctionRule.h"
#include "me/controller/command/auction/CmdAuctionSelect.h"
#include "me/controller/command/auction/CmdOfficialAuction.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/auction/AuctionItemModel.h"
#include "me/view/panel/auction/UIOfficialAuctionTips.h"
#include "me/view/panel/auction/UIPanelAuctionRule.h"
#include "me/view/panel/auction/UIPanelAuctionSelect.h"
#include "me/view/panel/auction/UIPanelOfficialAuction.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/Panel.h"
#include "platform/data/Json.h"

namespace {

using me::model::vo::auction::AuctionItemModel;
using me::view::panel::auction::UIPanelOfficialAuction;
using platform::data::Json;
using platform::data::Value;

// Saturday 2027-01-02 10:00 and Friday 2027-01-01 10:00 at UTC+8.
constexpr double kSaturday10 = 1798855200;
constexpr double kFriday10 = kSaturday10 - 86400;

class AuctionLinkTest : public linktest::BidDialogHarness {
  protected:
    void SetUp() override {
        BidDialogHarness::SetUp();
        shippedFixtureAs("7604@bidder", "7604");
        shippedFixtures({"7605"});
        for (const char* code : {"7604", "7605"}) {
            const std::string refused = std::string(code) + "@refused.json";
            std::filesystem::copy_file(
                std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures" / refused,
                root / "fixtures" / refused, std::filesystem::copy_options::overwrite_existing);
        }
        // The replies carry the Saturday's server time, as the bidder's clock does.
        for (const char* code : {"7604", "7605"}) {
            const auto file = root / "fixtures" / (std::string(code) + ".json");
            std::ifstream in(file, std::ios::binary);
            Value reply = Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
            reply.set("ts", kSaturday10);
            fixture(code, Json::stringify(reply));
        }
        auto& f = me::ApplicationFacade::getInstance();
        using namespace me::controller::command::auction;
        f.registerCommand<CmdAuctionSelect>("AuctionSelectCommand");
        f.registerCommand<CmdOfficialAuction>("OfficialAuctionCommand");
        f.registerCommand<CmdAuctionRule>("AuctionRuleCommand");
        me::model::proxy::GameProxy::getInstance().initGlobalParas(Json::parse(
            R"({"OfficialAuction_OpenDay":"6","OfficialAuction_MaxHistoryNum":"5",
                "OfficialAuction_Tips":"<b>未开放</b>"})"));
        user().openid = "bidder";
        user().setTs(kSaturday10);
        user().yuanbao = 1000;
    }
    void TearDown() override {
        send("OfficialAuctionCommand", "OfficialAuctionCommand_hide");
        send("AuctionSelectCommand", "AuctionSelectCommand_hide");
        send("AuctionRuleCommand", "AuctionRuleCommand_hide");
        me::view::panel::auction::UIOfficialAuctionTips::getInstance()->hide();
        auto& f = me::ApplicationFacade::getInstance();
        for (const char* c : {"AuctionSelectCommand", "OfficialAuctionCommand", "AuctionRuleCommand"})
            f.removeCommand(c);
        me::model::proxy::GameProxy::getInstance().initGlobalParas(Value::object());
        BidDialogHarness::TearDown();
    }
    static void send(const char* name, const char* type, Value body = Value()) {
        me::ApplicationFacade::getInstance().sendNotification(name, std::move(body), type);
    }
    // The player's clock is set once; the device's clock moves it.
    void serverTimeTo(double seconds) {
        wallMs += static_cast<std::int64_t>((seconds - user().getNowServerTime()) * 1000);
    }
    static UIPanelOfficialAuction& screen() { return *UIPanelOfficialAuction::getInstance(); }
    static std::string shownIds() {
        std::string out;
        for (const auto& i : screen().shown())
            out += i->itemid + " ";
        return out;
    }
    // Opens the official screen through the choice screen and waits for its listings.
    bool openOfficial() {
        const std::size_t n = server->calls().size();
        send("AuctionSelectCommand", "AuctionSelectCommand_show");
        send("AuctionSelectCommand", "AuctionSelectCommand_official");
        return settle(n + 1) && run([] { return !screen().shown().empty(); });
    }
    static Value bidOn(const std::string& id, const std::string& history, int bid) {
        AuctionItemModel r;
        r.sellerid = "official";
        r.itemid = id;
        r.auchistory = history;
        return Value::array({r.toValue(), Value(bid)});
    }
};

TEST_F(AuctionLinkTest, MainInfoFillsBothViewsAndTheFilters) {
    ASSERT_TRUE(openOfficial());
    EXPECT_FALSE(me::view::panel::auction::UIPanelAuctionSelect::getInstance()->isShown());
    EXPECT_EQ(lastCallOf(7604)["paras"].size(), 0u);
    EXPECT_EQ(screen().selectedView(), 0);
    EXPECT_EQ(shownIds(), "o-pet o-diamond o-gold o-food ")
        << "the missing goods are left out, equal prices keep order";
    EXPECT_EQ(screen().yuanbaoTf->text(), "1000");
    EXPECT_EQ(screen().remaining(), 10 * 3600);
    screen().selectFilter(2);
    EXPECT_EQ(shownIds(), "o-food ");
    screen().selectView(1);
    EXPECT_EQ(screen().filter(), 0) << "a change of view comes back with the filter on all";
    EXPECT_EQ(shownIds(), "o-diamond o-food ") << "the id the reply lacks is skipped";
    screen().selectFilter(1);
    EXPECT_EQ(shownIds(), "");
}

TEST_F(AuctionLinkTest, ATakenBidAndARaiseTakeWhatTheyAdd) {
    ASSERT_TRUE(openOfficial());
    screen().selectFilter(1);
    std::size_t n = server->calls().size();
    send("OfficialAuctionCommand", "OfficialAuctionCommand_bid", bidOn("o-gold", "{}", 150));
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(lastCallOf(7605)["paras"].toString(), Json::parse(R"(["o-gold",150])").toString());
    ASSERT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), "竞价成功");
    EXPECT_EQ(user().yuanbao, 850);
    warning().pressOk();
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(lastCallOf(7604)["cmd"].toInt(), 7604);
    EXPECT_EQ(screen().selectedView(), 0);
    EXPECT_EQ(screen().filter(), 1) << "the reload keeps the view and the filter";
    EXPECT_EQ(shownIds(), "o-gold ");
    EXPECT_EQ(screen().yuanbaoTf->text(), "850");

    send("OfficialAuctionCommand", "OfficialAuctionCommand_bid",
         bidOn("o-gold", R"({"1":{"oid":"bidder","price":150}})", 160));
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(user().yuanbao, 840) << "a raise takes only what it adds";
}

TEST_F(AuctionLinkTest, AnotherAnswerLeavesTheBalanceAndReloads) {
    ASSERT_TRUE(openOfficial());
    std::size_t n = server->calls().size();
    send("OfficialAuctionCommand", "OfficialAuctionCommand_bid", bidOn("o-pet", "{}", 320));
    ASSERT_TRUE(settle(++n));
    ASSERT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), "物品的竞价信息发生变化，需要刷新界面");
    EXPECT_EQ(user().yuanbao, 1000);
    warning().pressOk();
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(lastCallOf(7604)["cmd"].toInt(), 7604);
}

// Bids typed into the dialog's own field are judged as typed: above the balance (even when also
// below the minimum) or below the minimum. None goes out and nothing is taken.
TEST_F(AuctionLinkTest, TypedBidsAreCheckedAsTypedAndRefusedOnesSendNothing) {
    ASSERT_TRUE(openOfficial());
    screen().selectFilter(1);
    ASSERT_EQ(shownIds(), "o-gold ") << "start price 100, step 10, no bids: the minimum is 100";
    const auto tapBid = [this] {
        advance(1000);  // the screen's opening effect has played
        uitest::frame();
        screen().tapCard(0);
    };
    expectRefused(tapBid, {{900, "5000", Dialog::kPoor},
                           {1000, "50", Dialog::kLow},
                           {50, "60", Dialog::kPoor},
                           {1000, "99", Dialog::kLow}});
    // The minimum itself, below the prefilled 110.
    EXPECT_EQ(sentFor(tapBid, "100", 7605).toString(), Json::parse(R"(["o-gold",100])").toString());
}

// The bidding stage ends while the dialog is open: whatever is typed then (a bid the balance and
// the minimum let through, one above the balance, one below the minimum), the time's refusal
// comes first and nothing is sent.
TEST_F(AuctionLinkTest, ABidTypedAfterTheBiddingTimeIsRefused) {
    serverTimeTo(kSaturday10 + 10 * 3600 - 3);  // 19:59:57, three seconds before the bidding ends
    ASSERT_TRUE(openOfficial());
    screen().selectFilter(1);
    ASSERT_EQ(shownIds(), "o-gold ") << "minimum 100";
    expectRefusedOnceOver(
        [this] {
            advance(1000);  // the screen's opening effect has played
            uitest::frame();
            screen().tapCard(0);
        },
        2000);
}

TEST_F(AuctionLinkTest, RefusedCallsChangeNothing) {
    user().openid = "refused";
    std::size_t n = server->calls().size();
    send("OfficialAuctionCommand", "OfficialAuctionCommand_show");
    ASSERT_TRUE(settle(++n));
    EXPECT_TRUE(screen().shown().empty());
    closePopups();
    send("OfficialAuctionCommand", "OfficialAuctionCommand_bid", bidOn("o-gold", "{}", 150));
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(user().yuanbao, 1000);
    EXPECT_FALSE(warning().isShown() && warning().text() == "竞价成功");
}

TEST_F(AuctionLinkTest, ClosedDaysShowTheTipAndStagesCloseTheScreen) {
    serverTimeTo(kFriday10);
    const std::size_t n = server->calls().size();
    send("AuctionSelectCommand", "AuctionSelectCommand_show");
    send("AuctionSelectCommand", "AuctionSelectCommand_official");
    auto tip = me::view::panel::auction::UIOfficialAuctionTips::getInstance();
    ASSERT_TRUE(run([&] { return tip->isShown(); }));
    EXPECT_TRUE(tip->myText->isHtml());
    EXPECT_EQ(tip->myText->text(), "<b>未开放</b>");
    EXPECT_TRUE(me::view::panel::auction::UIPanelAuctionSelect::getInstance()->isShown());
    EXPECT_EQ(server->calls().size(), n);

    // Before 08:00 and in settlement the screen closes after its warning, without a request.
    for (const double at : {kSaturday10 - 2.5 * 3600, kSaturday10 + 10 * 3600 + 600}) {
        closePopups();
        serverTimeTo(at);
        send("OfficialAuctionCommand", "OfficialAuctionCommand_show");
        ASSERT_TRUE(run([] { return warning().isShown(); }));
        EXPECT_NE(warning().text().find("官方拍卖"), std::string::npos);
        warning().pressOk();
        EXPECT_TRUE(run([] { return !screen().isShown(); }));
    }
    EXPECT_EQ(server->calls().size(), n);
}

TEST_F(AuctionLinkTest, AReplyAfterTheScreenClosedIsDropped) {
    ASSERT_TRUE(openOfficial());
    std::size_t n = server->calls().size();
    send("OfficialAuctionCommand", "OfficialAuctionCommand_requestMainInfo", Value::array({Value(false)}));
    send("OfficialAuctionCommand", "OfficialAuctionCommand_close");
    ASSERT_TRUE(settle(++n));
    EXPECT_FALSE(screen().isShown());
    EXPECT_TRUE(screen().shown().empty());
}

TEST_F(AuctionLinkTest, RulesShowTheirPage) {
    auto rules = me::view::panel::auction::UIPanelAuctionRule::getInstance();
    send("AuctionRuleCommand", "AuctionRuleCommand_show", Value::array({Value("Player")}));
    ASSERT_TRUE(rules->isShown());
    EXPECT_TRUE(rules->playerInfoBox->visible());
    EXPECT_FALSE(rules->officialInfoBox->visible());
    send("AuctionRuleCommand", "AuctionRuleCommand_close");
    EXPECT_FALSE(rules->isShown());
    send("AuctionRuleCommand", "AuctionRuleCommand_show", Value::array({Value("Official")}));
    EXPECT_FALSE(rules->playerInfoBox->visible());
    EXPECT_TRUE(rules->officialInfoBox->visible());
}

}  // namespace
