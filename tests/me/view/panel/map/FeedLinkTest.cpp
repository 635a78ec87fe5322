// The feed panel opened as the pet card opens it, driven by taps against the development server:
// single and one-key feeds with the one batched feed call, every way the panel hides, a refused
// feed call set right, move and sale; category promotion on the grade tab; evolution with its
// duplicate, its cost and a refusal; the homeland score each of them moves.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "me/controller/command/map/CmdPetEvolveMap.h"
#include "me/controller/command/map/CmdPetFeedMap.h"
#include "me/controller/command/xiulian/CmdPetScene.h"
#include "me/link/MenuLinkHarness.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/HomeProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/VoServices.h"
#include "me/view/mediator/map/MdiPetEvolveMap.h"
#include "me/view/mediator/map/MdiPetFeed.h"
#include "me/view/panel/map/PetFeedBody.h"
#include "me/view/panel/map/PetFeedRules.h"
#include "me/view/panel/map/UIPanelPromote.h"
#include "me/view/panel/map/UIPetEvolveMap.h"
#include "me/view/panel/map/UIPetFeedMap.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/panel/xiulian/UIPanelPetScene.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/data/Json.h"

namespace linktest {
namespace {

using me::model::vo::PetVo;
using me::view::panel::map::PetFeedBody;
using me::view::panel::map::PetFeedRules;
using me::view::panel::map::UIPanelPromote;
using me::view::panel::map::UIPetEvolveMap;
using me::view::panel::map::UIPetFeedMap;
using me::view::scene::SceneBody;

// Error code for the calls a test wants refused: it goes through errFault into server->pushFault
// ahead of the tap that sends the call.
constexpr int kQuiet = me::rpc::ErrCode::err_interact_requestcount;

// FEED_SCREENSHOT_DIR=dir writes what the screen shows at the named points.
void shot(const std::string& name) {
    // With the variable unset getenv returns null and the helper does nothing, so a normal run
    // writes no files.
    const char* dir = std::getenv("FEED_SCREENSHOT_DIR");
    if (!dir) return;
    uitest::frame();
    // An existing directory is no error here, but a path that cannot be created throws and fails
    // the running test.
    std::filesystem::create_directories(dir);
    uitest::ui().harness.savePng((std::filesystem::path(dir) / (name + ".png")).string());
}

// Common ground for the feed, promotion and evolution tests. The panels, proxies and the facade
// are singletons that outlive a test, so what SetUp registers or replaces in them has to be undone
// in TearDown. The derived fixtures call both methods of this class and add their own state on
// top.
class FeedLinkTest : public MenuLinkHarness {
  protected:
    // The base SetUp has to run first, because the island, the user and the server used below
    // belong to it. The numbers set here are the starting balances that the expected totals count
    // from, such as 100000 - 3 * 80 food after three feeds.
    void SetUp() override {
        MenuLinkHarness::SetUp();
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<me::controller::command::map::CmdPetFeedMap>("DragonFeedCommand");
        f.registerCommand<me::controller::command::map::CmdPetEvolveMap>("ConstCmdPetEvolve");
        f.registerCommand<me::controller::command::xiulian::CmdPetScene>("CmdPetScene");
        // The id 10001 is the one pet() writes into habitatId, which ties the pets made there to
        // this building.
        habitat = place("10001", "201", "2", 0, R"({"capacity":"4"})");
        user().level = 20;
        user().setFood(100000);
        user().setGold(5000);
        // The sample's feeding table: 5, 10, 20, 40, 80 … food a feed from level 1.
        earth = pet("1000001", "3000", "1", 4, 16);
        // Homeland points by grade band (bounds 1 2 3 4 6 8), so that a pet's grade shows in the score.
        Value grades = Value::object();
        // The points differ from row to row so that a grade change can be read from the score:
        // category 3 is worth 60 and category 4 is worth 100, a step of 40.
        const char* bounds[] = {"1", "2", "3", "4", "6", "8"};
        const char* points[] = {"10", "30", "60", "100", "160", "300"};
        for (int i = 0; i < 6; ++i)
            grades[std::to_string(i + 1)] =
                Value::object({{"id", std::to_string(i + 1)}, {"category", bounds[i]}, {"point", points[i]}});
        // This overwrites the table of the shared proxy; TearDown loads the sample table again so
        // that later tests count with the usual points.
        home().initHomePetCategory(grades);
    }
    // Undoes SetUp from the outside in. A test that ended early at a failed ASSERT can leave a
    // panel open, so the panels are hidden here whatever the test did.
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        // The hide requests travel as notifications to the registered commands, so they must come
        // before the removeCommand loop; afterwards nobody would receive them.
        f.sendNotification("DragonFeedCommand", std::make_shared<PetFeedBody>(), "DragonFeedCommand_hide");
        f.sendNotification("ConstCmdPetEvolve", std::make_shared<PetFeedBody>(), "ConstCmdPetEvolve_hide");
        UIPanelPromote::getInstance()->hide();
        for (const char* name : {"DragonFeedCommand", "ConstCmdPetEvolve", "CmdPetScene"})
            f.removeCommand(name);
        // Drops the global parameters that the promotion and evolution fixtures load, since their
        // TearDown ends in this one.
        me::model::proxy::GameProxy::getInstance().reset();
        home().initHomePetCategory(islandtest::sampleTables()["HomePointByPetCate"]);
        MenuLinkHarness::TearDown();
    }
    static me::model::proxy::HomeProxy& home() { return me::model::proxy::HomeProxy::getInstance(); }
    // Makes a pet from the species table and puts it on the island. Several tests create pets of
    // one species and tell them apart by pointer, so they count on getDragonById giving a separate
    // object for each call; index is the id the server calls carry.
    std::shared_ptr<PetVo> pet(const std::string& index, const std::string& id, const std::string& category,
                               int storedLevel, int feedCount) {
        auto p = me::model::proxy::BuildProxy::getInstance().getDragonById(id);
        p->index = index;
        p->category = category;
        // The stored level stands for the stage, while the level on screen follows from feedCount
        // at four feeds a level: 16 feeds give 16 / 4 + 1 = 5. At the end of a stage the shown
        // level waits: 12 feeds with stored level 1 still show 3.
        p->level = storedLevel;
        p->feedCount = feedCount;
        p->habitatId = "10001";
        island->petArr().push_back(p);
        return p;
    }
    // Opens the pet scene with one pet and its habitat, and the feed panel comes up through it.
    // The same helper switches tabs when it gets the type CmdPetScene_weiyang and a tab name.
    void open(const std::shared_ptr<PetVo>& p, const char* type = "CmdPetScene_show",
              const char* tab = nullptr) {
        auto body = std::make_shared<SceneBody>();
        body->pets.push_back(p);
        body->buildings.push_back(habitat);
        // Without a tab the body's values stay as constructed; with one they hold the name as
        // their single element.
        if (tab) body->values = Value::array({tab});
        me::ApplicationFacade::getInstance().sendNotification("CmdPetScene", body, type);
    }
    static UIPetFeedMap& panel() { return *UIPetFeedMap::getInstance(); }
    // Taps the feed button and ends the bar's animation after each tap. Without finishBar the
    // second tap would fall into the running bar and be ignored, and fewer feeds would count than
    // asked.
    void feed(int times) {
        for (int i = 0; i < times; ++i) {
            panel().press("btnFeed");
            panel().finishBar();
        }
    }
    // Picks the recorded calls with one command number and keeps their order, so back() on the
    // result is the latest of them.
    platform::data::ValueArray callsOf(int cmd) const {
        platform::data::ValueArray out;
        for (const auto& c : server->calls())
            if (c["cmd"].toInt() == cmd) out.push_back(c);
        return out;
    }
    // Comparing the parameters as JSON text checks their types too: a feed count sent as "3" would
    // not match the expected 3.
    static std::string paras(const Value& call) { return platform::data::Json::stringify(call["paras"]); }
    bool mediatorLeft() const {
        return !me::ApplicationFacade::getInstance().hasMediator(me::view::mediator::map::MdiPetFeed::NAME);
    }

