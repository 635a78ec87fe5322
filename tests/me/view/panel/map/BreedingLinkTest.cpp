// The breeding panel opened as the breed card opens it, driven by taps through a normal breeding
// against the development server: the eligible parents, the picker's greyed rows, the pet list
// sent, the building's countdown from the reply, and a refusal that leaves everything free.

#include <memory>
#include <string>

#include "BreedPets.h"
#include "me/controller/command/map/DragonBreedCommand.h"
#include "me/link/MenuLinkHarness.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/vo/MessageVo.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/MateBuilding.h"
#include "me/view/mediator/map/DragonBreedPanelMediator.h"
#include "me/view/panel/map/BreedRules.h"
#include "me/view/panel/map/UIPeiyuLishiAlert.h"
#include "me/view/panel/map/UIPetBreedListAlert.h"
#include "me/view/panel/map/UIPetBreedMap.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/components/SkelvanePlugin.h"

namespace linktest {
namespace {

using me::model::vo::PetVo;
using me::model::vo::map::MateBuilding;
using me::view::panel::map::UIPetBreedListAlert;
using me::view::panel::map::UIPetBreedMap;
using me::view::scene::SceneBody;

// Walks the breeding panel through whole flows: the fixture puts one ground and five pets on the
// island, open() shows the panel for that ground, and choose() fills a slot by way of the picker.
// Each test then taps a button, lets the request settle and compares three sides: the panel, the
// ground and pets on the client, and the calls recorded by the server. Replies are set with
// fixture() or a pushed fault before the tap that sends the request. The panel and the picker are
// singletons, so TearDown closes them for the next test.
class BreedingLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        me::ApplicationFacade::getInstance()
            .registerCommand<me::controller::command::map::DragonBreedCommand>("DragonBreedCommand");
        // The BreedCategory of 3 is the limit the pets below are measured against: grand, of
        // category 4, is over it.
        ground = place<MateBuilding>("10004", "304", "3", 0, R"({"peiyuchitype":"*","BreedCategory":"3"})");
        // The levels are all different (16, 8, 5 among the eligible) so that the panel's sorting
        // has only one right result. fire and fire2 share a species and an element, which gives
        // the picker a pair it must refuse.
        earth = pet("1000001", "3000", "e", "1", 8);
        fire = pet("1000003", "3001", "f", "2", 16);
        fire2 = pet("1000006", "3001", "f", "2", 5);
        young = pet("1000002", "3011", "e,f", "1", 3);
        grand = pet("1000007", "3007", "e,m", "4", 9);
        // The sample catalog breeds nothing; these species can be bred and born.
        Value pets = islandtest::sampleTables()["dragonitems"];
        for (const char* id : {"3000", "3001", "3011"}) {
            pets[id].set("joinBreed", Value("1"));
            pets[id].set("canBirth", Value("1"));
        }
        // Hands the changed species over before a test opens the panel; without the two flags the
        // pair would have no candidates to show.
        me::model::proxy::BuildProxy::getInstance().initDragons(pets);
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        // The hide goes through the command, so it has to be sent while the command is still
        // registered.
        f.sendNotification("DragonBreedCommand", std::make_shared<SceneBody>(), "DragonBreedCommand_hide");
        f.removeCommand("DragonBreedCommand");
        UIPetBreedListAlert::getInstance()->hide();
        MenuLinkHarness::TearDown();
    }

    std::shared_ptr<PetVo> pet(const std::string& index, const std::string& id, const std::string& elements,
                               const std::string& category, int level) {
        return placeBreedPet(*island, index, id, elements, category, level);
    }

    static UIPetBreedMap& panel() { return *UIPetBreedMap::getInstance(); }
    static UIPetBreedListAlert& picker() { return *UIPetBreedListAlert::getInstance(); }

