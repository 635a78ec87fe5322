// The pet book against the development server on the account "starrer": the page order, the
// detail of a collected and of an uncollected species, the claim paying what the server's record
// gives, a claim whose reply pays less, a refused claim (nothing changes, the box takes clicks
// again), the last claim emptying the reward test; the set-bonus tip's texts and active rows.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "MenuLinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/controller/command/constant/ConstCmdPetBook.h"
#include "me/controller/command/map/CmdPetBook.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ZumbraBook.h"
#include "me/model/vo/ZumbraManualReward.h"
#include "me/view/panel/map/UIPetBook.h"
#include "me/view/panel/map/UIPetBookTipAlert.h"
#include "osvan/core/components/NumberClip.h"
#include "platform/data/Json.h"
#include "platform/events/MouseEvent.h"

namespace linktest {
namespace {

using C = me::controller::command::constant::ConstCmdPetBook;
using me::view::panel::map::UIPetBook;
using me::view::panel::map::UIPetBookTipAlert;
using platform::data::Json;

// Reads in binary so the bytes reach the parser unchanged, and returns the whole reply. Callers
// pick `["result"]` from it themselves, because the fixtures keep the payload beside the error
// code.
Value shipped(const std::string& file) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/devserver/fixtures/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// The tests share singletons (facade, proxies, panels) that outlive each test. SetUp therefore
// puts the tables, the account, the cash and the claim record into a known state, and TearDown
// puts neutral values back for the suites that run after this one.
class PetBookLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        // The tables are loaded from the same account as the claim record set further down, so the
        // species ids in both fit together.
        islandtest::loadSample(
            me::constant::game::GameConfigReply::unpack(shipped("6002@starrer.json")["result"]));
        me::model::proxy::ZumbraProxy::getInstance().bookChanged();
        me::ApplicationFacade::getInstance().registerCommand<me::controller::command::map::CmdPetBook>(
            C::PetBookCommand);
        // The harness's fixture folder lacks the two claim replies, one per account name; the
        // openid a test sets decides which one answers call 6112. Without `overwrite_existing`,
        // `copy_file` reports an error when the target already exists.
        for (const char* file : {"6112@starrer.json", "6112@refused.json"})
            std::filesystem::copy_file(std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures" / file,
                                       root / "fixtures" / file,
                                       std::filesystem::copy_options::overwrite_existing);
        user().openid = Value("starrer");
        // Every cash figure expected below starts from this 500.
        user().setCash(500);
        // A fresh manual is built for each test, so stages claimed in one test are unclaimed again
        // in the next.
        users().manual = me::model::vo::ZumbraManualModel::fromServer(
            shipped("6001@starrer.json")["result"]["zumbraManual"]);
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        UIPetBookTipAlert::getInstance()->hide();
        // Hide has to go out while the command is still registered, since it is the command that
        // handles the notification. Removing it first would leave the book open for the next test.
        f.sendNotification(C::PetBookCommand, Value(), C::PetBookCommand_hide);
        f.removeCommand(C::PetBookCommand);
        // An empty manual and the default sample replace the account's data before the base class
        // tears down its own part.
        users().manual = me::model::vo::ZumbraManualModel::fromServer({});
        islandtest::loadSample();
        me::model::proxy::ZumbraProxy::getInstance().bookChanged();
        MenuLinkHarness::TearDown();
    }
    static me::model::proxy::UserProxy& users() { return me::model::proxy::UserProxy::getInstance(); }
    static std::shared_ptr<UIPetBook> book() { return UIPetBook::getInstance(); }
    // Returns void because gtest's ASSERT macros need that. A failure leaves only this helper, and
    // the calling test runs on.
    void open() {
        me::ApplicationFacade::getInstance().sendNotification(C::PetBookCommand, Value(),
                                                              C::PetBookCommand_show);
        ASSERT_TRUE(book()->isShown());
    }
    // Runs a frame first so that the list's cells exist for the tab just chosen. The result is
    // null when the species is not on the current tab, its cell is not there, or the cell has no
    // such child, so a test selects the right tab before calling this.
    std::shared_ptr<osvan::core::components::Component> rewardBoxOf(const std::string& species) {
        uitest::frame();
        const int i = book()->getListIndexByPetID(species);
        auto cell = i < 0 ? nullptr : book()->petList->getCell(i);
        return cell ? std::dynamic_pointer_cast<osvan::core::components::Component>(
                          cell->getChildByName("rewardBox"))
                    : nullptr;
    }
    // Gives the claimed stages as JSON text, such as "[0,1,2]", so that a test compares content
    // and order in one string.
    std::string claimed(const std::string& species) const {
        return Json::stringify(users().manual->rewarded[species]);
    }
    // Taps the species' reward box; gives whether a call went out.
    bool tapReward(const std::string& species) {
        const auto box = rewardBoxOf(species);
        // EXPECT is used because ASSERT cannot stand in a function that returns a value; the null
        // check after it does the early return.
        EXPECT_TRUE(box && box->visible()) << species;
        if (!box) return false;
        // The count is taken before the click. Taken afterwards, it could already include the new
        // call, and settle would wait for one more that never comes.
        const std::size_t n = server->calls().size();
        box->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK, true));
        return settle(n + 1);
    }
};

