// The market against the development server: a run from the choice to the goods on the manual
// clock, with the start and the collection changing the island only on the server's acceptance;
// hiring NPC helpers (the diamond test, one charge for two taps, a refusal), the helper places and
// the reward by the number of helpers, the market card by the market's state, and the time text.

#include <string>

#include "MenuLinkHarness.h"
#include "me/controller/command/constant/ConstCmdMarket.h"
#include "me/controller/command/constant/ConstCmdMarketSelect.h"
#include "me/controller/command/market/CmdMarket.h"
#include "me/controller/command/market/CmdMarketSelect.h"
#include "me/controller/command/userface/BuildFeatureCard.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/map/MarketBuilding.h"
#include "me/view/mediator/market/MdiMarketSelect.h"
#include "me/view/panel/market/UIMarket.h"
#include "me/view/panel/market/UIMarketSelect.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace linktest {
namespace {

using me::controller::command::market::CmdMarket;
using me::model::vo::map::GameMapItem;
using me::model::vo::map::MarketBuilding;
using me::view::panel::market::UIMarket;
using me::view::panel::market::UIMarketSelect;
using me::view::scene::SceneBody;
using M = me::controller::command::constant::ConstCmdMarket;
using S = me::controller::command::constant::ConstCmdMarketSelect;

// The error code handed to errFault where these tests want the server to refuse a call.
constexpr int kQuiet = me::rpc::ErrCode::err_interact_requestcount;
// What one share of a run is worth. The tests expect one share for the owner and one for each
// helper placed, so a food run with two helpers reads 3 * 20000 = 60000.
constexpr double kFoodShare = 20000, kGoldShare = 100000;

// The parts are joined without padding: 39903 s is 11 * 3600 + 5 * 60 + 3 and reads "11:5:3". A
// negative remainder reads as zero, so a tick after the end shows no minus sign.
TEST(MarketTextTest, TimeLeftReadsWithoutLeadingZeros) {
    const struct {
        std::int32_t seconds;
        const char* text;
    } cases[] = {{43200, "12:0:0"}, {39903, "11:5:3"}, {3599, "0:59:59"}, {60, "0:1:0"},
                 {1, "0:0:1"},      {0, "0:0:0"},      {-4, "0:0:0"}};
    for (const auto& c : cases)
        EXPECT_EQ(UIMarket::timeText(c.seconds), c.text) << c.seconds;
}

// The 777 passed in is the fallback. A number of zero or more under the key of the run's own
// resource wins over it, zero included; a missing key, the other resource, text, a negative number
// or a null reply leaves 777.
TEST(MarketTextTest, GoodsAreWhatTheReplyNamesForTheRunsResource) {
    const struct {
        const char* reply;
        const char* type;
        std::int32_t goods;
    } cases[] = {
        {R"({"food": 40000})", "f", 40000},
        {R"({"gold": 300000})", "g", 300000},
        {R"({"food": 0})", "f", 0},
        {R"({"gold": 5})", "f", 777},
        {R"({})", "g", 777},
        {R"({"food": "abc"})", "f", 777},
        {R"({"food": -3})", "f", 777},
        {R"(null)", "f", 777},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CmdMarket::goodsOfReply(platform::data::Json::parse(c.reply), c.type, 777), c.goods)
            << c.reply;
}

// The reply is an object with numbered keys and the result is an array. The entry that is a plain
// string is dropped, which is why three entries give a list of two. The NPC entry arrives without
// name and picture and gets both here.
TEST(MarketTextTest, HelperListOfTheServerTurnsNpcEntriesIntoNpcHelpers) {
    const auto list = CmdMarket::friendsFromReply(platform::data::Json::parse(
        R"({"1": {"oid": "friend-2001", "name": "邻岛小白", "img": "a.png", "pf": ""},
            "2": {"oid": "buildnpcfriend-2", "name": "", "img": "", "pf": "npc"},
            "3": "broken"})"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["name"].toString(), "邻岛小白");
    EXPECT_EQ(list[1]["oid"].toString(), "buildnpcfriend-2");
    EXPECT_EQ(list[1]["name"].toString(), "精灵");
    EXPECT_NE(list[1]["img"].toString().find("npc_2.png"), std::string::npos);
}

// Puts one idle market on the harness's island and drives it through the same notifications,
// panels and server calls as the game. The tests read the outcome from the panels, the user's
// balances, the building's record and the server's list of calls.
class MarketLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        // The base loads the plain sample catalog, so it has to run before the extended tables are
        // loaded below, or it would replace them.
        MenuLinkHarness::SetUp();
        Value tables = islandtest::sampleTables();
        // Cloned so that giving the entry a new id leaves the 1022 entry of the same tables as it
        // was.
        Value market = tables["builditems"]["1022"].clone();
        market["id"] = "130500";
        tables["builditems"]["130500"] = market;
        // The worker_cost of 2 is the price in diamonds that the hiring tests reckon with: 4
        // diamonds pay for two helpers, 1 for none.
        tables["socialitem"]["130500"] =
            platform::data::Json::parse(R"({"id": "130500", "worker_cost": "2", "workers": "精灵"})");
        islandtest::loadSample(tables);
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<me::controller::command::market::CmdMarket>(M::MarketCommand);
        f.registerCommand<me::controller::command::market::CmdMarketSelect>(S::MarketSelectCommand);
        // A fixed time and fixed balances, since the tests compare absolute amounts such as 100 +
        // 23456 food after a collection.
        user().setTs(1'766'800'000);
        user().setCash(5);
        user().setFood(100);
        user().setGold(1000);
        auto r = me::model::proxy::BuildProxy::getInstance().getItemBuildById("130500");
        ASSERT_TRUE(r);
        // This index is what identifies the market in the calls. The tests expect it as the text
        // "30" when a run starts, but as the number 30 when a helper is hired or the helper list
        // is asked for.
        r->index = "30";
        r->bx = 20;
        r->by = 20;
        r->petVoArr = std::make_shared<std::vector<std::shared_ptr<me::model::vo::PetVo>>>();
        island->addBuild(r);
        // The map builds the view object from the record. The cast yields null if the catalog
        // entry does not lead to a MarketBuilding, and the assertion then keeps the test body from
        // running.
        market_ = std::dynamic_pointer_cast<MarketBuilding>(map->mapBuilding(r));
        ASSERT_TRUE(market_);
        // The state read through the scene has to start at 0, so that no run of an earlier test is
        // taken for this one's.
        ASSERT_EQ(SceneBase::getInstance()->getMarketState(), 0);
    }
    void TearDown() override {
        // The panels are hidden through their commands, so this has to come before the commands
        // are removed; afterwards nothing registered here would handle the notification.
        send(M::MarketCommand, M::MarketCommand_hide, std::make_shared<SceneBody>());
        send(S::MarketSelectCommand, S::MarketSelectCommand_hide, std::make_shared<SceneBody>());
        auto& f = me::ApplicationFacade::getInstance();
        f.removeCommand(M::MarketCommand);
        f.removeCommand(S::MarketSelectCommand);
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        // Puts the plain sample catalog back in place of the tables extended in SetUp, for the
        // tests that follow.
        islandtest::loadSample();
        MenuLinkHarness::TearDown();
    }

