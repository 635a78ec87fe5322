// Blood sacrifice, the blood store and inheritance against the development server: the egg tabs,
// amounts and prices, the accepted extraction with the panel's update, replies that change nothing;
// the inheritance picker's candidates, the tests before the call, the accepted exchange, the
// locked button and a refused call, the result screens.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GrowthLinkHarness.h"
#include "me/constant/ItemIdConst.h"
#include "me/controller/command/constant/ConstCmdSacrificeBlood.h"
#include "me/module/fight/config/ConfigManager.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/inherited/UIInheritedPanel.h"
#include "me/view/panel/inherited/UIInheritedResult.h"
#include "me/view/panel/inherited/UIInheritedSelect.h"
#include "me/view/panel/map/UIPanelPetBloodStore.h"
#include "me/view/panel/map/UIPanelSacrificeBlood.h"
#include "platform/events/MouseEvent.h"

namespace linktest {
namespace {

using C = me::controller::command::constant::ConstCmdSacrificeBlood;
using me::view::panel::inherited::UIInheritedPanel;
using me::view::panel::inherited::UIInheritedResult;
using me::view::panel::inherited::UIInheritedSelect;
using me::view::panel::map::UIPanelPetBloodStore;
using me::view::panel::map::UIPanelSacrificeBlood;

// Drives the blood panel and the inheritance panel by button name against a test server, then
// compares the calls sent with the gold, eggs, stones and pets in the player's model. Two fixtures
// share one harness, each loading the shipped answer for its own call: 6118 for the extraction,
// 6220 for the inheritance. A test first fills the island with eggs, stones or pets, then opens
// the panel, presses, and waits for the given number of calls to settle. Where a double tap
// matters, the answer is held back so that the second tap falls while the first call is still
// waiting.
class BloodLinkTest : public GrowthLinkHarness {
  protected:
    void SetUp() override {
        GrowthLinkHarness::SetUp();
        shippedFixtures({"6118"});
    }
    static std::shared_ptr<UIPanelSacrificeBlood> panel() { return UIPanelSacrificeBlood::getInstance(); }
    static void open() {
        me::ApplicationFacade::getInstance().sendNotification(C::CmdSacrificeBlood, Value(),
                                                              C::CmdSacrificeBlood_show);
    }
    // Reduces the eggs to their ids in the same order, so one comparison checks both the content
    // and the sorting.
    static std::vector<std::string> ids(const std::vector<UIPanelSacrificeBlood::Egg>& eggs) {
        std::vector<std::string> out;
        for (const auto& e : eggs)
            out.push_back(e->id);
        return out;
    }
};

// The eggs are added out of order on purpose, so the expected lists can come from sorting alone.
TEST_F(BloodLinkTest, TabsListEggsAboveTheFirstCategoryByCategoryThenId) {
    eggs("3000", 3);  // category 1: never listed
    eggs("3013", 1);  // 2
    eggs("3005", 2);  // 2
    eggs("3019", 1);  // 3
    eggs("3007", 4);  // 3
    // Tab 0 lists every category above the first, the higher category first and ids rising within
    // it: 3007 and 3019 of category 3, then 3005 and 3013 of category 2.
    EXPECT_EQ(ids(UIPanelSacrificeBlood::eggsOf(*island, 0)),
              (std::vector<std::string>{"3007", "3019", "3005", "3013"}));
    // Tab 1 holds category 2, so a tab's number is one below its category; tab 4 would need
    // category 5, which nobody added.
    EXPECT_EQ(ids(UIPanelSacrificeBlood::eggsOf(*island, 1)), (std::vector<std::string>{"3005", "3013"}));
    EXPECT_TRUE(UIPanelSacrificeBlood::eggsOf(*island, 4).empty());
    // The store keeps the order of the calls above: entry 3 is egg 3019 of category 3, and entry 0
    // is egg 3000 of category 1, which yields no blood.
    EXPECT_EQ(UIPanelSacrificeBlood::bloodIdOf(*island->storeZumbraEggs()[3]), "63002");
    EXPECT_FALSE(UIPanelSacrificeBlood::bloodIdOf(*island->storeZumbraEggs()[0]));

    open();
    ASSERT_TRUE(panel()->isShown());
    EXPECT_EQ(panel()->tab(), 0);
    EXPECT_EQ(panel()->selected()->id, "3007");
    EXPECT_TRUE(panel()->costBox->visible());
    // An empty tab hides the detail and disables its buttons.
    panel()->press("menu5");
    EXPECT_EQ(panel()->tab(), 5);
    EXPECT_FALSE(panel()->selected());
    EXPECT_FALSE(panel()->costBox->visible());
    EXPECT_FALSE(panel()->BloodGainBox->visible());
    EXPECT_TRUE(panel()->ExtractionBtn->disabled());
    EXPECT_TRUE(panel()->TenBtn->disabled());
}

// Selection goes by position in the sorted list, so 3007 (category 3) is at 0 and 3005 (category
// 2) at 1. Exactly ten eggs are enough and nine are one too few.
TEST_F(BloodLinkTest, TenAtATimeNeedsTenEggsAndThePriceFollowsTheCategoryRow) {
    eggs("3005", 10);  // category 2: the row of category 1, 1000 gold each
    eggs("3007", 9);   // category 3: the row of category 2, 2000 gold each
    open();
    panel()->select(1);
    ASSERT_EQ(panel()->selected()->id, "3005");
    panel()->press("TenBtn");
    EXPECT_EQ(panel()->amount(), 10);
    // Ten eggs at 1000 gold each, giving one blood for each egg.
    EXPECT_EQ(panel()->cost->text(), "10000");
    EXPECT_EQ(panel()->zumbraBloodCount->text(), "10");
    panel()->select(0);
    ASSERT_EQ(panel()->selected()->id, "3007");
    // Selecting another egg drops the amount back to 1, so a ten chosen for one species is not
    // carried over to a species with fewer eggs.
    EXPECT_EQ(panel()->amount(), 1);
    panel()->press("TenBtn");
    EXPECT_TRUE(toast().isShown());
    EXPECT_EQ(toast().text(), UIPanelSacrificeBlood::kTooFewForTen);
    // The refused ten leaves the amount and the price at a single egg, 2000 gold.
    EXPECT_EQ(panel()->amount(), 1);
    EXPECT_EQ(panel()->cost->text(), "2000");
    EXPECT_EQ(panel()->PetType->text(), "祥兽") << "row 2 names category 3, the egg's";
}

TEST_F(BloodLinkTest, AcceptedExtractionPaysOnceMovesEggsToBloodAndUpdatesThePanel) {
    eggs("3007", 10);  // category 3: blood 63002
    eggs("3005", 4);   // category 2: blood 63001
    stones("63002", 1);
    open();
    ASSERT_EQ(panel()->selected()->id, "3007");
    panel()->press("TenBtn");
    // Holding the answer keeps the first call open. Without it the call could finish before the
    // second press, which would then count as a new extraction.
    server->pushFault(holdFault());
    panel()->press("ExtractionBtn");
    // A second tap while the first waits sends nothing.
    panel()->press("ExtractionBtn");
    // The call must have reached the server before its answer is released.
    ASSERT_TRUE(pumpUntil([&] { return server->calls().size() >= 1; }));
    server->release();
    ASSERT_TRUE(settle(1));
    // Leaves time for a wrongly sent second call to show up before the calls are counted.
    advance(100);
    ASSERT_EQ(server->calls().size(), 1u);
    EXPECT_EQ(server->calls()[0]["cmd"].toInt(), 6118);
    EXPECT_EQ(platform::data::Json::stringify(server->calls()[0]["paras"]), R"(["3007",10])");
    // Ten eggs at 2000 gold, taken once despite the two presses.
    EXPECT_EQ(user().gold(), 200000 - 20000);
    EXPECT_EQ(eggCount("3007"), 0);
    // One blood was held already and ten eggs add ten.
    EXPECT_EQ(stoneCount("63002"), 11);
    // The sacrificed species left the list: the first egg is selected, at amount 1.
    ASSERT_TRUE(panel()->selected());
    EXPECT_EQ(panel()->selected()->id, "3005");
    EXPECT_EQ(panel()->amount(), 1);

    // Eggs left: the same egg stays selected with its count down.
    panel()->press("ExtractionBtn");
    // Calls are counted from the start of the test, so this waits for the second. The amount was
    // back at 1, so the eggs go from 4 to 3 and a single 63001 is gained.
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(panel()->selected()->id, "3005");
    EXPECT_EQ(panel()->PetNum->text(), "数量：3");
    EXPECT_EQ(stoneCount("63001"), 1);

    // The blood store reads the warehouse afresh; 63008 is never shown.
    stones("63008", 7);
    panel()->press("zumbraBloodStore");
    const auto store = UIPanelPetBloodStore::getInstance();
    ASSERT_TRUE(store->isShown());
    // The 1 and the 11 are the 63001 and 63002 gained above. The seven 63008 must not turn up in
    // any position.
    const std::vector<std::string> expected = {"1", "11", "0", "0", "0", "0", "0"};
    for (int i = 0; i < UIPanelPetBloodStore::kItems; ++i)
        EXPECT_EQ(store->countText(i), expected[static_cast<std::size_t>(i)]) << i;
    // A click on the store itself closes it.
    store->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK));
    EXPECT_FALSE(store->isShown());
}

