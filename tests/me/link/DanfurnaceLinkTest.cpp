// The furnace and its chooser, result, confirm and upgrade popups on the alchemist's tables: the
// chooser's groups, heights, locks, filters and guide capture; the furnace's texts, price states,
// material flags, ten refines and check order; refines and repairs against the development server
// with their refusals; the result's names and the level-up after it; the upgrade popup's labels.

#include <string>
#include <vector>

#include "ElixirScreensHarness.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/view/panel/alert/useAlert/UIQuerenAlert.h"
#include "me/view/panel/danyao/UIBaihuatai.h"
#include "me/view/panel/danyao/UIDanLuLeveup.h"
#include "me/view/panel/danyao/UIDanfurnace.h"
#include "me/view/panel/danyao/UIDanluGet.h"
#include "me/view/panel/danyao/UIDanyaoChoose.h"
#include "me/view/panel/danyao/UIDanyaoLeveup.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "me/view/panel/userface/UIItemGetAway.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::view::panel::danyao::UIDanfurnace;
using me::view::panel::danyao::UIDanyaoChoose;
using me::view::panel::novice::UITriggerGuide;
using Ids = std::vector<std::string>;

// Drives the alchemist's popups from outside, through facade notifications and simulated taps,
// then reads their labels, the user model and the calls the development server recorded. A formula
// reaches the furnace either through the chooser or by a direct notification; refining and
// repairing run their checks first, then send one call, and the reply moves the model and the
// labels. The panels are singletons and the guide's step is static, so family, choice and guide
// would outlive a test. Tests therefore set the family before they open the chooser, and the
// teardown hides what is still shown.
class DanfurnaceLinkTest : public ElixirScreensHarness {
  protected:
    // Runs before the harness teardown, so the popups are hidden while what the harness set up for
    // the test still stands. The panels are taken by getInstance(), so one left open here would
    // still be open when the next test starts.
    void TearDown() override {
        // The explicit list type gives the pointers of six different classes one common base,
        // which a plain braced list could not deduce. Asking isShown() first keeps hide() from
        // running on a popup the test never opened.
        for (auto* p : std::initializer_list<osvan::core::components::MyDialog*>{
                 &chooser(), &panel(), me::view::panel::danyao::UIDanluGet::getInstance().get(),
                 me::view::panel::danyao::UIDanyaoLeveup::getInstance().get(),
                 me::view::panel::danyao::UIDanLuLeveup::getInstance().get(),
                 me::view::panel::alert::useAlert::UIQuerenAlert::getInstance().get()})
            if (p->isShown()) p->hide();
        // Both guide fields are static members: a test that stops at step 4 would otherwise start
        // the next one inside the guide.
        UITriggerGuide::isOpenNovice = false;
        UITriggerGuide::num = 0;
        ElixirScreensHarness::TearDown();
    }
    static UIDanyaoChoose& chooser() { return *UIDanyaoChoose::getInstance(); }
    static UIDanfurnace& panel() { return *UIDanfurnace::getInstance(); }
    static me::ApplicationFacade& facade() { return me::ApplicationFacade::getInstance(); }
    static std::shared_ptr<me::model::vo::DanyaoFangInfo> formula(const std::string& id) {
        return me::model::proxy::DanMedicineProxy::getInstance().danyaoFormula().at(id);
    }
    // Flattens the groups into one list, a title entry before its formulas, so a single comparison
    // covers the grouping, the order of levels and the order within a level. Level 1 with two
    // formulas and level 2 with one become L1, 46001, 47001, L2, 48001; a group without formulas
    // would show as a lone title.
    static Ids idsOf(const std::vector<UIDanyaoChoose::Group>& groups) {
        Ids out;
        for (const auto& g : groups) {
            out.push_back("L" + std::to_string(g.level));
            for (const auto& f : g.formulas)
                out.push_back(f->id);
        }
        return out;
    }
    // A failed ASSERT in a void helper leaves the helper alone, so the calling test goes on after
    // it. The failure is still recorded, but later lines may then run on a closed panel.
    void openFurnace() {
        facade().sendNotification("ConstDanfurnace", Value(), "ConstDanfurnace_show");
        ASSERT_TRUE(panel().isShown());
    }
    // Hands the formula straight to the furnace and so passes by the chooser and its level lock.
    // The refine of 66002 at level 8 depends on this, since that formula stands in the chooser's
    // level 9 group.
    void choose(const std::string& id) {
        facade().sendNotification("ConstDanfurnace", formula(id), "ConstDanfurnace_ChooseEnd");
    }
};