    // The facade takes the body before the type, while the callers here name the type first.
    static void send(const char* name, const char* type, std::shared_ptr<SceneBody> body) {
        me::ApplicationFacade::getInstance().sendNotification(name, std::move(body), type);
    }
    // The body of a "callback" notification carries the market's own record. The "show" sent after
    // it has an empty body, so the order of the two matters: the record has to be known before the
    // panel opens.
    std::shared_ptr<SceneBody> marketBody() const {
        auto body = std::make_shared<SceneBody>();
        body->records.push_back(market_->itemBuild());
        return body;
    }
    // Taps the middle of a component in stage coordinates, so the touch goes through the normal
    // hit path. On a null component the assertion leaves only this helper, and the test goes on
    // with a failure recorded.
    static void tap(const std::shared_ptr<osvan::core::components::Component>& c) {
        ASSERT_TRUE(c);
        const auto p = c->localToGlobal({c->width() / 2, c->height() / 2});
        uitest::ui().harness.tap(p.x, p.y);
    }
    // Places 1 and 2 have their own branch and any other number means the third. The result is
    // null if the box has no such child, and several callers dereference it directly.
    static std::shared_ptr<osvan::core::components::Component> hireButton(std::int32_t place) {
        const auto& m = *UIMarket::getInstance();
        const auto box = place == 1 ? m.headMC1 : place == 2 ? m.headMC2 : m.headMC3;
        return std::dynamic_pointer_cast<osvan::core::components::Component>(box->getChildByName("buyBtn"));
    }
    static std::shared_ptr<UIMarket> running() { return UIMarket::getInstance(); }
    static std::shared_ptr<UIMarketSelect> choice() { return UIMarketSelect::getInstance(); }
    // The market card of the building menu.
    void openByCard() { me::controller::command::userface::BuildFeatureCard::open(market_, 15, nullptr); }
    // A market whose run is under way, opened with the helpers of the record.
    void runningMarket(const char* type, const Value& helpers) {
        // Starts the run on the building itself, without going through the choice panel and its
        // call.
        market_->startCollect(type);
        // The helpers have to be on the record before the callback notification, because the panel
        // works out its places and reward from that record.
        market_->itemBuild()->friendarr = helpers;
        send(M::MarketCommand, M::MarketCommand_callback, marketBody());
        send(M::MarketCommand, M::MarketCommand_show, std::make_shared<SceneBody>());
        ASSERT_TRUE(running()->isShown());
    }
    // Counts what reached the server, refused and resent calls included. That makes it the measure
    // of how often the client sent something, not of how often it took effect.
    std::size_t callsOf(std::int64_t cmd) const {
        std::size_t n = 0;
        for (const auto& c : server->calls())
            if (c["cmd"].toInt() == cmd) ++n;
        return n;
    }

