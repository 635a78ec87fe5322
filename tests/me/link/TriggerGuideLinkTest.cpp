// The building guides against the development server: the queue and the saved pair (6010, 6011)
// from the completing taps, the furnace guide walked through its panels, the pet-book guide
// resumed at step 4, a missing target that ends the guide and keeps its pair, and the guide panel
// by the table's rows.

#include <string>
#include <utility>
#include <vector>

#include "ElixirScreensHarness.h"
#include "me/assist/PlayGuidUtil.h"
#include "me/constant/SubCategoryIdConst.h"
#include "me/module/fight/config/ConfigManager.h"
#include "me/view/panel/danyao/UIDanfurnace.h"
#include "me/view/panel/danyao/UIDanyaoChoose.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "platform/data/Json.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::assist::PlayGuidUtil;
using me::module::fight::config::ConfigManager;
using me::view::panel::danyao::UIDanfurnace;
using me::view::panel::danyao::UIDanyaoChoose;
using me::view::panel::novice::UITriggerGuide;
using Saves = std::vector<std::pair<int, std::string>>;

// Nearly all the guide's state is static in UITriggerGuide: the running guide, its step num and a
// queue of (guide, first step) pairs. A finished building queues its guide and saves the pair to
// the server, 6010 for the guide and 6011 for the step; taps, panel notifications and continuePlay
// then move it on step by step. The tests play these events by hand and compare the state, the
// overlay and the saves. SetUp and TearDown reset the statics, or a guide left running would
// change the next test.
class TriggerGuideLinkTest : public ElixirScreensHarness {
  protected:
    void SetUp() override {
        ElixirScreensHarness::SetUp();
        shippedFixtures({"6010", "6011"});
        UITriggerGuide::reset();
        // The mark is taken last, so calls made during the set-up never count as guide saves.
        sent = server->calls().size();
    }
    void TearDown() override {
        // The two panels are single instances and would stay open into the next test.
        for (auto* p : std::initializer_list<osvan::core::components::MyDialog*>{&chooser(), &furnacePanel()})
            if (p->isShown()) p->hide();
        UITriggerGuide::reset();
        ElixirScreensHarness::TearDown();
    }
    static UIDanyaoChoose& chooser() { return *UIDanyaoChoose::getInstance(); }
    static UIDanfurnace& furnacePanel() { return *UIDanfurnace::getInstance(); }
    static UITriggerGuide& overlay() { return *UITriggerGuide::getInstance(); }
    static me::ApplicationFacade& facade() { return me::ApplicationFacade::getInstance(); }

    // The guide saves sent since the last look, as (command, argument).
    Saves saves() {
        // The order matters: the client's queue must be empty before the server's calls are
        // counted, or a save still waiting would be missed here and turn up in the next look.
        pumpQueued([&] { return queue().queueLength() == 0; });
        settle(server->calls().size());
        Saves out;
        const auto calls = server->calls();
        // Reading starts at the mark and moves it to the end afterwards, so each save is reported
        // once. Calling this and dropping the result therefore discards what was sent so far.
        for (std::size_t i = sent; i < calls.size(); ++i) {
            const int cmd = calls[i]["cmd"].toInt();
            // Other commands may run in between; only the two guide saves are kept, in the order
            // they were sent.
            if (cmd == 6010 || cmd == 6011) out.emplace_back(cmd, calls[i]["paras"][0].toString());
        }
        sent = calls.size();
        return out;
    }
    // Number of server calls already looked at by saves().
    std::size_t sent = 0;
};

