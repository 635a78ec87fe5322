// The festival card flip and the barrel game against the development server, on the configuration
// and player of the account "flipper" (and "ranked", "refused"): the level arithmetic, deals and
// flips that take tickets and store prizes only when the server accepts, controls that always come
// back, a paid deal that outlives a hide, the level rewards and the points rankings; the effects that
// end at their animation's end or their time-out, the ranking slides and the barrel picture's bob.

#include "App.h"
#include "LotteryLinkHarness.h"
#include "me/controller/command/huodong/CmdDuanwuFestivalLotter.h"
#include "me/controller/command/minigame/CmdZamutong.h"
#include "me/model/proxy/DuanwuFestivalLotterProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/MiniProxy.h"
#include "me/view/panel/huodong/PointsRankRows.h"
#include "me/view/panel/huodong/UIActionRuleTipAlert.h"
#include "me/view/panel/huodong/UIDuanwuFestivalLotteryLVRewardAlert.h"
#include "me/view/panel/huodong/UIPanelActiveIntergralRank.h"
#include "me/view/panel/huodong/UIPanelDuanwuFestivalLotter.h"
#include "me/view/panel/huodong/UIPetEggLotteryResultAlert.h"
#include "me/view/panel/minigame/UIZaMuTong1Game.h"
#include "me/view/panel/minigame/UIZamutongRecordAlert.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/ProgressBar.h"
#include "osvan/core/managers/GlidexProxy.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"

