// The battle show's parts: the skill panel (cells, cooldown counters, the choice by tap and its
// possible targets), the round banner's and the skill-name banner's flow, and buff body effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "me/model/vo/PetVo.h"
#include "me/module/fight/FightTeams.h"
#include "me/module/fight/GameGlobal.h"
#include "me/module/fight/Hero.h"
#include "me/module/fight/Monster.h"
#include "me/module/fight/SkillData.h"
#include "me/module/fight/SkillTargetType.h"
#include "me/module/fight/UnitData.h"
#include "me/module/fight/UnitType.h"
#include "me/module/fight/config/ConfigManager.h"
#include "me/module/fight/morv/FightBuff.h"
#include "me/module/fight/morv/NumEffShow.h"
#include "me/view/panel/fightNew/FightSceneNew.h"
#include "me/view/panel/fightNew/fight/fightUnit/unit/FightUnitView.h"
#include "me/view/panel/fightNew/fight/scene/RoundShowLogic.h"
#include "me/view/panel/fightNew/fight/scene/SkillFightLogic.h"
#include "me/view/panel/fightNew/fight/scene/SkillLogic.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "platform/data/Value.h"
#include "platform/display/Rectangle.h"
#include "platform/events/MouseEvent.h"
#include "support/ProjectResources.h"

namespace {

namespace mf = me::module::fight;
using me::view::panel::fightNew::FightSceneNew;
using me::view::panel::fightNew::fight::fightUnit::unit::FightUnitView;
using me::view::panel::fightNew::fight::scene::SkillLogic;
using mf::GameGlobal;
using mf::UnitType;
using osvan::core::components::Box;
using osvan::core::components::Image;
using platform::data::Value;

// Ids are made up for these cases. 777 goes into the hero's skill list but gets no configuration
// row in SetUp, which makes it the skill the panel must refuse.
constexpr std::int32_t Strike = 501, Mend = 502, Blast = 503, Unknown = 777;
constexpr std::int32_t Glow = 601, Mark = 602;

// Numbers are written as strings in the row. Only target and cooldown vary; the texts are derived
// from the id, so 501 gives the description "d501" and a test can tell from the panel's text which
// skill is shown.
Value skillRow(std::int32_t id, std::int32_t target, std::int32_t cd) {
    return Value::object({{"id", std::to_string(id)},
                          {"level", "1"},
                          {"name", "n" + std::to_string(id)},
                          {"targetType", std::to_string(target)},
                          {"attackWay", "1"},
                          {"attackType", "1"},
                          {"skillValues", "100,100"},
                          {"cd", std::to_string(cd)},
                          {"icon", "s" + std::to_string(id)},
                          {"describe", "d" + std::to_string(id)},
                          {"skillName", "name_f"}});
}

class BattleShowTest : public ::testing::Test {
  protected:
    // Runs once for the suite, because the scene these tests use is a shared instance and not
    // built anew for each test.
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
    }
    // Fills the configuration afresh before each test, ahead of any fighter or panel, since the
    // tests look up skills and buffs by these ids.
    void SetUp() override {
        Value skills = Value::object({{"name", "skill"}});
        skills.set(std::to_string(Strike), skillRow(Strike, mf::SkillTargetType::Enemy, 0));
        skills.set(std::to_string(Mend), skillRow(Mend, mf::SkillTargetType::Our, 0));
        // The one skill with a cooldown. Two turns here, and the panel test puts the same 2 into
        // the hero's own record as the count still to wait.
        skills.set(std::to_string(Blast), skillRow(Blast, mf::SkillTargetType::Enemy, 2));
        mf::config::ConfigManager::skill.init(skills);
        Value buffs = Value::object({{"name", "buff"}});
        buffs.set(std::to_string(Glow), Value::object({{"id", std::to_string(Glow)},
                                                       {"type", "1"},
                                                       {"actType", "8:5"},
                                                       {"keepCount", "3"},
                                                       {"icon", "b"},
                                                       {"bodyEffect", "effect.png"},
                                                       {"armatureName", "skill_fire"},
                                                       {"actionName", "play"}}));
        buffs.set(std::to_string(Mark), Value::object({{"id", std::to_string(Mark)},
                                                       {"type", "2"},
                                                       {"actType", "8:5"},
                                                       {"keepCount", "3"},
                                                       {"icon", "b"},
                                                       {"bodyEffect", ""}}));
        mf::config::ConfigManager::skill.init(buffs);
        GameGlobal::AutoFight = false;
    }
    // Undoes what a test may leave in the shared scene. The panel test replaces viewAt by a lambda
    // that refers to its own local variables; those are gone by now, so the scene's own lookup is
    // put back before clear() runs.
    void TearDown() override {
        GameGlobal::AutoFight = false;
        show().viewAt = [s = scene().get()](std::int32_t pos) { return s->viewAt(pos); };
        show().clear();
    }
    static const std::shared_ptr<FightSceneNew>& scene() { return FightSceneNew::instance(); }
    static me::view::panel::fightNew::fight::scene::FightShowManager& show() { return scene()->fightShow(); }