TEST_F(TriggerGuideLinkTest, CompletingTapsQueueEveryStartAndSaveIt) {
    struct Case {
        const char* name;
        const char* build;
        bool started;
        int running, step;
        std::vector<std::pair<int, int>> queued;
        Saves saved;
    };
    // One run: the furnace starts, the platform waits behind it; the running furnace and the
    // queued platform are queued again behind; an ordinary building starts nothing.
    const Case cases[] = {
        {"furnace", "130900", true, 5, 19, {}, {{6010, "5"}, {6011, "19"}}},
        {"platform", "131000", true, 5, 19, {{6, 24}}, {{6010, "6"}, {6011, "24"}}},
        {"furnace again", "130900", true, 5, 19, {{6, 24}, {5, 19}}, {{6010, "5"}, {6011, "19"}}},
        {"platform again", "131000", true, 5, 19, {{6, 24}, {5, 19}, {6, 24}}, {{6010, "6"}, {6011, "24"}}},
        {"a farm", "1007", false, 5, 19, {{6, 24}, {5, 19}, {6, 24}}, {}},
    };
    // There is no reset between the rows, so the queue grows from row to row while guide 5 stays
    // at step 19.
    for (const Case& c : cases) {
        // True means that the building has a guide, even if it only joins the queue.
        EXPECT_EQ(UITriggerGuide::buildingCompleted(c.build), c.started) << c.name;
        EXPECT_TRUE(UITriggerGuide::isOpenNovice) << c.name;
        EXPECT_EQ(UITriggerGuide::guideIndex(), c.running) << c.name;
        EXPECT_EQ(UITriggerGuide::num, c.step) << c.name;
        EXPECT_EQ(std::vector(UITriggerGuide::queue().begin(), UITriggerGuide::queue().end()), c.queued)
            << c.name;
        // A queued guide is saved at once and replaces the saved pair: after the platform the
        // server holds 6 and 24, although the furnace guide is still running.
        EXPECT_EQ(saves(), c.saved) << c.name;
    }
    EXPECT_TRUE(overlay().isShown());
}

TEST_F(TriggerGuideLinkTest, ASavedPairWithAZeroStartsNothing) {
    // A zero in either place is enough to make the pair count as none.
    const std::pair<int, int> pairs[] = {{0, 0}, {0, 19}, {5, 0}};
    for (const auto& [index, step] : pairs) {
        user().triggerGuideIndex = index;
        user().triggerGuideStep = step;
        UITriggerGuide::show();
        EXPECT_FALSE(UITriggerGuide::isOpenNovice) << index << "/" << step;
        EXPECT_TRUE(UITriggerGuide::queue().empty());
        EXPECT_FALSE(overlay().isShown());
    }
}

TEST_F(TriggerGuideLinkTest, TheFurnaceGuideRunsThroughItsPanelsThenTheQueuedOne) {
    // The guided formula belongs to the first family, so this one must be selected for the chooser
    // to have a target.
    chooser().selectFamily(0);
    UITriggerGuide::buildingCompleted("130900");
    UITriggerGuide::buildingCompleted("131000");
    // The saves of the two starts are dropped here, so the later check sees only the clearing.
    saves();
    // Step 19 points at the furnace on the island: a diamond hole.
    EXPECT_EQ(overlay().guide().mask().form(), me::view::panel::novice::GuideMask::Form::Diamond);
    // The tap on the building completes step 19 in place of a continue.
    EXPECT_TRUE(UITriggerGuide::buildingTapped(me::constant::SubCategoryIdConst::blastfurnace));
    EXPECT_EQ(UITriggerGuide::num, UITriggerGuide::BlastfurnaceStep2);
    UITriggerGuide::continuePlay();  // the menu's furnace card
    facade().sendNotification("ConstDanfurnace", Value(), "ConstDanfurnace_show");
    ASSERT_TRUE(furnacePanel().isShown());
    // The event is dispatched by hand to report the opening as finished, after which the button is
    // in its final place.
    furnacePanel().dispatchEvent(platform::events::Event("AppearComplete"));
    // Step 21 points at the formula button of the furnace.
    EXPECT_EQ(overlay().guide().mask().form(), me::view::panel::novice::GuideMask::Form::Rect);
    // The bounds are taken in the overlay's coordinates, the same ones the hole uses, so the two
    // can be compared directly.
    const auto select = furnacePanel().selectBtn->getBounds(&overlay());
    EXPECT_EQ(overlay().guide().rect().x, select.x);
    EXPECT_EQ(overlay().guide().rect().width, select.width);
    // The request to choose a formula moves the guide from step 21 on to the chooser.
    facade().sendNotification("ConstDanfurnace", Value::array(), "ConstDanfurnace_ChooseId");
    EXPECT_EQ(UITriggerGuide::num, UITriggerGuide::BlastfurnaceStep4);
    chooser().dispatchEvent(platform::events::Event("AppearComplete"));
    // Picking the formula is what completes the chooser's step and brings the guide to its end
    // step.
    chooser().tapFormula(1, 0);
    // The last step clears the saved pair before the player has closed anything.
    EXPECT_EQ(UITriggerGuide::num, UITriggerGuide::BlastfurnaceStepEnd);
    EXPECT_EQ(saves(), (Saves{{6010, "0"}, {6011, "0"}}));
    // Closing the furnace ends this guide, and the end takes the next pair from the queue.
    facade().sendNotification("ConstDanfurnace", Value(), "ConstDanfurnace_hide");
    // The platform's guide follows at once, the overlay never hidden.
    EXPECT_EQ(UITriggerGuide::guideIndex(), 6);
    EXPECT_EQ(UITriggerGuide::num, UITriggerGuide::LotuspondStep1);
    EXPECT_TRUE(overlay().isShown());
    EXPECT_TRUE(UITriggerGuide::queue().empty());
    // One continue for each step including the last, so the final call leaves the end step. With
    // an empty queue the guide then stops and the overlay hides.
    for (int step = UITriggerGuide::LotuspondStep1; step <= UITriggerGuide::LotuspondStepEnd; ++step)
        UITriggerGuide::continuePlay();
    EXPECT_EQ(UITriggerGuide::num, 0);
    EXPECT_FALSE(UITriggerGuide::isOpenNovice);
    EXPECT_FALSE(overlay().isShown());
}