namespace linktest {
namespace {

using me::controller::command::huodong::CmdDuanwuFestivalLotter;
using me::model::proxy::DuanwuFestivalLotterProxy;
using me::model::proxy::LevelRewardState;
using me::model::proxy::MiniProxy;
using me::view::panel::huodong::PointsRankRows;
using me::view::panel::huodong::UIPanelActiveIntergralRank;
using me::view::panel::huodong::UIPanelDuanwuFestivalLotter;
using me::view::panel::minigame::UIZaMuTong1Game;
using State = UIPanelDuanwuFestivalLotter::State;
using Drawer = me::view::panel::huodong::RankDrawer;

// Covers two windows, the card flip and the barrel game, that share one player, one prize store
// and one ranking popup. An action starts as a tap, in the card flip is confirmed in a query, goes
// to the server, and shows its result through an effect that ends on an event or a time-out. Tests
// note the number of server calls before a tap and settle on that number plus one. The windows are
// singletons, so tear-down hides them and drops what they keep between shows.
class FlipBarrelLinkTest : public LotteryLinkHarness {
  protected:
    // The sample configuration comes first, then the player's map, then the login and the
    // balances. Commands are registered last, so no window can open on a half-prepared player.
    void SetUp() override {
        LotteryLinkHarness::SetUp();
        islandtest::loadSample(
            me::constant::game::GameConfigReply::unpack(shippedJson("6002@flipper.json")["result"]));
        // The part after the @ names the account a reply belongs to. Logging in as "refused" or
        // "ranked" therefore changes the server's answers without any fault being set.
        shippedFixtures({"6710",         "6710@refused", "6711",         "6711@refused", "6717",
                         "6717@refused", "6718",         "6718@refused", "6733",         "6733@ranked",
                         "6733@refused", "7101",         "7101@refused", "7102",         "7102@refused",
                         "7103",         "7103@refused", "7104",         "7104@ranked",  "7104@refused"});
        auto& users = me::model::proxy::UserProxy::getInstance();
        users.map =
            me::model::vo::map::DragMap::fromServer(shippedJson("6001@flipper.json")["result"]["map"]);
        island = users.map;
        as("flipper", kLuckyClock);
        // Fixed balances; the tests check prizes as differences from the amount read just before
        // the action.
        user().setGold(80000);
        user().setCash(200);
        user().setFood(1000);
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<CmdDuanwuFestivalLotter>("DuanwuFestivalLotterCommand");
        f.registerCommand<me::controller::command::minigame::CmdZamutong>("ZamutongCommand");
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        // Sent while the command is still registered, since nothing would handle the note after
        // the removal below.
        flipNote("DuanwuFestivalLotterCommand_hide");
        f.removeCommand("DuanwuFestivalLotterCommand");
        f.removeCommand("ZamutongCommand");
        UIZaMuTong1Game::getInstance()->hide();
        me::view::panel::huodong::UIDuanwuFestivalLotteryLVRewardAlert::getInstance()->hide();
        me::view::panel::minigame::UIZamutongRecordAlert::getInstance()->hide();
        UIPanelActiveIntergralRank::getInstance()->hide();
        me::view::panel::huodong::UIPetEggLotteryResultAlert::getInstance()->hide();
        me::view::panel::huodong::UIActionRuleTipAlert::getInstance()->hide();
        // Each test starts without a kept deal.
        flip()._lotterInfo = Value();
        // Tests take a non-null userInfo as the sign that the main information has arrived; a
        // record left by an earlier test would satisfy that wait at once.
        barrels().userInfo = nullptr;
        // Running tweens read the program's clock, so they are stopped before the program goes.
        App::tween().tweens().killAll();
        program.reset();
        LotteryLinkHarness::TearDown();
    }
    static void flipNote(const char* type, const Value& body = Value::array()) {
        me::ApplicationFacade::getInstance().sendNotification("DuanwuFestivalLotterCommand", body, type);
    }
    static UIPanelDuanwuFestivalLotter& flip() { return *UIPanelDuanwuFestivalLotter::getInstance(); }
    static UIZaMuTong1Game& barrels() { return *UIZaMuTong1Game::getInstance(); }
    // Fails when the window has no control of that name to tap, so a renamed button is reported at
    // the tap and not as a wait that never ends.
    void tapFlip(const std::string& name) { ASSERT_TRUE(tapNamed(flip(), name)) << name; }
    void tapBarrel(const std::string& name) { ASSERT_TRUE(tapNamed(barrels(), name)) << name; }
    // Opens the card flip and waits for its main information.
    void openFlip() {
        // Counted before the note goes out, so n + 1 is the request this show makes, whatever the
        // test sent earlier.
        const std::size_t n = server->calls().size();
        flipNote("DuanwuFestivalLotterCommand_show");
        ASSERT_TRUE(flip().isShown());
        ASSERT_TRUE(settle(n + 1));
    }
    // A deal accepted at the query, revealed to its end.
    void deal() {
        // Returns in state Dealt, with the eight cards turned up one after another. No animation
        // reports its end here, so run() gets through them on the time-outs.
        const std::size_t n = server->calls().size();
        tapFlip("refreshBtn");
        ASSERT_TRUE(query().isShown());
        query().press("okBtn");
        ASSERT_TRUE(settle(n + 1));
        ASSERT_TRUE(run([] { return flip().state() == State::Dealt; }));
    }
    // Needs a dealt hand and leaves the window in Ready, the state in which cards take clicks.
    void shuffle() {
        tapFlip("xipaiEffectBtn");
        ASSERT_TRUE(run([] { return flip().state() == State::Ready; }));
    }
    // The placeholder turns a missing bar into a readable mismatch instead of a null dereference.
    std::string bar() const { return flip().bar ? flip().bar->label() : "<none>"; }
    // The tweens' clock is the running program's: the tests of slides and bobs run one on the link
    // clock.
    struct LinkClock : platform::runtime::Clock {
        // Keeps a reference and not a copy, so each advance of the link clock is seen by the next
        // read. The number referred to has to outlive this clock.
        explicit LinkClock(const std::int64_t& ms) : ms(ms) {}
        std::int64_t now() const override { return ms; }
        const std::int64_t& ms;
    };
    // Called first in the tests that need it, before any window starts a tween.
    void runProgram() {
        program =
            std::make_unique<platform::runtime::Application>(800, 600, std::make_shared<LinkClock>(clockMs));
    }
    std::unique_ptr<platform::runtime::Application> program;
    // Moves the clocks on in frames of 50 ms, the tweens with them.
    void frames(std::int64_t ms) {
        // Time moves in whole frames, so a span is rounded up: frames(120) moves 150 ms. The clock
        // goes first and the tweens second, so that a tick already sees the new time.
        for (std::int64_t t = 0; t < ms; t += 50) {
            advance(50);
            App::tween().tick();
        }
    }
    // The end of an effect's animation, as the armature reports it.
    static void complete(const std::shared_ptr<osvan::core::components::SkelvanePlugin>& clip) {
        // Stands in for the end of the animation by sending the event to the clip's listeners;
        // what follows an effect has run when this returns.
        platform::events::Event e("complete");
        clip->dispatchEvent(e);
    }
    void showBarrels() {
        // Opens the barrel window and waits until its player record is there. The rules popup that
        // comes with the show is put away so that it does not lie over the controls.
        const std::size_t n = server->calls().size();
        me::ApplicationFacade::getInstance().sendNotification("ZamutongCommand", Value(),
                                                              "ZamutongCommand_show");
        ASSERT_TRUE(settle(n + 1));
        ASSERT_TRUE(barrels().userInfo != nullptr);
        me::view::panel::huodong::UIActionRuleTipAlert::getInstance()->hide();
    }
    // Counts one command among the calls recorded so far, which lets a test state that a
    // particular request was not sent while others were.
    std::size_t callsOf(std::int64_t cmd) const {
        std::size_t n = 0;
        for (const auto& c : server->calls())
            n += c["cmd"].toInt() == cmd ? 1 : 0;
        return n;
    }
};

TEST_F(FlipBarrelLinkTest, LevelsOfPointsAndSmashCounts) {
    struct Case {
        const char* name;
        std::int64_t count;
        me::model::proxy::LevelBar want;
    };
    // The card flip's rows end at 100, 300 and 600 points.
    const auto& flipRows = DuanwuFestivalLotterProxy::getInstance();
    ASSERT_EQ(flipRows.levelRewardArr().size(), 3u);
    // With 250 points the row ending at 100 is passed, which gives level 2; 250 - 100 = 150 of the
    // 200 points up to 300 is 0.75. Exactly 100 already belongs to level 2. From 300 on the level
    // is 3, the last, and the bar shows the fixed text with value 0, as for 450 and 600.
    for (const Case& c :
         {Case{"no points", 0, {1, 0, "0/100"}}, Case{"mid level 2", 250, {2, 0.75, "150/200"}},
          Case{"at a row's end", 100, {2, 0, "0/200"}},
          Case{"the last row is the top", 450, {3, 0, "已达上限", true}},
          Case{"past the last row", 600, {3, 0, "已达上限", true}}}) {
        const auto b = flipRows.levelBar(c.count);
        EXPECT_EQ(b.lv, c.want.lv) << c.name;
        EXPECT_DOUBLE_EQ(b.value, c.want.value) << c.name;
        EXPECT_EQ(b.label, c.want.label) << c.name;
    }
    // The plain lookup answers 0 for a count at or past the last row's end, where levelBar answers
    // 3. A caller cannot read the 0 as a level.
    EXPECT_EQ(flipRows.getDuanwuLotterLevel(600), 0);
    // Points within the level: 250 - 100 = 150. The next line gives the size of level 2, 300 - 100
    // = 200.
    EXPECT_EQ(flipRows.getLotterLvCnt(250), 150);
    EXPECT_EQ(flipRows.lvMaxPoint(2), 200);
    EXPECT_TRUE(flipRows.checkIsMaxLeve(3));
    // An unknown level gives a null pointer, so a caller has to test the result before using it.
    EXPECT_EQ(flipRows.getDuanwuLotterLevelRewardByLv("9"), nullptr);

    // The barrel game's sample thresholds 5, 10, 20, … 1500 and the top row.
    const auto& barrelRows = MiniProxy::getInstance();
    ASSERT_EQ(barrelRows.goldEggLevelArr().size(), 11u);
    // The same arithmetic on smash counts: 7 is past 5, so level 2 with 2 of the 5 up to 10, or
    // 0.4; 12 is past 10, so level 3 with 2 of the 10 up to 20, or 0.2. The largest 32-bit count
    // has to stay at the top level and not wrap round.
    for (const Case& c :
         {Case{"none smashed", 0, {1, 0, "0/5"}}, Case{"level 2 begins", 5, {2, 0, "0/5"}},
          Case{"inside level 2", 7, {2, 0.4, "2/5"}}, Case{"inside level 3", 12, {3, 0.2, "2/10"}},
          Case{"the top", 1500, {11, 0, "已达上限", true}},
          Case{"at the largest count", 2147483647, {11, 0, "已达上限", true}}}) {
        const auto b = barrelRows.levelBar(c.count);
        EXPECT_EQ(b.lv, c.want.lv) << c.name;
        EXPECT_DOUBLE_EQ(b.value, c.want.value) << c.name;
        EXPECT_EQ(b.label, c.want.label) << c.name;
    }

    // A row is claimable once the level is past it; the top row never is.
    struct Claim {
        std::int32_t level, row;
        bool taken, canGet, notCanGet;
    };
    // Level 2 is past row 1, so that row can be claimed until it is taken; level 2 is not past row
    // 2. The last case shows that the flags are not exclusive: row 3 at level 3 is both taken and
    // not claimable.
    for (const Claim c :
         {Claim{2, 1, false, true, false}, Claim{2, 1, true, false, false}, Claim{2, 2, false, false, true},
          Claim{3, 3, false, false, true}, Claim{3, 3, true, false, true}}) {
        const auto s = LevelRewardState::of(c.level, c.row, c.taken);
        EXPECT_EQ(s.canGet, c.canGet) << c.level << "/" << c.row;
        EXPECT_EQ(s.notCanGet, c.notCanGet) << c.level << "/" << c.row;
        EXPECT_EQ(s.taken, c.taken) << c.level << "/" << c.row;
    }
}

TEST_F(FlipBarrelLinkTest, FlipCostsByTheFlipsNumberAndAShortfallBuysTheRest) {
    const auto& game = me::model::proxy::GameProxy::getInstance();
    struct Case {
        std::int32_t flip, cost;
    };
    // The price follows the number of the flip, not the card: 1 for the first, 2 for the third, 5
    // for the seventh. There are eight cards, and a ninth flip falls back to 1.
    for (const Case c : {Case{1, 1}, Case{3, 2}, Case{7, 5}, Case{9, 1}})
        EXPECT_EQ(game.getActive_DuanwuTurnCardCost(c.flip, 2), c.cost) << c.flip;

    // Three draw tickets for the seventh flip (5): a purchase of the two missing, clicks back.
    openFlip();
    deal();
    shuffle();
    const std::size_t n = server->calls().size();
    // Sets the lock that a tap on a card would have set, because the note below goes to the
    // command without a tap.
    flip()._couldStartClickCard = false;
    // The seventh flip costs 5 and the body says that 3 tickets are held, so the purchase box has
    // to ask for 5 - 3 = 2.
    flipNote("DuanwuFestivalLotterCommand_lotter",
             Value::array({Value(6), Value("2"), Value("deal-flipper-1"), Value(3)}));
    ASSERT_TRUE(UIGoumaidaojuAlert::getInstance()->isShown());
    EXPECT_EQ(label(UIGoumaidaojuAlert::getInstance()->lbl_buyNum), "2");
    // The shortfall is found before anything is sent, so the flip costs nothing while the player
    // decides.
    EXPECT_EQ(server->calls().size(), n);
    UIGoumaidaojuAlert::getInstance()->tapOn("cancelBtn");
}

// One pass through the life of a deal. The state and the three controls are noted at every step
// and compared with a table at the end, while prizes, tickets and points are checked on the way.
TEST_F(FlipBarrelLinkTest, ADealRevealsShufflesAndFlipsThroughEveryState) {
    openFlip();
    EXPECT_EQ(label(flip().lvTf), "1");
    // The player starts 5 points short of level 2, so the 10 points of a single flip carry him
    // over the edge.
    EXPECT_EQ(bar(), "95/100");
    // Two tickets held, one needed; the stored count drops to 1 when the deal is accepted.
    EXPECT_EQ(label(flip().refreshBtn_numTXT), "2/1");
    EXPECT_EQ(label(flip().tipTXT), UIPanelDuanwuFestivalLotter::kTips);
    EXPECT_TRUE(flip().currentRankBtn->visible());

    // The state table: controls of each state as the player meets them.
    struct Row {
        const char* step;
        State state;
        bool refresh, shuffle, clicks;
    };
    std::vector<Row> seen;
    // Adds a row for the present moment. The notes must come in the order of the table below,
    // since the two lists are compared by index.
    auto note = [&](const char* step) {
        seen.push_back(
            {step, flip().state(), flip().refreshOn(), flip().shuffleOn(), flip()._couldStartClickCard});
    };
    note("filled");
    tapFlip("refreshBtn");
    ASSERT_TRUE(query().isShown());
    EXPECT_EQ(query().text(), CmdDuanwuFestivalLotter::kRefreshAsk);
    std::size_t n = server->calls().size();
    query().press("okBtn");
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6710)["paras"]), R"(["2",true])");
    EXPECT_EQ(stored("45401"), 1);
    note("revealing");
    ASSERT_TRUE(run([] { return flip().state() == State::Dealt; }));
    note("dealt");
    // The deal is shown face up first; after the shuffle the cards are hidden and can be picked.
    EXPECT_TRUE(flip().cardFaceUp(0));
    EXPECT_EQ(flip().cardItem(0), "10宝石");
    EXPECT_EQ(flip().cardItem(2), "火麒麟");
    tapFlip("xipaiEffectBtn");
    note("shuffling");
    ASSERT_TRUE(run([] { return flip().state() == State::Ready; }));
    note("ready");
    // The next flip is the first, so all eight cards carry its price.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(flip().cardCost(i), "1") << i;

    // A flip: the query, 6711 with the token, one ticket, the diamonds of 8050 stored at the reply.
    const double cash = user().cash();
    // Control names count from 1 and card indexes from 0, so "card4" is the card read below as
    // index 3.
    tapFlip("card4");
    ASSERT_TRUE(query().isShown());
    EXPECT_EQ(query().text(), CmdDuanwuFestivalLotter::flipAsk(1));
    // Taken while the query is open: the state is already Flipping and the cards are locked,
    // although nothing has been sent.
    note("flipping");
    n = server->calls().size();
    query().press("okBtn");
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6711)["paras"]), R"(["deal-flipper-1"])");
    EXPECT_EQ(stored("45407"), 2);
    // Stored with the reply, before the card has finished showing; closing the window now would
    // not lose the prize.
    EXPECT_EQ(user().cash(), cash + 10);
    note("flip shown");
    ASSERT_TRUE(run([] { return flip().state() == State::Ready; }));
    note("ready again");
    EXPECT_TRUE(flip().cardFaceUp(3));
    EXPECT_EQ(flip().cardItem(3), "10宝石");
    // The picked card is remembered by index, which is how the window knows on a later tap or show
    // that it is used up.
    EXPECT_EQ(flip()._recordSelectCardIdArr, std::vector<int>{3});
    // The second flip costs 1 as well; the flipped card has an empty price because it can no
    // longer be bought.
    EXPECT_EQ(flip().cardCost(0), "1");
    EXPECT_EQ(flip().cardCost(3), "");
    // 95 + 10 points: level 2, and its first five points.
    EXPECT_EQ(label(flip().lvTf), "2");
    EXPECT_EQ(bar(), "5/200");
    // A card already flipped does nothing.
    n = server->calls().size();
    tapFlip("card4");
    EXPECT_FALSE(query().isShown());

    // Flipping appears twice on purpose: refresh is still on while the query is open and goes off
    // once the flip is accepted. Clicks are on in Ready alone, and shuffle in Dealt alone.
    const std::vector<Row> want = {{"filled", State::NoDeal, true, false, false},
                                   {"revealing", State::Revealing, false, false, false},
                                   {"dealt", State::Dealt, true, true, false},
                                   {"shuffling", State::Shuffling, false, false, false},
                                   {"ready", State::Ready, true, false, true},
                                   {"flipping", State::Flipping, true, false, false},
                                   {"flip shown", State::Flipping, false, false, false},
                                   {"ready again", State::Ready, true, false, true}};
    // The loop indexes both lists by the size of want, so unequal lengths have to stop the test
    // first.
    ASSERT_EQ(seen.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(seen[i].state, want[i].state) << want[i].step;
        EXPECT_EQ(seen[i].refresh, want[i].refresh) << want[i].step;
        EXPECT_EQ(seen[i].shuffle, want[i].shuffle) << want[i].step;
        EXPECT_EQ(seen[i].clicks, want[i].clicks) << want[i].step;
    }
}