    // Opens the panel and lets its ranking request through.
    void open() {
        const std::size_t n = server->calls().size();
        auto body = std::make_shared<SceneBody>();
        body->buildings.push_back(ground);
        me::ApplicationFacade::getInstance().sendNotification("DragonBreedCommand", body,
                                                              "DragonBreedCommand_show");
        // Reopened while shown it is filled twice, so two requests may wait.
        ASSERT_TRUE(pumpQueued([&] {
            // The call count alone would be met by the first of two requests. Waiting for an idle
            // line and an empty queue as well keeps a late ranking request out of the counts that
            // tests take after open().
            return server->calls().size() >= n + 1 && queue().connection().callsInFlight() == 0 &&
                   queue().queueLength() == 0;
        }));
    }
    // Taps a slot and, in the picker, the row of the pet.
    void choose(const std::string& slot, const std::shared_ptr<PetVo>& p) {
        panel().press(slot);
        ASSERT_TRUE(picker().isShown()) << slot;
        const auto& rows = picker().pets();
        // Rows are matched by pointer, not by species, so fire and fire2 stay distinct. A pet
        // missing from the list is not picked and raises no failure here; the caller's checks on
        // the slots have to show it.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == p) picker().pick(static_cast<int>(i));
    }
    // Reads the latest call only, so use it after settle() and before anything else is sent.
    std::string paras() { return platform::data::Json::stringify(server->calls().back()["paras"]); }

    std::shared_ptr<MateBuilding> ground;
    std::shared_ptr<PetVo> earth, fire, fire2, young, grand;
};

TEST_F(BreedingLinkTest, OpensForTheBuildingWithItsEligibleParentsAndEmptySlots) {
    open();
    ASSERT_TRUE(panel().isShown());
    EXPECT_TRUE(me::ApplicationFacade::getInstance().hasMediator(
        me::view::mediator::map::DragonBreedPanelMediator::NAME));
    EXPECT_EQ(panel().breedBuild(), ground);
    // Level 3 and the category above the ground's limit stay out; highest level first.
    EXPECT_EQ(panel().dragons(), (std::vector<std::shared_ptr<PetVo>>{fire, earth, fire2}));
    // An empty slot gives a null pointer, and the start button stays disabled until both slots are
    // filled.
    EXPECT_FALSE(panel().slotPet(1));
    EXPECT_TRUE(panel().okBtn->disabled());
    EXPECT_EQ(panel().tsTXT->text(), "00:00:00");
}

TEST_F(BreedingLinkTest, PickerGreysWorkingChosenAndUnpairablePets) {
    // A work_id other than 0 marks a pet as busy. It still counts as a parent, but its row is
    // greyed.
    earth->work_id = 10009;
    open();
    panel().press("hitMC1");
    ASSERT_TRUE(picker().isShown());
    EXPECT_TRUE(picker().selectable(fire));
    EXPECT_FALSE(picker().selectable(earth));  // at work
    // Taps slot 1 again while the picker is still open from the tap above; picking a selectable
    // row is what closes it.
    choose("hitMC1", fire);
    EXPECT_FALSE(picker().isShown());
    EXPECT_EQ(panel().slotPet(1), fire);

    panel().press("hitMC2");
    EXPECT_FALSE(picker().selectable(fire));   // already in slot 1
    EXPECT_FALSE(picker().selectable(fire2));  // "f" with "f"
    // earth is at work, fire is taken and fire2 cannot pair with it, so all three eligible pets
    // are greyed, whatever their order.
    picker().pick(0);                          // a greyed row takes no tap
    EXPECT_TRUE(picker().isShown());
    EXPECT_FALSE(panel().slotPet(2));
}