    // The building made in SetUp. Its itemBuild() is the record the commands change, so the tests
    // read the helper list back from it.
    std::shared_ptr<MarketBuilding> market_;
};

// Walks through the states 0 (idle), 1 (running) and 2 (ready to collect) and back to 0. Each
// change that depends on the server is checked once before the reply and once after it.
TEST_F(MarketLinkTest, FoodRunFromTheChoiceToTheGoodsOnTheManualClock) {
    fixture("6613", R"({"err": 0, "result": {}})");
    fixture("6612", R"({"err": 0, "result": {"food": 23456}})");
    // With the market idle the card leads to the choice and not to the running panel; the last
    // test of the file covers the other branch.
    openByCard();
    ASSERT_TRUE(choice()->isShown());
    EXPECT_FALSE(running()->isShown());

    tap(choice()->foodBtn);
    // Nothing runs before the server accepts.
    EXPECT_EQ(market_->getMarketState(), 0);
    // The lock keeps a second tap from starting another run while the first call is out.
    EXPECT_TRUE(choice()->locked());
    ASSERT_TRUE(settle(1));
    // The start names the building and the resource by its letter, "f" for food.
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6613)["paras"]), R"(["30","f"])");
    EXPECT_EQ(market_->getMarketState(), 1);
    EXPECT_EQ(market_->getMarketRemTime(), MarketBuilding::_maxTime);
    EXPECT_FALSE(choice()->isShown());
    ASSERT_TRUE(running()->isShown());
    // No helper has been placed yet, so the reward is a single share.
    EXPECT_EQ(running()->rewardNum(), kFoodShare);
    EXPECT_EQ(running()->timeTXT->text(), "12:0:0");
    EXPECT_TRUE(running()->foodBox->visible());
    EXPECT_FALSE(running()->goldBox->visible());
    EXPECT_FALSE(running()->takeBtn->visible());

    // An hour and a few seconds on, the countdown shows what is left.
    advance(3'605'000);
    // 3605 s of 43200 s have passed. The 39595 s left are 10 * 3600 + 59 * 60 + 55.
    EXPECT_EQ(running()->timeTXT->text(), "10:59:55");
    // 3605 s + 40000 s = 43605 s, past the 43200 s of a run, so the state moves to 2 and the
    // countdown stays at zero.
    advance(40'000'000);
    EXPECT_EQ(market_->getMarketState(), 2);
    EXPECT_EQ(running()->timeTXT->text(), "0:0:0");
    ASSERT_TRUE(running()->takeBtn->visible());
    EXPECT_FALSE(running()->okBtn->visible());

    tap(running()->takeBtn);
    // The second tap comes before the reply and must not send another call; the count of 6612
    // further down proves it.
    tap(running()->takeBtn);
    // The goods wait for the server's answer.
    EXPECT_EQ(user().food(), 100);
    EXPECT_EQ(market_->getMarketState(), 2);
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(callsOf(6612), 1u);
    // The amount credited is the 23456 the server named, not the 20000 the panel had shown.
    EXPECT_EQ(user().food(), 100 + 23456);
    EXPECT_EQ(market_->getMarketState(), 0);
    EXPECT_FALSE(running()->isShown());
}