TEST_F(FlipBarrelLinkTest, CancelledOrRefusedDealsAndFlipsSpendNothingAndGiveTheControlsBack) {
    struct Case {
        const char* name;
        const char* account;
        const char* button;
    };
    // Cancelling and being refused part ways at the query, one sending nothing and the other
    // getting an error, but both must end in the same state.
    for (const Case c :
         {Case{"deal cancelled", "flipper", "cancelBtn"}, Case{"deal refused", "refused", "okBtn"}}) {
        SCOPED_TRACE(c.name);
        as(c.account, kLuckyClock);
        openFlip();
        const std::size_t n = server->calls().size();
        tapFlip("refreshBtn");
        // Off as soon as the query opens, so a second tap cannot start another deal while the
        // first is undecided.
        EXPECT_FALSE(flip().refreshOn());
        query().press(c.button);
        // Only the confirmed case sends a request; after a cancel there is no further call to wait
        // for.
        if (std::string(c.button) == "okBtn") {
            ASSERT_TRUE(settle(n + 1));
        }
        closePopups();
        // Both tickets are still there: the cost is taken on acceptance and not at the tap.
        EXPECT_EQ(stored("45401"), 2);
        EXPECT_TRUE(flip().refreshOn());
        EXPECT_EQ(flip().state(), State::NoDeal);
        // Hidden again so that the next case opens a fresh window under its own account.
        flipNote("DuanwuFestivalLotterCommand_hide");
    }
    // A flip needs an accepted deal, so the second half starts again from the account whose deals
    // succeed.
    as("flipper", kLuckyClock);
    openFlip();
    deal();
    shuffle();
    for (const Case c :
         {Case{"flip cancelled", "flipper", "cancelBtn"}, Case{"flip refused", "refused", "okBtn"}}) {
        SCOPED_TRACE(c.name);
        // The account changes under an open window. The deal on the table stays usable because no
        // new show follows; a show under another login would not find it.
        as(c.account, kLuckyClock);
        const std::size_t n = server->calls().size();
        const double cash = user().cash();
        tapFlip("card2");
        ASSERT_TRUE(query().isShown());
        query().press(c.button);
        if (std::string(c.button) == "okBtn") {
            ASSERT_TRUE(settle(n + 1));
        }
        closePopups();
        EXPECT_EQ(stored("45407"), 3);
        EXPECT_EQ(user().cash(), cash);
        // Ready and not NoDeal: a failed flip gives back the click but keeps the deal that was
        // paid for.
        EXPECT_EQ(flip().state(), State::Ready);
        EXPECT_TRUE(flip()._couldStartClickCard);
        EXPECT_TRUE(flip()._recordSelectCardIdArr.empty());
    }
}

