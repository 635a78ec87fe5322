// The player auction and the sell screen against the development server's own fixtures: the
// three tabs in their order with a filter, the cards' countdowns and states, the bid with the
// balance the reply names or the raise alone, a changed listing, the history popup, the sales of
// gold and eggs with their deductions, and refused calls that change nothing; bids typed into the
// dialog's field, judged as typed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BidDialogHarness.h"
#include "me/controller/command/auction/CmdAuctionRule.h"
#include "me/controller/command/auction/CmdPlayerAuction.h"
#include "me/controller/command/auction/CmdPlayerAuctionSettingItem.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/auction/AuctionItemModel.h"
#include "me/view/panel/auction/UIPanelBiddingAlert.h"
#include "me/view/panel/auction/UIPanelPlayerAuction.h"
#include "me/view/panel/auction/UIPanelPlayerAuctionRecord.h"
#include "me/view/panel/auction/UIPanelPlayerAuctionSettingItem.h"
#include "me/view/panel/auction/UIPanelSelectBiddingPetEggAlert.h"
#include "me/view/panel/auction/card/UIPlayerAuctionItemCard.h"
#include "me/view/panel/auction/card/UIPlayerBiddingRecordCard.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/NumericStepper.h"
#include "platform/data/Json.h"

namespace {

using me::model::vo::auction::AuctionItemModel;
using me::view::panel::auction::UIPanelPlayerAuction;
using Sell = me::view::panel::auction::UIPanelPlayerAuctionSettingItem;
using platform::data::Json;
using platform::data::Value;

// The bidder's clock: Saturday 2027-01-02 10:00 at UTC+8.
constexpr double kNow = 1798855200;

// Drives the auction and the sell screen through their commands. The player's openid decides which
// account's replies are served and which listings count as the player's own, so cases switch
// account by setting it before the first call. Every case starts at a fixed time with a balance of
// 1000.
class PlayerAuctionLinkTest : public linktest::BidDialogHarness {
  protected:
    void SetUp() override {
        BidDialogHarness::SetUp();
        shippedFixtures({"7601", "7602", "7603", "7606", "7607"});
        for (const char* code : {"7601", "7602", "7603", "7606", "7607"})
            for (const char* account : {"bidder", "refused"}) {
                const std::string name = std::string(code) + "@" + account + ".json";
                const auto from = std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures" / name;
                // Not every pair of code and account needs a file of its own; a pair without one
                // is skipped. Without this test copy_file would throw.
                if (std::filesystem::exists(from))
                    std::filesystem::copy_file(from, root / "fixtures" / name,
                                               std::filesystem::copy_options::overwrite_existing);
            }
        // The replies carry the accounts' fixed server time.
        for (const char* clock : {"clock@bidder.json", "clock@seller.json"})
            std::filesystem::copy_file(std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures" / clock,
                                       root / "fixtures" / clock,
                                       std::filesystem::copy_options::overwrite_existing);
        auto& f = me::ApplicationFacade::getInstance();
        using namespace me::controller::command::auction;
        f.registerCommand<CmdPlayerAuction>("PlayerAuctionCommand");
        f.registerCommand<CmdPlayerAuctionSettingItem>("PlayerAuctionSettingItemCommand");
        f.registerCommand<CmdAuctionRule>("AuctionRuleCommand");
        // Gold gets three amounts, food one and cash two, so the number of usable amount boxes
        // depends on the kind. The commission of 5 is what the sale cases expect to be deducted.
        me::model::proxy::GameProxy::getInstance().initGlobalParas(Json::parse(
            R"({"Auction_SetSlefItem_GoldNUm":"10000,50000,100000","Auction_SetSlefItem_FoodNUm":"10000",
                "Auction_SetSlefItem_CashNUm":"10,50","Auction_Commission_Charge":"5"})"));
        // Matches the sellerid "bidder" in the replies, which makes those listings the player's
        // own.
        user().openid = "bidder";
        user().setTs(kNow);
        user().yuanbao = 1000;
    }
    void TearDown() override {
        // The hide notifications need their commands, so they go out before the commands are
        // removed.
        send("PlayerAuctionCommand", "PlayerAuctionCommand_hide");
        send("PlayerAuctionSettingItemCommand", "PlayerAuctionSettingItemCommand_hide");
        send("AuctionRuleCommand", "AuctionRuleCommand_hide");
        me::view::panel::auction::UIPanelBiddingAlert::getInstance()->hide();
        me::view::panel::auction::UIPanelPlayerAuctionRecord::getInstance()->hide();
        me::view::panel::auction::UIPanelSelectBiddingPetEggAlert::getInstance()->hide();
        auto& f = me::ApplicationFacade::getInstance();
        for (const char* c :
             {"PlayerAuctionCommand", "PlayerAuctionSettingItemCommand", "AuctionRuleCommand"})
            f.removeCommand(c);
        // Empties the global parameters so that this suite's amounts and commission don't reach
        // the next one.
        me::model::proxy::GameProxy::getInstance().initGlobalParas(Value::object());
        BidDialogHarness::TearDown();
    }
    static void send(const char* name, const char* type, Value body = Value()) {
        me::ApplicationFacade::getInstance().sendNotification(name, std::move(body), type);
    }
    static UIPanelPlayerAuction& screen() { return *UIPanelPlayerAuction::getInstance(); }
    static Sell& sell() { return *Sell::getInstance(); }
    // Every id is followed by a space, so expected strings end in one and an empty list gives an
    // empty string.
    static std::string shownIds() {
        std::string out;
        for (const auto& i : screen().shown())
            out += i->itemid + " ";
        return out;
    }
    // Waits twice: for the call to be answered, then for the screen to take the reply, which shows
    // in the tab becoming 0.
    bool open() {
        const std::size_t n = server->calls().size();
        send("PlayerAuctionCommand", "PlayerAuctionCommand_show");
        return settle(n + 1) && run([] { return screen().tab() == 0; });
    }
    // Meant for tabs 1 and 2, which ask the server. Tab 0 sends nothing, so waiting for one more
    // call would fail there.
    bool tapMenu(int menu) {
        const std::size_t n = server->calls().size();
        screen().tapMenu(menu);
        return settle(n + 1) && run([&] { return screen().tab() == menu; });
    }
    // Waits until the cell at that index exists, is of the requested card type and has its goods'
    // name written. A cell of another type gives null through the cast.
    template <class Card>
    std::shared_ptr<Card> card(int index) {
        std::shared_ptr<Card> c;
        // The list draws its cells in the frame.
        uitest::frame();
        run([&] {
            c = std::dynamic_pointer_cast<Card>(screen().auctionItemList->getCell(index));
            // Filled: every listing names its goods.
            return c && c->itemName && !c->itemName->text().empty();
        });
        return c;
    }
    // Builds the body the dialog would hand over: the listing, then the bid. The history is JSON
    // text keyed by bid, and "{}" means nobody has bid yet.
    static Value bidOn(const std::string& id, const std::string& history, int bid) {
        AuctionItemModel r;
        r.itemid = id;
        r.sellerid = "p1";
        r.auchistory = history;
        return Value::array({r.toValue(), Value(bid)});
    }
    // Eggs of the warehouse: a kind and its count each.
    void eggs(std::initializer_list<std::pair<const char*, int>> kinds) {
        // Replaces the whole warehouse of eggs, so pointers taken earlier no longer belong to it.
        island->storeZumbraEggs().clear();
        for (const auto& [id, count] : kinds) {
            auto e = me::model::proxy::BuildProxy::getInstance().getDragonById(id);
            ASSERT_TRUE(e) << id;
            e->count = count;
            island->storeZumbraEggs().push_back(e);
        }
    }
    // Gives 0 once a kind has been removed, so the size of the list has to be checked separately
    // to tell removal from a count of zero.
    int eggsOf(const char* id) {
        for (const auto& e : island->storeZumbraEggs())
            if (e->id == id) return e->count;
        return 0;
    }
    // Opening the sell screen waits for no reply, so it is shown as soon as the notification
    // returns.
    bool openSell() {
        send("PlayerAuctionSettingItemCommand", "PlayerAuctionSettingItemCommand_show");
        return sell().isShown();
    }
};

TEST_F(PlayerAuctionLinkTest, TheThreeTabsInTheirOrderUnderEachFilter) {
    ASSERT_TRUE(open());
    EXPECT_EQ(lastCallOf(7601)["paras"].size(), 0u);
    EXPECT_EQ(shownIds(), "p-egg p-food p-cash p-ended p-changed p-gold p-own ")
        << "by start price, equal ones in the reply's order";
    EXPECT_EQ(screen().yuanbaoTf->text(), "1000");
    const struct {
        int filter;
        const char* shown;
    } filters[] = {{1, "p-ended p-gold "},
                   {2, "p-food p-own "},
                   {3, "p-egg p-changed "},
                   {0, "p-egg p-food p-cash p-ended p-changed p-gold p-own "}};
    for (const auto& f : filters) {
        // The filter works on the listings already loaded, so the new selection can be read at
        // once. Going back to 0 at the end brings all seven back.
        screen().selectFilter(f.filter);
        EXPECT_EQ(shownIds(), f.shown) << f.filter;
    }
    // Left on a filter deliberately: the next tab must not inherit it.
    screen().selectFilter(1);
    ASSERT_TRUE(tapMenu(1));
    EXPECT_EQ(lastCallOf(7606)["cmd"].toInt(), 7606);
    EXPECT_EQ(screen().filter(), 0) << "a new tab starts on all";
    EXPECT_EQ(shownIds(), "p-egg b-outbid b-lost b-won ") << "newest first";
    screen().selectFilter(1);
    EXPECT_EQ(shownIds(), "b-won ");
    ASSERT_TRUE(tapMenu(2));
    EXPECT_EQ(shownIds(), "p-own m-unsold m-sold ");

    // A second reply for the tab on show is drawn at once.
    fixture(
        "7607@bidder",
        R"({"err":0,"result":[{"itemid":"new","sellerid":"bidder","contents":"{\"itemid\":\"1\",\"num\":1}"}]})");
    // Taken before both taps that follow, so the last check can show that only the first of them
    // reached the server.
    const std::size_t n = server->calls().size();
    // The tab is already 2, so the helper's wait for the tab would prove nothing. The listing
    // itself shows that the reply was drawn.
    screen().tapMenu(2);
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(shownIds(), "new ");
    screen().tapMenu(0);
    EXPECT_EQ(screen().tab(), 0);
    EXPECT_EQ(server->calls().size(), n + 1) << "the all-listings tab asks nothing";
}