TEST_F(BloodLinkTest, RepliesOtherThanSucceedAndRefusalsChangeNothing) {
    eggs("3005", 4);
    open();
    // Compares the model and the visible count with the values set at the start, and is run after
    // each kind of failure.
    const auto unchanged = [&](const char* name) {
        EXPECT_EQ(user().gold(), 200000) << name;
        EXPECT_EQ(eggCount("3005"), 4) << name;
        EXPECT_EQ(stoneCount("63001"), 0) << name;
        EXPECT_EQ(panel()->PetNum->text(), "数量：4") << name;
    };
    // This answer carries no error code, yet its result is not the expected word, so it must not
    // be taken as success.
    fixture("6118", R"({"err": 0, "result": "failed"})");
    panel()->press("ExtractionBtn");
    ASSERT_TRUE(settle(1));
    unchanged("other reply");
    // Here the server answers with an error instead, which also raises a popup that has to be
    // closed before the next press.
    server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
    panel()->press("ExtractionBtn");
    ASSERT_TRUE(settle(2));
    closePopups();
    unchanged("refused");
    // The lock was given back each time.
    panel()->press("ExtractionBtn");
    // Just the arrival of a third call matters: a lock kept after either failure would have
    // swallowed this press.
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(server->calls().size(), 3u);
}