TEST_F(MarketLinkTest, ChoiceLeftByItsCloseButtonStartsNothingAndOpensAgain) {
    fixture("6613", R"({"err": 0, "result": {}})");
    openByCard();
    ASSERT_TRUE(choice()->isShown());
    tap(choice()->closeButt);
    EXPECT_FALSE(choice()->isShown());
    // Closing the panel must also take its mediator off the facade.
    EXPECT_FALSE(
        me::ApplicationFacade::getInstance().hasMediator(me::view::mediator::market::MdiMarketSelect::NAME));
    advance(2000);
    EXPECT_EQ(callsOf(6613), 0u);
    EXPECT_EQ(market_->getMarketState(), 0);

    // The card opens it again, and a run still starts from it.
    openByCard();
    ASSERT_TRUE(choice()->isShown());
    // A lock left over from the first opening would swallow the tap below.
    EXPECT_FALSE(choice()->locked());
    tap(choice()->moneyBtn);
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(callsOf(6613), 1u);
    EXPECT_EQ(market_->getMarketState(), 1);
    EXPECT_TRUE(running()->isShown());
}

TEST_F(MarketLinkTest, RefusedStartAndRefusedCollectionChangeNothing) {
    fixture("6613", R"({"err": 0, "result": {}})");
    send(S::MarketSelectCommand, S::MarketSelectCommand_callback, marketBody());
    send(S::MarketSelectCommand, S::MarketSelectCommand_show, std::make_shared<SceneBody>());
    // The fixture would accept the start. The fault queued before the tap turns that answer into a
    // refusal.
    server->pushFault(errFault(kQuiet));
    tap(choice()->moneyBtn);
    // The first tap has locked the choice, so this one on the other resource sends nothing and a
    // single call is counted.
    tap(choice()->foodBtn);
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(callsOf(6613), 1u);
    EXPECT_EQ(market_->getMarketState(), 0);
    EXPECT_TRUE(choice()->isShown());
    // The lock has to go with the refusal, or the player could not try again without reopening the
    // panel.
    EXPECT_FALSE(choice()->locked());
    EXPECT_FALSE(running()->isShown());
    closePopups();

    // A gold run that is over; its collection is refused.
    runningMarket("g", Value::array());
    // Exactly the length of a run: 43200 s are enough for state 2, with no extra second needed.
    advance(43'200'000);
    ASSERT_TRUE(running()->takeBtn->visible());
    EXPECT_EQ(running()->rewardNum(), kGoldShare);
    server->pushFault(errFault(kQuiet));
    tap(running()->takeBtn);
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(user().gold(), 1000);
    EXPECT_EQ(market_->getMarketState(), 2);
    // The button takes taps again and the goods stay ready, so the refused collection can be
    // repeated.
    EXPECT_FALSE(running()->takeBtn->disabled());
    EXPECT_TRUE(running()->isShown());
}