TEST_F(PlayerAuctionLinkTest, CardsCountDownAndEndOnTheirOwn) {
    // Start prices 9, 8 and 7 fix the cards at 0, 1 and 2. Their ends lie 2 seconds ahead, 3725
    // seconds ahead and 1 second back, giving one that runs out during the case, one that keeps
    // running and one already over.
    fixture("7601@bidder",
            R"({"err":0,"result":{"auctionitems":[
                {"itemid":"soon","sellerid":"p1","startprice":9,"endts":)" +
                std::to_string(static_cast<long long>(kNow) + 2) +
                R"(,"contents":"{\"itemid\":\"1\",\"num\":5}"},
                {"itemid":"own","sellerid":"bidder","startprice":8,"endts":)" +
                std::to_string(static_cast<long long>(kNow) + 3725) +
                R"(,"contents":"{\"itemid\":\"1\",\"num\":5}"},
                {"itemid":"over","sellerid":"p1","startprice":7,"endts":)" +
                std::to_string(static_cast<long long>(kNow) - 1) +
                R"(,"contents":"{\"itemid\":\"1\",\"num\":5}"}]}})");
    using Card = me::view::panel::auction::card::UIPlayerAuctionItemCard;
    ASSERT_TRUE(open());
    auto soon = card<Card>(0), own = card<Card>(1), over = card<Card>(2);
    ASSERT_TRUE(soon && own && over);
    EXPECT_TRUE(soon->tappable());
    EXPECT_TRUE(soon->buyBtn->visible());
    EXPECT_FALSE(own->tappable()) << "the player's own listing";
    EXPECT_FALSE(own->buyBtn->visible());
    EXPECT_EQ(over->timeTXT->text(), "出价已结束");
    EXPECT_FALSE(over->tappable());
    EXPECT_EQ(own->timeTXT->text(), "") << "written at the first tick";
    advance(1000);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; one second later 01:02:04 remain.
    EXPECT_EQ(own->timeTXT->text(), "01:02:04");
    EXPECT_EQ(soon->timeTXT->text(), "00:00:01");
    // The second tick reaches the end time exactly, and that already counts as over.
    advance(1000);
    EXPECT_EQ(soon->timeTXT->text(), "出价已结束");
    EXPECT_FALSE(soon->buyBtn->visible());
    // The ended card stops its own countdown while its neighbour's goes on.
    EXPECT_FALSE(soon->counting());
    EXPECT_TRUE(own->counting());
    // An ended card opens no dialog.
    screen().tapBuy(0);
    EXPECT_FALSE(me::view::panel::auction::UIPanelBiddingAlert::getInstance()->isShown());

    send("PlayerAuctionCommand", "PlayerAuctionCommand_close");
    EXPECT_FALSE(screen().isShown());
    // The card pointers outlive the closing, so the countdown can still be asked.
    EXPECT_FALSE(own->counting()) << "hiding stops every countdown";
}