TEST_F(TriggerGuideLinkTest, AMissingTargetEndsTheGuideAndKeepsItsPairForTheNextLogin) {
    struct Case {
        const char* name;
        const char* build;
        int index, step;  // the saved pair
        // Brings the guide to the step whose target is missing. It is empty where the guide
        // already ends at its start.
        std::function<void()> reach;
    };
    const Case cases[] = {
        // The chooser has no guide list (a family without the formula in view).
        {"no formula", "130900", 5, 19,
         [&] {
             // The second family is selected before the chooser opens, so its list does not show
             // the guided formula.
             chooser().selectFamily(1);
             // Two continues stand for the tap on the furnace and on its menu card: 19 to 20 to
             // 21.
             UITriggerGuide::continuePlay();
             UITriggerGuide::continuePlay();
             facade().sendNotification("ConstDanfurnace", Value(), "ConstDanfurnace_show");
             furnacePanel().dispatchEvent(platform::events::Event("AppearComplete"));
             facade().sendNotification("ConstDanfurnace", Value::array(), "ConstDanfurnace_ChooseId");
             // Only when the chooser has appeared does the guide look for the formula, find none
             // and end.
             chooser().dispatchEvent(platform::events::Event("AppearComplete"));
         }},
        // The island has no pet-book building to point at.
        {"no building", "131100", 1, 1, [] {}},
    };
    for (const Case& c : cases) {
        UITriggerGuide::reset();
        UITriggerGuide::buildingCompleted(c.build);
        c.reach();
        EXPECT_FALSE(UITriggerGuide::isOpenNovice) << c.name;
        EXPECT_EQ(UITriggerGuide::num, 0) << c.name;
        EXPECT_FALSE(overlay().isShown()) << c.name;
        // The pair survives the end. A guide that runs to its last step would have left zeros
        // here.
        EXPECT_EQ(PlayGuidUtil::triggerGuideIndex(), c.index) << c.name;
        EXPECT_EQ(PlayGuidUtil::triggerGuideStep(), c.step) << c.name;
        // Only the start was saved: nothing clears the pair.
        EXPECT_EQ(saves(), (Saves{{6010, std::to_string(c.index)}, {6011, std::to_string(c.step)}}))
            << c.name;
        // The first case leaves both panels open, which must not carry over into the next.
        for (auto* p : std::initializer_list<osvan::core::components::MyDialog*>{&chooser(), &furnacePanel()})
            if (p->isShown()) p->hide();
    }
    // A guide queued behind one that ends so waits for the next show, which queues the saved pair
    // (here the same guide's) behind it.
    UITriggerGuide::reset();
    UITriggerGuide::buildingCompleted("130900");
    UITriggerGuide::buildingCompleted("131000");
    // Unlike a guide that is finished, a stopped one does not start the next in the queue.
    UITriggerGuide::stop();
    EXPECT_FALSE(UITriggerGuide::isOpenNovice);
    EXPECT_EQ(std::vector(UITriggerGuide::queue().begin(), UITriggerGuide::queue().end()),
              (std::vector<std::pair<int, int>>{{6, 24}}));
    // The saved pair is 6 and 24, since the platform was completed last. It joins the same pair
    // already waiting; the front one starts and the other stays in the queue.
    UITriggerGuide::show();
    EXPECT_TRUE(UITriggerGuide::isOpenNovice);
    EXPECT_EQ(UITriggerGuide::guideIndex(), 6);
    EXPECT_EQ(UITriggerGuide::num, UITriggerGuide::LotuspondStep1);
    EXPECT_EQ(std::vector(UITriggerGuide::queue().begin(), UITriggerGuide::queue().end()),
              (std::vector<std::pair<int, int>>{{6, 24}}));
}

