// Awakening against the development server: the candidates of a tower, the card that opens the
// panel, the cost block, the tests before the call, the accepted awakening with its refreshes and
// the success tip, and a refused one.

#include <algorithm>
#include <string>
#include <vector>

#include "GrowthLinkHarness.h"
#include "me/controller/command/userface/BuildFeatureCard.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/map/UIPetAwakeMap.h"
#include "me/view/panel/map/UIPetAwakeSuccessTip.h"
#include "osvan/core/components/Label.h"
#include "platform/events/MouseEvent.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::view::panel::map::UIPetAwakeMap;
using me::view::panel::map::UIPetAwakeSuccessTip;

class AwakenLinkTest : public GrowthLinkHarness {
  protected:
    void SetUp() override {
        GrowthLinkHarness::SetUp();
        tower = place("10010", "318", "3", 0, R"({"CategoryNum":1})");
        shippedFixtures({"6219"});
    }
    static std::shared_ptr<UIPetAwakeMap> panel() { return UIPetAwakeMap::getInstance(); }
    static std::shared_ptr<UIPetAwakeSuccessTip> tip() { return UIPetAwakeSuccessTip::getInstance(); }
    void openByCard() {
        ASSERT_TRUE(me::controller::command::userface::BuildFeatureCard::open(tower, 24, nullptr));
    }
    static std::vector<std::string> indexes(const std::vector<UIPetAwakeMap::Pet>& pets) {
        std::vector<std::string> out;
        for (const auto& p : pets)
            out.push_back(p->index);
        return out;
    }

    std::shared_ptr<me::model::vo::map::GameMapItem> tower;
};

TEST_F(AwakenLinkTest, CandidatesFollowLevelFormStateWorkAndTheSpeciesCategory) {
    pet("1", "3000", 4 * 23);                   // level 24
    pet("2", "3000", 4 * 24);                   // level 25
    pet("3", "3001", 4 * 99);                   // level 100
    pet("4", "3002", 4 * 98);                   // level 99
    pet("5", "3900", 4 * 40, 1);                // already awakened
    pet("6", "3003", 4 * 40);                   // no awakened form
    pet("7", "3000", 4 * 40)->work_id = 10004;  // away working
    pet("8", "3001", 4 * 30, 0, "5");           // promoted above the limit; its species is not
    EXPECT_EQ(indexes(UIPetAwakeMap::candidates(*island, 1)), (std::vector<std::string>{"3", "4", "8", "2"}));
    // A limit below the species' catalog category lists nothing.
    EXPECT_TRUE(UIPetAwakeMap::candidates(*island, 0).empty());

    // The card warns when nothing qualifies and opens the panel, first entry selected, otherwise.
    island->petArr().clear();
    openByCard();
    EXPECT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), "\t 您当前没有可觉醒的神兽");
    EXPECT_FALSE(panel()->isShown());
    closePopups();
    pet("2", "3000", 4 * 24);
    openByCard();
    ASSERT_TRUE(panel()->isShown());
    ASSERT_EQ(panel()->pets().size(), 1u);
    EXPECT_EQ(panel()->selected()->index, "2");
    // The cell names the pet under its head picture.
    auto cell = panel()->petList->getCell(0);
    ASSERT_TRUE(cell);
    auto name = std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName("nameTxt"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), panel()->selected()->name);
    EXPECT_FALSE(name->text().empty());
}

TEST_F(AwakenLinkTest, CostBlockGoesByTheCatalogCategoryAndAnEqualCountIsEnough) {
    // Own category 5 (promoted), catalog category 1: two eggs and 10 diamonds.
    pet("1", "3000", 4 * 30, 0, "5");
    eggs("3000", 2);
    openByCard();
    ASSERT_TRUE(panel()->isShown());
    EXPECT_EQ(panel()->curEggNum->text(), "2");
    EXPECT_EQ(panel()->needEggNum->text(), "/ 2");
    EXPECT_EQ(panel()->needCashNum->text(), "10");
    EXPECT_TRUE(panel()->eggsEnough());
    // The right column is the awakened species' stats and skills, the left the pet's own.
    EXPECT_NE(panel()->awakedAtkTXT->text(), panel()->txtATK->text());
    EXPECT_EQ(panel()->rightSkills(), (std::vector<std::string>{"2", "101", "102", "900"}));
    EXPECT_EQ(panel()->leftSkills(), (std::vector<std::string>{"1", "2", "101", "102"}));
}

TEST_F(AwakenLinkTest, ShortDiamondsThenShortEggsStopBeforeTheCall) {
    pet("1", "3000", 4 * 30);
    const struct {
        const char* name;
        std::int32_t cash, eggs;
        bool warned;
    } cases[] = {
        // Both short: only the purse's prompt (a toast), no egg warning.
        {"both short", 9, 1, false},
        {"eggs short", 10, 1, true},
    };
    for (const auto& c : cases) {
        user().setCash(c.cash);
        island->storeZumbraEggs().clear();
        eggs("3000", c.eggs);
        openByCard();
        const std::size_t calls = server->calls().size();
        panel()->press("awakeBtn");
        EXPECT_EQ(warning().isShown(), c.warned) << c.name;
        if (c.warned) {
            EXPECT_EQ(warning().text(), UIPetAwakeMap::kEggsShort) << c.name;
        } else {
            EXPECT_TRUE(ua::UIInfoTipAlert::getInstance()->isShown()) << c.name;
        }
        advance(100);
        EXPECT_EQ(server->calls().size(), calls) << c.name;
        closePopups();
        ua::UIInfoTipAlert::getInstance()->hide();
    }
}