TEST_F(PlayerAuctionLinkTest, ATakenBidSetsTheBalanceTheReplyNames) {
    ASSERT_TRUE(open());
    // Set here so that the reload after the bid can be checked for keeping it.
    screen().selectFilter(1);
    std::size_t n = server->calls().size();
    // Sent straight to the command, past the dialog, so the case depends on nothing but the
    // command's handling of the reply.
    send("PlayerAuctionCommand", "PlayerAuctionCommand_bid", bidOn("p-gold", "{}", 110));
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(lastCallOf(7603)["paras"].toString(), Json::parse(R"(["p-gold",110])").toString());
    ASSERT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), "竞价成功");
    // 1000 less the bid of 110.
    EXPECT_EQ(user().yuanbao, 890);
    // Confirming the message is what reloads the listings, hence one more call.
    warning().pressOk();
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(lastCallOf(7601)["cmd"].toInt(), 7601);
    EXPECT_EQ(screen().tab(), 0);
    EXPECT_EQ(screen().filter(), 1) << "the reload keeps the tab and the filter";
    EXPECT_EQ(screen().yuanbaoTf->text(), "890");

    // Without a balance in the reply only the raise over the player's own best bid is taken.
    fixture("7603", R"({"err":0,"result":{"bidItem":"succeed"}})");
    // The player's own best bid of 350 is already paid for, so raising it to 360 takes 10: 890
    // becomes 880.
    send("PlayerAuctionCommand", "PlayerAuctionCommand_bid",
         bidOn("p-egg", R"({"1":{"oid":"bidder","price":350}})", 360));
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(user().yuanbao, 880);
}