TEST_F(TriggerGuideLinkTest, APetBookGuideResumedAtStepFourOpensTheBookItself) {
    // Records the pet-book notifications from here to the end of the test, over both halves.
    testsupport::NotificationRecorder book({"PetBookCommand"});
    user().triggerGuideIndex = 1;
    // At step 4 the book is expected to be open. A player who logs in again has it closed, so the
    // resumed guide must open it.
    user().triggerGuideStep = UITriggerGuide::PetBookStep4;
    UITriggerGuide::show();
    EXPECT_EQ(UITriggerGuide::num, UITriggerGuide::PetBookStep4);
    EXPECT_EQ(book.types(), std::vector<std::string>{"PetBookCommand_show"});
    // The resume saves nothing; reaching step 4 from step 3 saves it.
    EXPECT_EQ(saves(), Saves{});
    UITriggerGuide::reset();
    // Only the step is set again; the guide's index in the player data is still 1 after the reset.
    user().triggerGuideStep = UITriggerGuide::PetBookStep3;
    UITriggerGuide::show();
    UITriggerGuide::continuePlay();
    const Saves s = saves();
    ASSERT_FALSE(s.empty());
    // The first save after the continue is the step alone, as the guide itself has not changed.
    EXPECT_EQ(s.front(), (std::pair<int, std::string>{6011, "4"}));
    // Still the single entry of the first half: reaching step 4 by continuing does not ask for the
    // book a second time.
    EXPECT_EQ(book.types(), std::vector<std::string>{"PetBookCommand_show"});
}

TEST_F(TriggerGuideLinkTest, AStepWithoutItsRowEndsTheGuideAndKeepsItsPair) {
    // No table at all: the guide ends at its first step; a row missing later ends it there.
    for (const int rows : {0, 1}) {
        SCOPED_TRACE(rows);
        UITriggerGuide::reset();
        Value table = Value::object();
        table.set("name", "triggerGuide");
        if (rows) table.set("19", platform::data::Json::parse(R"({"content":"x"})"));
        // Must come before the building is completed, because the first step looks up its row at
        // once.
        ConfigManager::triggerGuide.init(table);
        UITriggerGuide::buildingCompleted("130900");
        if (rows) {
            EXPECT_TRUE(UITriggerGuide::isOpenNovice);
            EXPECT_EQ(UITriggerGuide::num, UITriggerGuide::BlastfurnaceStep1);
            UITriggerGuide::continuePlay();
        }
        EXPECT_FALSE(UITriggerGuide::isOpenNovice);
        EXPECT_EQ(UITriggerGuide::num, 0);
        EXPECT_FALSE(overlay().isShown());
        // The pair still names the start, 5 and 19, so the guide is not lost by the early end.
        EXPECT_EQ(PlayGuidUtil::triggerGuideIndex(), 5);
        EXPECT_EQ(PlayGuidUtil::triggerGuideStep(), UITriggerGuide::BlastfurnaceStep1);
    }
}