TEST_F(FlipBarrelLinkTest, AHiddenWindowKeepsItsPaidDealForTheNextShow) {
    openFlip();
    deal();
    shuffle();
    tapFlip("card1");
    std::size_t n = server->calls().size();
    query().press("okBtn");
    // The flip is accepted here, but its card is still being shown when the window closes.
    ASSERT_TRUE(settle(n + 1));
    // Hidden while the flip is shown: the card stays flipped, the effect is gone.
    tapFlip("btnClose");
    ASSERT_FALSE(flip().isShown());
    openFlip();
    // The interrupted flip does not come back as Flipping. The kept deal was already shuffled, so
    // the window returns straight to Ready.
    EXPECT_EQ(flip().state(), State::Ready);
    EXPECT_EQ(flip()._lotterInfo["token"].toString(), "deal-flipper-1");
    // Card 0 is the only one used, so it comes back face up while the others stay hidden and
    // priced for the second flip.
    EXPECT_EQ(flip()._recordSelectCardIdArr, std::vector<int>{0});
    EXPECT_TRUE(flip().cardFaceUp(0));
    EXPECT_FALSE(flip().cardFaceUp(1));
    EXPECT_EQ(flip().cardCost(1), "1");
    EXPECT_TRUE(flip()._couldStartClickCard);
    // Another login does not find it.
    flipNote("DuanwuFestivalLotterCommand_hide");
    // The kept deal belongs to the account that paid for it, so this login starts with none.
    as("ranked", kLuckyClock);
    openFlip();
    EXPECT_EQ(flip().state(), State::NoDeal);
}

TEST_F(FlipBarrelLinkTest, LevelRewardsAreClaimedOnceAndStoredAtTheReply) {
    using me::view::panel::huodong::UIDuanwuFestivalLotteryLVRewardAlert;
    openFlip();
    // Written into the record directly instead of flipping for it. 105 points are level 2, which
    // is past row 1 and no other.
    flip()._userinfo->duanwuFestivalLotterPoint = 105;
    tapFlip("getRewardsBtn");
    auto popup = UIDuanwuFestivalLotteryLVRewardAlert::getInstance();
    ASSERT_TRUE(popup->isShown());
    ASSERT_EQ(popup->rows().size(), 3u);
    EXPECT_TRUE(popup->stateOf(0).canGet);
    EXPECT_TRUE(popup->stateOf(1).notCanGet);
    EXPECT_TRUE(popup->stateOf(2).notCanGet) << "the top row is never claimable";
    const double food = user().food();
    const std::size_t n = server->calls().size();
    // Rows count from 0 and levels from 1: claiming row 0 sends level 1, and taken(1) asks for the
    // same reward.
    popup->claim(0);
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6718)["paras"]), "[1]");
    EXPECT_TRUE(flip()._userinfo->taken(1));
    EXPECT_TRUE(popup->stateOf(0).taken);
    // A taken row stops being claimable, so the same reward cannot be asked for a second time from
    // this popup.
    EXPECT_FALSE(popup->stateOf(0).canGet);
    EXPECT_EQ(user().food(), food + 5000);
    closePopups();
    // Refused: nothing marked, nothing stored.
    as("refused", kLuckyClock);
    // 300 points reach level 3, which makes row 2 claimable; the refused claim therefore has
    // something to fail on.
    flip()._userinfo->duanwuFestivalLotterPoint = 300;
    // Shown anew so that the rows take up the changed points.
    UIDuanwuFestivalLotteryLVRewardAlert::show(flip()._userinfo);
    popup->claim(1);
    // n was read before the first claim, so this refused one is the second call after it.
    ASSERT_TRUE(settle(n + 2));
    closePopups();
    EXPECT_FALSE(flip()._userinfo->taken(2));
    // Still claimable, so the player can try again after the refusal.
    EXPECT_TRUE(popup->stateOf(1).canGet);
}