TEST_F(BreedingLinkTest, NormalBreedingShowsOnTheBuildingWithTheRepliedTime) {
    // The reply's 7200 differs on purpose from the one hour the panel shows for this pair, so the
    // time found on the ground later can only come from the server.
    fixture("6201", R"({"err": 0, "result": {"breedtime": 7200}})");
    open();
    choose("hitMC1", earth);
    choose("hitMC2", fire);
    EXPECT_EQ(panel().tsTXT->text(), "01:00:00");
    EXPECT_FALSE(panel().okBtn->disabled());
    // Earth (category 1) and fire (2): the earth, earth-fire and fire species of categories 1 to 3.
    EXPECT_EQ(panel().canMakeArr(), (std::vector<std::string>{"3000", "3011", "3001"}));
    EXPECT_EQ(panel().shownCandidates().size(), 3u);
    // Kept before the tap, because an accepted breeding closes the panel.
    const std::string list = panel().petListString();
    std::size_t n = server->calls().size();
    panel().press("okBtn");
    // Disabled at once, without waiting for the reply, so a second tap cannot start the same
    // breeding again.
    EXPECT_TRUE(panel().okBtn->disabled());
    // Nothing moves before the server accepted.
    EXPECT_EQ(ground->state, 0);
    EXPECT_EQ(earth->work_id, 0);
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6201);
    // The text is compared whole, so the order counts: the pet of slot 1, the pet of slot 2, the
    // ground, four empty places, then the pet list.
    EXPECT_EQ(paras(), R"(["1000001","1000003","10004","","","","",")" + list + R"("])");
    EXPECT_EQ(ground->state, 8);
    EXPECT_EQ(ground->remainMateTime, 7200);
    // Both pets take the ground's index, 10004, as their work_id, and workPosition keeps the slot
    // each one came from.
    EXPECT_EQ(earth->work_id, 10004);
    EXPECT_EQ(fire->work_id, 10004);
    EXPECT_EQ(earth->workPosition, 1);
    EXPECT_EQ(fire->workPosition, 2);
    EXPECT_EQ(user().continuousBreedCount, 1);
    EXPECT_FALSE(panel().isShown());
    EXPECT_FALSE(me::ApplicationFacade::getInstance().hasMediator(
        me::view::mediator::map::DragonBreedPanelMediator::NAME));
}

TEST_F(BreedingLinkTest, AResentBreedingWhoseReplyWasLostIsAppliedOnce) {
    fixture("6201", R"({"err": 0, "result": {"breedtime": 7200}})");
    user().openid = "breeder-resend";
    user().msgId = "m-41";
    open();
    choose("hitMC1", earth);
    choose("hitMC2", fire);
    std::size_t n = server->calls().size();
    // calls() counts what arrived and applied() what took effect; a resend must raise the first by
    // two and the second by one.
    const std::size_t appliedBefore = server->applied().size();
    // The server applies the breeding; its reply is lost on the way.
    server->pushFault(makeFault([](devserver::Fault& f) { f.dropReply = true; }));
    panel().press("okBtn");
    ASSERT_TRUE(pumpUntil([&] { return query().isShown(); }));
    EXPECT_EQ(query().text(), "网络不给力，是否重新连接？");
    // The server has already applied the breeding, but the client changes nothing until it has a
    // reply.
    EXPECT_EQ(ground->state, 0);
    query().press(ua::UIQuerryMsgPopup::okBtn);
    // The lost call and its resend both count. With 5 calls before the tap, n becomes 7: the
    // resend is at index 6 and the first send at index 5.
    n += 2;
    ASSERT_TRUE(settle(n));
    const auto calls = server->calls();
    EXPECT_EQ(calls.at(n - 1)["cmd"].toInt(), 6201);
    // The resend has to carry the msgid of the first send, or the two would look like separate
    // breedings.
    EXPECT_EQ(calls.at(n - 1)["msgid"].toString(), calls.at(n - 2)["msgid"].toString());
    // Once on the server's side, once on the client's.
    EXPECT_EQ(server->applied().size(), appliedBefore + 1);
    EXPECT_EQ(user().continuousBreedCount, 1);
    EXPECT_EQ(ground->state, 8);
    EXPECT_EQ(ground->remainMateTime, 7200);
    EXPECT_EQ(earth->work_id, 10004);
}

TEST_F(BreedingLinkTest, RefusedBreedingLeavesThePetsFreeAndGivesTheButtonBack) {
    open();
    choose("hitMC1", earth);
    choose("hitMC2", fire);
    std::size_t n = server->calls().size();
    // Pushed after open(), whose ranking request would otherwise be the next call to reach the
    // server.
    server->pushFault(errFault(me::rpc::ErrCode::err_interact_requestcount));
    panel().press("okBtn");
    ASSERT_TRUE(settle(++n));
    closePopups();
    EXPECT_EQ(ground->state, 0);
    EXPECT_EQ(earth->work_id, 0);
    EXPECT_EQ(fire->work_id, 0);
    EXPECT_EQ(user().continuousBreedCount, 0);
    EXPECT_TRUE(panel().isShown());
    EXPECT_FALSE(panel().okBtn->disabled());
}