TEST_F(BloodLinkTest, ShortPurseStopsBeforeTheCall) {
    eggs("3005", 4);
    // One gold short of the 1000 that a single egg of category 2 costs.
    user().setGold(999);
    open();
    panel()->press("ExtractionBtn");
    // Gives a call time to go out, so the empty list means that none was sent.
    advance(100);
    EXPECT_TRUE(server->calls().empty());
    EXPECT_TRUE(ua::UIInfoTipAlert::getInstance()->isShown());
    ua::UIInfoTipAlert::getInstance()->hide();
}

// Fixture for the inheritance panel, whose slot 1 is the left pet and slot 2 the right one. Tests
// put pets on the island first and then choose them through the picker, as a player would.
class InheritLinkTest : public GrowthLinkHarness {
  protected:
    void SetUp() override {
        GrowthLinkHarness::SetUp();
        shippedFixtures({"6220"});
    }
    static std::shared_ptr<UIInheritedPanel> panel() { return UIInheritedPanel::getInstance(); }
    static std::shared_ptr<UIInheritedSelect> picker() { return UIInheritedSelect::getInstance(); }
    // Both slots filled through the picker: the left one, then the right one.
    void fill(const std::string& leftIndex, const std::string& rightIndex) {
        for (const auto& [slot, index] : {std::pair{1, leftIndex}, std::pair{2, rightIndex}}) {
            panel()->pick(slot);
            ASSERT_TRUE(picker()->isShown());
            const auto& pets = picker()->pets();
            // The picker sorts and filters its list, so the position is looked up by the pet's
            // index. The index is captured under a new name because C++17 lambdas cannot capture a
            // structured binding directly.
            const auto it = std::find_if(pets.begin(), pets.end(),
                                         [&want = index](const auto& p) { return p->index == want; });
            ASSERT_NE(it, pets.end()) << index;
            picker()->pick(static_cast<int>(it - pets.begin()));
        }
    }
    // Makes a pet the picker accepts as awakened. Its vigour starts above zero so that a test can
    // tell whether an exchange cleared it. Four feeds make a level and levels start at 1, so 4 *
    // 30 feeds is level 31.
    std::shared_ptr<PetVo> awakened(const std::string& index, std::int32_t feeds,
                                    const std::string& category) {
        auto p = pet(index, "3900", feeds, 1, category);
        p->vigourValue = Value::object({{"f", 120}, {"e", 15}});
        return p;
    }
};

