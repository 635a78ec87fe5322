// The fight hub chooser, the team panels and the pet picker driven through their commands and
// panels against the development server, on the configuration of the account "fighter": the
// cards' locks and the holy-tree entry, the saves of the normal, rank and expansion teams with
// their refusals, the expansion fight, a pick handed back to the panel that asked, a filled slot
// pressed and released in each team panel, and the arena island chooser behind the arena card.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "App.h"
#include "me/constant/ConfigTeamType.h"
#include "me/controller/command/fight/CmdArenasModel.h"
#include "me/controller/command/fight/CmdFightConfigPetList.h"
#include "me/controller/command/fight/CmdFightConfigTeam.h"
#include "me/controller/command/fight/CmdFightConfigTeam1.h"
#include "me/controller/command/fight/CmdFightType.h"
#include "me/controller/command/fight/ConstCmdArenasModel.h"
#include "me/controller/command/fight/ConstCmdFightType.h"
#include "me/controller/command/kingFight/CmdKingFightConfig.h"
#include "me/controller/command/kingFight/ConstCmdKingFightConfig.h"
#include "me/controller/command/slipFight/CmdInteractConfigFightTeam.h"
#include "me/controller/command/slipFight/ConstCmdInteractConfigFightTeam.h"
#include "me/link/ExpandLinkHarness.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/vo/DragRank.h"
#include "me/model/vo/PetVo.h"
#include "me/view/mediator/fight/MdiArenasModel.h"
#include "me/view/mediator/fight/MdiFightType.h"
#include "me/view/panel/fight/UIFightType.h"
#include "me/view/panel/fight/arenas/UIArenasModel.h"
#include "me/view/panel/fight/teamConfiguration/UIFightConfigPetList.h"
#include "me/view/panel/fight/teamConfiguration/UIFightConfigTeam.h"
#include "me/view/panel/fight/teamConfiguration/UIFightConfigTeam1.h"
#include "me/view/panel/fight/teamConfiguration/UIFightTeamTipAlert.h"
#include "me/view/panel/kingFight/UIPanelKingFightConfig.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/panel/sneakFight/UIPanelInteractConfigFightTeam.h"
#include "me/view/scene/SceneBase.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::constant::ConfigTeamType;
using me::controller::command::fight::ConstCmdFightConfigTeam;
using me::controller::command::fight::ConstCmdFightConfigTeam1;
using me::controller::command::fight::ConstCmdFightType;
using me::model::proxy::FightProxy;
using me::model::vo::PetVo;
using me::view::panel::fight::UIFightType;
using me::view::panel::fight::teamConfiguration::UIFightConfigPetList;
using me::view::panel::fight::teamConfiguration::UIFightConfigTeam;
using me::view::panel::fight::teamConfiguration::UIFightConfigTeam1;
using me::view::panel::fight::teamConfiguration::UIFightTeamTipAlert;
using Army = std::vector<std::int32_t>;