TEST_F(PlayerAuctionLinkTest, AChangedListingTakesNothingAndReloads) {
    ASSERT_TRUE(open());
    std::size_t n = server->calls().size();
    send("PlayerAuctionCommand", "PlayerAuctionCommand_bid", bidOn("p-changed", "{}", 130));
    ASSERT_TRUE(settle(++n));
    ASSERT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), "竞价信息发生变化，需要重新刷新界面");
    EXPECT_EQ(user().yuanbao, 1000);
    // As after a taken bid, the confirmation triggers the reload, here to fetch the listing's new
    // state.
    warning().pressOk();
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(lastCallOf(7601)["cmd"].toInt(), 7601);

    // The own listing is refused by the server: nothing shown as taken.
    closePopups();
    // Earlier popups were closed first, so a warning found afterwards belongs to this bid.
    send("PlayerAuctionCommand", "PlayerAuctionCommand_bid", bidOn("p-own", "{}", 90));
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(user().yuanbao, 1000);
    EXPECT_NE(warning().text(), "竞价成功");
}

TEST_F(PlayerAuctionLinkTest, TheBidDialogAndTheHistoryFromTheCards) {
    ASSERT_TRUE(open());
    using Card = me::view::panel::auction::card::UIPlayerAuctionItemCard;
    // Waits for the first card to be drawn and filled before it is tapped.
    ASSERT_TRUE(card<Card>(0));
    auto dialog = me::view::panel::auction::UIPanelBiddingAlert::getInstance();
    screen().tapBuy(0);
    ASSERT_TRUE(dialog->isShown());
    EXPECT_EQ(dialog->itemNameTf->text(), "木灵兽*2");
    // The current price is 350 and the step is 10.
    EXPECT_EQ(dialog->num->value(), 360) << "one step above the current price";
    dialog->hide();

    ASSERT_TRUE(tapMenu(1));
    // The filter leaves b-won as the first card, while the unfiltered list starts with p-egg. The
    // history must therefore come from the filtered list.
    screen().selectFilter(1);
    using BidCard = me::view::panel::auction::card::UIPlayerBiddingRecordCard;
    ASSERT_TRUE(card<BidCard>(0));
    screen().tapHistory(0);
    auto record = me::view::panel::auction::UIPanelPlayerAuctionRecord::getInstance();
    ASSERT_TRUE(record->isShown());
    const Value rows = record->rows();
    ASSERT_EQ(rows.size(), 2u) << "the filtered card's listing, the player's bids only";
    EXPECT_EQ(rows[0]["price"].toNumber(), 300);
    EXPECT_EQ(rows[0]["result"].toString(), "成交");
}