TEST_F(FlipBarrelLinkTest, RankRowsAndTheLastRankingOfEachKind) {
    // Twelve players and ten prizes: ranks 11 and 12 have no prize; a missing player is vacant.
    auto cell = osvan::core::components::Component::create<osvan::core::components::Box>();
    // fill() finds its labels by these names, so the cell built here needs the four of them and
    // nothing else.
    for (const char* name : {"rankingTXT", "nameText", "rankScore", "rewardTxt"}) {
        auto l = osvan::core::components::Component::create<osvan::core::components::Label>();
        l->setName(name);
        cell->addChild(l);
    }
    auto text = [&](const char* name) {
        return std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName(name))->text();
    };
    const auto prizes = PointsRankRows::prizeNames(
        R"(["8064","8062","8054","8063","8060","8050","8049","8047","8040","8030"])");
    // The ids arrive as one JSON text and come out as ten names in the same order, so a prize's
    // index is its rank less one.
    ASSERT_EQ(prizes.size(), 10u);
    // The name carries tags to show that a player's name is put on the label as plain text,
    // character for character.
    me::model::vo::minigame::MiniGameRankUser player{"<b>粗体</b>", 420};
    struct Case {
        int index;
        bool vacant;
        const char *rank, *name, *points, *prize;
    };
    // The index counts from 0 and the rank from 1. Index 9 is the last with a prize, 10 has a
    // player but no prize left, and 11 has neither.
    for (const Case c : {Case{0, false, "1", "<b>粗体</b>", "420", "10000食物"},
                         Case{9, false, "10", "<b>粗体</b>", "420", "100食物"},
                         Case{10, false, "11", "<b>粗体</b>", "420", "暂无"},
                         Case{11, true, "12", "虚位以待", "暂无", "暂无"}}) {
        // A null player marks a vacant place: the rank is still written, the other texts fall back
        // to their placeholders.
        PointsRankRows::fill(*cell, c.index, c.vacant ? nullptr : &player, prizes);
        EXPECT_EQ(text("rankingTXT"), c.rank) << c.index;
        EXPECT_EQ(text("nameText"), c.name) << c.index;
        EXPECT_EQ(text("rankScore"), c.points) << c.index;
        EXPECT_EQ(text("rewardTxt"), c.prize) << c.index;
    }

    // "flipper" has no last ranking: the warning, no popup.
    openFlip();
    std::size_t n = server->calls().size();
    tapFlip("lastRank");
    ASSERT_TRUE(settle(n + 1));
    EXPECT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), CmdDuanwuFestivalLotter::kNoLastRank);
    EXPECT_FALSE(UIPanelActiveIntergralRank::getInstance()->isShown());
    closePopups();

    // "ranked": the card flip's twelve, then the barrel's twelve replace title, rules and rows.
    as("ranked", kLuckyClock);
    n = server->calls().size();
    tapFlip("lastRank");
    ASSERT_TRUE(settle(n + 1));
    // One popup instance serves both windows, so the second ranking has to replace whatever the
    // first left in it.
    auto rank = UIPanelActiveIntergralRank::getInstance();
    ASSERT_TRUE(rank->isShown());
    EXPECT_EQ(label(rank->activeType), "疯狂红包积分榜");
    EXPECT_EQ(rank->rows().size(), 12u);
    EXPECT_EQ(rank->rows()[0].name, "云游仙客");
    EXPECT_EQ(rank->prizes().size(), 10u);
    // Copied now, because the barrel's ranking overwrites the label and the two texts are compared
    // later.
    const std::string flipRule = label(rank->ruleTxt);
    rank->hide();
    flipNote("DuanwuFestivalLotterCommand_hide");
    me::ApplicationFacade::getInstance().sendNotification("ZamutongCommand", Value(), "ZamutongCommand_show");
    // Two calls since n was read: the ranking, then the barrel window's main information.
    ASSERT_TRUE(settle(n + 2));
    me::view::panel::huodong::UIActionRuleTipAlert::getInstance()->hide();
    n = server->calls().size();
    tapBarrel("lastRank");
    ASSERT_TRUE(settle(n + 1));
    ASSERT_TRUE(rank->isShown());
    EXPECT_EQ(label(rank->activeType), "桶桶有礼积分榜");
    EXPECT_NE(label(rank->ruleTxt), flipRule);
    ASSERT_EQ(rank->rows().size(), 12u);
    EXPECT_EQ(rank->rows()[0].point, 500);
}