// Fixture for the fight hub tests. It registers the chooser, both team panels and the pet picker
// under their own notes, gives the fighter six pets and sets answers for the calls the tests make.
// The panels and proxies are singletons that outlive a test, so whatever a test leaves in them has
// to be undone in TearDown, or the next test opens on it.
class FightTeamLinkTest : public ExpandLinkHarness {
  protected:
    const char* account() const override { return "fighter"; }
    void SetUp() override {
        // The base goes first, because the lines below already use the harness's user, island and
        // answers.
        ExpandLinkHarness::SetUp();
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<me::controller::command::fight::CmdFightType>(ConstCmdFightType::FightTypeCommand);
        f.registerCommand<me::controller::command::fight::CmdFightConfigTeam>(
            ConstCmdFightConfigTeam::FightSelectDragonCommand);
        f.registerCommand<me::controller::command::fight::CmdFightConfigTeam1>(
            ConstCmdFightConfigTeam1::FightSelectDragonCommand);
        f.registerCommand<me::controller::command::fight::CmdFightConfigPetList>("FightConfigPetListCommand");
        shippedFixtures({"6809", "6810", "6831", "7335"});
        // The battle call of the expansion fight gets a start with an empty member list, which is
        // enough for the test to see the scene note go out.
        fixture("6832", R"({"err": 0, "result": {"fightLogic": {"startInfo": {"members": []}}}})");
        // Level 16 lies between two thresholds the chooser test needs: the rank card opens at 12
        // and the king card at 30.
        user().level = 16;
        // Pet numbers and species run in step: i = 1 gives pet 101 of species 3001, i = 5 gives
        // pet 105 of species 3005. Five different kinds let a team be filled without meeting the
        // same-kind refusal; pet 106 below is there to provoke it.
        for (int i = 1; i <= 5; ++i)
            pet(100 + i, std::to_string(3000 + i));
        pet(106, "3001");  // a second pet of the kind of 101
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        // The hide notes go out while the commands are still registered; once a command is
        // removed, its note no longer reaches it and the panel would stay up into the next test.
        for (const auto& [note, type] : std::vector<std::pair<const char*, const char*>>{
                 {"FightConfigPetListCommand", "FightConfigPetListCommand_hide"},
                 {ConstCmdFightConfigTeam::FightSelectDragonCommand,
                  ConstCmdFightConfigTeam::FightSelectDragonCommand_hide},
                 {ConstCmdFightConfigTeam1::FightSelectDragonCommand,
                  ConstCmdFightConfigTeam1::FightSelectDragonCommand_hide},
                 {ConstCmdFightType::FightTypeCommand, ConstCmdFightType::FightTypeCommand_hide}})
            f.sendNotification(note, Value::array(), type);
        for (const char* c :
             {ConstCmdFightType::FightTypeCommand, ConstCmdFightConfigTeam::FightSelectDragonCommand,
              ConstCmdFightConfigTeam1::FightSelectDragonCommand, "FightConfigPetListCommand"})
            f.removeCommand(c);
        // State the tests write into the proxies goes back to empty. A stored team left here would
        // fill the slots of the next test's panel, and a mode left at onExpansion would break the
        // check that a plain close keeps onRace.
        auto& fight = FightProxy::getInstance();
        fight._fightDragonArr.clear();
        fight._expansionFight.clear();
        fight._currentMode = FightProxy::onRace;
        me::model::proxy::UserProxy::getInstance().dragRank.reset();
        me::model::proxy::BuildProxy::getInstance().curExpansionShadow = nullptr;
        closePopups();
        ExpandLinkHarness::TearDown();
    }
    // Makes a pet of the given species, numbers it and puts it on the island, where the panels can
    // find it by that number. The number is what team lists hold: 0 in a list is an empty slot,
    // 101 is the pet made with index 101.
    std::shared_ptr<PetVo> pet(int index, const std::string& species) {
        auto p = me::model::proxy::BuildProxy::getInstance().getDragonById(species);
        // An unknown species stops the test with its id in the message, instead of a null pointer
        // being written to two lines further on.
        if (!p) throw std::runtime_error("no species " + species);
        p->index = std::to_string(index);
        // The name carries the number, so a test can tell from the tip's text which pet is shown:
        // pet 102 is named 宠102.
        p->name = "宠" + p->index;
        p->feedCount = PetVo::TIMES_FEED * 9;
        p->habitatId = "10001";
        island->petArr().push_back(p);
        return p;
    }
    // Takes the type before the body, the other way round from sendNotification, so that the body
    // can be left out; it is then an empty array, not null.
    static void send(const char* note, const char* type, const Value& body = Value::array()) {
        me::ApplicationFacade::getInstance().sendNotification(note, body, type);
    }
    // Counts the calls of one command among all the server has recorded. The count is not reset
    // between steps, so a test reads it before an action and compares afterwards.
    std::size_t callsOf(std::int64_t cmd) const {
        std::size_t n = 0;
        for (const auto& c : server->calls())
            n += c["cmd"].toInt() == cmd ? 1 : 0;
        return n;
    }
    // Until the server has answered one more call of cmd than before.
    bool answered(std::int64_t cmd, std::size_t before) {
        // Both conditions are needed: the count shows that the call reached the server, and
        // nothing in flight shows that its reply is back as well. The count passed as before has
        // to be read ahead of the call it waits for. When the limit of 200 runs out first, the
        // result is false, which one test below uses to show that nothing was sent.
        return run([&] { return callsOf(cmd) > before && queue().connection().callsInFlight() == 0; }, 200);
    }
};

TEST_F(FightTeamLinkTest, TheChooserCoversLockedCardsAndHidesForAnOpenOne) {
    send(ConstCmdFightType::FightTypeCommand, ConstCmdFightType::FightTypeCommand_show, Value());
    auto panel = UIFightType::getInstance();
    ASSERT_TRUE(panel->isShown());
    // Level 16 of the fighter: league from 10 and rank from 12 are open, the king from 30 is not.
    EXPECT_TRUE(panel->cardOpen("AreaCard"));
    EXPECT_TRUE(panel->cardOpen("MatchCard"));
    EXPECT_TRUE(panel->cardOpen("RankCard"));
    EXPECT_FALSE(panel->cardOpen("KingCard"));
    // Walks from the card to its cover and on to the level label. A missing child at any step
    // gives a question mark, so a changed layout fails as a text mismatch and not as a crash.
    auto text = [&](const char* card) {
        auto c = std::dynamic_pointer_cast<osvan::core::components::Box>(panel->getChildByName(card));
        auto cover =
            c ? std::dynamic_pointer_cast<osvan::core::components::Box>(c->getChildByName("VsBox")) : nullptr;
        auto label = cover ? std::dynamic_pointer_cast<osvan::core::components::Label>(
                                 cover->getChildByName("levelText"))
                           : nullptr;
        return label ? label->text() : std::string("?");
    };
    EXPECT_EQ(text("KingCard"), "30级开启");
    // The open area card has its level text filled in as well, so the text says nothing about the
    // lock; cardOpen does.
    EXPECT_EQ(text("AreaCard"), "1级开启");
    // Records the notes of the screens behind the cards. The locked king card has to send neither,
    // and the later size of one also shows that nothing slipped out in between.
    testsupport::NotificationRecorder screens{{"FightArenasModelCommand", "KingFightCommand_Main"}};
    panel->press("KingCard");
    EXPECT_TRUE(panel->isShown());
    EXPECT_TRUE(screens.seen.empty());
    // At level 12 exactly the rank card opens; below it stays covered.
    user().level = 11;
    send(ConstCmdFightType::FightTypeCommand, ConstCmdFightType::FightTypeCommand_show, Value());
    EXPECT_FALSE(panel->cardOpen("RankCard"));
    user().level = 12;
    send(ConstCmdFightType::FightTypeCommand, ConstCmdFightType::FightTypeCommand_show, Value());
    EXPECT_TRUE(panel->cardOpen("RankCard"));
    panel->press("AreaCard");
    EXPECT_FALSE(panel->isShown());
    ASSERT_EQ(screens.seen.size(), 1u);
    EXPECT_EQ(screens.seen[0].type, "FightArenasModelCommand_show");
    // A card leaves the mediator for the next show; the close button takes it away.
    auto& f = me::ApplicationFacade::getInstance();
    EXPECT_TRUE(f.hasMediator(me::view::mediator::fight::MdiFightType::NAME));
    send(ConstCmdFightType::FightTypeCommand, ConstCmdFightType::FightTypeCommand_show, Value());
    panel->press("closeBtn");
    EXPECT_FALSE(panel->isShown());
    EXPECT_FALSE(f.hasMediator(me::view::mediator::fight::MdiFightType::NAME));
}