// Bids typed into the dialog's own field are judged as typed: above the balance (even when also
// below the minimum) or below the minimum. None goes out and nothing is taken.
TEST_F(PlayerAuctionLinkTest, TypedBidsAreCheckedAsTypedAndRefusedOnesSendNothing) {
    ASSERT_TRUE(open());
    using Card = me::view::panel::auction::card::UIPlayerAuctionItemCard;
    ASSERT_TRUE(card<Card>(0));  // p-egg: current price 350, step 10, so the minimum is 360
    const auto tapBid = [] { screen().tapBuy(0); };
    // Each row is the balance, the typed text and the expected refusal. 60 is below the minimum
    // but also above the balance of 50, so the balance is judged first. 359 misses the minimum by
    // one.
    expectRefused(tapBid, {{900, "5000", Dialog::kPoor},
                           {1000, "50", Dialog::kLow},
                           {50, "60", Dialog::kPoor},
                           {1000, "359", Dialog::kLow}});
    // 500 lies between the minimum of 360 and the balance, and it goes out as typed, not rounded
    // to a step.
    EXPECT_EQ(sentFor(tapBid, "500", 7603).toString(), Json::parse(R"(["p-egg",500])").toString());
}

// A listing's time runs out while its dialog is open: whatever is typed then (a bid the balance
// and the minimum let through, one above the balance, one below the minimum), the time's refusal
// comes first and nothing is sent.
TEST_F(PlayerAuctionLinkTest, ABidTypedAfterTheListingEndedIsRefused) {
    fixture("7601@bidder",
            R"({"err":0,"result":{"auctionitems":[{"itemid":"soon","sellerid":"p1","startprice":100,)"
            R"("addstep":10,"endts":)" +
                std::to_string(static_cast<long long>(kNow) + 3) +
                R"(,"contents":"{\"itemid\":\"1\",\"num\":5}"}]}})");
    ASSERT_TRUE(open());
    using Card = me::view::panel::auction::card::UIPlayerAuctionItemCard;
    ASSERT_TRUE(card<Card>(0));
    // The listing ends 3 seconds after the test clock, so 3000 ms bring it exactly to its end.
    expectRefusedOnceOver([] { screen().tapBuy(0); }, 3000);
}

