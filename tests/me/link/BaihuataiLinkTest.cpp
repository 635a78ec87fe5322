// The flower platforms and their reward pool on the alchemist's tables: the watering checks at the
// caps, a missing price, waterings against the development server (materials before eggs, unknown
// ids left out, the count and the price sent), a refusal, the guide hooks and the pools.

#include <string>
#include <vector>

#include "ElixirScreensHarness.h"
#include "me/model/proxy/GameProxy.h"
#include "me/view/panel/danyao/UIBaihuatai.h"
#include "me/view/panel/danyao/UIBaihuataiReward.h"
#include "me/view/panel/danyao/UIDanyaoguize.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "me/view/panel/userface/UIShowAnyGetItem.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::view::panel::danyao::UIBaihuatai;
using me::view::panel::danyao::UIBaihuataiReward;
using me::view::panel::novice::UITriggerGuide;

// Waters and opens the three flower platforms through their real panels, with the test server
// answering, then compares what was sent with the user's counts, gold, stock and the texts on
// screen. The dialogs and the guide's counters are shared singletons or statics, so each test must
// leave them closed and reset for the next. A test opens the panel by notification, taps through
// its methods and waits for the numbered call to settle before it reads any result.
class BaihuataiLinkTest : public ElixirScreensHarness {
  protected:
    void SetUp() override {
        ElixirScreensHarness::SetUp();
        // Three silver waterings are already spent, so the panel starts at 3/5 and one more must
        // read 4/5.
        user().yinhuataiCount = 3;
        user().jinhuataiCount = 0;
        user().yuhuataiCount = 0;
    }
    void TearDown() override {
        // These dialogs are singletons: one left open would still be shown when the next test
        // starts. A test opens just some of them, hence the check before hiding.
        for (auto* p : std::initializer_list<osvan::core::components::MyDialog*>{
                 &panel(), &pool(), me::view::panel::danyao::UIDanyaoguize::getInstance().get(),
                 me::view::panel::userface::UIShowAnyGetItem::getInstance().get()})
            if (p->isShown()) p->hide();
        // The guide's state is static and one test switches it on; left on, it would reach into
        // later tests.
        UITriggerGuide::isOpenNovice = false;
        UITriggerGuide::num = 0;
        ElixirScreensHarness::TearDown();
    }
    static UIBaihuatai& panel() { return *UIBaihuatai::getInstance(); }
    static UIBaihuataiReward& pool() { return *UIBaihuataiReward::getInstance(); }
    static me::ApplicationFacade& facade() { return me::ApplicationFacade::getInstance(); }
    // A failed assertion here returns from this helper alone, and the calling test runs on.
    void open() {
        facade().sendNotification("ConstBaihuatai", Value(), "ConstBaihuatai_show");
        ASSERT_TRUE(panel().isShown());
    }
};

// Calls the static check directly, with no panel or server, so each limit can be tried on both
// sides. An empty warning means the watering may go ahead.
TEST_F(BaihuataiLinkTest, WateringIsCheckedAgainstTheCapAndTheGold) {
    struct Case {
        std::size_t platform;
        std::int32_t times, used, cap;
        std::int32_t price;
        double gold;
        const char* warning;
    };
    // With 3 used of 12, nine are left: ten waterings are refused and one is allowed; a cap of 13
    // leaves exactly ten, which is enough. Gold equal to the price, 20000, passes and 19999 does
    // not. Ten waterings at 5/5 get the used-up warning, while ten at 6/5 on platform 1 get the
    // one for fewer than ten left.
    const Case cases[] = {
        {0, 1, 5, 5, 1000, 9e9, "银花台今日浇灌次数已用完！"},
        {0, 10, 5, 5, 1000, 9e9, "银花台今日浇灌次数已用完！"},
        {0, 10, 3, 12, 1000, 9e9, "银花台今日浇灌次数不足10次！"},
        {0, 1, 3, 12, 1000, 9e9, ""},
        {0, 10, 3, 13, 1000, 9e9, ""},
        {1, 1, 6, 5, 1000, 9e9, "金花台今日浇灌次数已用完！"},  // a cap lowered below the count
        {1, 10, 6, 5, 1000, 9e9, "金花台今日浇灌次数不足10次！"},
        {2, 1, 0, 0, 1000, 9e9, "玉花台今日浇灌次数已用完！"},  // no cap
        {2, 1, 0, 1, 20000, 20000, ""},
        {2, 1, 0, 1, 20000, 19999, "没有足够的金币！"},
        {2, 10, 0, 10, 0, 0, ""},  // no price, no gold
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIBaihuatai::refusal(c.platform, c.times, c.used, c.cap, c.price, c.gold), c.warning)
            << c.platform << " x" << c.times << " " << c.used << "/" << c.cap;
}