TEST_F(BreedingLinkTest, OpeningAgainRefillsAndEmptiesTheSlots) {
    open();
    choose("hitMC1", earth);
    choose("hitMC2", fire);
    // Opened again without hiding first, the case in which the panel is filled twice.
    open();
    EXPECT_FALSE(panel().slotPet(1));
    EXPECT_FALSE(panel().slotPet(2));
    EXPECT_TRUE(panel().okBtn->disabled());
}

TEST_F(BreedingLinkTest, ThePairEffectPlaysWhileBothSlotsAreFilledAndMarksPlayOnHigherCandidates) {
    using osvan::core::components::SkelvanePlugin;
    // The earth and fire kinds' cross is of grade 3, above both parents.
    Value pets = islandtest::sampleTables()["dragonitems"].clone();
    // This table starts again from the sample, so the flags given in SetUp have to be set once
    // more.
    for (const char* id : {"3000", "3001", "3011"}) {
        pets[id].set("joinBreed", Value("1"));
        pets[id].set("canBirth", Value("1"));
    }
    // Category 3 is above earth (1) and fire (2) yet still within the ground's limit of 3, so the
    // species remains a candidate and earns the mark.
    pets["3011"].set("category", Value("3"));
    me::model::proxy::BuildProxy::getInstance().initDragons(pets);
    open();
    ASSERT_TRUE(panel().effectClip);
    choose("hitMC1", earth);
    EXPECT_FALSE(panel().effectClip->visible());
    choose("hitMC2", fire);
    EXPECT_TRUE(panel().effectClip->visible());
    EXPECT_TRUE(panel().effectClip->isAttemptPlay());
    // Each shown candidate above either parent's grade gets the playing mark; the others none.
    const auto& shown = panel().shownCandidates();
    ASSERT_FALSE(shown.empty());
    // Gives the list a frame to lay out its cells before they are read.
    uitest::frame();
    const auto& cells = panel().rewardList->cells();
    int marked = 0;
    for (std::size_t i = 0; i < shown.size() && i < cells.size(); ++i) {
        const auto mark = std::dynamic_pointer_cast<SkelvanePlugin>(cells[i]->getChildByName("levelUpEff"));
        // The mark must exist in every checked cell; it is hidden and stopped where it does not
        // apply, not left out.
        ASSERT_TRUE(mark) << i;
        // The expectation comes from the rule itself, so the loop proves only that the cells
        // follow it. The count after the loop makes sure that at least one candidate was really
        // marked.
        const bool higher = me::view::panel::map::BreedRules::marksLevelUp(*earth, *fire, *shown[i]);
        EXPECT_EQ(mark->visible(), higher) << shown[i]->id;
        EXPECT_EQ(mark->isAttemptPlay(), higher) << shown[i]->id;
        marked += higher ? 1 : 0;
    }
    EXPECT_GT(marked, 0);
    // Opening again empties the slots: the effect stops; hiding stops it too.
    open();
    EXPECT_FALSE(panel().effectClip->visible());
    EXPECT_FALSE(panel().effectClip->isAttemptPlay());
    choose("hitMC1", earth);
    choose("hitMC2", fire);
    panel().hide();
    EXPECT_FALSE(panel().effectClip->isAttemptPlay());
}