TEST_F(AwakenLinkTest, AcceptedAwakeningReplacesThePetTakesTheCostAndShowsTheTip) {
    testsupport::NotificationRecorder heads{{"UserHeadInfoCommand"}};
    auto before = pet("1", "3000", 4 * 40 + 3);
    before->currStar = 2;
    before->maxStar = 5;
    before->phases = 2;
    before->node = 11;
    before->category = "2";
    pet("2", "3001", 4 * 30);
    eggs("3000", 5);
    eggs("3001", 2);
    openByCard();
    ASSERT_EQ(panel()->selected(), before);
    panel()->press("awakeBtn");
    // One tap awakens once.
    panel()->press("awakeBtn");
    ASSERT_TRUE(settle(1));
    advance(100);
    ASSERT_EQ(server->calls().size(), 1u);
    EXPECT_EQ(server->calls()[0]["cmd"].toInt(), 6219);
    EXPECT_EQ(platform::data::Json::stringify(server->calls()[0]["paras"]), R"(["1","10010"])");

    const auto now = island->petArr().front();
    EXPECT_EQ(now->index, "1");
    EXPECT_EQ(now->id, "3900");
    EXPECT_EQ(now->name, "觉醒土石兽");
    EXPECT_EQ(now->awakeState, 1);
    EXPECT_EQ(now->feedCount, 4 * 40 + 3);
    EXPECT_EQ(now->petLvl(), before->petLvl());
    EXPECT_EQ(now->currStar, 2);
    EXPECT_EQ(now->phases, 2);
    EXPECT_EQ(now->node, 11);
    EXPECT_EQ(now->category, "2");
    EXPECT_EQ(eggCount("3000"), 3);
    EXPECT_EQ(user().cash(), 490);
    const auto seen = heads.types();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "UserHeadInfoCommand_fightPower_changed"), seen.end());

    // Another candidate is left: the panel stays, filled again, with the tip above it.
    EXPECT_TRUE(panel()->isShown());
    ASSERT_EQ(panel()->pets().size(), 1u);
    EXPECT_EQ(panel()->selected()->index, "2");
    EXPECT_FALSE(panel()->awakeBtn->disabled());
    ASSERT_TRUE(tip()->isShown());
    EXPECT_EQ(tip()->petName->text(), "宠1");
    EXPECT_TRUE(tip()->hasFigure());
    EXPECT_EQ(tip()->addSpeed->text(), "(+0)");
    EXPECT_EQ(tip()->addATK->text(),
              UIPetAwakeSuccessTip::riseText(before->getAtk(), std::stoi(tip()->txtATK->text())));
    EXPECT_NE(tip()->addATK->text(), "(+0)");
    EXPECT_EQ(tip()->skills(), (std::vector<std::string>{"2", "101", "102", "900"}));

    // A tap anywhere closes the tip and drops its figure.
    tip()->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK));
    EXPECT_FALSE(tip()->isShown());
    EXPECT_FALSE(tip()->hasFigure());

    // The last candidate: the panel closes and the tip still shows.
    panel()->press("awakeBtn");
    ASSERT_TRUE(settle(2));
    EXPECT_FALSE(panel()->isShown());
    EXPECT_TRUE(tip()->isShown());
    EXPECT_EQ(tip()->petName->text(), "宠2");
    EXPECT_TRUE(tip()->hasFigure());
}

TEST_F(AwakenLinkTest, RefusedAwakeningChangesNothingAndGivesTheButtonBack) {
    pet("1", "3000", 4 * 30);
    eggs("3000", 5);
    openByCard();
    server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
    panel()->press("awakeBtn");
    EXPECT_TRUE(panel()->awakeBtn->disabled());
    ASSERT_TRUE(settle(1));
    closePopups();
    EXPECT_EQ(island->petArr().front()->id, "3000");
    EXPECT_EQ(island->petArr().front()->awakeState, 0);
    EXPECT_EQ(eggCount("3000"), 5);
    EXPECT_EQ(user().cash(), 500);
    EXPECT_TRUE(panel()->isShown());
    EXPECT_FALSE(panel()->awakeBtn->disabled());
    EXPECT_FALSE(tip()->isShown());
}

TEST_F(AwakenLinkTest, SkillTipShowsTheSkillOrNoDataAndTheBackdropClosesIt) {
    pet("1", "3000", 4 * 30);
    openByCard();
    const auto text = [&](const char* name) {
        return std::dynamic_pointer_cast<osvan::core::components::Label>(panel()->Tips->getChildByName(name))
            ->text();
    };
    EXPECT_FALSE(panel()->Tips->visible());
    panel()->tapSkill(false, 0);
    EXPECT_TRUE(panel()->Tips->visible());
    EXPECT_TRUE(panel()->bgControl->visible());
    EXPECT_EQ(text("skillName"), "重击");
    // "900" is not in the skill table.
    panel()->tapSkill(true, 3);
    EXPECT_EQ(text("skillName"), UIPetAwakeMap::kNoData);
    EXPECT_EQ(text("skillCaption"), UIPetAwakeMap::kNoData);
    EXPECT_FALSE(panel()->Tips->getChildByName("element")->visible());
    panel()->press("bgControl");
    EXPECT_FALSE(panel()->Tips->visible());
    EXPECT_FALSE(panel()->bgControl->visible());
}

}  // namespace
}  // namespace linktest