// The third smash empties the set of broken barrels, so the sequence goes one round and ends where
// it began.
TEST_F(FlipBarrelLinkTest, BarrelSmashesSendAtTheTouchAndRenewAfterEveryThird) {
    me::ApplicationFacade::getInstance().sendNotification("ZamutongCommand", Value(), "ZamutongCommand_show");
    ASSERT_TRUE(barrels().isShown());
    EXPECT_TRUE(me::view::panel::huodong::UIActionRuleTipAlert::getInstance()->isShown());
    ASSERT_TRUE(settle(server->calls().size()));
    // The window is on screen before its data is; the labels below are filled once userInfo has
    // arrived.
    ASSERT_TRUE(run([] { return barrels().userInfo != nullptr; }));
    me::view::panel::huodong::UIActionRuleTipAlert::getInstance()->hide();
    EXPECT_EQ(label(barrels().lvTf), "1");
    // Four smashes are already counted, so the first one here completes level 1.
    EXPECT_EQ(barrels().bar->label(), "4/5");
    EXPECT_EQ(label(barrels().toolNumTXT), "5");

    struct Smash {
        int barrel;
        std::int32_t hammers;
        const char* lv;
        const char* bar;
        int broken;
    };
    const double gold = user().gold();
    int k = 0;
    // Count 4 becomes 5, 6 and 7, that is level 2 with 0, 1 and 2 of its 5. The hammers go from 5
    // to 2. One, then two barrels are broken, and at the third all of them are whole again.
    for (const Smash s :
         {Smash{1, 4, "2", "0/5", 1}, Smash{2, 3, "2", "1/5", 2}, Smash{5, 2, "2", "2/5", 0}}) {
        SCOPED_TRACE(s.barrel);
        const std::size_t n = server->calls().size();
        tapBarrel("stuff" + std::to_string(s.barrel));
        // Sent at the touch, the window locked until the reply is handled.
        EXPECT_TRUE(barrels().locked());
        ASSERT_TRUE(settle(n + 1));
        EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7101)["paras"]), "[true]");
        // The reply alone does not unlock the window; that waits for the smash effect, which ends
        // here by its time-out.
        ASSERT_TRUE(run([] { return !barrels().locked(); }));
        EXPECT_EQ(stored("45406"), s.hammers);
        EXPECT_EQ(label(barrels().lvTf), s.lv);
        EXPECT_EQ(barrels().bar->label(), s.bar);
        int broken = 0;
        // The seven barrels are numbered from 1, as in the names of their controls.
        for (int b = 1; b <= 7; ++b)
            broken += barrels().broken(b) ? 1 : 0;
        EXPECT_EQ(broken, s.broken);
        auto result = me::view::panel::huodong::UIPetEggLotteryResultAlert::getInstance();
        ASSERT_TRUE(result->isShown());
        EXPECT_EQ(result->prizes(), std::vector<std::string>{"8063"});
        // Closed in each round, so that the next check sees the popup of its own smash.
        result->close();
        ++k;
        // The prize is stored at the reply.
        EXPECT_EQ(user().gold(), gold + 100000.0 * k);
        // Tried after the first smash alone: barrel 1 is broken then, and the renewal at the third
        // would make it whole.
        if (s.broken == 1) {
            // A broken barrel takes no smash.
            const std::size_t m = server->calls().size();
            tapBarrel("stuff1");
            EXPECT_EQ(server->calls().size(), m);
            EXPECT_FALSE(barrels().locked());
        }
    }
    // The counter of the round starts over with the renewal; the player's own totals do not.
    EXPECT_EQ(barrels().clickedNum, 0);
    EXPECT_EQ(barrels().userInfo->goldEggPoint, 140);
}

TEST_F(FlipBarrelLinkTest, BarrelWindowEndsRefusalsAndLevelRewards) {
    me::ApplicationFacade::getInstance().sendNotification("ZamutongCommand", Value(), "ZamutongCommand_show");
    ASSERT_TRUE(run([] { return barrels().userInfo != nullptr; }));
    me::view::panel::huodong::UIActionRuleTipAlert::getInstance()->hide();
    // Both ends of the activity still smash; a second past the end only warns.
    EXPECT_TRUE(UIZaMuTong1Game::inWindow(kWindowEnd, kWindowStart, kWindowEnd));
    EXPECT_TRUE(UIZaMuTong1Game::inWindow(kWindowStart, kWindowStart, kWindowEnd));
    EXPECT_FALSE(UIZaMuTong1Game::inWindow(kWindowEnd + 1, kWindowStart, kWindowEnd));
    // The same account one second after the end; the window stays open, so the check has to happen
    // at the tap.
    as("flipper", kWindowEnd + 1);
    std::size_t n = server->calls().size();
    tapBarrel("stuff3");
    // The end is noticed before sending, so no hammer is at risk.
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_TRUE(toast().isShown());
    EXPECT_EQ(toast().text(), UIZaMuTong1Game::kOver);
    closePopups();

    // Refused: the barrel whole again, the window unlocked, the hammer kept.
    as("refused", kLuckyClock);
    tapBarrel("stuff3");
    // The late tap sent nothing, so n still holds and this refusal is the next call.
    ASSERT_TRUE(settle(n + 1));
    closePopups();
    EXPECT_FALSE(barrels().locked());
    EXPECT_FALSE(barrels().broken(3));
    EXPECT_EQ(stored("45406"), 5);
    // The progress count stays at 4, as the stored hammers stay at 5: a refused smash neither
    // costs nor counts.
    EXPECT_EQ(barrels().userInfo->hammerCount, 4);

    // Level 3 reached: rows 1 and 2 claimable, the others not; claiming level 1 sends [1].
    as("flipper", kLuckyClock);
    user().setFood(1000);
    // 12 smashes are past the thresholds 5 and 10 and short of 20, hence level 3.
    barrels().userInfo->hammerCount = 12;
    tapBarrel("getRewardsBtn");
    auto popup = me::view::panel::minigame::UIZamutongRecordAlert::getInstance();
    ASSERT_TRUE(popup->isShown());
    // Ten rows are offered, though the table behind them has eleven.
    ASSERT_EQ(popup->rows().size(), 10u);
    EXPECT_TRUE(popup->stateOf(0).canGet);
    EXPECT_TRUE(popup->stateOf(1).canGet);
    for (std::size_t r = 2; r < 10; ++r)
        EXPECT_TRUE(popup->stateOf(r).notCanGet) << r;
    const double food = user().food();
    n = server->calls().size();
    // Row 0 stands for level 1, which is the number sent.
    popup->claim(0);
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(7103)["paras"]), "[1]");
    EXPECT_TRUE(barrels().userInfo->taken(1));
    EXPECT_TRUE(popup->stateOf(0).taken);
    EXPECT_EQ(user().food(), food + 5000);

    // A close and a new show: seven whole barrels and a count of 0.
    tapBarrel("btnClose");
    EXPECT_FALSE(barrels().isShown());
    // The checks below do not wait for the reply: a show has whole barrels from the start and not
    // only once the data arrives.
    me::ApplicationFacade::getInstance().sendNotification("ZamutongCommand", Value(), "ZamutongCommand_show");
    for (int b = 1; b <= 7; ++b)
        EXPECT_FALSE(barrels().broken(b)) << b;
    EXPECT_EQ(barrels().clickedNum, 0);
}