TEST_F(InheritLinkTest, CostTableReadsItsRowsByCategory) {
    const auto row = me::module::fight::config::ConfigManager::general.getInheritedCostConfig(3);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->quality, 3);
    // Category 3 costs 3 stones, the price the other tests count on.
    EXPECT_EQ(row->cost, 3);
    EXPECT_EQ(me::module::fight::config::ConfigManager::general.getInheritedCostConfigAll().size(), 8u);
    // A category without a row gives null, so a caller has to check before reading the cost.
    EXPECT_FALSE(me::module::fight::config::ConfigManager::general.getInheritedCostConfig(9));
}

// With both slots empty the category does not matter, so pet 5 of category 4 is listed too. Pet 1
// is awakened but at level 24 is too low to be offered; another test picks one at level 26.
TEST_F(InheritLinkTest, PickerListsAwakenedPetsOfTheOtherSlotsCategoryHighestFirst) {
    awakened("1", 4 * 23, "3");        // level 24
    pet("2", "3000", 4 * 40, 0, "3");  // not awakened
    awakened("3", 4 * 30, "3");
    awakened("4", 4 * 50, "3");
    awakened("5", 4 * 60, "4");
    UIInheritedPanel::show();
    panel()->pick(2);
    ASSERT_TRUE(picker()->isShown());
    std::vector<std::string> listed;
    for (const auto& p : picker()->pets())
        listed.push_back(p->index);
    EXPECT_EQ(listed, (std::vector<std::string>{"5", "4", "3"}));
    // Positions follow the sorted list 5, 4, 3, so 1 means pet 4.
    picker()->pick(1);  // "4" into the right slot
    EXPECT_FALSE(picker()->isShown());
    EXPECT_EQ(panel()->right()->index, "4");
    EXPECT_TRUE(panel()->showRight->visible());
    EXPECT_FALSE(panel()->addRight->visible());
    EXPECT_EQ(panel()->costNum->text(), "3");
    // The left slot: the right pet's category only, never the right pet itself.
    panel()->pick(1);
    // Pet 5 is of another category, pet 1 is too low, pet 2 is not awakened and pet 4 is the right
    // pet itself, which leaves pet 3.
    ASSERT_EQ(picker()->pets().size(), 1u);
    EXPECT_EQ(picker()->pets()[0]->index, "3");
    picker()->hide();
    // Nothing of the category besides the pet itself: the warning, no picker.
    island->petArr().erase(island->petArr().begin() + 2);
    panel()->pick(1);
    EXPECT_FALSE(picker()->isShown());
    EXPECT_EQ(warning().text(), UIInheritedPanel::kNoCandidate);
}

// The checks come in a fixed order: with empty slots and no stones, the warning is about the
// slots. Stones are then tried at 0, 2 and 3 against a cost of 3.
TEST_F(InheritLinkTest, RefusalsBeforeTheCallAndExactlyTheCostIsEnough) {
    awakened("1", 4 * 30, "3");
    awakened("2", 4 * 40, "3");
    UIInheritedPanel::show();
    panel()->press("btnInherited");
    EXPECT_EQ(warning().text(), UIInheritedPanel::kSelectFirst);
    closePopups();
    fill("1", "2");
    panel()->press("btnInherited");
    EXPECT_EQ(warning().text(), UIInheritedPanel::kStonesShort);
    closePopups();
    auto held = stones(me::constant::ItemIdConst::InheritedStone, 2);
    panel()->press("btnInherited");
    EXPECT_EQ(warning().text(), UIInheritedPanel::kStonesShort);
    closePopups();
    advance(100);
    EXPECT_TRUE(server->calls().empty());
    // The held stack is changed in place, so the same open panel with the same pets now passes,
    // and the stack is used up entirely.
    held->count = 3;
    panel()->press("btnInherited");
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(stoneCount(me::constant::ItemIdConst::InheritedStone), 0);
}