TEST_F(MarketLinkTest, HiringChargesOnceOnAcceptanceAndNumbersTheHelpers) {
    fixture("6504", R"({"err": 0, "result": {}})");
    // Enough for exactly two hires at 2 diamonds.
    user().setCash(4);
    // A friend helper is in the list: it takes place 1 and does not move the NPC numbering.
    runningMarket("f",
                  platform::data::Json::parse(R"([{"oid": "friend-1", "name": "友", "img": "", "pf": ""}])"));
    EXPECT_EQ(running()->helpersPlaced(), 1);
    EXPECT_EQ(running()->rewardNum(), 2 * kFoodShare);
    EXPECT_FALSE(hireButton(1)->visible());

    // Two taps on two free places before the reply: one call, one charge, one helper.
    tap(hireButton(3));
    tap(hireButton(2));
    // One hire locks the other free place too, because both would charge the same balance and use
    // the same next number.
    EXPECT_TRUE(hireButton(2)->disabled());
    EXPECT_EQ(user().cash(), 4);
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(callsOf(6504), 1u);
    // The second argument is the number of the new NPC helper, counted from the NPC helpers alone:
    // the friend in the list does not count, so it is 1 and not 2.
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6504)["paras"]), R"([30,"1"])");
    EXPECT_EQ(user().cash(), 2);
    const Value& helpers = market_->itemBuild()->friendarr;
    ASSERT_EQ(helpers.size(), 2u);
    EXPECT_EQ(helpers[1]["oid"].toString(), "buildnpcfriend-1");
    EXPECT_EQ(running()->helpersPlaced(), 2);
    EXPECT_EQ(running()->rewardNum(), 3 * kFoodShare);
    // The NPC helper brings a picture; the friend's img is empty and loads none.
    EXPECT_EQ(running()->loadedPictures().size(), 1u);
    EXPECT_FALSE(hireButton(3)->disabled());

    // Refused: nothing is charged or added, and the button takes taps again.
    server->pushFault(errFault(kQuiet));
    tap(hireButton(3));
    ASSERT_TRUE(settle(2));
    closePopups();
    EXPECT_EQ(user().cash(), 2);
    EXPECT_EQ(market_->itemBuild()->friendarr.size(), 2u);
    EXPECT_FALSE(hireButton(3)->disabled());

    // Diamonds exactly equal to the price: the third helper is number 2 and fills the places.
    tap(hireButton(3));
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6504)["paras"]), R"([30,"2"])");
    EXPECT_EQ(user().cash(), 0);
    EXPECT_EQ(running()->helpersPlaced(), 3);
    EXPECT_EQ(running()->rewardNum(), 4 * kFoodShare);
    // With all three places taken there is nobody left to ask, so the button gives way to the
    // picture.
    EXPECT_FALSE(running()->okBtn->visible());
    EXPECT_TRUE(running()->NohelpImg->visible());
}