TEST_F(FlipBarrelLinkTest, EffectsEndAtTheirAnimationsEndOrAfterTheirTimeOutAndOnlyOnce) {
    // Headless the animations never load, so a test reports each end itself, or lets the time-out come.
    for (const bool byEnd : {true, false}) {
        SCOPED_TRACE(byEnd ? "animation end" : "time-out");
        openFlip();
        const std::size_t n = server->calls().size();
        tapFlip("refreshBtn");
        query().press("okBtn");
        ASSERT_TRUE(settle(n + 1));
        ASSERT_EQ(flip().state(), State::Revealing);
        ASSERT_TRUE(flip().effectClip2->visible());
        EXPECT_FALSE(flip().cardFaceUp(0));
        // On the time-out path the clock stops 100 ms short first, which pins the length: nothing
        // may turn early, and the last 100 ms must be enough.
        if (byEnd) {
            complete(flip().effectClip2);
        } else {
            advance(static_cast<std::int64_t>(UIPanelDuanwuFestivalLotter::kTurnTimeoutMs) - 100);
            EXPECT_FALSE(flip().cardFaceUp(0)) << "the time-out is not yet";
            advance(100);
        }
        // The first card is up and the second is turning with the same effect.
        EXPECT_TRUE(flip().cardFaceUp(0));
        EXPECT_FALSE(flip().cardFaceUp(1));
        // A single clip serves the eight cards in turn, and for each card the time-out starts
        // afresh.
        EXPECT_TRUE(flip().effectPlaying());
        // Seven cards are left, indexes 1 to 7; each end turns one card up and starts the next.
        for (int i = 1; i < 8; ++i)
            byEnd ? complete(flip().effectClip2)
                  : advance(static_cast<std::int64_t>(UIPanelDuanwuFestivalLotter::kTurnTimeoutMs));
        EXPECT_EQ(flip().state(), State::Dealt);
        EXPECT_FALSE(flip().effectClip2->visible());
        // A late end of an effect already over does nothing.
        complete(flip().effectClip2);
        EXPECT_EQ(flip().state(), State::Dealt);

        tapFlip("xipaiEffectBtn");
        ASSERT_EQ(flip().state(), State::Shuffling);
        EXPECT_TRUE(flip().effectClip1->visible());
        // The shuffle has its own clip and its own time-out, and one end of it leads from
        // Shuffling to Ready.
        if (byEnd) {
            complete(flip().effectClip1);
        } else {
            advance(static_cast<std::int64_t>(UIPanelDuanwuFestivalLotter::kShuffleTimeoutMs) - 100);
            EXPECT_EQ(flip().state(), State::Shuffling);
            advance(100);
        }
        EXPECT_EQ(flip().state(), State::Ready);
        EXPECT_FALSE(flip().effectClip1->visible());
        // Hidden and then stripped of its kept deal; otherwise the second pass would open in Ready
        // with this deal and could not watch a reveal from NoDeal.
        flipNote("DuanwuFestivalLotterCommand_hide");
        flip()._lotterInfo = Value();
    }

    // The barrel: the reply's prize is stored at once, its popup and level wait for the effect.
    showBarrels();
    for (const bool byEnd : {true, false}) {
        SCOPED_TRACE(byEnd ? "smash by end" : "smash by time-out");
        const double gold = user().gold();
        const std::size_t n = server->calls().size();
        // The passes use different barrels, since barrel 2 is still broken in the second and would
        // take no smash.
        tapBarrel(byEnd ? "stuff2" : "stuff3");
        ASSERT_TRUE(settle(n + 1));
        // The gold is in while the effect still plays; the popup, the broken barrel and the
        // unlocking come after it.
        EXPECT_EQ(user().gold(), gold + 100000.0);
        EXPECT_TRUE(barrels().locked());
        EXPECT_TRUE(barrels().effectClip->visible());
        EXPECT_FALSE(me::view::panel::huodong::UIPetEggLotteryResultAlert::getInstance()->isShown());
        if (byEnd) {
            complete(barrels().effectClip);
        } else {
            advance(static_cast<std::int64_t>(UIZaMuTong1Game::kSmashTimeoutMs));
        }
        EXPECT_FALSE(barrels().locked());
        EXPECT_FALSE(barrels().effectClip->visible());
        EXPECT_TRUE(barrels().broken(byEnd ? 2 : 3));
        auto result = me::view::panel::huodong::UIPetEggLotteryResultAlert::getInstance();
        ASSERT_TRUE(result->isShown());
        result->close();
    }
}

TEST_F(FlipBarrelLinkTest, HidingMidEffectStopsItWithNothingFollowing) {
    // The card flip hidden mid-shuffle: nothing turns up later, the deal comes back dealt.
    openFlip();
    deal();
    tapFlip("xipaiEffectBtn");
    ASSERT_EQ(flip().state(), State::Shuffling);
    flipNote("DuanwuFestivalLotterCommand_hide");
    EXPECT_FALSE(flip().effectPlaying());
    EXPECT_FALSE(flip().effectClip1->visible());
    // Twice the time-out, so a timer that the hide had failed to stop would have fired by now.
    advance(2 * static_cast<std::int64_t>(UIPanelDuanwuFestivalLotter::kShuffleTimeoutMs));
    // The hidden window keeps the state it was stopped in; the next show settles it, here back to
    // Dealt because the shuffle never finished.
    EXPECT_EQ(flip().state(), State::Shuffling) << "no end ran after the hide";
    openFlip();
    EXPECT_EQ(flip().state(), State::Dealt);
    EXPECT_TRUE(flip().shuffleOn());
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(flip().cardFaceUp(i)) << i;

    // The barrel hidden mid-effect, before and after its reply: the hammer and the prize are the
    // player's either way, no popup comes and the next show is usable.
    struct Case {
        const char* name;
        bool replyFirst;
    };
    showBarrels();
    // Both cases smash barrel 1, which works because each show brings whole barrels. They differ
    // in whether the reply finds the window open or already hidden.
    for (const Case c : {Case{"reply before the hide", true}, Case{"reply after the hide", false}}) {
        SCOPED_TRACE(c.name);
        const std::int32_t hammers = stored("45406");
        const double gold = user().gold();
        const std::size_t n = server->calls().size();
        tapBarrel("stuff1");
        // The effect starts with the tap and not with the reply, so the hide interrupts it in both
        // cases.
        ASSERT_TRUE(barrels().effectPlaying());
        if (c.replyFirst) {
            ASSERT_TRUE(settle(n + 1));
        }
        // The window takes no touch meanwhile, its own close included: hidden from outside.
        barrels().hide();
        EXPECT_FALSE(barrels().effectPlaying());
        EXPECT_FALSE(barrels().effectClip->visible());
        // The reply now arrives at a hidden window: it must still take the hammer and store the
        // prize, but start nothing on screen.
        if (!c.replyFirst) {
            ASSERT_TRUE(settle(n + 1));
        }
        // Long enough for a forgotten time-out to fire and bring up the popup that is checked for
        // below.
        advance(2 * static_cast<std::int64_t>(UIZaMuTong1Game::kSmashTimeoutMs));
        EXPECT_EQ(stored("45406"), hammers - 1);
        EXPECT_EQ(user().gold(), gold + 100000.0);
        // The lock was set at the touch and its usual release follows the effect, so the hide has
        // to release it itself.
        EXPECT_FALSE(barrels().locked());
        EXPECT_FALSE(me::view::panel::huodong::UIPetEggLotteryResultAlert::getInstance()->isShown());
        showBarrels();
        EXPECT_FALSE(barrels().locked());
        EXPECT_FALSE(barrels().broken(1));
    }
}