TEST_F(PetBookLinkTest, PagesFollowTheBookOrderAndEqualPlacesTheSpeciesId) {
    auto& table = const_cast<Value&>(me::model::proxy::BuildProxy::getInstance().zumbraBookObj());
    // The edits go into a clone and take effect only when `initZumbraBook` receives it. With both
    // changes 3001, 3002 and 3005 all stand at [1,1,2], so only the id can order them, while 3000
    // keeps its place ahead of them.
    Value rows = table.clone();
    rows["3005"]["pos"] = "[1,1,2]";  // the place of 3001
    rows["3002"]["pos"] = "[1,1,2]";
    me::model::proxy::BuildProxy::getInstance().initZumbraBook(rows);
    const auto page = UIPetBook::pageOf("*");
    std::vector<std::string> first;
    // Bounded by the page size as well, so a page that is too short fails the comparison below
    // instead of reading past its end.
    for (std::size_t i = 0; i < 4 && i < page.size(); ++i)
        first.push_back(page[i]->id);
    EXPECT_EQ(first, (std::vector<std::string>{"3000", "3001", "3002", "3005"}));
    for (const auto& e : UIPetBook::pageOf("f"))
        EXPECT_TRUE(me::model::proxy::BuildProxy::getInstance().getDragonById(e->id)->isBelongEle("f"))
            << e->id;
    EXPECT_TRUE(UIPetBook::pageOf("x").empty()) << "an element without entries";
}

TEST_F(PetBookLinkTest, TheDetailShowsTheFiguresOfACollectedSpeciesAndTheHintOfAnother) {
    open();
    EXPECT_EQ(book()->currentTab(), 1);
    // Progress counts stages, not species: four stages (0 to 3) for each species in the book, of
    // which this account has collected 16.
    EXPECT_EQ(book()->percentTXT->text(),
              "16/" + std::to_string(me::model::proxy::BuildProxy::getInstance().maxZumbraBookNum() * 4));
    // Earth: 3000 first, collected with every figure.
    ASSERT_EQ(book()->selectedEntry(), 0);
    EXPECT_EQ(book()->entries()[0]->id, "3000");
    // The detail and the breeding hint exclude each other; the uncollected species at the end of
    // this test shows the opposite pair.
    EXPECT_TRUE(book()->petBox->visible());
    EXPECT_FALSE(book()->breedBox->visible());
    // Figures count from 1, and 0 stands for an empty area, as the egg-only species below shows.
    EXPECT_EQ(book()->shownFigure(), 1);
    EXPECT_FALSE(rewardBoxOf("3000")->visible()) << "every stage claimed";

    // 3007 (earth, metal): collected as an egg only; its figure heads wait, no animation.
    const int i = book()->getListIndexByPetID("3007");
    ASSERT_GE(i, 0);
    book()->petList->setSelectedIndex(i);
    EXPECT_EQ(std::dynamic_pointer_cast<osvan::core::components::Box>(book()->mc2->getChildByName("headBox"))
                  ->numChildren(),
              0);
    EXPECT_TRUE(book()->mc2->getChildByName("noheadImg")->visible());
    book()->showFigure(2);
    EXPECT_TRUE(book()->mc2->getChildByName("selectFilter")->visible());
    EXPECT_EQ(book()->shownFigure(), 0) << "a figure not collected leaves the area empty";

    // A species not collected: the breeding hint.
    const int other = book()->getListIndexByPetID("3004");
    // Index -1 means that 3004 is not on this tab, and then there is no cell to select.
    if (other >= 0) {
        book()->petList->setSelectedIndex(other);
        EXPECT_TRUE(book()->breedBox->visible());
        EXPECT_FALSE(book()->desTfPetBox->visible());
    }
}

TEST_F(PetBookLinkTest, AClaimPaysWhatTheServerRecordGivesAndRecordsTheStages) {
    open();
    book()->selectTab(5);  // fire: 3001
    const auto box = rewardBoxOf("3001");
    ASSERT_TRUE(box && box->visible());
    auto digits =
        std::dynamic_pointer_cast<osvan::core::components::NumberClip>(box->getChildByName("cashNum"));
    // The label is the sum over the unclaimed stages. 3001 starts with only stage 0 claimed, so
    // stages 1, 2 and 3 together give 90.
    EXPECT_EQ(digits->labels().value_or(""), "+90");
    ASSERT_TRUE(tapReward("3001"));
    // The request carries the species and the sum the client worked out, the same 90 as on the
    // label.
    EXPECT_EQ(Json::stringify(lastCallOf(6112)["paras"]), "[3001,90]");
    EXPECT_EQ(user().cash(), 590);
    EXPECT_EQ(claimed("3001"), "[0,1,2,3]");
    // The box goes away for this species alone; the manual as a whole still has stages waiting.
    EXPECT_FALSE(rewardBoxOf("3001")->visible());
    EXPECT_TRUE(me::model::vo::ZumbraManualReward::hasUnclaimedStages(*users().manual))
        << "other species still wait";
}