TEST_F(PlayerAuctionLinkTest, RefusedCallsChangeNothing) {
    // Set before the first call, since it selects the refusing replies.
    user().openid = "refused";
    user().setGold(10000);
    std::size_t n = server->calls().size();
    send("PlayerAuctionCommand", "PlayerAuctionCommand_show");
    ASSERT_TRUE(settle(++n));
    EXPECT_TRUE(screen().shown().empty());
    for (int menu : {1, 2}) {
        closePopups();
        // Tapped directly, because the helper would wait for a tab that a refused reply never
        // selects.
        screen().tapMenu(menu);
        ASSERT_TRUE(settle(++n));
        EXPECT_EQ(screen().tab(), -1) << menu;
    }
    closePopups();
    send("PlayerAuctionCommand", "PlayerAuctionCommand_bid", bidOn("p-gold", "{}", 110));
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(user().yuanbao, 1000);
    closePopups();
    ASSERT_TRUE(openSell());
    // 10000 gold and 1000 yuanbao cover the first gold amount and the commission. The sale passes
    // the screen's own checks and the refusal comes from the server.
    sell().pressOk();
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(lastCallOf(7602)["cmd"].toInt(), 7602);
    EXPECT_EQ(user().yuanbao, 1000);
    EXPECT_EQ(user().gold(), 10000);
    EXPECT_TRUE(sell().isShown()) << "a refused sale leaves the screen open";
}

TEST_F(PlayerAuctionLinkTest, AReplyAfterTheScreenClosedIsDropped) {
    ASSERT_TRUE(open());
    std::size_t n = server->calls().size();
    screen().tapMenu(1);
    // Closed while the call is still on its way, so the reply finds no open screen and must leave
    // the tab and the list untouched.
    send("PlayerAuctionCommand", "PlayerAuctionCommand_close");
    ASSERT_TRUE(settle(++n));
    EXPECT_FALSE(screen().isShown());
    EXPECT_EQ(screen().tab(), -1);
    EXPECT_TRUE(screen().shown().empty());
}

TEST_F(PlayerAuctionLinkTest, AGoldSaleWithExactlyTheCommission) {
    user().openid = "seller";
    user().setGold(10000);
    // Exactly the commission, the smallest balance that still allows a sale.
    user().yuanbao = 5;
    ASSERT_TRUE(openSell());
    EXPECT_EQ(sell().kind(), Sell::Gold);
    EXPECT_EQ(sell().amountIndex(), 0);
    EXPECT_EQ(sell().CostNumTXT->text(), "5元宝");
    EXPECT_EQ(sell().petCostNumTXT->text(), "5元宝");
    // The three gold amounts have the indices 0 to 2, so 3 points past them and the choice stays
    // where it was.
    sell().chooseAmount(3);
    EXPECT_EQ(sell().amountIndex(), 0) << "a box without an amount is no choice";
    std::size_t n = server->calls().size();
    sell().pressOk();
    ASSERT_TRUE(settle(++n));
    // Gold is sold under item id "1", with the chosen amount as num.
    EXPECT_EQ(lastCallOf(7602)["paras"][0].toString(),
              Json::parse(R"({"itemid":"1","num":10000})").toString());
    EXPECT_EQ(user().yuanbao, 0);
    EXPECT_EQ(user().gold(), 0);
    ASSERT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), me::controller::command::auction::CmdPlayerAuctionSettingItem::kDone);
    // Confirming closes the sell screen and opens the auction again, which loads its listings with
    // a new call.
    warning().pressOk();
    ASSERT_TRUE(settle(++n));
    EXPECT_FALSE(sell().isShown());
    EXPECT_TRUE(screen().isShown()) << "back to the player auction";
    EXPECT_EQ(lastCallOf(7601)["cmd"].toInt(), 7601);

    // Without the commission nothing goes.
    closePopups();
    send("PlayerAuctionCommand", "PlayerAuctionCommand_close");
    user().setGold(50000);
    ASSERT_TRUE(openSell());
    // The first sale left the balance at 0, so there is gold to sell but nothing to pay the
    // commission with.
    sell().pressOk();
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_EQ(user().gold(), 50000);
}