    // A unit standing at a position of the scene, with its view.
    struct Fighter {
        // Declared before the view so that it is destroyed after it: the view is built on a
        // reference to this unit. Holding both by pointer also keeps the unit's address the same
        // when a Fighter is returned or moved.
        std::unique_ptr<mf::Unit> unit;
        std::unique_ptr<FightUnitView> view;
    };
    // Builds data, unit and view in that order, each needing the one before. An hp of 0 makes a
    // fallen fighter; the default of 100 is full health.
    Fighter fighter(std::int32_t type, std::int32_t pos, std::int32_t hp = 100) {
        auto d = std::make_shared<mf::UnitData>();
        d->type = type;
        d->posID = pos;
        d->hpMax = 100;
        d->setHp(hp);
        Fighter f;
        if (type == UnitType::Hero)
            f.unit = std::make_unique<mf::Hero>(d, teams_);
        else
            f.unit = std::make_unique<mf::Monster>(d, teams_);
        const auto& s = scene();
        // Picks the scene box for the place. Only 1, 2 and 10 are told apart and any other number
        // lands in box11, so a test that wants a further place must add a branch, or posID and box
        // will disagree.
        const std::shared_ptr<Box> box = pos == 1    ? s->box1
                                         : pos == 2  ? s->box2
                                         : pos == 10 ? s->box10
                                                     : s->box11;
        f.view = std::make_unique<FightUnitView>(*f.unit, box);
        f.view->doBurn();
        return f;
    }
    // Shared by the units of one test. As a member of the fixture it outlives the Fighter
    // variables in the test's body, whose units were given it.
    mf::FightTeams teams_;
};

// Checks that the figure's address is made from the pet's image name and a stage that follows its
// level: level 1 gives the ending _1, level 20 gives _3.
TEST_F(BattleShowTest, EachFighterStandsAsItsOwnPetInItsPresentFigure) {
    struct Case {
        const char* imgName;
        std::int32_t level;
        const char* figure;
    };
    for (const Case& c : {Case{"3000_zumbra_e", 1, "vqx/pet/3000_zumbra_e_1.ske.png"},
                          Case{"3011_zumbra_ef", 20, "vqx/pet/3011_zumbra_ef_3.ske.png"}}) {
        SCOPED_TRACE(c.imgName);
        Fighter f = fighter(UnitType::Hero, 1);
        auto pet = std::make_shared<me::model::vo::PetVo>();
        pet->img_name = c.imgName;
        pet->setPetLvl(c.level);
        f.unit->data().petVo = pet;
        // The view from fighter() was built before the unit had a pet record, so a new one is
        // built here to have the figure chosen from the record.
        f.view = std::make_unique<FightUnitView>(*f.unit, scene()->box1);
        // A missing address becomes an empty text, so the search below fails with a readable
        // message instead of an exception.
        const auto url = f.view->figureUrl().value_or("");
        EXPECT_NE(url.find(c.figure), std::string::npos) << url;
    }
    // A unit without a pet record still stands, as the sample figure.
    Fighter unknown = fighter(UnitType::Monster, 10);
    // No petVo was set for this one, so the view has to fall back to the same address the static
    // petAnimationUrl() gives.
    EXPECT_EQ(unknown.view->figureUrl(), FightUnitView::petAnimationUrl());
}