// Compares groupsOf() for pairs of family and element. A level whose formulas are all filtered
// away must lose its title too: family 0 with element 0 keeps 46001 and 46002, so L2 disappears
// and L1 is followed by L3.
TEST_F(DanfurnaceLinkTest, TheChooserGroupsEachFamilyByUnlockingLevel) {
    struct Case {
        int family, element;
        Ids groups;
    };
    const Case cases[] = {
        {0, UIDanyaoChoose::kAll, {"L1", "46001", "47001", "L2", "48001", "L3", "46002"}},
        {0, 0, {"L1", "46001", "L3", "46002"}},  // earth
        {0, 1, {"L2", "48001"}},                 // water
        {0, 9, {}},                              // star sign: nothing, no title
        {3, UIDanyaoChoose::kAll, {"L2", "66001", "L9", "66002"}},
        {3, 10, {"L2", "66001", "L9", "66002"}},  // flowers
        {3, 0, {}},
        {1, UIDanyaoChoose::kAll, {"L4", "6701"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idsOf(UIDanyaoChoose::groupsOf(c.family, c.element)), c.groups)
            << c.family << "/" << c.element;
    // The type 5 formula stands in no family.
    for (int family = 0; family < 4; ++family)
        for (const auto& g : UIDanyaoChoose::groupsOf(family, UIDanyaoChoose::kAll))
            for (const auto& f : g.formulas)
                EXPECT_NE(f->id, "66009");

    // The height steps up between five and six formulas, and by 140, not by another 160. These are
    // the two sides of that step; the stacking test relies on the lower one, where two formulas
    // take 160.
    EXPECT_EQ(UIDanyaoChoose::heightOf(5), 160);
    EXPECT_EQ(UIDanyaoChoose::heightOf(6), 300);
    // The seven-character name is broken after its two-character level and paired with 13, while
    // the six-character name stays whole with 14. Text and number are compared together, since a
    // broken name with the larger number would be wrong as well.
    EXPECT_EQ(UIDanyaoChoose::nameText("二级土元气丹方"), (UIDanyaoChoose::NameText{"二级\n土元气丹方", 13}));
    EXPECT_EQ(UIDanyaoChoose::nameText("通用元气丹方"), (UIDanyaoChoose::NameText{"通用元气丹方", 14}));
    // The lock opens at the unlocking level itself, not one above: 46002 from group 3 is locked at
    // 2 and open at 3. A user at level 0 can still take 46001, although it stands in the level 1
    // group.
    for (const auto& [id, level, locked] : {std::tuple{"66002", 3, true},
                                            {"66002", 9, false},
                                            {"46002", 3, false},
                                            {"46002", 2, true},
                                            {"46001", 0, false}})
        EXPECT_EQ(UIDanyaoChoose::lockedAt(id, level), locked) << id << " at " << level;
}

// Follows one chooser through a rebuild, a pick, a reopening, a refused pick and a close. What
// must survive hiding is the family; what must not are the element filter after a change of family
// and the guide's captured cell after a rebuild.
TEST_F(DanfurnaceLinkTest, TheChooserKeepsItsFamilyAndPicksForTheFurnace) {
    chooser().selectFamily(0);
    openFurnace();
    facade().sendNotification("ConstDanfurnace", Value::array(), "ConstDanfurnace_ChooseId");
    ASSERT_TRUE(chooser().isShown());
    // Family 0 without an element filter has formulas at levels 1, 2 and 3, hence three views. The
    // first holds two formulas and is 160 high, which is where the second one has to start.
    EXPECT_EQ(chooser().groupViews().size(), 3u);
    EXPECT_EQ(chooser().groupViews()[1]->y(), 160) << "stacked under the first";
    ASSERT_TRUE(chooser().arrGuide.has_value()) << "the guide's formula is in level 1";
    EXPECT_EQ(chooser().arrGuide->size(), 2u);
    EXPECT_TRUE(chooser().listGuideCell);
    // Element 1 leaves just 48001 at level 2, so the guide's formula 46001 is no longer on show.
    // Values kept from the build before would point the guide at a cell that is gone.
    chooser().selectElement(1);
    EXPECT_FALSE(chooser().arrGuide.has_value()) << "taken anew at each build";
    EXPECT_FALSE(chooser().listGuideCell);

    // A pick in the flight family; the family is kept, the element back to all.
    chooser().selectFamily(2);
    // The filter was set to 1 a few lines above. Carried over into another family it could hide
    // formulas the user has never filtered, so changing the family puts it back.
    EXPECT_EQ(chooser().element(), UIDanyaoChoose::kAll);
    ASSERT_EQ(chooser().groups().size(), 1u);
    // tapFormula() takes the level of the group and the place within it, not the index of the
    // group: this family has one group, yet it is addressed as 6. The user's level is raised to 6
    // first, because a locked formula ignores the tap.
    user().liandanshiLevel = 6;
    chooser().tapFormula(6, 0);
    EXPECT_FALSE(chooser().isShown());
    EXPECT_FALSE(facade().hasMediator("MdiDanyaoChoose"));
    ASSERT_TRUE(panel().chosen());
    EXPECT_EQ(panel().chosen()->id, "6702");
    facade().sendNotification("ConstDanyaoChoose", Value::array(), "ConstDanyaoChoose_show");
    EXPECT_EQ(chooser().family(), 2);
    // Locked above the level: no pick. Closing keeps the furnace's choice.
    chooser().selectFamily(3);
    // The user is still at level 6 and the group is level 9, so the tap must neither close the
    // chooser nor replace the choice made before.
    chooser().tapFormula(9, 0);
    EXPECT_TRUE(chooser().isShown());
    chooser().tapClose();
    EXPECT_FALSE(chooser().isShown());
    EXPECT_EQ(panel().chosen()->id, "6702");
}

// Walks the guide from step 3 to its end: opening the chooser moves it to step 4, picking 46001
// moves it to the end step, and hiding the furnace clears the step to 0. The second half starts it
// again with a family that lacks the guide's formula.
TEST_F(DanfurnaceLinkTest, TheFurnaceGuideMovesThroughTheChooser) {
    chooser().selectFamily(0);
    UITriggerGuide::isOpenNovice = true;
    UITriggerGuide::num = UITriggerGuide::BlastfurnaceStep3;
    openFurnace();
    facade().sendNotification("ConstDanfurnace", Value::array(), "ConstDanfurnace_ChooseId");
    EXPECT_EQ(UITriggerGuide::num, UITriggerGuide::BlastfurnaceStep4);
    chooser().selectFamily(0);
    // Place 1 in level 1 is 47001, a valid pick that still must not advance the guide. The chooser
    // is then opened once more so that place 0, the guide's formula 46001, can be tapped.
    chooser().tapFormula(1, 1);  // not the guide's formula
    EXPECT_EQ(UITriggerGuide::num, UITriggerGuide::BlastfurnaceStep4);
    facade().sendNotification("ConstDanfurnace", Value::array(), "ConstDanfurnace_ChooseId");
    chooser().tapFormula(1, 0);
    EXPECT_EQ(UITriggerGuide::num, UITriggerGuide::BlastfurnaceStepEnd);
    facade().sendNotification("ConstDanfurnace", Value(), "ConstDanfurnace_hide");
    // Past its last step the guide has ended.
    EXPECT_EQ(UITriggerGuide::num, 0);
    EXPECT_FALSE(panel().isShown());

    // A chooser without the guide's formula in view ends the guide.
    chooser().selectFamily(1);
    // The first run left the step at 0, so flag and step are both set again. Family 1 offers just
    // 6701 at level 4; with no cell to point at, the guide has to switch itself off, or the user
    // would be held at a step that cannot be done.
    UITriggerGuide::isOpenNovice = true;
    UITriggerGuide::num = UITriggerGuide::BlastfurnaceStep3;
    openFurnace();
    facade().sendNotification("ConstDanfurnace", Value::array(), "ConstDanfurnace_ChooseId");
    EXPECT_FALSE(UITriggerGuide::isOpenNovice);
}

// Checks the panel before a choice, after one, and for ten refines, then calls the static price,
// chance and experience functions with edge values. Stock is set before the furnace opens so that
// the panel reads these amounts.
TEST_F(DanfurnaceLinkTest, TheFurnaceShowsChanceExperiencePriceAndMaterials) {
    stock("68001", 5);
    // None of 68004 is held, yet materialsShort() stays false once 46001 is chosen: an empty stock
    // of this item must not mark that formula as short.
    stock("68004", 0);
    openFurnace();
    EXPECT_EQ(panel().headName->text(), "中级炼丹师");
    EXPECT_EQ(panel().yaoshijiaText->text(), "炼丹成功率：+4%");
    EXPECT_EQ(panel().expText->text(), "450/900");
    EXPECT_EQ(panel().naijiuText->text(), "耐久度：40/100");
    EXPECT_EQ(panel().danlujiaText->text(), "炼丹成功率：+5%");
    EXPECT_EQ(panel().successText->text(), "成功几率：--");
    EXPECT_EQ(panel().needIconText->text(), "--");
    EXPECT_TRUE(panel().rankBtn->visible()) << "the contest runs";

    choose("46001");
    // The alchemist's 4% is weighed by the formula's own 90% chance, giving 3.6, while the
    // furnace's 5% is added whole. That is how the next label comes to 8.6 and not to 9.
    EXPECT_EQ(panel().successText->text(), "成功几率：90%");
    EXPECT_EQ(panel().jiaText->text(), "+8.6%") << "5 + 4 x 90 / 100";
    // The range runs from a failed refine to a successful one: 10 experience for a failure and 100
    // for a success.
    EXPECT_EQ(panel().getExpText->text(), "获得经验：10~100");
    EXPECT_EQ(panel().needNaijiuText->text(), "消耗耐久度：2");
    EXPECT_EQ(panel().needIconText->text(), "500");
    EXPECT_EQ(panel().price(), (UIDanfurnace::Price{"g", 500}));
    EXPECT_FALSE(panel().materialsShort());
    // Ten refines: everything times ten, and short where it no longer suffices.
    panel().setLianzhiNum(10);
    EXPECT_EQ(panel().getExpText->text(), "获得经验：100~1000");
    EXPECT_EQ(panel().needNaijiuText->text(), "消耗耐久度：20");
    // Both the price and the need scale with the count: 500 gold becomes 5000, still covered, and
    // 2 pieces of material become 20 against the 5 in stock. Gold and materials are judged
    // separately, so one can be short while the other is not.
    EXPECT_EQ(panel().price(), (UIDanfurnace::Price{"g", 5000}));
    EXPECT_TRUE(panel().materialsShort()) << "5 of 20";
    EXPECT_EQ(panel().needNaijiuText->color(), UIDanfurnace::kNeed);
    // Ten refines use 2 x 10 = 20 durability, so 19 is the nearest value that fails. Setting the
    // count again, although it is already 10, makes the panel work out the label's colour from the
    // new durability.
    user().durabilitynow = 19;
    panel().setLianzhiNum(10);
    EXPECT_TRUE(panel().durabilityShort());
    EXPECT_EQ(panel().needNaijiuText->color(), UIDanfurnace::kShort);

    // Gold equal to the price pays; one more does not. Diamonds likewise.
    struct PriceCase {
        const char* id;
        std::int32_t count;
        double gold;
        std::int32_t cash;
        UIDanfurnace::Price price;
    };
    for (const PriceCase& c :
         {PriceCase{"46001", 1, 500, 0, {"g", 500}}, PriceCase{"46001", 1, 499, 0, {"bzg", 500}},
          PriceCase{"6702", 10, 0, 200, {"c", 200}}, PriceCase{"6702", 1, 0, 19, {"bzc", 20}}}) {
        user().setGold(c.gold);
        user().setCash(c.cash);
        EXPECT_EQ(UIDanfurnace::priceOf(*formula(c.id), c.count), c.price) << c.id;
    }
    // The chance stops at 100; experience per refine in whole numbers, rounded up.
    auto sure = *formula("46001");
    // The record was copied by value above, so this rate stays out of the shared table and the
    // formula keeps its own chance for later tests.
    sure.successrate = "12000";
    EXPECT_EQ(UIDanfurnace::chanceOf(sure), 100);
    // The first argument is a percentage applied to the second: 100 leaves 7 at 7, and 120 gives
    // 8.4, which becomes 9. A whole result must not be pushed up by one, which the cases at 100
    // percent guard.
    EXPECT_EQ(UIDanfurnace::expPer(100, 7), 7);
    EXPECT_EQ(UIDanfurnace::expPer(120, 7), 9) << "8.4 up";
    EXPECT_EQ(UIDanfurnace::expPer(100, 10), 10);
    // Three successes of ten refines count 3 x 100 and the seven failures 7 x 10, together 370.
    EXPECT_EQ(UIDanfurnace::gainOf(*formula("46001"), 3, 10), 370);
}

// Choice, materials, gold and durability are checked in that order, and the first that fails gives
// the warning. The second case is short of all three means at once, the third of gold and
// durability, so a changed order would show another text.
TEST_F(DanfurnaceLinkTest, TheRefineButtonChecksInOrder) {
    openFurnace();
    struct Case {
        const char* formula;
        std::int32_t materials;
        double gold;
        std::int32_t durability;
        const char* warning;
    };
    const Case cases[] = {
        {nullptr, 10, 18000, 40, "请先选择要炼制的丹药"},
        {"46001", 1, 0, 0, "材料不足"},
        {"46001", 10, 0, 0, "金币不足"},
        {"46001", 10, 18000, 1, "耐久度不足"},
    };
    for (const Case& c : cases) {
        // The means are set before the furnace opens and the formula is chosen, so the panel works
        // from this case's values and not from those of the case before.
        stock("68001", c.materials);
        user().setGold(c.gold);
        user().durabilitynow = c.durability;
        openFurnace();
        if (c.formula) choose(c.formula);
        panel().tapRefine();
        EXPECT_TRUE(warning().isShown()) << c.warning;
        EXPECT_EQ(warning().text(), c.warning);
        closePopups();
    }
    EXPECT_TRUE(server->calls().empty());
}

// Checks the request, the changes to the model and the popup for a single call. The model takes
// its experience from the reply: it goes from 450 to 480, while the popup's 370 is worked out from
// three successes and seven failures.
TEST_F(DanfurnaceLinkTest, TenRefinesWithThreeSuccessesMirrorTheReply) {
    stock("68001", 25);
    stock("46001", 1);
    openFurnace();
    choose("46001");
    panel().setLianzhiNum(10);
    panel().tapRefine();
    // settle() is given the total number of calls the server should have seen, not the number
    // still to come, which is why a second exchange in a test waits for 2.
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(server->calls()[0]["cmd"].toInt(), 6114);
    EXPECT_EQ(platform::data::Json::stringify(server->calls()[0]["paras"]), R"(["10010","46001",10])");
    // One elixir was in stock and three were made. The materials go down by 2 x 10 from 25 to 5,
    // the durability by 20 from 40, and the gold by 5000 from 18000.
    EXPECT_EQ(stock("46001"), 4) << "three made";
    EXPECT_EQ(stock("68001"), 5);
    EXPECT_EQ(user().durabilitynow, 20);
    EXPECT_EQ(user().gold(), 13000);
    EXPECT_EQ(user().liandanshiexp, 480);
    const auto& result = *me::view::panel::danyao::UIDanluGet::getInstance();
    ASSERT_TRUE(result.isShown());
    EXPECT_EQ(result.getBox1->getChildByName("name")
                  ? std::dynamic_pointer_cast<osvan::core::components::Label>(
                        result.getBox1->getChildByName("name"))
                        ->text()
                  : "",
              "1级土元气丹*3")
        << "six characters on one line";
    EXPECT_EQ(
        std::dynamic_pointer_cast<osvan::core::components::Label>(result.getBox2->getChildByName("name"))
            ->text(),
        "炼丹师\n经验*370");
    // The level did not change: closing opens nothing else.
    me::view::panel::danyao::UIDanluGet::getInstance()->hide();
    EXPECT_FALSE(me::view::panel::danyao::UIDanyaoLeveup::getInstance()->isShown());
    EXPECT_EQ(panel().expText->text(), "480/900");
}

// Starts at level 8 with a reply that lifts the user to 9 and sets the experience to 0. Closing
// the result popup is what opens the level-up popup, so the hide has to come before its check.
TEST_F(DanfurnaceLinkTest, ARefineBeyondTheTopLevelStopsAtNine) {
    accountFixture("6114", "alchemist8");
    user().liandanshiLevel = 8;
    user().setCash(100);
    stock("68002", 10);
    stock("68006", 10);
    openFurnace();
    choose("66002");
    panel().tapRefine();
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(user().liandanshiLevel, 9);
    EXPECT_EQ(user().liandanshiexp, 0);
    EXPECT_EQ(user().cash(), 95);
    me::view::panel::danyao::UIDanluGet::getInstance()->hide();
    ASSERT_TRUE(me::view::panel::danyao::UIDanyaoLeveup::getInstance()->isShown());
    EXPECT_EQ(me::view::panel::danyao::UIDanyaoLeveup::getInstance()->shownLevel(), 9);
}

// A name is broken after its fourth character once it is longer than six: seven characters split,
// six do not. The count behind the star is not part of that length, so six characters with *2 stay
// on one line.
TEST_F(DanfurnaceLinkTest, ElixirNamesBreakAfterTheFourthCharacter) {
    using me::view::panel::danyao::UIDanluGet;
    EXPECT_EQ(UIDanluGet::elixirText("二级土元气丹药", 4), (UIDanluGet::NameText{"二级土元\n气丹药*4", 13}));
    EXPECT_EQ(UIDanluGet::elixirText("土元气丹", 1), (UIDanluGet::NameText{"土元气丹*1", 14}));
    EXPECT_EQ(UIDanluGet::elixirText("六个字的丹药", 2), (UIDanluGet::NameText{"六个字的丹药*2", 14}));
    // No success and no experience: neither cell.
    auto& result = *UIDanluGet::getInstance();
    // The first number is the experience and the second the elixirs made. With 10 and 0 the
    // experience cell shows although nothing succeeded, which is what a run of failures looks
    // like.
    result.GetShow(formula("46001"), 0, 0, user().liandanshiLevel);
    EXPECT_FALSE(result.getBox1->visible());
    EXPECT_FALSE(result.getBox2->visible());
    result.GetShow(formula("46001"), 10, 0, user().liandanshiLevel);
    EXPECT_TRUE(result.getBox2->visible());
}

// Prices follow the repairs already done today, so 0 done asks for the first price and 4 done for
// the fifth; at 5 the table ends and there is no price. Pressing the button checks for a price
// alone, while durability and purse are checked after the dialog.
TEST_F(DanfurnaceLinkTest, RepairsArePricedByTheDaysRowAndCheckedAfterTheDialog) {
    using me::view::panel::alert::useAlert::UIQuerenAlert;
    struct PriceCase {
        std::int32_t done;
        std::optional<UIDanfurnace::RepairPrice> price;
    };
    for (const PriceCase& c :
         {PriceCase{0, UIDanfurnace::RepairPrice{"g", "金币", 2000}},
          PriceCase{2, UIDanfurnace::RepairPrice{"c", "钻石", 10}},
          PriceCase{4, UIDanfurnace::RepairPrice{"y", "元宝", 5}}, PriceCase{5, std::nullopt}}) {
        user().danluRepairCount = c.done;
        EXPECT_EQ(UIDanfurnace::nextRepairPrice(), c.price) << c.done;
    }
    openFurnace();
    // Past the table: the warning without a price dialog.
    for (std::int32_t done : {5, 7}) {
        user().danluRepairCount = done;
        panel().tapRepair();
        EXPECT_FALSE(UIQuerenAlert::getInstance()->isShown());
        EXPECT_EQ(warning().text(), "今日修复次数已达上限");
        closePopups();
    }
    // Full durability still asks; the confirmation refuses.
    user().danluRepairCount = 2;
    user().durabilitynow = 100;
    panel().tapRepair();
    ASSERT_TRUE(UIQuerenAlert::getInstance()->isShown());
    EXPECT_EQ(UIQuerenAlert::getInstance()->text(), "修复丹炉需要消耗10钻石今日修复次数为2/5");
    UIQuerenAlert::getInstance()->press(UIQuerenAlert::continueBtn);
    EXPECT_EQ(warning().text(), "耐久度已满，无需修复！");
    closePopups();
    // Yuanbao short, then paid.
    user().durabilitynow = 40;
    user().danluRepairCount = 4;
    user().yuanbao = 4;
    panel().tapRepair();
    UIQuerenAlert::getInstance()->press(UIQuerenAlert::continueBtn);
    EXPECT_EQ(warning().text(), "元宝不足");
    closePopups();
    EXPECT_TRUE(server->calls().empty());
    // Five yuanbao equal the price exactly and are enough, where four were refused above. This is
    // the first press in the test that reaches the server, and the count then moves from 4 to 5.
    user().yuanbao = 5;
    panel().tapRepair();
    UIQuerenAlert::getInstance()->press(UIQuerenAlert::continueBtn);
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(server->calls()[0]["cmd"].toInt(), 6115);
    EXPECT_EQ(user().durabilitynow, 100);
    EXPECT_EQ(user().danluRepairCount, 5);
    EXPECT_EQ(user().yuanbao, 0);
    EXPECT_EQ(panel().naijiuText->text(), "耐久度：100/100");
    // Cancelling does nothing.
    user().danluRepairCount = 2;
    panel().tapRepair();
    UIQuerenAlert::getInstance()->press(UIQuerenAlert::exitBtn);
    EXPECT_FALSE(UIQuerenAlert::getInstance()->isShown());
    EXPECT_EQ(server->calls().size(), 1u);
}

// The day's limit is the confirmation's check: a furnace allowing 3 a day still prices the fourth
// repair, and only the confirmed dialog refuses it.
TEST_F(DanfurnaceLinkTest, TheDaysLimitRefusesOnlyAtTheConfirmation) {
    using me::view::panel::alert::useAlert::UIQuerenAlert;
    // The furnace's own limit of 3 is now smaller than the five prices in the table. With three
    // repairs done a fourth price exists, 20 diamonds, so the dialog opens and shows 3/3 before
    // the confirmation turns it down.
    furnace->itemBuild()->properties = R"({"durability":100,"bonus":5,"XiuFuNum":3})";
    openFurnace();
    user().durabilitynow = 40;
    user().danluRepairCount = 3;
    panel().tapRepair();
    ASSERT_TRUE(UIQuerenAlert::getInstance()->isShown());
    EXPECT_EQ(UIQuerenAlert::getInstance()->text(), "修复丹炉需要消耗20钻石今日修复次数为3/3");
    UIQuerenAlert::getInstance()->press(UIQuerenAlert::continueBtn);
    EXPECT_EQ(warning().text(), "今日修复次数已达上限");
    closePopups();
    EXPECT_TRUE(server->calls().empty());
    EXPECT_EQ(user().danluRepairCount, 3);
}

// Sends both calls with valid means, so the refusal comes from the server and not from a check on
// the client. Stock, gold, durability and the day's count must all stand as they were, and no
// result popup may open.
TEST_F(DanfurnaceLinkTest, ARefusedRefineOrRepairChangesNothing) {
    fixture("6114", R"({"err": 503, "result": null})");
    fixture("6115", R"({"err": 503, "result": null})");
    stock("68001", 10);
    openFurnace();
    choose("46001");
    panel().tapRefine();
    ASSERT_TRUE(settle(1));
    closePopups();
    advance(1000);
    user().durabilitynow = 40;
    panel().tapRepair();
    me::view::panel::alert::useAlert::UIQuerenAlert::getInstance()->press(
        me::view::panel::alert::useAlert::UIQuerenAlert::continueBtn);
    ASSERT_TRUE(settle(2));
    closePopups();
    EXPECT_EQ(stock("68001"), 10);
    EXPECT_EQ(user().durabilitynow, 40);
    EXPECT_EQ(user().danluRepairCount, 2);
    EXPECT_EQ(user().gold(), 18000);
    EXPECT_FALSE(me::view::panel::danyao::UIDanluGet::getInstance()->isShown());
}

// The same source popup behaves differently by how it was opened: from a material's cell its jump
// closes the furnace, from the elixir itself the furnace stays open and keeps the formula.
TEST_F(DanfurnaceLinkTest, AMaterialsSourceClosesTheFurnaceButRefiningKeepsIt) {
    stock("68001", 1);
    openFurnace();
    choose("46001");
    panel().tapMaterial(0);
    auto& away = *me::view::panel::userface::UIItemGetAway::getInstance();
    ASSERT_TRUE(away.isShown());
    EXPECT_EQ(away.itemId(), "68001");
    away.tapSource(0);  // the silver platform: the furnace closes behind it
    EXPECT_FALSE(panel().isShown());
    // The elixir's own source: the furnace stays with the formula.
    openFurnace();
    facade().sendNotification("ConstDanfurnace", Value::array({"46001"}), "ConstDanfurnace_ListClick");
    away.tapSource(0);
    EXPECT_TRUE(panel().isShown());
    ASSERT_TRUE(panel().chosen());
    EXPECT_EQ(panel().chosen()->id, "46001");
}

// The popup is handed the record of the level just reached and looks up the one before: 3141 shows
// 2.5% and 80 beside 5% and 100. For 3140 there is no earlier level to compare, so nothing is
// shown.
TEST_F(DanfurnaceLinkTest, TheUpgradePopupComparesTheLevelBefore) {
    using me::view::panel::danyao::UIDanLuLeveup;
    // A whole bonus is written without a decimal part, a broken one keeps it.
    EXPECT_EQ(UIDanLuLeveup::bonusText(2.5), "2.5%");
    EXPECT_EQ(UIDanLuLeveup::bonusText(5), "5%");
    auto& popup = *UIDanLuLeveup::getInstance();
    auto body = std::make_shared<me::view::scene::SceneBody>();
    body->records.push_back(me::model::proxy::BuildProxy::getInstance().getItemBuildById("3141"));
    facade().sendNotification("ConstDanluLeveup", body, "ConstDanluLeveup_show");
    ASSERT_TRUE(popup.isShown());
    EXPECT_EQ(popup.TitleNameText->text(), "二级炼丹炉");
    EXPECT_EQ(popup.curLianzhiText->text(), "2.5%");
    EXPECT_EQ(popup.NextLianzhiText->text(), "5%");
    EXPECT_EQ(popup.curNajiuText->text(), "80");
    EXPECT_EQ(popup.NextNajiuText->text(), "100");
    facade().sendNotification("ConstDanluLeveup", Value::array(), "ConstDanluLeveup_hide");
    EXPECT_FALSE(popup.isShown());
    EXPECT_FALSE(facade().hasMediator("MdiDanluLeveup"));
    // A first level shows no popup; the mediator waits for the next hide, and a later show reuses it.
    body->records[0] = me::model::proxy::BuildProxy::getInstance().getItemBuildById("3140");
    facade().sendNotification("ConstDanluLeveup", body, "ConstDanluLeveup_show");
    EXPECT_FALSE(popup.isShown());
    EXPECT_TRUE(facade().hasMediator("MdiDanluLeveup"));
    body->records[0] = me::model::proxy::BuildProxy::getInstance().getItemBuildById("3141");
    facade().sendNotification("ConstDanluLeveup", body, "ConstDanluLeveup_show");
    EXPECT_TRUE(popup.isShown());
    facade().sendNotification("ConstDanluLeveup", Value::array(), "ConstDanluLeveup_hide");
    EXPECT_FALSE(popup.isShown());
    EXPECT_FALSE(facade().hasMediator("MdiDanluLeveup"));
}

TEST_F(DanfurnaceLinkTest, CollectingAFinishedFurnaceShowsTheUpgradeAtOnce) {
    using me::view::panel::danyao::UIDanLuLeveup;
    const auto collect = [&] {
        // The state is put back to 2 at each call, because the collect of the round before has
        // already moved the furnace on.
        furnace->state = 2;
        auto body = std::make_shared<me::view::scene::SceneBody>();
        body->buildings.push_back(furnace);
        body->values = Value::array({8});
        facade().sendNotification("BuildOpeMenuCommand", body, "BuildOpeMenuCommand_card_click");
    };
    // Shown with the tap, before the server's answer, and whatever it answers.
    const std::size_t before = server->calls().size();
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "paid");
        fixture("6106", refused ? R"({"err": 503, "result": null})" : R"({"err": 0, "result": {}})");
        collect();
        EXPECT_TRUE(UIDanLuLeveup::getInstance()->isShown()) << "at the tap";
        EXPECT_EQ(UIDanLuLeveup::getInstance()->TitleNameText->text(), "二级炼丹炉");
        // The baseline was taken once before the loop, so the refused first round waits for one
        // call more and the second round for two.
        ASSERT_TRUE(settle(before + (refused ? 1 : 2)));
        EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6106);
        closePopups();
        facade().sendNotification("ConstDanluLeveup", Value::array(), "ConstDanluLeveup_hide");
        EXPECT_FALSE(UIDanLuLeveup::getInstance()->isShown());
        advance(1000);
    }
}

// The day's counts are the server's: a new server day while the panels stay open changes none of
// them until the server sends the next private state.
TEST_F(DanfurnaceLinkTest, TheDayCountsStayUntilTheServerSendsNewOnes) {
    using me::view::panel::alert::useAlert::UIQuerenAlert;
    user().yinhuataiCount = 3;
    // 15:59:59 UTC is 23:59:59 in UTC+8; the panels open a second later.
    user().setTs(1'766'937'600);
    openFurnace();
    panel().tapRepair();
    EXPECT_EQ(UIQuerenAlert::getInstance()->text(), "修复丹炉需要消耗10钻石今日修复次数为2/5");
    UIQuerenAlert::getInstance()->press(UIQuerenAlert::exitBtn);
    EXPECT_EQ(user().danluRepairCount, 2);
    facade().sendNotification("ConstBaihuatai", Value(), "ConstBaihuatai_show");
    auto& platforms = *me::view::panel::danyao::UIBaihuatai::getInstance();
    EXPECT_EQ(platforms.infotext1->text(), "今日已浇灌次数:3/5");
    platforms.hide();
    EXPECT_EQ(user().yinhuataiCount, 3);
}

}  // namespace
}  // namespace linktest