TEST_F(BreedingLinkTest, LastPairAndHistoryOfTheGround) {
    // Takes the expected wording from the message table, so a changed text does not break the
    // test; an unknown id gives an empty string.
    const auto message = [](const char* id) {
        const auto m = me::model::proxy::MessageProxy::getInstance().getMessageById(id);
        return m ? m->content : std::string();
    };
    using R = me::model::proxy::RemainderIdConst;
    open();
    std::size_t n = server->calls().size();
    const struct {
        const char* name;
        const char* reply;
        bool filled;
    } pairs[] = {
        {"both free", R"({"itemIndex1": "1000001", "itemIndex2": "1000003"})", true},
        {"index 0", R"({"itemIndex1": "0", "itemIndex2": "1000003"})", false},
        {"gone", R"({"itemIndex1": "1000001", "itemIndex2": "1000099"})", false},
    };
    for (const auto& c : pairs) {
        // Empties the slots, so a pair left by the case before cannot pass for this one's result.
        open();
        // Counted anew because open() has just sent a ranking request of its own. After the last
        // case n stays valid for the history requests, as the panel is not opened again.
        n = server->calls().size();
        fixture("6206", std::string(R"({"err": 0, "result": )") + c.reply + "}");
        panel().press("LastBreedBtn");
        EXPECT_TRUE(panel().LastBreedBtn->disabled()) << c.name;
        ASSERT_TRUE(settle(++n)) << c.name;
        EXPECT_EQ(paras(), R"(["10004"])") << c.name;
        // One unusable index rejects the pair: with "0" and 1000003, or 1000001 and the absent
        // 1000099, the slots do not hold earth and fire and the message appears instead.
        EXPECT_EQ(panel().slotPet(1) == earth && panel().slotPet(2) == fire, c.filled) << c.name;
        if (!c.filled) {
            EXPECT_EQ(ua::UIInfoMsgAlert::getInstance()->text(), message(R::BreedMsgChanged)) << c.name;
        }
        closePopups();
    }

    // An empty history is answered with a message, and its window stays closed.
    fixture("6223", R"({"err": 0, "result": []})");
    panel().press("lishiBtn");
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(ua::UIInfoMsgAlert::getInstance()->text(), message(R::BreedHistoryNo));
    EXPECT_FALSE(me::view::panel::map::UIPeiyuLishiAlert::getInstance()->isShown());
    closePopups();

    fixture(
        "6223",
        R"({"err": 0, "result": [{"itemid1": "3000", "itemid2": "3001", "eggid": "3011", "ts": 1766790000},
                                             {"itemid1": "3001", "itemid2": "3000", "eggid": "3000", "ts": 1766700000}]})");
    panel().press("lishiBtn");
    ASSERT_TRUE(settle(++n));
    auto& history = *me::view::panel::map::UIPeiyuLishiAlert::getInstance();
    ASSERT_TRUE(history.isShown());
    ASSERT_EQ(history.peiyuList->array().size(), 2u);
    // The later ts comes first in the reply; sorting by ascending ts would put 3011 here.
    EXPECT_EQ(history.peiyuList->array()[1]["eggid"].toString(), "3000");  // the reply's order
    history.hide();
}

// The feature cards of the menu, as the menu reports a tap: the breed card opens the panel for the
// building it was opened for; a card whose feature has no command opens nothing and says so in
// the log; the pet card of a breeding pet only tells why.
TEST_F(BreedingLinkTest, FeatureCardsOpenTheirFeatureForTheirBuildingOrLogTheMissingCommand) {
    // Builds what the menu sends for a tap: the building, the card's type as the only value, and a
    // pet only when one is given.
    const auto card = [](const std::shared_ptr<me::model::vo::map::GameMapItem>& b, int type,
                         const std::shared_ptr<PetVo>& p = nullptr) {
        auto body = std::make_shared<SceneBody>();
        body->buildings.push_back(b);
        body->values = Value::array({type});
        if (p) body->pets.push_back(p);
        me::ApplicationFacade::getInstance().sendNotification("BuildOpeMenuCommand", body,
                                                              "BuildOpeMenuCommand_card_click");
    };
    // The selection was cleared: the card still names its building.
    SceneBase::getInstance()->curMap->ClearBuildSelectState();
    card(ground, 12);
    ASSERT_TRUE(panel().isShown());
    EXPECT_EQ(panel().breedBuild(), ground);

    const auto book = place("10010", "305", "3", 0);
    // Cleared first, so the line found below can only come from this tap.
    App::log().clearContents();
    card(book, 13);
    EXPECT_NE(App::log().outputAll().find("no command for PetBookCommand"), std::string::npos);

    // Puts earth to work in this very ground, whose index is 10004, so the pet card has a reason
    // to refuse.
    earth->work_id = 10004;
    card(ground, 10, earth);
    EXPECT_EQ(ua::UIInfoMsgAlert::getInstance()->text(), "这只兽正在交配中,无法操作!!");
}

}  // namespace
}  // namespace linktest