// The two pets differ in each value that is swapped, so a field left behind or copied one way
// would show.
TEST_F(InheritLinkTest, AcceptedInheritanceSwapsTheGrowthOnceAndShowsTheResult) {
    auto left = awakened("1", 4 * 25 + 1, "3");  // level 26 and one feed
    left->currStar = 1;
    left->maxStar = 5;
    left->currStarExp = 7;
    left->phases = 1;
    left->node = 5;
    auto right = awakened("2", 4 * 210 + 2, "3");  // past the start of stage 4
    // The level is stored separately from the feeds. It is set by hand here because past the start
    // of stage 4 it decides which stage the pet shows.
    right->level = 211;
    right->currStar = 3;
    right->maxStar = 6;
    right->currStarExp = 40;
    right->phases = 2;
    right->node = 12;
    stones(me::constant::ItemIdConst::InheritedStone, 5);
    UIInheritedPanel::show();
    fill("1", "2");
    // Both pets must be in place before the press, since a failure inside the helper above would
    // not have ended this test.
    ASSERT_TRUE(panel()->left() && panel()->right());
    // The held answer leaves the call open, so the disabled button and the second press can be
    // checked while it runs.
    server->pushFault(holdFault());
    panel()->press("btnInherited");
    EXPECT_TRUE(panel()->btnInherited->disabled());
    // Locked while the call runs: no second call, no stones taken twice.
    panel()->press("btnInherited");
    ASSERT_TRUE(pumpUntil([&] { return server->calls().size() >= 1; }));
    server->release();
    ASSERT_TRUE(settle(1));
    advance(100);
    ASSERT_EQ(server->calls().size(), 1u);
    EXPECT_EQ(server->calls()[0]["cmd"].toInt(), 6220);
    EXPECT_EQ(platform::data::Json::stringify(server->calls()[0]["paras"]), R"(["1","2"])");
    // Five stones less the cost of 3 for category 3, taken once.
    EXPECT_EQ(stoneCount(me::constant::ItemIdConst::InheritedStone), 2);

    // Each hands over the start of its shown level, with the stored level (and so the stage).
    EXPECT_EQ(left->feedCount, 4 * 210);
    EXPECT_EQ(left->level, 211);
    EXPECT_EQ(left->nowCls(), 4);
    EXPECT_EQ(right->feedCount, 4 * 25);
    EXPECT_EQ(right->level, 26);
    EXPECT_EQ(right->nowCls(), 3);
    EXPECT_EQ(left->currStar, 3);
    EXPECT_EQ(left->maxStar, 6);
    EXPECT_EQ(left->currStarExp, 40);
    EXPECT_EQ(left->phases, 2);
    EXPECT_EQ(left->node, 12);
    EXPECT_EQ(right->currStar, 1);
    EXPECT_EQ(right->node, 5);
    // Vigour is not exchanged: both pets lose it, in every element.
    for (const auto& p : {left, right})
        for (const auto& [element, amount] : p->vigourValue.asObject().members())
            EXPECT_EQ(amount.toInt(), 0) << p->index << " " << element;

    EXPECT_FALSE(panel()->isShown());
    const auto result = UIInheritedResult::getInstance();
    ASSERT_TRUE(result->isShown());
    // The first screen puts the right pet first, and the second screen turns the order round.
    EXPECT_EQ(result->first(), right);
    EXPECT_EQ(result->second(), left);
    EXPECT_EQ(result->screen(), 1);
    // Taps wait for the hint to fade in.
    result->tap();
    EXPECT_EQ(result->screen(), 1);
    // 1600 ms in steps of 40, enough for the hint to appear and the screen to start listening. The
    // second screen needs the same wait before its tap closes the result.
    for (int t = 0; t < 40; ++t)
        advance(40);
    EXPECT_TRUE(result->listening());
    result->tap();
    EXPECT_EQ(result->screen(), 2);
    EXPECT_EQ(result->first(), left);
    for (int t = 0; t < 40; ++t)
        advance(40);
    result->tap();
    EXPECT_FALSE(result->isShown());
}