TEST_F(FightTeamLinkTest, TheHolyTreeEntryHidesTheChooserBeforeItsCall) {
    testsupport::NotificationRecorder tree{{"HollyTreeMainCommand"}};
    auto panel = UIFightType::getInstance();
    // The refused round has to come first: the recorder lives across both rounds, so its size is 0
    // after the refusal and 1 after the answer. In the other order the refused round would find
    // the 1 of the round before.
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "answered");
        fixture("7335",
                refused ? R"({"err": 503, "result": null})" : R"({"err": 0, "result": {"treeList": []}})");
        send(ConstCmdFightType::FightTypeCommand, ConstCmdFightType::FightTypeCommand_show, Value());
        ASSERT_TRUE(panel->isShown());
        const auto before = callsOf(7335);
        send(ConstCmdFightType::FightTypeCommand, ConstCmdFightType::FightTypeCommand_shengshu);
        // Checked straight after the note, before anything has run that could bring the reply in,
        // so it is the sending itself that hides the chooser.
        EXPECT_FALSE(panel->isShown()) << "hidden before the answer";
        ASSERT_TRUE(answered(7335, before));
        // A refusal does not bring the chooser back.
        EXPECT_FALSE(panel->isShown());
        EXPECT_EQ(tree.seen.size(), refused ? 0u : 1u);
        closePopups();
    }
    EXPECT_EQ(tree.seen[0].type, "HollyTreeMainCommand_show");
    EXPECT_TRUE(tree.seen[0].body["treeList"].isArray());
}

TEST_F(FightTeamLinkTest, TheNormalTeamChangesOnlyWhenTheServerTakesItAndThePanelClosesEitherWay) {
    auto panel = UIFightConfigTeam1::getInstance();
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "saved");
        fixture("6809", refused ? R"({"err": 503, "result": null})" : R"({"err": 0, "result": {}})");
        // Set anew in each round, since the saved round replaces it. The stored list may be
        // shorter than the panel: three entries here, nine slots on show.
        FightProxy::getInstance()._fightDragonArr = {101, 0, 0};
        send(ConstCmdFightConfigTeam1::FightSelectDragonCommand,
             ConstCmdFightConfigTeam1::FightSelectDragonCommand_show,
             Value::array({ConfigTeamType::NormalConfig}));
        ASSERT_TRUE(panel->isShown());
        // For the normal team there is no battle to start, so the fight button is hidden; the
        // expansion test finds it visible in the same panel.
        EXPECT_FALSE(panel->btnFight->visible());
        // One pet is placed and four are allowed at this level, though the panel has nine slots to
        // place them in.
        EXPECT_EQ(panel->limitTxt->text(), "上阵神兽: 1/4");
        // Changes the panel's own slots and leaves the stored team alone. Pets sit at positions 0,
        // 2 and 8, so the check of the call below also shows that gaps are kept and not closed up.
        panel->changedMyteam({101, 0, 102, 0, 0, 0, 0, 0, 103});
        const auto before = callsOf(6809);
        panel->press("btnClose");
        ASSERT_TRUE(answered(6809, before));
        EXPECT_EQ(paras(lastCallOf(6809)), "[[101,0,102,0,0,0,0,0,103]]");
        EXPECT_FALSE(panel->isShown());
        // The proxy takes the new team only with the server's yes. After a refusal it still holds
        // the three-entry list, not even lengthened to nine.
        EXPECT_EQ(FightProxy::getInstance()._fightDragonArr,
                  refused ? Army({101, 0, 0}) : Army({101, 0, 102, 0, 0, 0, 0, 0, 103}));
        closePopups();
    }
    // Two pets of one kind are refused with the toast, and nothing is sent.
    send(ConstCmdFightConfigTeam1::FightSelectDragonCommand,
         ConstCmdFightConfigTeam1::FightSelectDragonCommand_show,
         Value::array({ConfigTeamType::NormalConfig}));
    // 101 and 106 are different pets of species 3001, so a check by pet number alone would let
    // this team through.
    panel->changedMyteam({101, 106, 0, 0, 0, 0, 0, 0, 0});
    const auto before = callsOf(6809);
    panel->press("btnClose");
    // The condition is never true, so the loop runs its five turns to the end. A call sent late
    // would show up in the count by then; checking at once could miss it.
    run([] { return false; }, 5);
    EXPECT_EQ(callsOf(6809), before);
    EXPECT_TRUE(panel->isShown());
    EXPECT_EQ(toast().text(), UIFightConfigTeam1::kSameKind);
}