TEST_F(TriggerGuideLinkTest, TheGuidePanelFollowsTheStepsRow) {
    struct Case {
        const char* name;
        Value row;
        bool panel, button;
        const char* portrait;  // "" none
        double divX, divY;
    };
    const auto row = [](const char* json) { return platform::data::Json::parse(json); };
    // The rows show the rules: posID 1, 2 and 7 place the panel left, right and centred; heroPosID
    // picks one of eight portraits, and 0 and 9 pick none. The button hides for "0" or a missing
    // value and shows for "1" and "yes". An empty content keeps the panel, while null hides it.
    const Case cases[] = {
        {"bottom left, button", row(R"({"posID":"1","heroPosID":"1","guideBtnShow":"1","content":"a"})"),
         true, true, "qinglong1", -1, 1},
        {"bottom right", row(R"({"posID":"2","heroPosID":"8","guideBtnShow":"0","content":"b"})"), true,
         false, "baihu2", 1, 1},
        {"centred, empty text", row(R"({"posID":"7","heroPosID":"4","content":""})"), true, false, "zhuque2",
         0, 0},
        {"no portrait", row(R"({"posID":"1","heroPosID":"9","content":"c"})"), true, false, "", -1, 1},
        {"no portrait at 0", row(R"({"posID":"1","heroPosID":"0","content":"c"})"), true, false, "", -1, 1},
        {"null text hides the panel",
         row(R"({"posID":"1","heroPosID":"5","guideBtnShow":"yes","content":null})"), false, true, "", -1, 1},
    };
    // A guide has to be running, or continuePlay would have no step to move on from.
    UITriggerGuide::buildingCompleted("130900");
    for (const Case& c : cases) {
        Value table = Value::object();
        table.set("name", "triggerGuide");
        Value r = c.row;
        // The title is the case's own name, so a panel still showing the previous row is noticed.
        r.set("title", c.name);
        table.set(std::to_string(UITriggerGuide::BlastfurnaceStep3), r);
        ConfigManager::triggerGuide.init(table);
        // The step is put back before each row, so the continue always arrives at the one step the
        // table describes.
        UITriggerGuide::num = UITriggerGuide::BlastfurnaceStep2;
        UITriggerGuide::continuePlay();
        overlay().updatePanel();
        auto& o = overlay();
        EXPECT_EQ(o.txttilte->text(), c.name);
        EXPECT_EQ(o.desPanel->visible(), c.panel) << c.name;
        EXPECT_EQ(o.continueBtn->visible(), c.button) << c.name;
        EXPECT_EQ(o.clickClip->visible(), c.button) << c.name;
        // Where the panel is hidden, its place and portraits do not matter and are not compared.
        if (c.panel) {
            EXPECT_EQ(o.desPanel->centerDivX(), c.divX) << c.name;
            EXPECT_EQ(o.desPanel->centerDivY(), c.divY) << c.name;
            const std::pair<const char*, std::shared_ptr<osvan::core::components::Image>> portraits[] = {
                {"qinglong1", o.qinglong1}, {"qinglong2", o.qinglong2}, {"zhuque1", o.zhuque1},
                {"zhuque2", o.zhuque2},     {"xuanwu1", o.xuanwu1},     {"xuanwu2", o.xuanwu2},
                {"baihu1", o.baihu1},       {"baihu2", o.baihu2}};
            // All eight portraits are checked, so one left visible from an earlier row fails the
            // test.
            for (const auto& [name, image] : portraits)
                EXPECT_EQ(image->visible(), std::string(name) == c.portrait) << c.name << " " << name;
        }
    }
}

TEST_F(TriggerGuideLinkTest, TheContinueButtonMovesExactlyOneStep) {
    Value table = Value::object();
    table.set("name", "triggerGuide");
    // Only step 20 shows the button. Rows 19 and 21 are there because a step without its row would
    // end the guide.
    table.set("19", platform::data::Json::parse(R"({"content":"x"})"));
    table.set("20", platform::data::Json::parse(R"({"guideBtnShow":"1","content":"x"})"));
    table.set("21", platform::data::Json::parse(R"({"content":"x"})"));
    ConfigManager::triggerGuide.init(table);
    UITriggerGuide::buildingCompleted("130900");
    UITriggerGuide::continuePlay();
    ASSERT_TRUE(overlay().continueBtn->visible());
    // If one click were handled twice, the guide would run past 21 to a step the table does not
    // have, and num would be 0.
    overlay().continueBtn->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK));
    EXPECT_EQ(UITriggerGuide::num, UITriggerGuide::BlastfurnaceStep3);
}

}  // namespace
}  // namespace linktest