TEST_F(MarketLinkTest, AResentHireWhoseReplyWasLostChargesOnce) {
    fixture("6504", R"({"err": 0, "result": {}})");
    // The client's identity and message id are set by hand, so that the id carried by the resend
    // can be compared with a known value.
    user().openid = "marketer-resend";
    user().msgId = "m-17";
    user().setCash(4);
    runningMarket("f", Value::array());
    // The server applies the hire; its reply is lost on the way.
    server->pushFault(makeFault([](devserver::Fault& f) { f.dropReply = true; }));
    tap(hireButton(1));
    ASSERT_TRUE(pumpUntil([&] { return query().isShown(); }));
    EXPECT_EQ(query().text(), "网络不给力，是否重新连接？");
    // The hire already counts on the server, but the client charges on the reply and still shows
    // the full balance.
    EXPECT_EQ(user().cash(), 4);
    query().press(ua::UIQuerryMsgPopup::okBtn);
    ASSERT_TRUE(pumpUntil([&] { return callsOf(6504) == 2 && queue().connection().callsInFlight() == 0; }));
    // The resend carries the msgid of the lost call: the server knows it.
    EXPECT_EQ(lastCallOf(6504)["msgid"].toString(), "m-17");
    // Once on the server's side, once on the client's.
    std::size_t applied = 0;
    // calls() holds both deliveries of the hire, while applied() holds those that took effect: two
    // against one here.
    for (const auto& c : server->applied())
        if (c["cmd"].toInt() == 6504) ++applied;
    EXPECT_EQ(applied, 1u);
    EXPECT_EQ(user().cash(), 2);
    EXPECT_EQ(market_->itemBuild()->friendarr.size(), 1u);
    EXPECT_EQ(running()->helpersPlaced(), 1);
}

// One diamond against a price of 2. The client checks the balance before sending, so neither a
// call nor a locked button may remain.
TEST_F(MarketLinkTest, HireShortOfDiamondsSendsNothing) {
    user().setCash(1);
    runningMarket("f", Value::array());
    tap(hireButton(1));
    // Gives a call sent by mistake the time to go out before the count.
    advance(100);
    EXPECT_EQ(callsOf(6504), 0u);
    EXPECT_EQ(user().cash(), 1);
    EXPECT_EQ(market_->itemBuild()->friendarr.size(), 0u);
    EXPECT_FALSE(hireButton(1)->disabled());
}

// The first three entries take the places, so the reward stops at 4 * 100000 although the record
// holds four helpers.
TEST_F(MarketLinkTest, AFourthHelperIsNotShownAndDoesNotCount) {
    runningMarket("g", platform::data::Json::parse(R"([
        {"oid": "buildnpcfriend-1", "pf": ""}, {"oid": "friend-7", "pf": ""},
        {"oid": "buildnpcfriend-2", "pf": ""}, {"oid": "friend-8", "pf": ""}])"));
    EXPECT_EQ(running()->helpersPlaced(), 3);
    EXPECT_EQ(running()->rewardNum(), 4 * kGoldShare);
    // Two of the three helpers placed are NPC entries, and those are the ones with pictures.
    EXPECT_EQ(running()->loadedPictures().size(), 2u);
    EXPECT_FALSE(running()->okBtn->visible());
    EXPECT_TRUE(running()->NohelpImg->visible());
    EXPECT_NE(running()->describeTXT->text().find("20000食物或100000金币"), std::string::npos);
}

TEST_F(MarketLinkTest, CardOpensTheRunningMarketWithTheServersHelpersOnceARunIsOn) {
    shippedFixtures({"6608"});
    market_->startCollect("f");
    advance(43'200'000);
    // State 2 counts as a run being on, so the card must not offer a new choice while goods are
    // waiting.
    ASSERT_EQ(market_->getMarketState(), 2);
    openByCard();
    // The panel waits for the helper list from the server, so nothing is shown until the reply is
    // in.
    EXPECT_FALSE(running()->isShown());
    ASSERT_TRUE(settle(1));
    EXPECT_FALSE(choice()->isShown());
    ASSERT_TRUE(running()->isShown());
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6608)["paras"]), "[30]");
    // The run was started here without helpers, so both entries come from the reply.
    EXPECT_EQ(market_->itemBuild()->friendarr.size(), 2u);
    EXPECT_EQ(running()->helpersPlaced(), 2);
    EXPECT_TRUE(running()->takeBtn->visible());
    EXPECT_EQ(running()->timeTXT->text(), "0:0:0");
}

}  // namespace
}  // namespace linktest