// A pet stored past the open slots of the main team panel (the nine-slot panel can put one
// there) is neither shown nor saved, and its kind refuses nothing the player cannot see.
TEST_F(FightTeamLinkTest, TheMainTeamPanelSavesAndChecksOnlyWhatItShows) {
    // Pet 106 sits at the ninth position and is of the same kind as 101. Were the same-kind check
    // made on the stored list, the close below would be refused.
    FightProxy::getInstance()._fightDragonArr = {101, 102, 0, 0, 0, 0, 0, 0, 106};
    auto panel = UIFightConfigTeam::getInstance();
    send(ConstCmdFightConfigTeam::FightSelectDragonCommand,
         ConstCmdFightConfigTeam::FightSelectDragonCommand_show,
         Value::array({ConfigTeamType::NormalConfig}));
    ASSERT_TRUE(panel->isShown());
    // Six of the nine positions are shown here, so the one holding 106 falls outside.
    EXPECT_EQ(panel->shownSlots(), Army({101, 102, 0, 0, 0, 0}));
    const auto before = callsOf(6809);
    panel->press("btnClose");
    ASSERT_TRUE(answered(6809, before));
    // The six slots are filled up with zeros to the nine positions the call carries. A close
    // without any edit therefore still drops 106, on the server and in the stored list alike.
    EXPECT_EQ(paras(lastCallOf(6809)), "[[101,102,0,0,0,0,0,0,0]]");
    EXPECT_FALSE(panel->isShown());
    EXPECT_EQ(FightProxy::getInstance()._fightDragonArr, Army({101, 102, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(FightTeamLinkTest, AtTheTutorialsCloseStepEveryCloseTapMovesItOnEvenARefusedOne) {
    using me::view::panel::novice::UINovice;
    // The tutorial step is static and shared with the other tests, so it is kept here and put back
    // at the end.
    const auto saved = UINovice::num;
    FightProxy::getInstance()._fightDragonArr = {101, 106, 0, 0, 0, 0, 0, 0, 0};  // two of one kind
    // One panel under test: the note and type that open it, the dialog for the shown checks, and a
    // tap on its close button. The tap is a function because the panel is held here as its base
    // type, while press is called on the concrete one.
    struct Case {
        const char* what;
        const char* note;
        const char* show;
        std::shared_ptr<osvan::core::components::MyDialog> panel;
        std::function<void()> tapClose;
    };
    const Case cases[] = {
        {"main team", ConstCmdFightConfigTeam::FightSelectDragonCommand,
         ConstCmdFightConfigTeam::FightSelectDragonCommand_show, UIFightConfigTeam::getInstance(),
         [] { UIFightConfigTeam::getInstance()->press("btnClose"); }},
        {"second team", ConstCmdFightConfigTeam1::FightSelectDragonCommand,
         ConstCmdFightConfigTeam1::FightSelectDragonCommand_show, UIFightConfigTeam1::getInstance(),
         [] { UIFightConfigTeam1::getInstance()->press("btnClose"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        send(c.note, c.show, Value::array({ConfigTeamType::NormalConfig}));
        ASSERT_TRUE(c.panel->isShown());
        // Set after the show and again for each panel, since the first panel's tap has moved the
        // step on by one.
        UINovice::num = UINovice::warfb7;
        const auto before = callsOf(6809);
        c.tapClose();
        // One text is expected of both panels, so the wording of the second team's refusal has to
        // stay equal to that of the main team.
        EXPECT_EQ(toast().text(), UIFightConfigTeam::kSameKind);
        EXPECT_TRUE(c.panel->isShown()) << "the refused team keeps the panel open";
        EXPECT_EQ(UINovice::num, UINovice::warfb7 + 1);
        // Past that step a tap moves nothing.
        c.tapClose();
        EXPECT_EQ(UINovice::num, UINovice::warfb7 + 1);
        EXPECT_EQ(callsOf(6809), before);
        closePopups();
        // The refused panel is still up, and its close button would only be refused again, so it
        // is hidden directly before the next case.
        c.panel->hide();
    }
    UINovice::num = saved;
}

TEST_F(FightTeamLinkTest, TheRankTeamIsCheckedForPowerAndKeptWhenTheSaveIsRefused) {
    auto record = std::make_shared<me::model::vo::DragRank>();
    // Eight entries, with pet 107 at index 7, past the six slots on show. The short list also
    // makes the panel treat the missing ninth position as empty.
    record->rankArmyList = {101, 102, 0, 0, 0, 0, 0, 107};
    me::model::proxy::UserProxy::getInstance().dragRank = record;
    // Has to be on the island before the show, as its strength is part of the power to keep up.
    pet(107, "3007");
    auto panel = UIFightConfigTeam::getInstance();
    send(ConstCmdFightConfigTeam::FightSelectDragonCommand,
         ConstCmdFightConfigTeam::FightSelectDragonCommand_show, Value::array({ConfigTeamType::RankFight}));
    ASSERT_TRUE(panel->isShown());
    // Four pets may fight although six slots are shown, so the number of slots is not the limit.
    EXPECT_EQ(panel->maxTeamNum(), 4);
    EXPECT_EQ(panel->shownSlots(), Army({101, 102, 0, 0, 0, 0}));
    // The power to keep up is that of all nine stored positions, the pet past the shown slots too,
    // so even the untouched team is refused as weaker: that pet is not saved.
    auto& fight = FightProxy::getInstance();
    EXPECT_EQ(panel->oldTeamPower(), fight.caluArmyTotalPwr({101, 102, 0, 0, 0, 0, 0, 107, 0}));
    // Without this check the one above would hold just as well if pet 107 counted for nothing.
    EXPECT_GT(panel->oldTeamPower(), fight.caluArmyTotalPwr({101, 102, 0, 0, 0, 0, 0, 0, 0}));
    panel->press("btnClose");
    EXPECT_EQ(toast().text(), UIFightConfigTeam::kWeaker);
    EXPECT_TRUE(panel->isShown());
    closePopups();
    // A condition for the save rounds below: the four pets must at least equal 101, 102 and 107
    // together. Otherwise the panel itself would refuse them as weaker and the server would never
    // be asked.
    ASSERT_GE(fight.caluArmyTotalPwr({101, 102, 103, 104, 0, 0, 0, 0, 0}), panel->oldTeamPower());
    // Weaker, empty: refused with their toasts.
    panel->changedMyteam({101, 0, 0, 0, 0, 0});
    panel->press("btnClose");
    EXPECT_EQ(toast().text(), UIFightConfigTeam::kWeaker);
    EXPECT_TRUE(panel->isShown());
    closePopups();
    // Refused first, on purpose: the panel then stays open with its edited slots, and the second
    // round presses close on that same panel without a new show or edit.
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "saved");
        fixture("6810", refused ? R"({"err": 503, "result": null})" : R"({"err": 0, "result": {}})");
        if (refused) panel->changedMyteam({101, 102, 103, 104, 0, 0});
        const auto before = callsOf(6810);
        panel->press("btnClose");
        ASSERT_TRUE(answered(6810, before));
        // What the slots show is saved; the pet stored past them goes.
        EXPECT_EQ(paras(lastCallOf(6810)), "[[101,102,103,104,0,0,0,0,0]]");
        // Refused, the panel stays with the edited slots and the stored team keeps the old one.
        EXPECT_EQ(panel->isShown(), refused);
        if (refused) {
            EXPECT_EQ(panel->shownSlots(), Army({101, 102, 103, 104, 0, 0}));
        }
        // After the refusal the record still has its eight entries with 107 at the end; after the
        // save it has the nine that were sent, and 107 is gone.
        EXPECT_EQ(record->rankArmyList,
                  refused ? Army({101, 102, 0, 0, 0, 0, 0, 107}) : Army({101, 102, 103, 104, 0, 0, 0, 0, 0}));
        closePopups();
    }
    // Emptied, it is refused and stays; empty at the fill as well, the close leaves it unsaved, as
    // a player without a pet of the ladder's level could otherwise never leave.
    for (bool emptyAtFill : {false, true}) {
        SCOPED_TRACE(emptyAtFill ? "empty at the fill" : "emptied");
        // The parentheses matter: Army(9, 0) is nine zeros, whereas a braced list of the same
        // numbers would hold two entries, 9 and 0. The other round starts with one pet, which the
        // edit below then takes away.
        record->rankArmyList = emptyAtFill ? Army(9, 0) : Army({101, 0, 0, 0, 0, 0, 0, 0, 0});
        send(ConstCmdFightConfigTeam::FightSelectDragonCommand,
             ConstCmdFightConfigTeam::FightSelectDragonCommand_show,
             Value::array({ConfigTeamType::RankFight}));
        ASSERT_TRUE(panel->isShown());
        panel->changedMyteam({0, 0, 0, 0, 0, 0});
        const auto before = callsOf(6810);
        panel->press("btnClose");
        // Both rounds tell the player that no pet is set; they differ in whether the panel then
        // closes.
        EXPECT_EQ(toast().text(), UIFightConfigTeam::kNoPet);
        EXPECT_EQ(panel->isShown(), !emptyAtFill);
        // Waits out the whole limit for a call that must not come, so this line takes longer than
        // a wait that succeeds.
        EXPECT_FALSE(answered(6810, before)) << "nothing is saved";
        closePopups();
        // After the emptied round the panel is still up; it is put away so that the next show
        // fills it afresh from the record.
        if (panel->isShown()) panel->hide();
    }
}

TEST_F(FightTeamLinkTest, AnExpansionCloseSavesOnlyAndItsFightSavesThenAsksForTheBattle) {
    // The stage to fight for is chosen before the panel opens. Its three numbers 1, 1, 2 come back
    // as the last arguments of the battle call below.
    me::model::proxy::BuildProxy::getInstance().curExpansionShadow =
        me::model::proxy::BuildProxy::getInstance().getShandowById(1, 1, 2);
    FightProxy::getInstance()._expansionFight = {101, 0, 0};
    auto panel = UIFightConfigTeam1::getInstance();
    send(ConstCmdFightConfigTeam1::FightSelectDragonCommand,
         ConstCmdFightConfigTeam1::FightSelectDragonCommand_show,
         Value::array({ConfigTeamType::ExpansionFight}));
    ASSERT_TRUE(panel->isShown());
    EXPECT_TRUE(panel->btnFight->visible());
    panel->changedMyteam({101, 102, 0, 0, 0, 0, 0, 0, 0});
    auto before = callsOf(6831);
    panel->press("btnClose");
    ASSERT_TRUE(answered(6831, before));
    // Closing asks for no battle: the save goes out alone, and the mode checked below stays where
    // it was.
    EXPECT_EQ(callsOf(6832), 0u);
    EXPECT_FALSE(panel->isShown());
    EXPECT_EQ(FightProxy::getInstance()._expansionFight, Army({101, 102, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(FightProxy::getInstance()._currentMode, FightProxy::onRace);

    send(ConstCmdFightConfigTeam1::FightSelectDragonCommand,
         ConstCmdFightConfigTeam1::FightSelectDragonCommand_show,
         Value::array({ConfigTeamType::ExpansionFight}));
    // Fewer pets than allowed: the query first; its OK saves and fights.
    panel->press("btnFight");
    ASSERT_TRUE(query().isShown());
    EXPECT_EQ(query().text(), UIFightConfigTeam1::kTooFew);
    // Recording starts before the OK, as the scene note follows from the answers which that press
    // sets off.
    testsupport::NotificationRecorder battle{{"FightSceneCommand"}};
    query().press(ua::UIQuerryMsgPopup::okBtn);
    // Read after the OK and still in time: the save 6831 goes out first, and the battle call 6832
    // follows only once it is answered, so the count has not moved yet.
    before = callsOf(6832);
    ASSERT_TRUE(answered(6832, before));
    EXPECT_EQ(paras(lastCallOf(6832)), "[[101,102,0,0,0,0,0,0,0],1,1,2]");
    // It is the fight that switches the mode; the plain close above left it at onRace.
    EXPECT_EQ(FightProxy::getInstance()._currentMode, FightProxy::onExpansion);
    EXPECT_FALSE(panel->isShown());
    ASSERT_EQ(battle.seen.size(), 1u);
    EXPECT_EQ(battle.seen[0].type, "FightSceneCommand_show");
    // No pet at all: only the toast.
    send(ConstCmdFightConfigTeam1::FightSelectDragonCommand,
         ConstCmdFightConfigTeam1::FightSelectDragonCommand_show,
         Value::array({ConfigTeamType::ExpansionFight}));
    panel->changedMyteam(Army(9, 0));
    before = callsOf(6831);
    panel->press("btnFight");
    EXPECT_EQ(toast().text(), UIFightConfigTeam1::kNoPet);
    run([] { return false; }, 5);
    EXPECT_EQ(callsOf(6831), before);
}

TEST_F(FightTeamLinkTest, APickGoesBackOnlyToThePanelThatOpenedThePicker) {
    FightProxy::getInstance()._fightDragonArr = {101, 0, 0};
    // Both team panels are open at once over the same stored team, and they share a single picker.
    // The one opened first asks for the pick, so an answer going to the latest panel would be
    // caught.
    send(ConstCmdFightConfigTeam1::FightSelectDragonCommand,
         ConstCmdFightConfigTeam1::FightSelectDragonCommand_show,
         Value::array({ConfigTeamType::NormalConfig}));
    send(ConstCmdFightConfigTeam::FightSelectDragonCommand,
         ConstCmdFightConfigTeam::FightSelectDragonCommand_show,
         Value::array({ConfigTeamType::NormalConfig}));
    auto second = UIFightConfigTeam1::getInstance();
    auto main = UIFightConfigTeam::getInstance();
    ASSERT_TRUE(second->isShown() && main->isShown());
    second->tapSlot(1);
    auto picker = UIFightConfigPetList::getInstance();
    ASSERT_TRUE(picker->isShown());
    EXPECT_EQ(picker->posIndex(), 1);
    // Zero because the tapped slot is empty; for a filled slot it is the number of the pet there.
    EXPECT_EQ(picker->oldPetId(), 0);
    ASSERT_FALSE(picker->cards().empty());
    // Kept before the pick, since the picker closes on it and the number is needed for the checks
    // that follow.
    const auto chosen = picker->cards()[0];
    picker->pick(0);
    EXPECT_FALSE(picker->isShown());
    EXPECT_EQ(second->shownTeam()[1], chosen);
    EXPECT_EQ(main->shownSlots(), Army({101, 0, 0, 0, 0, 0})) << "the other panel took the pick";
    // The filled slot's tip shows its pet until a release anywhere.
    second->pressSlot(1);
    auto tip = UIFightTeamTipAlert::getInstance();
    ASSERT_TRUE(tip->isShown());
    EXPECT_EQ(tip->tfDragonName->text(), "宠" + std::to_string(chosen));
    // Ends the tip without a pointer event. The name is emptied with it, so that the next press
    // cannot show the pet of the one before.
    UIFightTeamTipAlert::show(nullptr)->closeTip();
    EXPECT_EQ(tip->tfDragonName->text(), "");
    // The slot's own pet comes first with its remove button; removing empties the slot.
    second->tapSlot(1);
    ASSERT_TRUE(picker->isShown());
    EXPECT_EQ(picker->cards()[0], chosen);
    picker->removeCurrent();
    EXPECT_EQ(second->shownTeam()[1], 0);
}

// Every team panel, driven by the finger: a press on a filled slot holds up the slot pet tip,
// whose cover takes the release; a release over the slot still opens the picker on the slot's own
// pet with its remove button, a release elsewhere only takes the tip down.
TEST_F(FightTeamLinkTest, AReleaseOverAPressedSlotOpensThePickerInEveryTeamPanel) {
    using me::controller::command::kingFight::ConstCmdKingFightConfig;
    using me::controller::command::slipFight::ConstCmdInteractConfigFightTeam;
    using me::view::panel::kingFight::UIPanelKingFightConfig;
    using me::view::panel::sneakFight::UIPanelInteractConfigFightTeam;
    // The sneak guard and king team panels are used in this test alone, so their commands are
    // registered here and removed at its end instead of in the fixture.
    auto& f = me::ApplicationFacade::getInstance();
    f.registerCommand<me::controller::command::slipFight::CmdInteractConfigFightTeam>(
        ConstCmdInteractConfigFightTeam::InteractConfigFightTeamCommand);
    f.registerCommand<me::controller::command::kingFight::CmdKingFightConfig>(
        ConstCmdKingFightConfig::KingFightCommand_Config);
    // Room for three pets in the sneak guard team; it is shared proxy state and goes back to 1 at
    // the end.
    me::model::proxy::InteractProxy::getInstance()._sneakInfoModel.armyMaxCount = 3;
    FightProxy::getInstance()._fightDragonArr = {102, 0, 0};
    // The sneak guard and king panels are handed their team in the show note, while the other two
    // read it from the proxy. Both sources hold pet 102 in slot 0, so one set of checks fits all
    // four panels.
    const Value team = Value::array({102, 0, 0});
    // What the loop needs to drive a panel without knowing its type: how to open and close it, its
    // slot list, and the team it shows. The list is a plain pointer into the panel, so it is
    // fetched after the open and not kept across cases.
    struct Case {
        const char* what;
        std::function<void()> open, close;
        std::function<osvan::core::components::List*()> slots;
        std::function<Army()> shown;
    };
    const Case cases[] = {
        {"main team",
         [] {
             send(ConstCmdFightConfigTeam::FightSelectDragonCommand,
                  ConstCmdFightConfigTeam::FightSelectDragonCommand_show,
                  Value::array({ConfigTeamType::NormalConfig}));
         },
         [] {
             send(ConstCmdFightConfigTeam::FightSelectDragonCommand,
                  ConstCmdFightConfigTeam::FightSelectDragonCommand_hide);
         },
         [] { return UIFightConfigTeam::getInstance()->posList.get(); },
         [] { return UIFightConfigTeam::getInstance()->shownSlots(); }},
        {"second team",
         [] {
             send(ConstCmdFightConfigTeam1::FightSelectDragonCommand,
                  ConstCmdFightConfigTeam1::FightSelectDragonCommand_show,
                  Value::array({ConfigTeamType::NormalConfig}));
         },
         [] {
             send(ConstCmdFightConfigTeam1::FightSelectDragonCommand,
                  ConstCmdFightConfigTeam1::FightSelectDragonCommand_hide);
         },
         [] { return UIFightConfigTeam1::getInstance()->posList.get(); },
         [] { return UIFightConfigTeam1::getInstance()->shownTeam(); }},
        {"sneak guard team",
         [&] {
             send(ConstCmdInteractConfigFightTeam::InteractConfigFightTeamCommand,
                  ConstCmdInteractConfigFightTeam::InteractConfigFightTeamCommand_show,
                  Value::array({UIPanelInteractConfigFightTeam::kDefent, team}));
         },
         [] {
             send(ConstCmdInteractConfigFightTeam::InteractConfigFightTeamCommand,
                  ConstCmdInteractConfigFightTeam::InteractConfigFightTeamCommand_hide);
         },
         [] { return UIPanelInteractConfigFightTeam::getInstance()->posList.get(); },
         [] { return UIPanelInteractConfigFightTeam::getInstance()->shownTeam(); }},
        {"king team",
         [&] {
             send(ConstCmdKingFightConfig::KingFightCommand_Config,
                  ConstCmdKingFightConfig::ConfigKingFightCommand_show, Value::array({team, 6, 0}));
         },
         [] {
             send(ConstCmdKingFightConfig::KingFightCommand_Config,
                  ConstCmdKingFightConfig::ConfigKingFightCommand_hide);
         },
         [] { return UIPanelKingFightConfig::getInstance()->posList.get(); },
         [] { return UIPanelKingFightConfig::getInstance()->shownSlots(); }},
    };
    // The app's own input takes the presses, so they pass through hit testing and the tip's cover.
    // The direct calls tapSlot and pressSlot of the test above go round both.
    auto& input = uitest::ui().harness.app().input();
    auto tip = UIFightTeamTipAlert::getInstance();
    auto picker = UIFightConfigPetList::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        // The cells are filled and laid out over the next turns and the drawing; asked for
        // earlier, a cell or its bounds could be missing.
        run([] { return false; }, 5);
        App::render().renderAll();
        auto* list = c.slots();
        ASSERT_NE(list, nullptr);
        const auto cell = list->getCell(0);
        ASSERT_NE(cell, nullptr);
        auto pet = std::dynamic_pointer_cast<osvan::core::components::Box>(cell->getChildByName("petBox"));
        ASSERT_NE(pet, nullptr);
        const auto bg = pet->getChildByName("backImg")->getBounds(nullptr);
        // The middle of the slot's back picture: with a left edge at 100 and a width of 80, x is
        // 140.
        const double x = bg.x + bg.width / 2, y = bg.y + bg.height / 2;
        // Slot 2 is empty in the team 102, 0, 0 and lies away from the pressed slot 0.
        const auto elsewhere = list->getCell(2)->getBounds(nullptr);
        // Let go over another slot: the tip goes, nothing opens.
        input.mouseDown(x, y);
        ASSERT_TRUE(tip->isShown());
        EXPECT_EQ(tip->tfDragonName->text(), "宠102");
        input.mouseUp(elsewhere.x + elsewhere.width / 2, elsewhere.y + elsewhere.height / 2);
        EXPECT_FALSE(tip->isShown());
        EXPECT_FALSE(picker->isShown());
        // Let go over the slot: the picker, on the slot's own pet, which the remove button takes out.
        input.mouseDown(x, y);
        ASSERT_TRUE(tip->isShown());
        input.mouseUp(x, y);
        EXPECT_FALSE(tip->isShown());
        ASSERT_TRUE(picker->isShown());
        EXPECT_EQ(picker->posIndex(), 0);
        EXPECT_EQ(picker->oldPetId(), 102);
        ASSERT_FALSE(picker->cards().empty());
        EXPECT_EQ(picker->cards()[0], 102);
        picker->removeCurrent();
        EXPECT_FALSE(picker->isShown());
        EXPECT_EQ(c.shown()[0], 0);
        // Closed by the hide note and not by the button, which would save. The stored team has to
        // keep 102 even though the slot was just emptied, as the second panel opens on the same
        // list.
        c.close();
        run([] { return false; }, 5);
    }
    f.removeCommand(ConstCmdInteractConfigFightTeam::InteractConfigFightTeamCommand);
    f.removeCommand(ConstCmdKingFightConfig::KingFightCommand_Config);
    me::model::proxy::InteractProxy::getInstance()._sneakInfoModel.armyMaxCount = 1;
}

// The arena island chooser over the fight hub: a locked island warns, an open one asks for its
// gate map, home closes it.
using C = me::controller::command::fight::ConstCmdArenasModel;

TEST_F(FightTeamLinkTest, AnOpenIslandAsksForItsMapAndALockedOneWarns) {
    auto& f = me::ApplicationFacade::getInstance();
    f.registerCommand<me::controller::command::fight::CmdArenasModel>(C::FightArenasModelCommand);
    testsupport::NotificationRecorder maps{{"ArenasSceneCommand"}};
    // A race level that opens island 2 and leaves island 3 locked, so both outcomes can be seen on
    // one show.
    FightProxy::getInstance().dragRace.raceLevel = 31;
    f.sendNotification(C::FightArenasModelCommand, platform::data::Value::array(),
                       C::FightArenasModelCommand_show);
    auto panel = me::view::panel::fight::arenas::UIArenasModel::getInstance();
    ASSERT_TRUE(panel->isShown());
    panel->press("img_3");
    auto warning = me::view::panel::alert::useAlert::UIWarnMsgPopup::getInstance();
    EXPECT_TRUE(warning->isShown());
    EXPECT_EQ(warning->text(), me::controller::command::fight::CmdArenasModel::kNotYet);
    EXPECT_TRUE(maps.seen.empty());
    // The warning is answered first, so that the press on the open island is not made under it.
    warning->pressOk();
    panel->press("img_2");
    ASSERT_EQ(maps.seen.size(), 1u);
    EXPECT_EQ(maps.seen[0].type, "ArenasSceneCommand_show");
    // The map is asked for by the island's number, the same 2 as in the picture's name.
    EXPECT_EQ(maps.seen[0].body[0].toInt(), 2);
    EXPECT_TRUE(panel->isShown()) << "the chooser stays until the map is up";
    panel->press("btn_home");
    EXPECT_FALSE(panel->isShown());
    EXPECT_FALSE(f.hasMediator(me::view::mediator::fight::MdiArenasModel::NAME));
    f.removeCommand(C::FightArenasModelCommand);
    // Race level 1 again, as the proxy is shared and a higher level would open islands for later
    // tests.
    FightProxy::getInstance().dragRace.raceLevel = 1;
}

// The chooser going away under another screen (the gate map once its picture is in place) must not
// set the island's pets running under that screen; a second show holds nothing more.
TEST_F(FightTeamLinkTest, TheChoosersHideLeavesThePetsPausedWhileAnotherScreenHoldsThem) {
    auto& f = me::ApplicationFacade::getInstance();
    f.registerCommand<me::controller::command::fight::CmdArenasModel>(C::FightArenasModelCommand);
    const auto& scene = me::view::scene::SceneBase::getInstance();
    ASSERT_TRUE(scene);
    // The pets have to be running at the start, or the paused checks below would pass without the
    // chooser doing anything.
    ASSERT_TRUE(scene->petsRunning());
    // Two shows must count as one holder. Traced: the shows make 1, the map's hold 2, the hide 1,
    // the last release 0. If the second show held again, one holder would be left at the end and
    // the pets would stay paused.
    for (int i = 0; i < 2; ++i)
        f.sendNotification(C::FightArenasModelCommand, platform::data::Value::array(),
                           C::FightArenasModelCommand_show);
    EXPECT_FALSE(scene->petsRunning());
    scene->holdPets();  // the map over the chooser
    f.sendNotification(C::FightArenasModelCommand, platform::data::Value::array(),
                       C::FightArenasModelCommand_hide);
    EXPECT_FALSE(scene->petsRunning()) << "still under the map";
    // A call that would set the pets going has to respect the holders too: one is left at this
    // point, so nothing starts.
    scene->ultimatePlayDragon();  // a drag's release on the island
    EXPECT_FALSE(scene->petsRunning());
    scene->releasePets();
    EXPECT_TRUE(scene->petsRunning());
    EXPECT_EQ(scene->petHolders(), 0);
    f.removeCommand(C::FightArenasModelCommand);
}

}  // namespace
}  // namespace linktest