    std::shared_ptr<me::model::vo::map::GameMapItem> habitat;
    std::shared_ptr<PetVo> earth;
};

// Feeding changes the pet and the food on the client at once, and the server hears of it when the
// panel closes.
TEST_F(FeedLinkTest, FeedsApplyAtOnceAndCloseSendsOneCallWithTheirCount) {
    open(earth);
    ASSERT_TRUE(panel().isShown());
    EXPECT_EQ(panel().tfDragonLevel->text(), "5");
    EXPECT_EQ(panel().tfNeedFood->text(), "80");
    // The calls made up to here are counted first, so the checks below measure what the feeding
    // adds and not what opening sent.
    const std::size_t before = server->calls().size();
    feed(3);
    EXPECT_EQ(earth->feedCount, 19);
    EXPECT_DOUBLE_EQ(user().food(), 100000 - 3 * 80);
    EXPECT_EQ(panel().pendingFeeds(), 3);
    // Three of the four feeds of level 5 fill the bar to 3 / 4.
    EXPECT_DOUBLE_EQ(panel().barValue(), 0.75);
    EXPECT_EQ(server->calls().size(), before);
    shot("feed-tab");
    panel().press("btnClose");
    ASSERT_TRUE(settle(before + 1));
    const auto calls = callsOf(6202);
    // Three taps end in one call, whose second parameter carries the count.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(paras(calls[0]), R"(["1000001",3,"","0"])");
    EXPECT_FALSE(panel().isShown());
    EXPECT_TRUE(mediatorLeft());
    EXPECT_EQ(panel().pendingFeeds(), 0);
}

TEST_F(FeedLinkTest, ALevelUpEmptiesTheBarAndAFullStageWaitsForEvolution) {
    open(earth);
    // Four feeds bring 16 to 20, and 20 / 4 + 1 = 6 with nothing left over, hence the empty bar.
    feed(4);
    EXPECT_EQ(earth->petLvl(), 6);
    EXPECT_EQ(panel().tfDragonLevel->text(), "6");
    EXPECT_DOUBLE_EQ(panel().barValue(), 0);
    EXPECT_FALSE(panel().barRunning());
    panel().press("btnClose");

    // Stage 1 at level 3 with 3 feeds: the last one fills the bar, which stays full.
    const auto young = pet("1000002", "3000", "1", 1, 11);
    open(young);
    feed(1);
    // The twelfth feed would make level 4 by plain division, but the stored level 1 holds the pet
    // at 3 until it evolves, so the evolve button takes the place of both feed controls.
    EXPECT_EQ(young->petLvl(), 3);
    EXPECT_DOUBLE_EQ(panel().barValue(), 1);
    EXPECT_TRUE(panel().btnAdvance->visible());
    EXPECT_FALSE(panel().btnFeed->visible());
    EXPECT_FALSE(panel().oneKeyBox->visible());
}

TEST_F(FeedLinkTest, TheTutorialsFeedStepsEndAtTheFullStageAndAtThePanelsClose) {
    using me::view::panel::novice::UINovice;
    // The tutorial step is a static that would leak into later tests; the destructor sets it back
    // on whichever way the test is left.
    struct Reset {
        ~Reset() { UINovice::num = 0; }
    } reset;
    // The pointed close button of the feed panel leaves the pet screen too: it ends the step that
    // asks to close that screen, as the screen's own close button does.
    const auto young = pet("1000002", "3000", "1", 1, 11);
    UINovice::num = UINovice::feedPet3;
    open(young);
    // This feed fills the stage, which is what moves the step from feedPet3 to feedPet4; the close
    // then moves it one further.
    feed(1);
    EXPECT_EQ(UINovice::num, UINovice::feedPet4);
    panel().press("btnClose");
    EXPECT_EQ(UINovice::num, UINovice::feedPet4 + 1);
    EXPECT_FALSE(panel().isShown());
    // Outside that step the close moves no step.
    UINovice::num = UINovice::feedPet3;
    open(earth);
    panel().press("btnClose");
    EXPECT_EQ(UINovice::num, UINovice::feedPet3);
}

TEST_F(FeedLinkTest, TheBarMovesEveryTenMillisecondsAndHoldsTapsUntilItEnds) {
    open(earth);
    panel().press("btnFeed");
    EXPECT_TRUE(panel().barRunning());
    // The tap is dropped, not kept for later: feedCount stays at 17 even though the button was
    // pressed twice.
    panel().press("btnFeed");  // waits for the bar
    EXPECT_EQ(earth->feedCount, 17);
    // One feed is worth 0.25 of the bar and a tick adds 0.05, so the value is reached after five
    // ticks; the bar counts as finished one tick later, at 60 ms.
    for (double expected : {0.05, 0.1, 0.15, 0.2, 0.25}) {
        advance(10);
        EXPECT_DOUBLE_EQ(panel().barValue(), expected);
    }
    advance(10);
    EXPECT_FALSE(panel().barRunning());
    EXPECT_DOUBLE_EQ(panel().barValue(), 0.25);
    // Hidden while it moves: the timer goes with the panel.
    panel().press("btnFeed");
    ASSERT_TRUE(panel().barRunning());
    osvan::core::structure::UIPanelStruct::instance()->closeAll();
    EXPECT_FALSE(panel().barRunning());
    const double left = panel().barValue();
    // Far longer than the six ticks a bar needs, so a timer that survived the hiding would show as
    // a changed value.
    advance(100);
    EXPECT_DOUBLE_EQ(panel().barValue(), left);
}

TEST_F(FeedLinkTest, CapsRefuseTheFeedWithTheirWarning) {
    const struct {
        // feedCount sets the level under test: 40 gives level 11, 44 gives 12 and 56 gives 15.
        int playerLevel, feedCount;
        const char* warning;
    } cases[] = {
        {20, 40, PetFeedRules::kAltarLimit},  // level 11, no altar
        {10, 56, PetFeedRules::kAboveLimit},  // level 15 under a player below 15
        {12, 44, PetFeedRules::kAltarLimit},  // level 12 is over the altar's 11 first
    };
    for (const auto& c : cases) {
        user().level = c.playerLevel;
        earth->level = 15;
        earth->feedCount = c.feedCount;
        open(earth);
        // Clears what earlier steps left open, so that the warning found below comes from this
        // feed.
        closePopups();
        feed(1);
        EXPECT_TRUE(warning().isShown()) << c.feedCount;
        EXPECT_EQ(warning().text(), c.warning) << c.feedCount;
        EXPECT_EQ(earth->feedCount, c.feedCount);
        EXPECT_EQ(panel().pendingFeeds(), 0);
        // The panel is closed before the next row writes new values straight into the same pet.
        panel().press("btnClose");
        closePopups();
    }
}

TEST_F(FeedLinkTest, EveryHideSendsThePendingFeedsOnce) {
    const std::size_t before = server->calls().size();
    // A tab switch: the feed goes, then the tab fills again with nothing pending.
    open(earth);
    feed(1);
    open(earth, "CmdPetScene_weiyang", "feed");
    ASSERT_TRUE(settle(before + 1));
    EXPECT_EQ(paras(callsOf(6202).back()), R"(["1000001",1,"","0"])");
    EXPECT_TRUE(panel().isShown());
    EXPECT_EQ(panel().pendingFeeds(), 0);

    // Logout closes every panel: the two feeds still go.
    feed(2);
    osvan::core::structure::UIPanelStruct::instance()->closeAll();
    ASSERT_TRUE(settle(before + 2));
    // The count is 2 and not 3: the feed sent at the tab switch must not be sent again.
    EXPECT_EQ(paras(callsOf(6202).back()), R"(["1000001",2,"","0"])");
    EXPECT_TRUE(mediatorLeft());

    // Nothing fed: the close calls nothing.
    open(earth);
    panel().press("btnClose");
    // Gives an unwanted call time to go out before the total is checked.
    advance(1000);
    EXPECT_EQ(callsOf(6202).size(), 2u);
}

// Since feeds apply before the server knows of them, a refusal has to roll both sides back:
// feedCount from 18 to 16 and the food from 99840 to 100000.
TEST_F(FeedLinkTest, ARefusedFeedCallTakesTheFeedsBackAndGivesTheFoodBack) {
    open(earth);
    feed(2);
    EXPECT_DOUBLE_EQ(user().food(), 100000 - 160);
    const std::size_t before = server->calls().size();
    // The fault must be waiting before the close, because closing is what sends the call.
    server->pushFault(errFault(kQuiet));
    panel().press("btnClose");
    ASSERT_TRUE(settle(before + 1));
    closePopups();
    EXPECT_EQ(earth->feedCount, 16);
    EXPECT_DOUBLE_EQ(user().food(), 100000);
}

TEST_F(FeedLinkTest, OneKeyFeedAsksThenFeedsToTheTargetInOneCall) {
    user().setFood(700);
    earth->feedCount = 18;  // level 5 with 2 feeds
    open(earth);
    panel().press("oneKeyBtn");
    ASSERT_TRUE(query().isShown());
    // The rest of level 5 (2 × 80) and three feeds of level 6 (3 × 160) fit; the fourth does not.
    EXPECT_EQ(query().text(), "是否花费640食物将该神兽喂养至6级？");
    query().press("okBtn");
    // 18 + 5 = 23 feeds, which is level 6 with three of its four feeds, and 700 - 640 leaves 60
    // food.
    EXPECT_EQ(earth->feedCount, 23);
    EXPECT_DOUBLE_EQ(user().food(), 60);
    EXPECT_DOUBLE_EQ(panel().barValue(), 0.75);
    EXPECT_EQ(panel().pendingFeeds(), 5);
    const std::size_t before = server->calls().size();
    panel().press("btnClose");
    ASSERT_TRUE(settle(before + 1));
    EXPECT_EQ(paras(callsOf(6202).back()), R"(["1000001",5,"","0"])");
}

TEST_F(FeedLinkTest, OneKeyWithoutFoodForOneFeedOnlyPrompts) {
    // One feed at level 5 costs 80, so 50 does not pay for any and there is no question to ask.
    user().setFood(50);
    open(earth);
    panel().press("oneKeyBtn");
    EXPECT_FALSE(query().isShown());
    EXPECT_EQ(earth->feedCount, 16);
    EXPECT_EQ(panel().pendingFeeds(), 0);
}

TEST_F(FeedLinkTest, MoveWithoutRoomKeepsThePanelAndItsFeeds) {
    me::model::proxy::MessageProxy::getInstance().initMessage(islandtest::sampleTables()["message"]);
    open(earth);
    feed(2);
    panel().press("btnMove");
    EXPECT_TRUE(toast().isShown());
    EXPECT_EQ(toast().text(), "岛屿上没有可供" + earth->name + "移动的领地");
    EXPECT_TRUE(panel().isShown());
    // The feeds stay pending because a refused move does not hide the panel, and hiding is what
    // sends them.
    EXPECT_EQ(panel().pendingFeeds(), 2);
}

TEST_F(FeedLinkTest, ASaleSendsTheFeedsFirstAndTakesThePetOnlyAfterTheServer) {
    fixture("6402", R"({"err": 0, "result": {}})");
    open(earth);
    feed(3);
    user().CurrentHomeGrade = 999;  // the login's kept score, apart from the recount
    // Taken after the feeding, so that the later difference holds the removal of the pet and
    // nothing else.
    const std::int32_t recountWithPet = home().GetCurHomePoint();
    const std::size_t before = server->calls().size();
    panel().press("btnSell");
    ASSERT_TRUE(query().isShown());
    query().press("okBtn");
    EXPECT_FALSE(panel().isShown());
    // The confirmed sale puts two calls on their way; this waits until both have reached the
    // server before settle waits for their end.
    ASSERT_TRUE(pumpQueued([&] { return server->calls().size() >= before + 2; }));
    ASSERT_TRUE(settle(before + 2));
    const auto calls = server->calls();
    // The order matters: the feeds name a pet that the sale then removes, so they have to arrive
    // first.
    EXPECT_EQ(calls[before]["cmd"].toInt(), 6202);
    EXPECT_EQ(paras(calls[before]), R"(["1000001",3,"","0"])");
    EXPECT_EQ(calls[before + 1]["cmd"].toInt(), 6402);
    EXPECT_EQ(calls[before + 1]["paras"][1].toString(), "1000001");
    EXPECT_EQ(earth->feedCount, 19);
    // The sale stores the recount of the island without the pet (its grade band gave 10 of it).
    const std::int32_t share = home().GetCurHomePoint({earth}, {});
    EXPECT_GE(share, 10);
    // The kept score of 999 plays no part in the result, which shows that the sale replaces the
    // score with the recount and does not subtract from the old value.
    EXPECT_EQ(user().CurrentHomeGrade, recountWithPet - share);
}

// Adds what category promotion needs: a pet of level 17 (64 / 4 + 1), twenty blood items for
// category 3, the promotion table and the hook that turns it into extra stats.
class PromotionLinkTest : public FeedLinkTest {
  protected:
    void SetUp() override {
        FeedLinkTest::SetUp();
        // The need for one promotion; together with the stock of 20 below it gives the 20/20 on
        // the grade tab.
        me::model::proxy::GameProxy::getInstance().initGlobalParas(Value::object({{"getZumbraBlood", "20"}}));
        fixture("6218", R"({"err": 0, "result": "succeed"})");
        grown = pet("1000003", "3001", "3", 15, 64);
        grown->attack = grown->defense = grown->hp = grown->speed = 100;
        stock("63003", 20);
        // Each step adds 10 % of the level stats; its row names the category it reaches.
        Value rows = Value::object();
        // Row k describes the step that starts at category k, so promoting from category 3 shows
        // the third name.
        const char* names[] = {"灵兽", "祥兽", "瑞兽", "星兽", "珍兽", "神兽", "仙兽"};
        for (int k = 1; k <= 7; ++k)
            rows[std::to_string(k)] = Value::object({{"id", std::to_string(k)},
                                                     {"name", names[k - 1]},
                                                     {"cost", "{}"},
                                                     {"properties", R"({"a":10,"d":10,"h":10,"s":10})"}});
        me::model::proxy::ZumbraProxy::getInstance().initPetCategory(rows);
        // The hook is static and must be emptied in TearDown, or pets in later tests would still
        // be calculated through it.
        me::model::vo::VoServices::categoryExtra = [](const PetVo& p) {
            return me::model::proxy::ZumbraProxy::getInstance().getPetCategoryExtra(p);
        };
    }
    void TearDown() override {
        me::model::vo::VoServices::categoryExtra = {};
        me::model::proxy::ZumbraProxy::getInstance().initPetCategory(Value::object());
        FeedLinkTest::TearDown();
    }
    // Puts a stack of the item into the warehouse, building the item by hand when the table does
    // not know the id. It appends without merging, so a test that wants another amount clears the
    // store first.
    void stock(const std::string& id, int count) {
        auto stone = me::model::proxy::StoneProxy::getInstance().getStoneById(id);
        if (!stone) {
            stone = std::make_shared<me::model::vo::StoneVo>();
            stone->id = id;
        }
        stone->count = count;
        island->storeStones().push_back(stone);
    }
    // Reads 0 when the warehouse has no entry, so a used up stack passes the same check whether it
    // was removed or left at zero.
    int held(const std::string& id) {
        const auto item = island->getStoreStoneMapItemById(id);
        return item ? item->count : 0;
    }
    std::shared_ptr<PetVo> grown;
};

TEST_F(PromotionLinkTest, TheGradeTabOpensFromLevel15WithTheBloodStock) {
    // The scene's grade tab keeps a pet below 15 on the feeding view.
    using me::view::panel::xiulian::UIPanelPetScene;
    open(earth);
    UIPanelPetScene::getInstance()->press("pinjieBtn");
    EXPECT_EQ(warning().text(), UIPanelPetScene::kGradeLocked);
    EXPECT_TRUE(panel().isShown());
    EXPECT_TRUE(panel().WeiYangBox->visible());
    EXPECT_EQ(UIPanelPetScene::getInstance()->tab(), UIPanelPetScene::Feed);
    closePopups();
    open(grown, "CmdPetScene_weiyang", "category");
    ASSERT_TRUE(panel().isShown());
    EXPECT_TRUE(panel().JinJieBox->visible());
    EXPECT_FALSE(panel().WeiYangBox->visible());
    EXPECT_EQ(panel().PetBloodCount->text(), "20/20");
    EXPECT_TRUE(panel().NextPetInfo->visible());
    EXPECT_FALSE(panel().testLabel->visible());
    shot("feed-grade");
}

TEST_F(PromotionLinkTest, APromotionTakesTheBloodRaisesTheCategoryAndShowsItsGains) {
    open(grown, "CmdPetScene_weiyang", "category");
    // Read before the promotion, because the tab is refilled afterwards and then shows the step
    // after this one.
    const std::string nextAtk = panel().NextAtk->text();
    const int gain = std::stoi(nextAtk) - std::stoi(panel().CurAtk->text());
    EXPECT_GT(gain, 0);
    user().CurrentHomeGrade = 500;
    const std::size_t before = server->calls().size();
    panel().press("PromoteBtn");
    ASSERT_TRUE(settle(before + 1));
    EXPECT_EQ(paras(server->calls().back()), R"(["1000003"])");
    EXPECT_EQ(held("63003"), 0);
    EXPECT_EQ(grown->category, "4");
    // Here the stored score moves by the difference of the two bands, 500 + 40 = 540; a sale, by
    // contrast, stores a full recount.
    EXPECT_EQ(user().CurrentHomeGrade, 500 + 100 - 60) << "from the grade-3 band into the grade-4 band";
    auto& popup = *UIPanelPromote::getInstance();
    ASSERT_TRUE(popup.isShown());
    shot("feed-promoted");
    EXPECT_EQ(popup.txtATK->text(), nextAtk);
    EXPECT_EQ(popup.addATK->text(), "(+" + std::to_string(gain) + ")");
    EXPECT_EQ(popup.PetType->text(), "瑞兽");
    popup.tap();
    EXPECT_FALSE(popup.isShown());
    // The refilled tab shows the next blood item against the need.
    EXPECT_EQ(panel().PetBloodCount->text(), "0/20");
    // The pet is now in category 4, which needs a different blood item, and none of that is in
    // stock.
    EXPECT_EQ(panel().stoneItem()->id, "63004");
}

TEST_F(PromotionLinkTest, ShortBloodOrARefusalChangesNothing) {
    // SetUp has stocked 20 already; without clearing, the 19 would come on top of them.
    island->storeStones().clear();
    stock("63003", 19);
    open(grown, "CmdPetScene_weiyang", "category");
    const std::size_t before = server->calls().size();
    panel().press("PromoteBtn");
    EXPECT_EQ(toast().text(), "神兽血液不足，请到祭血塔萃取神血");
    advance(1000);
    EXPECT_EQ(server->calls().size(), before);

    island->getStoreStoneMapItemById("63003")->count = 20;
    user().CurrentHomeGrade = 500;
    open(grown, "CmdPetScene_weiyang", "category");
    // The two ways the server can say no: an error reply, and a reply without error whose result
    // is "fail". Both must leave pet, score and stock alone.
    for (const char* refusal : {"error", "fail"}) {
        if (std::string(refusal) == "error")
            server->pushFault(errFault(kQuiet));
        else
            fixture("6218", R"({"err": 0, "result": "fail"})");
        // Read anew in each round, as the round before has added a call of its own.
        const std::size_t n = server->calls().size();
        closePopups();
        panel().press("PromoteBtn");
        ASSERT_TRUE(settle(n + 1)) << refusal;
        closePopups();
        EXPECT_EQ(grown->category, "3") << refusal;
        EXPECT_EQ(user().CurrentHomeGrade, 500) << refusal;
        EXPECT_EQ(held("63003"), 20) << refusal;
        EXPECT_FALSE(UIPanelPromote::getInstance()->isShown()) << refusal;
    }
}

// Three pets of one species and stage: ready stands at the end of stage 1 with 12 feeds, twin is
// at level 3 (8 / 4 + 1) and lowTwin at level 2 (4 / 4 + 1), which makes lowTwin the one to give
// up.
class EvolutionLinkTest : public FeedLinkTest {
  protected:
    void SetUp() override {
        FeedLinkTest::SetUp();
        // The price of reaching stage 2: 1000 gold and two of item 4001. From 5000 gold and five
        // items this leaves 4000 and 3.
        me::model::proxy::GameProxy::getInstance().initGlobalParas(Value::object(
            {{"DragonEvolution_Two_costGold", "1000"}, {"DragonEvolution_Two", R"({"4001":2})"}}));
        fixture("6203", R"({"err": 0, "result": {}})");
        ready = pet("1000004", "3011", "1", 1, 12);
        twin = pet("1000005", "3011", "1", 1, 8);
        lowTwin = pet("1000006", "3011", "1", 1, 4);
        auto stone = std::make_shared<me::model::vo::StoneVo>();
        stone->id = "4001";
        stone->count = 5;
        island->storeStones().push_back(stone);
    }
    // Opens the evolution panel directly, without passing through the pet scene and the feed
    // panel.
    void openEvolution(const std::shared_ptr<PetVo>& p) {
        auto body = std::make_shared<PetFeedBody>();
        body->pet = p;
        me::ApplicationFacade::getInstance().sendNotification("ConstCmdPetEvolve", body,
                                                              "ConstCmdPetEvolve_show");
    }
    static UIPetEvolveMap& evo() { return *UIPetEvolveMap::getInstance(); }
    // Compares pointers, because the species id is the same for all three pets.
    bool placed(const std::shared_ptr<PetVo>& p) const {
        for (const auto& q : island->petArr())
            if (q == p) return true;
        return false;
    }
    int stones() {
        const auto item = island->getStoreStoneMapItemById("4001");
        return item ? item->count : 0;
    }
    std::shared_ptr<PetVo> ready, twin, lowTwin;
};

TEST_F(EvolutionLinkTest, TheFeedPanelsEvolveButtonSendsTheFeedsAndOpensEvolution) {
    open(ready);
    ASSERT_TRUE(panel().btnAdvance->visible());
    panel().press("btnAdvance");
    EXPECT_FALSE(panel().isShown());
    ASSERT_TRUE(evo().isShown());
    EXPECT_EQ(evo().pet(), ready);
}

TEST_F(EvolutionLinkTest, EvolvingFusesTheLowestIdleDuplicateAndPaysTheCostOnce) {
    twin->work_id = 10004;  // at work: no candidate
    user().CurrentHomeGrade = 999;
    const std::int32_t recountWithTwin = home().GetCurHomePoint();
    openEvolution(ready);
    ASSERT_TRUE(evo().isShown());
    EXPECT_EQ(evo().assistant(), lowTwin);
    EXPECT_EQ(evo().costGoldTf->text(), "1000");
    shot("feed-evolve");
    EXPECT_EQ(ready->petLvl(), 3);
    const std::size_t before = server->calls().size();
    evo().press("btnEvolve");
    // The button locks with the tap and not with the reply, so a second tap meanwhile cannot pay
    // twice or use up another pet.
    EXPECT_FALSE(evo().evolveEnabled());
    evo().press("btnEvolve");  // locked: no second call
    ASSERT_TRUE(settle(before + 1));
    advance(1000);
    EXPECT_EQ(server->calls().size(), before + 1);
    EXPECT_EQ(paras(server->calls().back()), R"(["1","1000004","1000006","","0","","0"])");
    EXPECT_DOUBLE_EQ(user().gold(), 4000);
    EXPECT_EQ(stones(), 3);
    EXPECT_FALSE(placed(lowTwin));
    EXPECT_TRUE(placed(twin));
    EXPECT_EQ(ready->nowCls(), 2);
    // The feed count is still 12, but in stage 2 nothing holds the level back any more: 12 / 4 + 1
    // = 4.
    EXPECT_EQ(ready->petLvl(), 4);
    EXPECT_EQ(ready->feedCount, 12);
    EXPECT_FALSE(evo().evolveEnabled());
    // The recount without the assistant (its grade band gave 10 of it) is stored.
    const std::int32_t share = home().GetCurHomePoint({lowTwin}, {});
    EXPECT_GE(share, 10);
    EXPECT_EQ(user().CurrentHomeGrade, recountWithTwin - share);
}

TEST_F(EvolutionLinkTest, ARefusedEvolutionTakesNothingAndGivesTheButtonBack) {
    user().CurrentHomeGrade = 999;
    openEvolution(ready);
    const std::size_t before = server->calls().size();
    server->pushFault(errFault(kQuiet));
    evo().press("btnEvolve");
    ASSERT_TRUE(settle(before + 1));
    closePopups();
    // The lock set by the tap has to be lifted after a refusal, or the player could not try again
    // without reopening the panel.
    EXPECT_TRUE(evo().evolveEnabled());
    EXPECT_DOUBLE_EQ(user().gold(), 5000);
    EXPECT_EQ(stones(), 5);
    EXPECT_TRUE(placed(lowTwin));
    EXPECT_EQ(ready->nowCls(), 1);
    EXPECT_EQ(user().CurrentHomeGrade, 999);
}

TEST_F(EvolutionLinkTest, RefusalsBeforeTheCall) {
    // No idle duplicate of the stage: the warning names the stage and the pet.
    twin->work_id = 10004;
    lowTwin->level = 4;  // stage 2
    openEvolution(ready);
    // Taken once for all three refusals; the check at the end shows that none of them reached the
    // server.
    const std::size_t before = server->calls().size();
    evo().press("btnEvolve");
    EXPECT_EQ(warning().text(), "进化需要一只一阶" + ready->name + ",抓紧时间去孵化吧!");
    closePopups();
    // Not enough gold: the query; not at the end of the stage: the warning.
    lowTwin->level = 1;
    user().setGold(999);
    openEvolution(ready);
    evo().press("btnEvolve");
    EXPECT_EQ(query().text(), UIPetEvolveMap::kNoGold);
    closePopups();
    user().setGold(5000);
    // Ten feeds still show level 3 (10 / 4 + 1) but with two of its four feeds: the last level of
    // the stage must also be full.
    ready->feedCount = 10;
    openEvolution(ready);
    evo().press("btnEvolve");
    EXPECT_EQ(warning().text(), UIPetEvolveMap::kNotReady);
    advance(1000);
    EXPECT_EQ(server->calls().size(), before);
}

}  // namespace
}  // namespace linktest