// Walks one panel through its life: opened, tapped on a cooling, a usable and an unknown skill,
// opened again, broken off, and asked for in automatic play. Each step starts from the state the
// last one left, so their order matters.
TEST_F(BattleShowTest, TheSkillPanelTakesAChoiceByTapAndCoolingSkillsShowTheirCountAndTakeNone) {
    Fighter hero = fighter(UnitType::Hero, 1), mate = fighter(UnitType::Hero, 2);
    // The fallen monster has 0 hp and stands at 11. It is there to prove that an enemy skill marks
    // place 10 alone.
    Fighter enemy = fighter(UnitType::Monster, 10), fallen = fighter(UnitType::Monster, 11, 0);
    std::vector<Fighter*> all{&hero, &mate, &enemy, &fallen};
    // Lets the show find the views made in this test instead of the scene's. It captures local
    // variables by reference, which is why TearDown must replace it.
    show().viewAt = [&](std::int32_t pos) -> FightUnitView* {
        for (auto* f : all)
            if (f->unit->data().posID == pos) return f->view.get();
        return nullptr;
    };
    auto& data = hero.unit->data();
    // The order gives the cell numbers used below: 0 Strike, 1 Blast, 2 Mend, 3 Unknown.
    data.skillArr = {Strike, Blast, Mend, Unknown};
    // The cooldown count is kept per unit in skillDic, apart from the configuration. Blast is
    // entered with 2 turns left; the other skills get no entry and so must show no count.
    auto cooling = mf::SkillData(Blast, mf::config::ConfigManager::skill.getSkillConfig(Blast));
    cooling.cd = 2;
    data.skillDic.set(Blast, cooling);

    auto& panel = show().skillLogic();
    show().registListeners();
    show().showSkillPanel(*hero.unit);
    // Time moves on a little before the cells are read, so that the list has had its chance to
    // build and fill them.
    uitest::ui().harness.advance(50);
    ASSERT_TRUE(panel.visible());
    const auto& list = panel.list();
    ASSERT_TRUE(list);
    // Gives the last part of the frame's skin name, after the final dot. Without a dot rfind
    // returns npos, adding 1 wraps to 0, and the whole name is kept.
    const auto frame = [&](int i) {
        auto img = std::dynamic_pointer_cast<Image>(list->getCell(i)->getChildByName("skillkuang"));
        const std::string skin = img->skin().value_or("");
        return skin.substr(skin.rfind('.') + 1);
    };
    const auto markShown = [&](int i) { return list->getCell(i)->getChildByName("select")->visible(); };
    const auto describe = [&] {
        return std::dynamic_pointer_cast<osvan::core::components::Label>(
                   show().parts().skillPanel->getChildByName("describeTXT"))
            ->text();
    };
    // Collects the marked places in the order of the fighters above, hence 1, 2, 10, 11. The
    // expected lists must keep that order, as vectors are compared element by element.
    const auto targets = [&] {
        std::vector<std::int32_t> marked;
        for (auto* f : all)
            if (f->view->canAttMarked()) marked.push_back(f->unit->data().posID);
        return marked;
    };

    // Opened: the first skill is chosen and its possible targets (living enemies) are marked.
    EXPECT_EQ(panel.selectedIndex(), 0);
    // The choice is written into the unit's own data, not just shown by the panel.
    EXPECT_EQ(data.useSkillID, Strike);
    EXPECT_EQ(describe(), "d501");
    // Strike aims at enemies: places 1 and 2 are on the wrong side and 11 has no health left, so
    // one mark remains.
    EXPECT_EQ(targets(), (std::vector<std::int32_t>{10}));
    EXPECT_EQ(frame(0), "img_skill2");
    EXPECT_TRUE(markShown(0));
    EXPECT_EQ(frame(1), "img_skill1");
    EXPECT_FALSE(markShown(1));
    // The cooling skill's cell is disabled and shows its count; the others show none.
    EXPECT_TRUE(list->getCell(1)->disabled());
    EXPECT_FALSE(list->getCell(0)->disabled());
    ASSERT_TRUE(panel.cdClip(1));
    EXPECT_TRUE(panel.cdClip(1)->visible());
    // The clip's frame number equals the turns left, so 2 turns show frame 2.
    EXPECT_EQ(panel.cdClip(1)->frame(), 2);
    EXPECT_FALSE(panel.cdClip(0)->visible());
    EXPECT_FALSE(panel.cdClip(2)->visible());
    // Each cell shows its skill's icon.
    auto icon = std::dynamic_pointer_cast<Box>(list->getCell(2)->getChildByName("skillIcon"));
    ASSERT_EQ(icon->numChildren(), 1);

    // A tap on the cooling skill changes nothing; on the own-side skill it chooses it and marks the
    // player's living units instead.
    panel.clickCell(1);
    // clickCell is called directly here, so the refusal has to come from the panel's own check and
    // not merely from a disabled cell that swallows the tap.
    EXPECT_EQ(data.useSkillID, Strike);
    platform::events::MouseEvent tap(platform::events::MouseEvent::CLICK);
    // This time a real click event goes to the cell, which also covers the way from the listener
    // to the choice.
    list->getCell(2)->dispatchEvent(tap);
    EXPECT_EQ(panel.selectedIndex(), 2);
    EXPECT_EQ(data.useSkillID, Mend);
    EXPECT_EQ(describe(), "d502");
    // Mend aims at the own side, and the acting hero at place 1 counts as a target too. The mark
    // from Strike at 10 must be gone.
    EXPECT_EQ(targets(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(frame(2), "img_skill2");
    EXPECT_EQ(frame(0), "img_skill1");
    EXPECT_FALSE(markShown(0));
    // A skill the configuration lacks changes neither the choice, nor the text, nor the marks.
    panel.clickCell(3);
    EXPECT_EQ(data.useSkillID, Mend);
    EXPECT_EQ(describe(), "d502");
    EXPECT_EQ(targets(), (std::vector<std::int32_t>{1, 2}));

    // Opened again, the first skill is chosen again; an act clears the marks.
    show().showSkillPanel(*hero.unit);
    // Mend was the last choice, so this shows that opening the panel starts over instead of
    // remembering.
    EXPECT_EQ(data.useSkillID, Strike);
    EXPECT_EQ(targets(), (std::vector<std::int32_t>{10}));
    show().breakOffShow();
    EXPECT_TRUE(targets().empty());
    EXPECT_FALSE(panel.visible());

    // In automatic play the panel stays hidden, whatever is asked.
    GameGlobal::AutoFight = true;
    show().showSkillPanel(*hero.unit);
    EXPECT_FALSE(panel.visible());
    show().distroyListeners();
}

// Compares the banner's area, once fully shown, with the space a fighter takes at each of the 18
// places, so that a change of layout cannot lay the banner over a figure.
TEST_F(BattleShowTest, TheRoundBannerLiesClearOfEveryFighterPlace) {
    auto& banner = show().roundShowLogic();
    // A round with two digits, so that the number is wider than a single digit would be.
    banner.startTween(30);
    uitest::ui().harness.advance(400);  // zoomed in, held
    const auto area = show().parts().roundShow->getBounds(scene().get());
    // An empty area would intersect nothing, and the checks below would then pass without proving
    // anything.
    EXPECT_GT(area.width, 0);
    for (int i = 1; i <= 18; ++i) {
        const auto box = scene()->fightStandLayer->getChildByName("box" + std::to_string(i));
        ASSERT_TRUE(box) << i;
        SCOPED_TRACE(box->name());
        // A grown figure and its bar and level over its feet.
        const platform::display::Rectangle fighter{box->x() - 48, box->y() - 100, 96, 115};
        EXPECT_FALSE(area.intersects(fighter))
            << area.x << "," << area.y << " " << area.width << "x" << area.height;
    }
    banner.stopTween();
}

// Pins down who starts the round. Run to its end, the banner calls back by itself; stopped, it
// leaves the call to whoever calls runCallBack(). In both cases the call is made once per start.
TEST_F(BattleShowTest, TheRoundBannerCallsBackOnceAndAStopLeavesTheCallbackPending) {
    auto& banner = show().roundShowLogic();
    const auto roundImg = show().parts().roundShow->getChildByName("roundImg");
    int calls = 0;
    banner.callBack = [&] { ++calls; };
    banner.startTween(4);
    EXPECT_TRUE(show().parts().roundShow->visible());
    uitest::ui().harness.advance(700);
    // Nothing yet at 700 ms, done by 900 ms: the banner's whole course ends between the two.
    EXPECT_EQ(calls, 0);
    uitest::ui().harness.advance(200);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(show().parts().roundShow->visible());
    // The call was already used up when the banner ended, so asking again by hand must not start
    // the round twice.
    banner.runCallBack();
    EXPECT_EQ(calls, 1);

    // Stopped in its course: the content vanishes, nothing calls back by itself, and the round can
    // still be started by hand, once.
    banner.startTween(5);
    uitest::ui().harness.advance(100);
    banner.stopTween();
    EXPECT_EQ(roundImg->alpha(), 0);
    uitest::ui().harness.advance(1500);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(banner.pending());
    // The first call uses up the pending one and the second finds nothing, so the count goes from
    // 1 to 2 and not to 3.
    banner.runCallBack();
    banner.runCallBack();
    EXPECT_EQ(calls, 2);
}

// Follows the picture along its path: it enters unseen at the attacker's edge, holds in the
// middle, and leaves at the far edge before the callback runs.
TEST_F(BattleShowTest, TheSkillNameBannerCrossesFromTheAttackersSideAndAStopNeverCallsBack) {
    using me::view::panel::fightNew::fight::scene::SkillFightLogic;
    auto& banner = show().skillFightLogic();
    const auto& pic = banner.namePic();
    ASSERT_TRUE(pic);
    struct Case {
        bool isLeft;
        double from, to;
    } cases[] = {{true, -SkillFightLogic::kEdgeX, SkillFightLogic::kEdgeX},
                 {false, SkillFightLogic::kEdgeX, -SkillFightLogic::kEdgeX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isLeft);
        int calls = 0;
        banner.startTween(
            "pic.png", c.isLeft, [&] { ++calls; }, "n501");
        EXPECT_EQ(pic->x(), c.from);
        EXPECT_EQ(pic->alpha(), 0);
        EXPECT_EQ(banner.nameText()->text(), "n501");
        // By 250 ms the entry is over, and the exact comparison holds because a finished tween
        // rests on its end value.
        uitest::ui().harness.advance(250);
        EXPECT_EQ(pic->x(), 0);
        EXPECT_EQ(pic->alpha(), 1);
        uitest::ui().harness.advance(800);
        EXPECT_EQ(calls, 0);
        // The count is still 0 at 1050 ms and 1 at 1200 ms, so the callback waits for the exit and
        // is not tied to the hold.
        uitest::ui().harness.advance(150);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(pic->x(), c.to);
        uitest::ui().harness.advance(2000);
        EXPECT_EQ(calls, 1);
    }
    int calls = 0;
    banner.startTween("pic.png", true, [&] { ++calls; });
    uitest::ui().harness.advance(500);  // in the hold
    banner.stopTween();
    uitest::ui().harness.advance(2000);
    // Even 2 seconds later, long past the usual end, the count stays at 0. The banner's callback
    // belongs to a run that was given up.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(pic->alpha(), 0);
}

// Adds one buff twice and another once, then checks the two places a buff appears in: the effect
// in the unit's holder and the icon list of its head.
TEST_F(BattleShowTest, ABuffWithABodyEffectShowsItOnceBesideTheUnitUntilTakenOff) {
    Fighter enemy = fighter(UnitType::Monster, 10);
    auto& view = *enemy.view;
    view.addBuffShow(Glow);
    view.addBuffShow(Glow);
    view.addBuffShow(Mark);
    auto* effect = view.buffEffect(Glow);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->parent(), view.holder().get());
    EXPECT_EQ(effect->posID(), 10);
    EXPECT_NE(effect->url().find("buff/effect.png"), std::string::npos);
    // The holder may contain other children, so only those of the effect's type are counted. Two
    // additions of the same buff must still give one.
    std::size_t effects = 0;
    for (const auto& c : view.holder()->children())
        if (std::dynamic_pointer_cast<mf::morv::FightBuff>(c)) ++effects;
    EXPECT_EQ(effects, 1u);
    EXPECT_FALSE(view.buffEffect(Mark));  // no body effect of its own
    // The head takes both buffs, whether or not they have a body effect, and lists the repeated
    // one a single time.
    EXPECT_EQ(view.head().buffIds(), (std::vector<std::int32_t>{Glow, Mark}));
    view.removeBuffShow(Glow);
    EXPECT_FALSE(view.buffEffect(Glow));
    for (const auto& c : view.holder()->children())
        EXPECT_FALSE(std::dynamic_pointer_cast<mf::morv::FightBuff>(c));
    EXPECT_EQ(view.head().buffIds(), (std::vector<std::int32_t>{Mark}));
    // Released with its unit, an effect leaves the cell too.
    view.addBuffShow(Glow);
    // Glow was put back just before, so the cell would still hold its effect if dispose() released
    // no more than the figure.
    view.dispose();
    EXPECT_TRUE(scene()->getContent(10)->children().empty());
}

// A fallen fighter waits a moment, fades out with a bounce in a second, and then its cell, with
// its head and bar, is hidden; raised again, it stands in its cell once more.
TEST_F(BattleShowTest, AFallenFighterFadesAndThenItsCellWithItsHeadIsHidden) {
    Fighter enemy = fighter(UnitType::Monster, 10);
    auto& view = *enemy.view;
    auto& harness = uitest::ui().harness;
    // The data is changed first and the view is told afterwards; the bar is expected to agree with
    // the new health at once, without waiting for the fade.
    enemy.unit->data().setHp(0);
    view.handlerDamageToAct(100, false, false, {});
    EXPECT_EQ(view.head().progressHp(), 0);
    harness.advance(250);
    EXPECT_EQ(view.body()->alpha(), 1) << "the fade waits";
    EXPECT_TRUE(view.cell()->visible());
    // 1250 ms in all: after the wait and the one-second fade have nearly run out the cell must
    // still be there. 200 ms later it is gone.
    harness.advance(1000);
    EXPECT_TRUE(view.cell()->visible()) << "still fading";
    harness.advance(200);
    EXPECT_EQ(view.body()->alpha(), 0);
    EXPECT_FALSE(view.cell()->visible()) << "the head and bar go with the cell";

    enemy.unit->data().setHp(40);
    // The same handler with its second argument true is a heal. With 40 health the unit is alive
    // again, so both the cell and the figure's alpha must return at once.
    view.handlerDamageToAct(40, true, false, {});
    EXPECT_TRUE(view.cell()->visible());
    EXPECT_EQ(view.body()->alpha(), 1);
    // The heal's number rises out of the cell at its end, leaving nothing there for the next case.
    harness.advance(1500);
    for (const auto& c : view.holder()->children())
        EXPECT_FALSE(std::dynamic_pointer_cast<mf::morv::NumEffShow>(c));
}

}  // namespace