TEST_F(PlayerAuctionLinkTest, EggSalesLeaveTheRestOrRemoveTheKind) {
    user().openid = "seller";
    eggs({{"3031", 3}, {"3032", 1}});
    ASSERT_TRUE(openSell());
    sell().chooseKind(Sell::Eggs);
    EXPECT_EQ(sell().amountIndex(), -1);
    // No egg chosen: its warning comes before the commission.
    user().yuanbao = 0;
    sell().pressOk();
    EXPECT_EQ(warning().text(), Sell::kNoEgg);
    closePopups();
    user().yuanbao = 5;

    sell().openEggPicker();
    auto picker = me::view::panel::auction::UIPanelSelectBiddingPetEggAlert::getInstance();
    ASSERT_TRUE(picker->isShown());
    ASSERT_EQ(picker->eggs().size(), 2u);
    // Nothing has been picked yet, so the picker warns instead of closing.
    picker->pressOk();
    EXPECT_EQ(warning().text(), "还没选择神兽呢");
    closePopups();
    picker->select(0);
    picker->pressOk();
    EXPECT_FALSE(picker->isShown());
    ASSERT_TRUE(sell().egg());
    // The stepper's upper limit is the number of eggs held, so more than the stock can't be
    // chosen.
    EXPECT_EQ(sell().petNum->max(), 3);
    sell().petNum->setValue(2);
    std::size_t n = server->calls().size();
    sell().pressOk();
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(lastCallOf(7602)["paras"][0].toString(),
              Json::parse(R"({"itemid":"3031","num":2})").toString());
    // Two of three eggs were sold, so the kind stays with one left.
    EXPECT_EQ(eggsOf("3031"), 1);
    EXPECT_EQ(user().yuanbao, 0);
    closePopups();

    // The first sale used up the commission, so it is paid in again for the second.
    user().yuanbao = 5;
    eggs({{"3031", 3}, {"3032", 1}});
    // Handed over directly, without the picker. The warehouse was just refilled, so the egg has to
    // come from the new list.
    sell().takeEgg(island->storeZumbraEggs().front());
    sell().petNum->setValue(3);
    sell().pressOk();
    ASSERT_TRUE(settle(++n));
    // All three eggs go in this sale. A kind sold out leaves the warehouse instead of staying with
    // a count of 0, so only 3032 remains.
    EXPECT_EQ(eggsOf("3031"), 0);
    EXPECT_EQ(island->storeZumbraEggs().size(), 1u) << "the kind is gone";

    // Opening the picker again forgets the choice.
    sell().openEggPicker();
    EXPECT_FALSE(picker->selected());
}

TEST_F(PlayerAuctionLinkTest, TheHoldingsFollowThePlayerWhileShown) {
    user().setGold(10000);
    ASSERT_TRUE(openSell());
    EXPECT_EQ(sell().goldTf->text(), "10000");
    // The change, then its relay by the start-up command, as after the shop.
    me::model::proxy::UserProxy::getInstance().changeUserInfo("g", 5000);
    me::ApplicationFacade::getInstance().sendNotification("AppInitCommand_user_change");
    // The change is a difference and not a new total: 10000 and 5000 make 15000.
    EXPECT_EQ(sell().goldTf->text(), "15000");
}

}  // namespace