TEST_F(BaihuataiLinkTest, ThePanelShowsCountsCapsAndPrices) {
    open();
    EXPECT_EQ(panel().infotext1->text(), "今日已浇灌次数:3/5");
    EXPECT_EQ(panel().infotext2->text(), "今日已浇灌次数:0/3");
    EXPECT_EQ(panel().infotext3->text(), "今日已浇灌次数:0/1");
    EXPECT_EQ(panel().needIconText1->text(), "1000");
    EXPECT_EQ(panel().needTenText2->text(), "45000");
    EXPECT_EQ(panel().needTenText3->text(), "0") << "no price in the configuration";
    // The jade's ten waterings are refused for the cap before the price.
    panel().tapWater(2, 10);
    EXPECT_EQ(warning().text(), "玉花台今日浇灌次数不足10次！");
    closePopups();
    // The refusal is decided on the client, so no call may have gone out.
    EXPECT_TRUE(server->calls().empty());
}

TEST_F(BaihuataiLinkTest, AWateringStoresMaterialsThenEggsAndPaysThePriceSent) {
    // The recorder must exist before the tap, as the items are announced while the answer is
    // handled.
    testsupport::NotificationRecorder shown({"CmdShowanyGetItem"});
    // One 68001 is held beforehand, so the reward has to add to an existing stack (1 to 2) as well
    // as start a new one for 68002 (0 to 1).
    stock("68001", 1);
    open();
    panel().tapWater(0, 1);
    EXPECT_TRUE(panel().waterMc1->visible()) << "plays from the tap";
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(server->calls()[0]["cmd"].toInt(), 6113);
    // Platform 0 goes out as "1" and the number of waterings as a string, while the price is a
    // plain number.
    EXPECT_EQ(platform::data::Json::stringify(server->calls()[0]["paras"]), R"(["10011","1","1",1000])");
    EXPECT_EQ(user().yinhuataiCount, 4);
    // 18000 gold less the 1000 that was sent as the price.
    EXPECT_EQ(user().gold(), 17000);
    EXPECT_EQ(stock("68001"), 2);
    EXPECT_EQ(stock("68002"), 1);
    EXPECT_EQ(panel().infotext1->text(), "今日已浇灌次数:4/5");
    ASSERT_EQ(shown.seen.size(), 1u);
    // The payload is typed, so a payload of another type gives nothing here and must stop the test
    // before the loop reads it.
    const auto items = shown.seen[0].typed.as<me::view::panel::userface::UIShowAnyGetItem::Items>();
    ASSERT_TRUE(items);
    std::vector<std::string> ids;
    for (const auto& i : *items)
        ids.push_back(i->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"68001", "68002", "3001"})) << "the unknown id left out";
    advance(UIBaihuatai::kWaterMs);
    EXPECT_FALSE(panel().waterMc1->visible());
}