TEST_F(PetBookLinkTest, TheServerPaysLessThanAskedAndTheClientAddsWhatItPays) {
    // Replaces the copied reply for this account, so the server answers 5 where the client asks
    // for 60.
    fixture("6112@starrer", R"({"err": 0, "result": {"cash": 5}})");
    open();
    book()->selectTab(2);  // water: 3002
    ASSERT_TRUE(tapReward("3002"));
    EXPECT_EQ(Json::stringify(lastCallOf(6112)["paras"]), "[3002,60]");
    // 500 + 5: the balance follows the reply, not the 60 in the request. The stages are still
    // recorded in full, so the smaller payment does not leave a part to claim later.
    EXPECT_EQ(user().cash(), 505);
    EXPECT_EQ(claimed("3002"), "[0,1,2]");
}

TEST_F(PetBookLinkTest, ARefusedClaimChangesNothingAndGivesTheBoxBack) {
    // Set before the claim, so that the refusing fixture answers it.
    user().openid = Value("refused");
    open();
    book()->selectTab(5);
    // True here means only that a call went out, not that the claim succeeded.
    ASSERT_TRUE(tapReward("3001"));
    closePopups();
    EXPECT_EQ(user().cash(), 500);
    // Stage 0 was claimed from the start; nothing is added to it.
    EXPECT_EQ(claimed("3001"), "[0]");
    const auto box = rewardBoxOf("3001");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->visible());
    EXPECT_TRUE(box->mouseEnabled()) << "the box takes clicks again";
}

TEST_F(PetBookLinkTest, ClaimingEveryStageLeavesNothingUnclaimed) {
    auto& f = me::ApplicationFacade::getInstance();
    // `settle` takes a total, not a difference, so n starts at the calls made so far and grows by
    // one per claim.
    std::size_t n = server->calls().size();
    for (const char* species : {"3001", "3002", "3005", "3007", "3014"}) {
        // The command works without the panel being open; the species id is its only argument.
        f.sendNotification(C::PetBookCommand, Value::array({Value(species)}), C::PetBookCommand_reward);
        ASSERT_TRUE(settle(++n)) << species;
    }
    // 500 + 220 = 720, one term per species in the order of the loop.
    EXPECT_EQ(user().cash(), 500 + 90 + 60 + 30 + 10 + 30);
    EXPECT_FALSE(me::model::vo::ZumbraManualReward::hasUnclaimedStages(*users().manual));
    // Nothing left to claim: no call.
    f.sendNotification(C::PetBookCommand, Value::array({Value("3001")}), C::PetBookCommand_reward);
    // n is the total after the fifth claim, so equality shows that the sixth notification made no
    // call.
    EXPECT_EQ(server->calls().size(), n);
}

TEST_F(PetBookLinkTest, TheTipNamesEachSetsBonusAndItsActiveRows) {
    // A bonus of 0 is left out, 3.9 is cut to 3 rather than rounded, an unknown key is skipped,
    // and the parts are joined without a separator.
    EXPECT_EQ(UIPetBookTipAlert::bonusText(Json::parse(R"({"a":5,"d":0,"s":3.9,"x":7})")),
              "攻击力提高5%速度提高3%");
    EXPECT_EQ(UIPetBookTipAlert::bonusText(Value()), "");
    // The first flag gates the whole set: with it false, no row is active whatever the other two
    // say. With it true, each further row follows its own flag.
    EXPECT_EQ(UIPetBookTipAlert::activeRows(false, true, true), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(UIPetBookTipAlert::activeRows(true, true, false), (std::vector<bool>{true, true, false}));

    const auto tip = UIPetBookTipAlert::show("e");
    EXPECT_EQ(tip->nametxt->text(), "土系");
    // ASSERT, because the rows are indexed right after it.
    ASSERT_EQ(tip->elementRows().size(), 3u);
    EXPECT_EQ(tip->elementRows()[0].first, "1阶 激活属性：攻击力提高5%");
    EXPECT_EQ(tip->starRows()[1].first, "8星套 激活属性：血量提高10%速度提高3%");
    EXPECT_FALSE(tip->elementRows()[0].second) << "most earth species are not collected";
    // The tip is a single instance, so the pointer from the first `show` now reads the new texts.
    // A row without a bonus ends at its colon.
    UIPetBookTipAlert::show("*");
    EXPECT_EQ(tip->nametxt->text(), "至尊");
    EXPECT_EQ(tip->starRows()[0].first, "3星套 激活属性：");
}

}  // namespace
}  // namespace linktest