TEST_F(InheritLinkTest, RefusedInheritanceKeepsPetsAndStonesAndGivesTheButtonBack) {
    auto left = awakened("1", 4 * 30, "3");
    auto right = awakened("2", 4 * 40, "3");
    stones(me::constant::ItemIdConst::InheritedStone, 5);
    UIInheritedPanel::show();
    fill("1", "2");
    const struct {
        const char* name;
        // Each case is arranged just before its own press, so the error meant for the first call
        // is not mixed up with the answer meant for the second.
        std::function<void()> arrange;
    } cases[] = {
        {"refused", [&] { server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword)); }},
        {"result false", [&] { fixture("6220", R"({"err": 0, "result": false})"); }},
    };
    std::size_t n = 0;
    for (const auto& c : cases) {
        c.arrange();
        panel()->press("btnInherited");
        // The count runs on across the cases. The second case also needs the button freed by the
        // first, as a locked one would send no second call.
        ASSERT_TRUE(settle(++n)) << c.name;
        closePopups();
        EXPECT_EQ(left->feedCount, 4 * 30) << c.name;
        EXPECT_EQ(right->feedCount, 4 * 40) << c.name;
        EXPECT_EQ(left->vigourValue["f"].toInt(), 120) << c.name;
        EXPECT_EQ(stoneCount(me::constant::ItemIdConst::InheritedStone), 5) << c.name;
        EXPECT_TRUE(panel()->isShown()) << c.name;
        EXPECT_FALSE(panel()->btnInherited->disabled()) << c.name;
    }
}

// What a pet hands over is the start of its shown level, whatever feeds it had beyond it.
TEST_F(InheritLinkTest, AnExchangeHandsOverTheStartOfTheShownLevel) {
    // A shown level L is handed over as 4 * (L - 1) feeds: 101 feeds at level 26 become 100, and
    // 843 at level 211 become 840. The pet waiting at level 199 holds 796 feeds but hands over
    // 792, so the taker does not receive the feeds of a level that was never shown.
    const struct {
        const char* name;
        std::int32_t feeds, level;
        std::int32_t handedFeeds, handedLevel;
    } cases[] = {
        {"level 26 and one feed", 4 * 25 + 1, 26, 4 * 25, 26},
        {"at the start of level 26", 4 * 25, 26, 4 * 25, 26},
        {"three feeds into stage 4", 4 * 210 + 3, 211, 4 * 210, 211},
        // At the start of stage 4 but not evolved: it shows level 199.
        {"waiting for its evolution", 4 * 199, 199, 4 * 198, 199},
    };
    for (const auto& c : cases) {
        PetVo giver, taker;
        giver.feedCount = c.feeds;
        giver.level = c.level;
        // Level 40 starts at 4 * 39 feeds, so the giver must end with exactly that, which proves
        // the exchange works in both directions.
        taker.setPetLvl(40);
        UIInheritedPanel::exchange(taker, giver);
        EXPECT_EQ(taker.feedCount, c.handedFeeds) << c.name;
        EXPECT_EQ(taker.level, c.handedLevel) << c.name;
        EXPECT_EQ(giver.feedCount, 4 * 39) << c.name;
        EXPECT_EQ(giver.level, 40) << c.name;
    }
}

// The result is the number of the mark: 0 when the first value is higher, 1 when the second is, 2
// when they are equal.
TEST_F(InheritLinkTest, ResultMarksCompareEachRow) {
    const struct {
        double first, second;
        int index;
    } cases[] = {{30, 26, 0}, {26, 30, 1}, {26, 26, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(UIInheritedPanel::compareIndex(c.first, c.second), c.index) << c.first << " " << c.second;
    PetVo a, b;
    a.phases = 2;
    a.node = 10;
    b.phases = 1;
    b.node = 17;
    // The phase counts before the node: phase 2 at node 10 beats phase 1 at node 17. With equal
    // phases the node decides, so 12 beats 10.
    EXPECT_EQ(UIInheritedPanel::comparePractice(a, b), 0);
    b.phases = 2;
    b.node = 12;
    EXPECT_EQ(UIInheritedPanel::comparePractice(a, b), 1);
}

}  // namespace
}  // namespace linktest