// A price the configuration lacks is 0: the watering goes out for nothing and costs nothing.
TEST_F(BaihuataiLinkTest, AMissingPriceWatersForNothing) {
    // The third platform's cap is raised to 10 so that ten waterings fit, while the costs name no
    // price for it. This has to be in place before the panel opens and shows its texts.
    auto params = Value::object({{"BaiHuaTai_MaxCount", R"({"s":5,"g":3,"y":10})"},
                                 {"BaiHuaTai_CostGold", R"({"s1":1000,"j1":20000})"}});
    me::model::proxy::GameProxy::getInstance().initGlobalParas(params);
    open();
    EXPECT_EQ(panel().needTenText3->text(), "0");
    panel().tapWater(2, 10);
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(platform::data::Json::stringify(server->calls()[0]["paras"]), R"(["10011","3","10",0])");
    EXPECT_EQ(user().yuhuataiCount, 10);
    EXPECT_EQ(user().gold(), 18000);
    // The count went from 0 to 10, which uses up the cap exactly.
    EXPECT_EQ(panel().infotext3->text(), "今日已浇灌次数:10/10");
}

TEST_F(BaihuataiLinkTest, ARefusedWateringChangesNothing) {
    fixture("6113", R"({"err": 503, "result": null})");
    open();
    panel().tapWater(1, 1);
    // The call does go out, so the checks below show that the tap alone neither counts nor pays.
    ASSERT_TRUE(settle(1));
    closePopups();
    EXPECT_EQ(user().jinhuataiCount, 0);
    EXPECT_EQ(user().gold(), 18000);
    EXPECT_EQ(panel().infotext2->text(), "今日已浇灌次数:0/3");
}

TEST_F(BaihuataiLinkTest, TheGuideMovesAtTheHelpAndTheClose) {
    UITriggerGuide::isOpenNovice = true;
    UITriggerGuide::num = UITriggerGuide::LotuspondStep3;
    open();
    panel().tapHelp();
    EXPECT_EQ(UITriggerGuide::num, UITriggerGuide::LotuspondStep4);
    EXPECT_TRUE(me::view::panel::danyao::UIDanyaoguize::getInstance()->isShown());
    // The step is set by hand to skip those between the help and the close.
    UITriggerGuide::num = UITriggerGuide::LotuspondStepEnd;
    facade().sendNotification("ConstBaihuatai", Value(), "ConstBaihuatai_hide");
    // Past its last step the guide has ended.
    EXPECT_EQ(UITriggerGuide::num, 0);
    EXPECT_FALSE(panel().isShown());
    EXPECT_FALSE(facade().hasMediator("MdiBaihuatai"));
}

TEST_F(BaihuataiLinkTest, EachPlatformOpensItsPoolOnTheMaterialsTab) {
    EXPECT_EQ(UIBaihuataiReward::poolRowsOf(2), (std::pair<std::string, std::string>{"34", "35"}));
    open();
    // Boxes are numbered from 1 and waterings from 0: box 3 and watering index 2 are both the
    // jade.
    panel().tapBox(2);
    ASSERT_TRUE(pool().isShown());
    EXPECT_EQ(pool().tab(), 0);
    ASSERT_EQ(pool().shownEntries().size(), 4u);
    // No entry was chosen, so opening the pool has already selected the first one and filled its
    // detail.
    EXPECT_EQ(pool().nameTfPetBox->text(), "灵芝草");
    EXPECT_NE(pool().desTfPetBox->text(), "");
    EXPECT_EQ(pool().holderPetBox->numChildren(), 1);
    pool().selectTab(1);
    EXPECT_FALSE(pool().itemList->visible());
    EXPECT_TRUE(pool().zanweitext->visible());
    EXPECT_EQ(pool().nameTfPetBox->text(), "") << "a pet leaves the detail blank";
    // The jade's materials hold a pet: drawn, but its detail blank.
    facade().sendNotification("ConstBaihuataiReward", Value::array(), "ConstBaihuataiReward_hid");
    // The pool was last left on tab 1, so finding tab 0 proves that opening resets it.
    panel().tapBox(3);
    EXPECT_EQ(pool().tab(), 0) << "every opening on the materials";
    ASSERT_EQ(pool().shownEntries().size(), 4u);
    // Entries count from 0: this is the last of the four, the pet, and selecting it must clear the
    // picture left by the entry before.
    pool().selectEntry(3);
    EXPECT_EQ(pool().holderPetBox->numChildren(), 0);
    EXPECT_TRUE(panel().isShown()) << "the platforms stay beneath";
}

}  // namespace
}  // namespace linktest