TEST_F(FlipBarrelLinkTest, RankingDrawersSlideInBeforeAskingAndOutAtOnce) {
    // The slides are tweens, which need a program whose clock moves with the frames.
    runProgram();
    // Wraps what differs between the two windows, so that one body can check the same drawer in
    // both.
    struct Window {
        const char* name;
        std::function<void()> show;
        std::function<void(const std::string&)> tap;
        std::function<Drawer::State()> state;
        std::function<void()> hide;
        std::shared_ptr<osvan::core::components::Image> image;
        std::shared_ptr<osvan::core::components::Box> sprite;
        std::shared_ptr<osvan::core::components::Label> caption;
        std::int64_t call;
    };
    // The parts are held by shared pointers copied here, before either window is shown. The last
    // number is the command each drawer asks with.
    const Window windows[] = {
        {"card flip", [this] { openFlip(); }, [this](const std::string& n) { tapFlip(n); },
         [] { return flip().drawerState(); }, [] { flipNote("DuanwuFestivalLotterCommand_hide"); },
         flip().showImage, flip().showSprite, flip().stateLabel, 6717},
        {"barrel", [this] { showBarrels(); }, [this](const std::string& n) { tapBarrel(n); },
         [] { return barrels().panelState(); }, [] { barrels().hide(); }, barrels().showImage,
         barrels().showSprite, barrels().stateLabel, 7102},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        w.show();
        ASSERT_EQ(w.state(), Drawer::State::Closed);
        EXPECT_EQ(label(w.caption), Drawer::kClosedCaption);
        // Size and place at rest, read while the drawer is closed; the slide must end on these
        // values exactly.
        const double width = w.sprite->width(), rest = w.sprite->x();
        std::size_t asked = callsOf(w.call);

        // Opening: the background widens from the right edge; the content and the call at its end.
        w.tap("currentRankBtn");
        EXPECT_EQ(w.state(), Drawer::State::Opening);
        EXPECT_TRUE(w.image->visible());
        EXPECT_FALSE(w.sprite->visible());
        // 150 ms is inside the slide: the width must lie strictly between nothing and full.
        frames(150);
        EXPECT_GT(w.image->width(), 0);
        EXPECT_LT(w.image->width(), width);
        // The right edge stands still while the picture widens, so x plus width stays the same
        // sum: at half width, x is half a width to the right of its rest.
        EXPECT_NEAR(w.image->x() + w.image->width(), rest + width, 1);
        // The request belongs to the end of the slide, so that a drawer turned back half-way costs
        // no call.
        EXPECT_EQ(callsOf(w.call), asked) << "nothing asked mid-slide";
        frames(200);
        EXPECT_EQ(w.state(), Drawer::State::Open);
        EXPECT_DOUBLE_EQ(w.image->x(), rest);
        EXPECT_DOUBLE_EQ(w.image->width(), width);
        EXPECT_TRUE(w.sprite->visible());
        EXPECT_EQ(label(w.caption), Drawer::kOpenCaption);
        // The request has already gone out at the end of the slide; this only lets the calls sent
        // so far be answered.
        ASSERT_TRUE(settle(server->calls().size()));
        EXPECT_EQ(callsOf(w.call), asked + 1);

        // Closing: the content goes at once, the background slides back.
        w.tap("currentRankBtn");
        EXPECT_EQ(w.state(), Drawer::State::Closing);
        EXPECT_FALSE(w.sprite->visible());
        frames(300);
        EXPECT_EQ(w.state(), Drawer::State::Closed);
        EXPECT_FALSE(w.image->visible());
        EXPECT_EQ(label(w.caption), Drawer::kClosedCaption);

        // Turned round mid-opening, and hidden mid-opening: nothing asked either time.
        asked = callsOf(w.call);
        // A second tap while opening reverses the slide instead of being ignored or waiting for
        // its end.
        w.tap("currentRankBtn");
        frames(100);
        w.tap("currentRankBtn");
        EXPECT_EQ(w.state(), Drawer::State::Closing);
        frames(300);
        EXPECT_EQ(w.state(), Drawer::State::Closed);
        w.tap("currentRankBtn");
        frames(100);
        // A hide does not slide: the drawer is closed as soon as the call returns.
        w.hide();
        EXPECT_EQ(w.state(), Drawer::State::Closed);
        // Longer than a full slide, so a tween that had survived the hide would have reached its
        // end and sent the request.
        frames(400);
        EXPECT_EQ(callsOf(w.call), asked);
        EXPECT_FALSE(w.image->visible());
    }
}

TEST_F(FlipBarrelLinkTest, TheBarrelPictureBobsWhileShownAndRestsWhenHidden) {
    runProgram();
    // Read before the first show, as the place to which later shows and hides are compared.
    const double rest = barrels().effectImg->y();
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        showBarrels();
        EXPECT_TRUE(barrels().bobbing());
        EXPECT_DOUBLE_EQ(barrels().effectImg->y(), rest) << "every show starts from the rest";
        // One leg down in kBobSec, and the next span brings it up again. Frames of 50 ms need not
        // meet the turning point exactly, hence the tolerance of half a pixel.
        frames(static_cast<std::int64_t>(UIZaMuTong1Game::kBobSec * 1000));
        EXPECT_NEAR(barrels().effectImg->y(), rest + UIZaMuTong1Game::kBobDrop, 0.5);
        frames(static_cast<std::int64_t>(UIZaMuTong1Game::kBobSec * 1000));
        EXPECT_NEAR(barrels().effectImg->y(), rest, 0.5);
        // Moves the picture off its rest, so that the hide has a displacement to undo.
        frames(300);
        barrels().hide();
        EXPECT_FALSE(barrels().bobbing());
        // Exact and not approximate: an offset left at each hide would add up from show to show.
        EXPECT_DOUBLE_EQ(barrels().effectImg->y(), rest);
    }
}

}  // namespace
}  // namespace linktest
