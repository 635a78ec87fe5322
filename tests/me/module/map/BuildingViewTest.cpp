// A building view on a test island driven by the manual clock: its states, countdown, icons,
// payments and collects, its checks, and what dispose leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AppConfig.h"
#include "BuildingWorld.h"
#include "me/constant/ItemIdConst.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/FarmBuilding.h"
#include "me/model/vo/map/GameItemBuildAnimationView.h"
#include "me/module/map/effect/IconBob.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/ui/MapState/BuildSelectBoxUI.h"
#include "me/view/ui/MapState/BuildStateIconUI.h"
#include "me/view/ui/MapState/LoadBoxUI.h"
#include "me/view/ui/MapState/gainChargeIconUI.h"
#include "me/view/ui/MapState/sneakIconUI.h"
#include "me/view/ui/views/BuildGridUI.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

using namespace buildingtest;
using me::module::map::effect::TweenEffectUtil;
using me::view::scene::map::OperatingStateConst;
namespace alert = me::view::panel::alert::useAlert;

namespace {

// Places building views on a test map and follows them through construction, collecting, moving,
// selling and removal. The usual path is a record whose build_time and ts decide the first state,
// place to put its view on the map, and then a clock moved by seconds, milliseconds or frames.
// Results show in the view's state and children, the player's gold, the reports kept by the scene
// and the count of running timer jobs. User state, operating mode, caches and settings are shared,
// so tests put them back, and views are removed where the next case needs the same cells.
class BuildingViewTest : public BuildingWorld {};

// State 3 is a running construction, 2 a finished one with its experience waiting, and 0 the
// resting state. The text stays empty until the first second has passed, so a construction of 5
// seconds shows 4 down to 1, and the fifth second ends it.
TEST_F(BuildingViewTest, ConstructionCountsDownEachSecondAndEndsWithTheExperienceIcon) {
    auto b = record("1010");
    b->build_time = "5";
    b->ts = serverNow();
    auto view = place(b);
    ASSERT_EQ(view->state, 3);
    ASSERT_TRUE(view->loderMC);
    EXPECT_TRUE(view->loderMC->visible());
    EXPECT_EQ(view->countdownText(), "");
    for (const char* shown : {"4秒", "3秒", "2秒", "1秒"}) {
        second();
        EXPECT_EQ(view->countdownText(), shown);
        EXPECT_EQ(view->state, 3);
    }
    second();
    EXPECT_EQ(view->state, 2);
    EXPECT_TRUE(view->isCanCollect());
    EXPECT_FALSE(view->loderMC->visible());
    EXPECT_EQ(view->chargeIconFrame(), 1);
    // The countdown is over: later seconds change nothing.
    second();
    EXPECT_EQ(view->state, 2);
}

// The state is worked out at placing from the time since the start: 2 of 10 seconds gives a
// running construction, 60 of 10 a finished one. A start time of NaN stands for no construction at
// all.
TEST_F(BuildingViewTest, LoadedStatesFollowTheServerStartOfTheConstruction) {
    struct Case {
        const char* name;
        double startedAgo;
        int state;
        int frame;
        const char* text;
    };
    for (const Case& c : {Case{"running", 2, 3, -1, ""}, Case{"over while away", 60, 2, 1, ""},
                          Case{"no construction", std::nan(""), 0, -1, ""}}) {
        SCOPED_TRACE(c.name);
        auto b = record("1010");
        b->build_time = "10";
        b->ts = std::isnan(c.startedAgo) ? std::nan("") : serverNow() - c.startedAgo;
        auto view = place(b);
        EXPECT_EQ(view->state, c.state);
        EXPECT_EQ(view->chargeIconFrame(), c.frame);
        EXPECT_EQ(view->countdownText(), c.text);
        map->buildingRemove(*view);
    }
}

// The remaining time is read from the server clock on each tick and not counted down by one. After
// the pause 1 + 90 + 1 = 92 of the 100 seconds have gone, leaving 8; another 60 go past the end,
// and the next tick finishes the construction instead of showing a negative time.
TEST_F(BuildingViewTest, AfterAPauseTheCountdownShowsWhatTheServerClockLeaves) {
    auto b = record("1010");
    b->build_time = "100";
    b->ts = serverNow();
    auto view = place(b);
    second();
    EXPECT_EQ(view->countdownText(), "1分39秒");
    // The app slept for 90 s: the device clock moved, the frame clock did not.
    deviceOffsetMs() += 90000;
    second();
    EXPECT_EQ(view->countdownText(), "8秒");
    deviceOffsetMs() += 60000;
    second();
    EXPECT_EQ(view->state, 2);
}

// 9 seconds is still too short for the animation and 10 is enough. While the animation shows, the
// picture is hidden, and it must come back when the construction ends, or the building would be
// invisible.
TEST_F(BuildingViewTest, TheConstructionAnimationNeedsABuildingKindAFootprintOf3To7AndMoreThan9Seconds) {
    struct Case {
        const char* id;
        const char* buildTime;
        bool animated;
    };
    // Altar: footprint 3, "BUILDING"; decoration 1101: footprint 2; farm: group "FARM".
    for (const Case& c : {Case{"1020", "9", false}, Case{"1020", "10", true}, Case{"1101", "600", false},
                          Case{"1007", "600", false}, Case{"1010", "600", true}}) {
        SCOPED_TRACE(std::string(c.id) + " " + c.buildTime);
        auto b = record(c.id);
        // Switched on, so that a kind that needs activation can't fall into its switched-off state
        // and blur the result.
        b->ison = 1;
        b->build_time = c.buildTime;
        b->ts = serverNow();
        auto view = place(b);
        ASSERT_TRUE(view->buildingMC());
        const bool shown = view->buildAnimation() && view->buildAnimation()->isShown();
        EXPECT_EQ(shown, c.animated);
        EXPECT_EQ(view->buildingMC()->visible(), !c.animated);
        // Speeding up doesn't end the construction at once; the countdown's next tick does.
        view->accelerate();
        second();
        EXPECT_EQ(view->state, 2);
        EXPECT_FALSE(view->buildAnimation() && view->buildAnimation()->isShown());
        EXPECT_TRUE(view->buildingMC()->visible());
        map->buildingRemove(*view);
    }
}

// The experience is reported the moment chargeExp is called. What follows is for show: the icon
// stays up to the last collect frame, then gives way to a flying number, and the number's end must
// not report the experience again.
TEST_F(BuildingViewTest, CollectingTheExperienceChangesThePlayerOnceAndTheIconGoesAtThe20thFrame) {
    auto b = record("1010");
    b->build_time = "10";
    b->ts = serverNow() - 100;
    auto view = place(b);
    ASSERT_EQ(view->state, 2);
    const auto exp = std::stoi(b->exp);
    ASSERT_GT(exp, 0);
    view->chargeExp();
    EXPECT_EQ(view->state, 0);
    EXPECT_EQ(scene.changes("x"), (std::vector<Report>{{"change", "x", double(exp)}}));
    // One frame short of the end, to show that the icon is still there and nothing flies yet.
    h().step(GameMapItem::kCollectFrames - 1);
    EXPECT_TRUE(view->chargeIconView()->visible());
    EXPECT_EQ(TweenEffectUtil::flying(), 0u);
    h().step(1);
    EXPECT_FALSE(view->chargeIconView()->visible());
    EXPECT_EQ(TweenEffectUtil::flying(), 1u);
    h().advance(1500);
    EXPECT_EQ(TweenEffectUtil::flying(), 0u);
    EXPECT_EQ(scene.changes("x").size(), 1u);
}

// The first view is removed 5 frames into its collect and the second during its countdown. The
// timer count must fall back to where it began, since a job left behind would go on calling a view
// that is gone.
TEST_F(BuildingViewTest, AViewDisposedInTheMiddleStopsEveryLoopAndKeepsWhatWasCollected) {
    const auto baseline = App::timer().count();
    auto b = record("1010");
    b->build_time = "10";
    b->ts = serverNow() - 100;
    auto view = place(b);
    view->chargeExp();
    h().step(5);
    auto other = record("1010", 60, 60, "8");
    other->build_time = "30";
    other->ts = serverNow();
    auto counting = place(other);
    // The delayed collect, the countdown and the construction animation's clip all ran.
    EXPECT_GE(App::timer().count(), baseline + 3);
    map->buildingRemove(*view);
    map->buildingRemove(*counting);
    EXPECT_EQ(App::timer().count(), baseline);
    h().advance(3000);
    EXPECT_EQ(TweenEffectUtil::flying(), 0u);
    // The report was made when the collect began, so removing the view takes nothing back, and it
    // isn't made a second time either.
    EXPECT_EQ(scene.changes("x").size(), 1u);
    EXPECT_FALSE(view->resIconMc->parent());
    EXPECT_FALSE(counting->kitMc->parent());
    EXPECT_EQ(counting->countdownText(), "");
}

// demolish is the call that pays here: it takes the price and starts the construction, or goes
// straight to the resting state when the build time is 0. An instant building gives its experience
// at once, one with a construction gives none yet.
TEST_F(BuildingViewTest, PayingForABuildingChargesOnceAndARefusalGivesItBack) {
    struct Case {
        const char* name;
        const char* buildTime;
        int stateAfter;
    };
    for (const Case& c : {Case{"instant", "0", 0}, Case{"with construction", "60", 3}}) {
        SCOPED_TRACE(c.name);
        scene.reports.clear();
        user().setGold(1000000);
        auto b = record("1010");
        b->build_time = c.buildTime;
        auto view = place(b);
        // The price is read before paying so that it can be compared with the gold taken and given
        // back.
        const double price = b->getGold();
        view->demolish();
        EXPECT_EQ(view->state, c.stateAfter);
        EXPECT_EQ(user().gold(), 1000000 - price);
        ASSERT_EQ(scene.changes("g").size(), 1u);
        // The payment's number shows for a second; it changes nothing when it goes.
        h().advance(2500);
        EXPECT_EQ(user().gold(), 1000000 - price);
        EXPECT_EQ(scene.changes("x").size(), std::string(c.buildTime) == "0" ? 1u : 0u);
        // The refund returns the price, ends any construction and takes back experience already
        // given. The reported amounts must therefore add up to 0 in both cases: one gain and its
        // reversal, or nothing.
        view->refundBuild();
        EXPECT_EQ(user().gold(), 1000000);
        EXPECT_EQ(view->state, 0);
        double xp = 0;
        for (const auto& r : scene.changes("x"))
            xp += r.amount;
        EXPECT_EQ(xp, 0);
        map->buildingRemove(*view);
    }
}

// State 11 is a building not switched on, with icon frame 2. It shows even while the construction
// runs, gives way to the finished state after 3 seconds, and returns when the last collect frame
// has passed.
TEST_F(BuildingViewTest, ABuildingNotSwitchedOnShowsItsIconAndReturnsToItAfterACollect) {
    auto b = record("1020");
    ASSERT_EQ(b->activation, "1");
    b->ison = 0;
    b->build_time = "3";
    b->ts = serverNow();
    auto view = place(b);
    EXPECT_EQ(view->state, 11);
    EXPECT_EQ(view->chargeIconFrame(), 2);
    h().advance(3000);
    EXPECT_EQ(view->state, 2);
    EXPECT_EQ(view->chargeIconFrame(), 1);
    view->chargeExp();
    h().step(GameMapItem::kCollectFrames);
    EXPECT_EQ(view->state, 11);
    EXPECT_EQ(view->chargeIconFrame(), 2);
    EXPECT_TRUE(view->chargeIconView()->visible());
}

// Each case arranges one reason for refusing. A null store warning means storing isn't tried in
// that case. After a refusal the building must still be on the map, with nothing reported beyond a
// change.
TEST_F(BuildingViewTest, SellingAndStoringAreRefusedWithTheirPrompts) {
    struct Case {
        const char* name;
        std::function<void(ItemBuild&, RecordingScene&)> arrange;
        const char* sellWarning;
        const char* storeWarning;
    };
    // A pet points at a building in two ways, by habitatId where it lives and by work_id where it
    // works. Each pet case sets just one of them to 7, so both links are tested alone. The pet
    // replaces the whole list.
    auto pet = [](const char* habitat, int work) {
        auto p = std::make_shared<me::model::vo::PetVo>();
        p->habitatId = habitat;
        p->work_id = work;
        me::model::proxy::UserProxy::getInstance().map->petArr() = {p};
    };
    const Case cases[] = {
        {"not switched on", [](ItemBuild& b, RecordingScene&) { b.activation = "1"; },
         "建筑目前还没开启呢，现在不能移除哦!", nullptr},
        {"market collecting",
         [](ItemBuild& b, RecordingScene& s) {
             b.id = me::constant::ItemIdConst::Market;
             s.marketState = 1;
         },
         "市场目前收集中，现在不能移除哦!", "市场目前收集中，现在不能移除哦!"},
        {"pet lives there", [&](ItemBuild&, RecordingScene&) { pet("7", 0); }, "建筑内存在神兽，不可出售",
         "建筑内存在神兽，请先移除神兽再操作"},
        {"pet works there", [&](ItemBuild&, RecordingScene&) { pet("1", 7); }, "建筑内存在神兽，不可出售",
         "建筑内存在神兽，请先移除神兽再操作"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene.marketState = 0;
        // Pets belong to the shared user data, so one left by an earlier case would cause a
        // refusal here for the wrong reason.
        me::model::proxy::UserProxy::getInstance().map->petArr().clear();
        auto b = record("1010");
        c.arrange(*b, scene);
        auto view = place(b);
        view->sellBuilding();
        EXPECT_EQ(alert::UIWarnMsgPopup::getInstance()->text(), c.sellWarning);
        alert::UIWarnMsgPopup::getInstance()->pressOk();
        if (c.storeWarning) {
            // The popup is one shared object that keeps its last text. Blanking it first means
            // that the sale's warning can't be taken for the one storing should give.
            alert::UIWarnMsgPopup::show("");
            view->addDepot();
            EXPECT_EQ(alert::UIWarnMsgPopup::getInstance()->text(), c.storeWarning);
        }
        EXPECT_EQ(map->buildingArr().size(), 1u);
        EXPECT_TRUE(scene.reports.empty() || scene.reports.back().what == "change");
        map->buildingRemove(*view);
    }
}

// sellBuilding only asks; the sale happens when the OK button is pressed. Gold is noted before the
// press and compared again 1.5 seconds later, so that nothing running after the sale pays a second
// time.
TEST_F(BuildingViewTest, SellingAfterTheQuestionPaysOnceAndRemovesTheBuilding) {
    auto b = record("1010");
    auto view = place(b);
    view->sellBuilding();
    auto question = alert::UIQuerryMsgPopup::getInstance();
    EXPECT_EQ(question->text(), "确定要卖" + std::to_string(b->getSellPrice()) + "金币吗？");
    const double gold = user().gold();
    question->press(alert::UIQuerryMsgPopup::okBtn);
    EXPECT_EQ(user().gold(), gold + b->getSellPrice());
    EXPECT_TRUE(map->buildingArr().empty());
    ASSERT_FALSE(scene.reports.empty());
    EXPECT_EQ(scene.reports.back().what, "sell");
    h().advance(1500);
    EXPECT_EQ(user().gold(), gold + b->getSellPrice());
}

// Once the construction is over the building may be stored, even though its experience has not
// been collected.
TEST_F(BuildingViewTest, StoringABuildingUnderConstructionIsRefusedWithTheToast) {
    auto b = record("1010");
    b->build_time = "60";
    b->ts = serverNow();
    auto view = place(b);
    view->addDepot();
    EXPECT_EQ(alert::UIInfoMsgAlert::getInstance()->text(), "建造中的建筑不可收入仓库，请先完成建造");
    EXPECT_EQ(map->buildingArr().size(), 1u);
    view->accelerate();
    second();
    view->addDepot();
    EXPECT_TRUE(map->buildingArr().empty());
    EXPECT_EQ(scene.reports.back().what, "store");
}

// The player's chain lists building indexes, while the combinations list element names, so the
// buildings are looked up among the map's items first. A combination fits whatever the order of
// its names: "w, e, f" matches buildings holding e, f and w.
TEST_F(BuildingViewTest, TheChainCheckTriesEveryCombinationAndDropsAStaleBonus) {
    using platform::data::Value;
    auto& dm = *me::model::proxy::UserProxy::getInstance().map;
    const char* elems[] = {"e", "f", "w"};
    dm.itemsArr().clear();
    for (int i = 0; i < 3; ++i) {
        auto b = std::make_shared<ItemBuild>();
        b->index = std::to_string(10 + i);
        b->elemType = elems[i];
        dm.itemsArr().push_back(b);
    }
    // The bonus comes from a global setting holding JSON text, keyed by the number of linked
    // buildings: three give 0.3.
    me::model::proxy::GameProxy::getInstance().initGlobalParas(
        Value::object({{"BuildingMatch_LinkBonus", R"({"3":"0.3"})"}}));
    const double bonus3 = 0.3;
    struct Case {
        const char* name;
        Value combos;
        bool chained;
        double bonus;
    };
    const Case cases[] = {
        {"exact", Value::array({Value::array({"e", "f", "w"})}), true, bonus3},
        {"a wider one first",
         Value::array({Value::array({"e", "f", "w", "p"}), Value::array({"w", "e", "f"})}), true, bonus3},
        {"none matches", Value::array({Value::array({"e", "f", "p"})}), true, 0},
    };
    auto self = record("1010", 50, 50, "10");
    auto view = place(self);
    user().buildChain = Value::array({Value::array({"10", "11", "12"})});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A value that could not come from the settings, so a check that forgets to write the
        // bonus shows up, above all where nothing matches and 0 is due.
        view->liansuoBonus = 99;
        user().buildChainConst = c.combos;
        // Being in a chain and earning a bonus are separate results: with no matching combination
        // the building still counts as chained, with a bonus of 0.
        EXPECT_EQ(view->getIsLiansuo(), c.chained);
        EXPECT_EQ(view->liansuoBonus, c.bonus);
    }
    // Here the chain doesn't hold index 10, the building's own, so it isn't chained at all.
    user().buildChain = Value::array({Value::array({"11", "12"})});
    EXPECT_FALSE(view->getIsLiansuo());
}

// The anchor (50, 50) is the corner with the highest x and y. The next level covers 8 × 8 cells,
// so it reaches back to 50 − 8 + 1 = 43 on both axes and has 64 cells. The checks block cells at
// that far edge, first as unbought land and then as occupied ground.
TEST_F(BuildingViewTest, LevelUpFitsOnlyOnFreeOpenCellsAndKeepsTheBuildingsIndexAndAnchor) {
    auto b = record("1010", 50, 50, "21");
    ASSERT_EQ(b->upgrades_to, "1011");
    auto view = place(b);
    EXPECT_TRUE(view->verifyLvUp());
    // The footprint grows toward smaller x and y: a locked parcel cell there stops it.
    using Cells = std::vector<me::view::scene::map::MapGridCells::Cell>;
    map->cells().setMapBuy(Cells{{43, 43}}, me::view::scene::map::MapGridCells::GRID_BUY_NO);
    EXPECT_FALSE(view->verifyLvUp());
    map->cells().setMapBuy(Cells{{43, 43}}, me::view::scene::map::MapGridCells::GRID_BUY_OK);
    // Marks a cell as taken, and removePlace frees it again. Land that is bought but occupied must
    // stop the level-up just as unbought land does.
    map->setMapDictionFalse(Cells{{50, 43}});
    EXPECT_FALSE(view->verifyLvUp());
    map->removePlace(Cells{{50, 43}});
    ASSERT_TRUE(view->verifyLvUp());

    const double gold = user().gold();
    auto next = me::model::proxy::BuildProxy::getInstance().getItemBuildById("1011");
    // Puts the picture in the loader's cache beforehand, so that the new level finds it there and
    // doesn't have to wait for loading.
    preloadPicture(*next);
    view->lvUp(next);
    EXPECT_EQ(view->itemBuild()->index, "21");
    EXPECT_EQ(view->realWH, (GameMapItem::Cell{50, 50}));
    EXPECT_EQ(view->pointArea, 8);
    EXPECT_EQ(view->pointArr.size(), 64u);
    // The far corner now belongs to the larger footprint, so the map no longer reports it as free.
    EXPECT_FALSE(map->cells().gridPlace(Cells{{43, 43}}));
    EXPECT_EQ(user().gold(), gold - next->getGold());
    EXPECT_EQ(view->state, 3);
}

// A levelled-up building shows the selection box when selected again, whether it was selected
// when it levelled up or not: the box stands under the view, not in a holder the view let go.
TEST_F(BuildingViewTest, ALevelledUpBuildingShowsTheSelectionBoxWhenSelected) {
    for (const bool selectedBefore : {false, true}) {
        SCOPED_TRACE(selectedBefore ? "selected before" : "not selected before");
        auto view = place(record("1010", 50, 50, "21"));
        if (selectedBefore) map->setBuildSelect(view.get());
        h().advance(400);
        auto next = me::model::proxy::BuildProxy::getInstance().getItemBuildById("1011");
        preloadPicture(*next);
        view->lvUp(next);
        map->setBuildSelect(view.get());
        h().advance(400);
        const auto& box = map->boxMc();
        ASSERT_TRUE(box && box->parent());
        // The box hangs in a holder and the holder in the view, at the very bottom of its
        // children. A holder left over from before the level-up would have no such parent, and the
        // box would not be seen.
        EXPECT_EQ(box->parent()->parent(), view.get());
        EXPECT_EQ(view->getChildIndex(box->parent()), 0);
        map->ClearBuildSelectState();
        map->buildingRemove(*view);
    }
}

// A removed view's collect holder answers no touch, whether only the view still holds it (its
// listeners go with the view) or someone else keeps it (they are taken off at the removal).
TEST_F(BuildingViewTest, ARemovedViewsCollectHolderAnswersNoTouch) {
    for (const bool keptElsewhere : {false, true}) {
        SCOPED_TRACE(keptElsewhere ? "kept elsewhere" : "held by the view alone");
        auto b = record("1100", 30, 30, "51");
        b->build_time = "10";
        b->ts = serverNow() - 100;
        auto view = place(b);
        ASSERT_EQ(view->state, 2);
        // A second owner for the holder. With it the holder could outlive the view, so the removal
        // has to take the listeners off; without it they may stay on, as long as they do nothing.
        const auto kept = keptElsewhere ? view->resIconMc : nullptr;
        const auto experience = scene.changes("x").size();
        map->buildingRemove(*view);
        const auto timers = App::timer().count();
        platform::events::MouseEvent down(platform::events::MouseEvent::MOUSE_DOWN),
            click(platform::events::MouseEvent::CLICK);
        // A press and a click are sent straight to the holder, past any hit test. A collect would
        // start a timer job, change the state and report experience, so all three are checked to
        // be unchanged.
        view->resIconMc->dispatchEvent(down);
        view->resIconMc->dispatchEvent(click);
        EXPECT_EQ(App::timer().count(), timers);
        h().step(GameMapItem::kCollectFrames + 5);
        EXPECT_EQ(view->state, 2);
        EXPECT_EQ(scene.changes("x").size(), experience);
        EXPECT_EQ(view->resIconMc->hasEventListener(platform::events::MouseEvent::CLICK), !keptElsewhere);
    }
}

// A picture still loading when the view goes, or when a level-up sets the view up anew from
// another record, is dropped when it ends; a view left alone takes it.
TEST_F(BuildingViewTest, APictureThatEndsAfterTheViewWentOrWasSetUpAnewIsDropped) {
    enum class Then { Stays, Removed, LevelledUp };
    for (const Then then : {Then::Stays, Then::Removed, Then::LevelledUp}) {
        SCOPED_TRACE(static_cast<int>(then));
        auto b = record("1010", 50, 50, "21");
        // No picture goes by this name, so nothing is cached and the view starts without one while
        // the loader works.
        b->img_name = "no_such_building_picture";
        auto view = place(b);
        ASSERT_FALSE(view->buildingMC());
        std::shared_ptr<platform::display::BitmapData> nextPicture;
        if (then == Then::Removed) map->buildingRemove(*view);
        if (then == Then::LevelledUp) {
            auto next = me::model::proxy::BuildProxy::getInstance().getItemBuildById("1011");
            ASSERT_TRUE(next);
            preloadPicture(*next);
            nextPicture = App::buildLoader().getResLoaded(next->picUrl()).bitmap();
            ASSERT_TRUE(nextPicture);
            view->lvUp(next);
            ASSERT_TRUE(view->buildingMC());
            EXPECT_EQ(view->buildingMC()->bitmapData(), nextPicture);
        }
        // Long enough for the loading to end while the view is left alone, removed or set up anew.
        // The view that stays has a picture by then, the other two must ignore what arrives.
        h().advance(60000);
        switch (then) {
            case Then::Stays:
                EXPECT_TRUE(view->buildingMC());
                break;
            case Then::Removed:
                EXPECT_FALSE(view->buildingMC());
                EXPECT_EQ(view->numChildren(), 0);
                break;
            case Then::LevelledUp:
                ASSERT_TRUE(view->buildingMC());
                EXPECT_EQ(view->buildingMC()->bitmapData(), nextPicture);
                EXPECT_EQ(view->buildLayer->getChildIndex(view->buildingMC().get()), 0);
                // One child means the late picture was neither put in place of the new one nor
                // added beside it.
                EXPECT_EQ(view->buildLayer->numChildren(), 1);
                break;
        }
        if (then != Then::Removed) map->buildingRemove(*view);
    }
}

// Views of one picture name share what was looked up for it, yet each takes the picture cached
// under its address as the resource settings and the loader's cache stand when it is placed.
TEST_F(BuildingViewTest, EachViewTakesThePictureCachedUnderItsAddressAsSettingsAndCacheStand) {
    using osvan::core::managers::ResLoader;
    const auto res = AppConfig::ResPath;
    const auto host = AppConfig::onlineResourceHost;
    auto b = record("1010", 50, 50, "21");
    b->img_name = "picture_kept_by_name";
    // Places a view, takes the bitmap it chose at once and removes the view again. No time passes,
    // so only a cached picture can be returned, otherwise null.
    const auto shown = [&] {
        auto view = place(b);
        const auto bitmap = view->buildingMC() ? view->buildingMC()->bitmapData() : nullptr;
        map->buildingRemove(*view);
        return bitmap;
    };
    std::vector<std::string> cached;
    // Stores a new bitmap under the address the record has at this moment. The address depends on
    // the settings, so it is written down for the cleaning at the end.
    const auto cache = [&](std::uint32_t argb) {
        auto bitmap = platform::display::BitmapData::create(2, 2, true, argb);
        cached.push_back(b->picUrl());
        ResLoader::setResLoaded(b->picUrl(), bitmap);
        return bitmap;
    };
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on each other: a setting changed in one stays for the next. The last one
    // puts the resource source back, and the host is put back after the loop.
    const Step steps[] = {
        {"first cached", [] {}},
        {"cached again under the same address", [] {}},
        {"another source", [] { AppConfig::ResPath = AppConfig::ResOnline; }},
        {"only the source's host changed", [] { AppConfig::onlineResourceHost = "oss.one.test"; }},
        {"the host changed again", [] { AppConfig::onlineResourceHost = "oss.two.test"; }},
        {"the first source back", [res] { AppConfig::ResPath = res; }},
    };
    std::uint32_t argb = 0xff000010u;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // The comparison is by object, so a view that held on to the picture found earlier for the
        // same name would return the bitmap of the step before and fail.
        const auto picture = cache(++argb);
        EXPECT_EQ(shown(), picture) << b->picUrl();
        EXPECT_EQ(shown(), picture) << "a second view of the name";
    }
    AppConfig::onlineResourceHost = host;
    // Its picture gone from the cache, a view asks the loader for it again.
    ResLoader::clearResLoaded(b->picUrl());
    EXPECT_EQ(shown(), nullptr);
    // Lets the request made by the last view run out inside this test.
    h().advance(60000);
    for (const auto& url : cached)
        ResLoader::clearResLoaded(url);
}

TEST_F(BuildingViewTest, TheCollectIconCollectsOnlyInTheNormalMode) {
    struct Case {
        std::int32_t mode;
        bool collects;
    };
    // The island scrolled so that the building stands on the screen.
    for (platform::display::DisplayObject* layer : std::initializer_list<platform::display::DisplayObject*>{
             map.get(), map->iconLayout.get(), map->resIconLayout.get()}) {
        // The same shift goes to the map and both icon layers, as an icon lives in another layer
        // than its building and has to stay above it.
        layer->setX(-2600);
        layer->setY(-600);
    }
    for (const Case& c :
         {Case{OperatingStateConst::Normal, true}, Case{OperatingStateConst::BuildMove, false},
          Case{OperatingStateConst::AddPet, false}}) {
        SCOPED_TRACE(c.mode);
        auto b = record("1100", 30, 30, "31");
        b->build_time = "10";
        b->ts = serverNow() - 100;
        auto view = place(b);
        ASSERT_EQ(view->state, 2);
        // The mode changes after the view is placed, so it is the mode at the time of the tap that
        // decides.
        map->operatingState = c.mode;
        h().step(1);
        // Aims 28 units above the icon's origin and turns that into screen coordinates. The checks
        // below make sure the point is on the 1280 × 720 screen, as a tap outside would collect
        // nothing in any mode and hide a failure.
        const auto at = view->chargeIconView()->localToGlobal({0, -28});
        ASSERT_LT(at.x, 1280);
        ASSERT_LT(at.y, 720);
        h().tap(at.x, at.y);
        EXPECT_EQ(view->state, c.collects ? 0 : 2);
        map->operatingState = OperatingStateConst::Normal;
        map->buildingRemove(*view);
    }
}

// Every view's collect icon is its own, built from the same kept layout: a tap on one collects that
// view alone, and a press on an icon goes no further (the map below never takes it).
TEST_F(BuildingViewTest, EachCollectIconAnswersItsOwnViewAndAPressOnOneGoesNoFurther) {
    for (platform::display::DisplayObject* layer : std::initializer_list<platform::display::DisplayObject*>{
             map.get(), map->iconLayout.get(), map->resIconLayout.get()}) {
        layer->setX(-2600);
        layer->setY(-600);
    }
    const auto ready = [&](std::int32_t x, const char* index) {
        auto b = record("1100", x, 30, index);
        b->build_time = "10";
        b->ts = serverNow() - 100;
        return place(b);
    };
    // Six cells apart, so that a tap on one icon doesn't land on the other.
    auto left = ready(30, "41"), right = ready(36, "42");
    ASSERT_TRUE(left->chargeIconView() && right->chargeIconView());
    EXPECT_NE(left->chargeIconView(), right->chargeIconView());
    EXPECT_NE(left->chargeIconView()->iconClip, right->chargeIconView()->iconClip);
    EXPECT_EQ(left->chargeIconView()->parent(), left->resIconMc.get());
    EXPECT_EQ(right->chargeIconView()->parent(), right->resIconMc.get());
    EXPECT_EQ(left->resIconMc->parent(), map->resIconLayout.get());
    // Counts presses that reach the main layer, which stands above the icons as their ancestor.
    // Events bubble up from child to parent, so an icon that doesn't stop a press would be counted
    // here.
    struct Below {
        int presses = 0;
        void pressed(platform::events::MouseEvent&) { ++presses; }
    } below;
    uitest::ui().main->addEventListener(platform::events::MouseEvent::MOUSE_DOWN, &below, &Below::pressed);
    h().step(1);
    const auto tap = [&](GameMapItem& view) {
        const auto at = view.chargeIconView()->localToGlobal({0, -28});
        ASSERT_LT(at.x, 1280);
        ASSERT_LT(at.y, 720);
        h().tap(at.x, at.y);
        h().step(1);
    };
    ASSERT_EQ(left->state, 2);
    ASSERT_EQ(right->state, 2);
    // The right one goes first and the left one must still be waiting: icons that shared a
    // listener or a clip would collect together or collect the wrong view.
    tap(*right);
    EXPECT_EQ(right->state, 0);
    EXPECT_EQ(left->state, 2);
    tap(*left);
    EXPECT_EQ(left->state, 0);
    EXPECT_EQ(below.presses, 0);
    // The listener is a local object, so it has to come off before the test returns, or the main
    // layer would keep a pointer to something gone.
    uitest::ui().main->removeListenersOf(&below);
    map->buildingRemove(*left);
    map->buildingRemove(*right);
}

TEST_F(BuildingViewTest, IconsKeepTheirScreenSizeWhileTheMapZoomsInEveryState) {
    double zoom = 1;
    // The views read the zoom through this function, so changing the variable is enough. The icons
    // follow when updateResIcon is called, with a scale of 1 / zoom: at zoom 2 that is 0.5.
    map->mapScale = [&] { return zoom; };
    auto ready = record("1010");
    ready->build_time = "10";
    ready->ts = serverNow() - 100;
    auto off = record("1020", 60, 60, "8");
    auto counting = record("1010", 70, 70, "9");
    counting->build_time = "60";
    counting->ts = serverNow();
    std::vector<std::shared_ptr<GameMapItem>> views{place(ready), place(off), place(counting)};
    zoom = 2;
    for (auto& v : views)
        v->updateResIcon();
    EXPECT_DOUBLE_EQ(views[0]->chargeIconView()->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(views[1]->chargeIconView()->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(views[2]->loderMC->scaleX(), 0.5);
}

// A footprint of 3 anchored at (10, 20) covers x 8 to 10 and y 18 to 20. The outline is four sides
// of 3 cells, 12 entries in all, so the corners come twice although just 8 different cells lie on
// the edge. For this footprint the depth key is the view's y less 48.
TEST_F(BuildingViewTest, FootprintEdgesAndDepthKey) {
    auto b = record("1020", 10, 20);
    auto view = place(b);
    const auto border = view->getBorderPointArr();
    ASSERT_EQ(border.size(), 12u);
    EXPECT_EQ(border.front(), (GameMapItem::Cell{10, 20}));
    EXPECT_EQ(border[5], (GameMapItem::Cell{10, 18}));
    EXPECT_EQ(border[6], (GameMapItem::Cell{8, 18}));
    EXPECT_EQ(border.back(), (GameMapItem::Cell{8, 20}));
    view->setY(400);
    EXPECT_EQ(view->corePoint(), 352);
}

TEST_F(BuildingViewTest, PlacingLooksAndMarkers) {
    auto view = place(record("1010"));
    view->setMobileState(true);
    EXPECT_TRUE(view->grids().visible());
    view->putSelfToDragLayer();
    h().advance(400);
    EXPECT_LT(view->buildLayer->alpha(), 1);
    // The opacity must be back at once, and still be full 400 ms later: a fade left running would
    // take it down again.
    view->removeSelfFromDragLayer();
    EXPECT_EQ(view->buildLayer->alpha(), 1);
    h().advance(400);
    EXPECT_EQ(view->buildLayer->alpha(), 1);
    view->setAddPetStateIcon(1);
    EXPECT_TRUE(view->stateMc->visible());
    view->setAddPetStateIcon(0);
    EXPECT_FALSE(view->stateMc->visible());
}

}  // namespace

namespace {

// With no countdown there is nothing to hurry, so the call must not create the loading box, show
// an icon or start a timer job.
TEST_F(BuildingViewTest, SpeedingUpWithoutACountdownChangesNothing) {
    auto view = place(record("1010"));
    const auto jobs = App::timer().count();
    view->accelerate();
    h().advance(2000);
    EXPECT_EQ(view->state, 0);
    EXPECT_FALSE(view->loderMC);
    EXPECT_EQ(view->chargeIconFrame(), -1);
    EXPECT_EQ(App::timer().count(), jobs);
}

// The grid, the chain box and the selection holder are made when first needed: whichever comes
// first, each lands where it belongs, under the picture, the chain box under the grid and the
// holder under both; hiding makes none.
TEST_F(BuildingViewTest, OverlaysMadeOnFirstUseStackUnderThePictureInTheirOrder) {
    struct Case {
        const char* name;
        bool gridFirst;
    };
    for (const Case c : {Case{"grid first", true}, Case{"chain box first", false}}) {
        auto view = place(record("1010"));
        // Both overlays are told to hide before they exist. Hiding something that was never made
        // has to stay free of side effects.
        view->setMobileState(false);
        view->setSelectState(false);
        EXPECT_FALSE(view->hasGrids()) << c.name;
        const int before = view->numChildren();
        if (c.gridFirst) view->setMobileState(true);
        view->setSelectState(true);
        // Asking whether the building can stand here also makes the grid, so the reverse order is
        // reached by another call than the one used above.
        if (!c.gridFirst) view->setSelfCanPlaceState(true);
        // Two children more: the grid and the chain box. The selection holder isn't among them;
        // asking for it below is what makes it.
        ASSERT_EQ(view->numChildren(), before + 2) << c.name;
        // The selection holder, made after them, still goes under both.
        const int holder = view->getChildIndex(&view->selectionHolder());
        const int box = view->getChildIndex(&view->selectBox()), grid = view->getChildIndex(&view->grids());
        EXPECT_EQ(holder, 0) << c.name;
        EXPECT_LT(holder, box) << c.name;
        EXPECT_LT(box, grid) << c.name;
        EXPECT_LT(grid, view->getChildIndex(view->buildLayer.get())) << c.name;
        EXPECT_TRUE(view->selectBox().visible()) << c.name;
        map->buildingRemove(*view);
    }
    // A disposed view that is asked for its grid gets one that stands nowhere.
    auto gone = place(record("1010"));
    map->buildingRemove(*gone);
    // The removed view still answers the call without failing, but its grid must not become a
    // child of it.
    gone->setMobileState(true);
    EXPECT_EQ(gone->numChildren(), 0);
}

TEST_F(BuildingViewTest, OnARaidOnlyTheStealHolderShowsAndABuildingThatCannotBeRobbedHidesItsIcon) {
    // Set before the view is placed, because the view decides then which holders it makes. The
    // state is shared by the whole program, so the test ends by going back home.
    me::model::proxy::UserProxy::setUserState(me::model::proxy::UserProxy::Sneak_STRANGER);
    auto view = place(record("1007"));
    // No collect icon, no collect holder; one made for an icon stays hidden and takes no touch.
    EXPECT_FALSE(view->resIconMc);
    EXPECT_TRUE(view->sneakIconMc->visible());
    ASSERT_TRUE(view->sneakIconView());
    EXPECT_FALSE(view->sneakIconView()->visible());
    // Asking for the icon still makes the collect holder, but on a raid it must neither show nor
    // catch the touches meant for the steal holder.
    view->chargeIcon(GameMapItem::IconFood);
    ASSERT_TRUE(view->resIconMc);
    EXPECT_FALSE(view->resIconMc->visible());
    EXPECT_FALSE(view->resIconMc->mouseEnabled());
    me::model::proxy::UserProxy::setUserState(me::model::proxy::UserProxy::IN_HOME);
}

// The collect icon bobs alike as one loop and as tweens made anew each leg, and goes on alike when the
// switch between the two turns while it runs (each turns at its next cycle's start).
// A steal holder made after its view was placed (the raid's check run again) stands right above the
// view's own collect holder, where it stood when every view made it at once, takes touches as that
// one did, and goes with the view: a touch that reaches it afterwards calls nobody.
TEST_F(BuildingViewTest, AStealHolderMadeLateStandsAboveItsCollectHolderAndGoesWithTheView) {
    using me::model::proxy::UserProxy;
    // Both are placed at home, so neither has a steal holder yet. The second view's collect holder
    // lies above the first's in the layer, which shows whether the late one is put in its proper
    // place or just added on top.
    auto first = place(record("1007", 50, 50, "7"));
    auto second = place(record("1007", 60, 60, "8"));
    for (auto* view : {first.get(), second.get()})
        view->chargeIcon(GameMapItem::IconFood);
    EXPECT_FALSE(first->sneakIconMc);
    // The raid state is on just long enough for the check that makes the holder.
    UserProxy::setUserState(UserProxy::Sneak_STRANGER);
    first->initSneakMcIconShow();
    UserProxy::setUserState(UserProxy::IN_HOME);
    ASSERT_TRUE(first->sneakIconMc);
    const auto& layer = *map->resIconLayout;
    const int own = layer.getChildIndex(first->resIconMc.get()),
              late = layer.getChildIndex(first->sneakIconMc.get());
    EXPECT_EQ(late, own + 1);
    EXPECT_LT(late, layer.getChildIndex(second->resIconMc.get()));
    EXPECT_EQ(first->sneakIconMc->x(), first->resIconMc->x());
    EXPECT_EQ(first->sneakIconMc->y(), first->resIconMc->y());
    EXPECT_FALSE(first->sneakIconMc->visible());
    EXPECT_FALSE(first->sneakIconMc->mouseEnabled());

    // Keeps the holder alive past its view, so a click can still be sent to it.
    const auto holder = first->sneakIconMc;
    map->buildingRemove(*first);
    EXPECT_FALSE(holder->parent());
    EXPECT_EQ(holder->numChildren(), 0);
    // Sets up what a steal needs, the raid state and a crop waiting in state 6, so that the
    // silence after the click can only come from the listener being gone.
    UserProxy::setUserState(UserProxy::Sneak_STRANGER);
    first->state = 6;
    scene.reports.clear();
    platform::events::MouseEvent click(platform::events::MouseEvent::CLICK);
    holder->dispatchEvent(click);
    EXPECT_TRUE(scene.reports.empty());
    UserProxy::setUserState(UserProxy::IN_HOME);
}

TEST_F(BuildingViewTest, TheCollectIconBobsAlikeAsOneLoopAndAsTweensAcrossTheSwitch) {
    using me::module::map::effect::IconBob;
    const auto built = [&](std::int32_t x, const char* index) {
        auto b = record("1010", x, 50, index);
        b->build_time = "10";
        b->ts = serverNow() - 100;
        return place(b);
    };
    // One icon starts as a chain of tweens and the other as a single loop, and from then on both
    // run through the same frames. The switch is turned while they bob, at frames 60 and 130, and
    // the heights are compared exactly, so even a drift of one frame shows.
    IconBob::setInPlace(false);
    auto chained = built(50, "7");
    IconBob::setInPlace(true);
    auto looped = built(60, "8");
    ASSERT_TRUE(chained->chargeIconView() && looped->chargeIconView());
    const double rest = looped->chargeIconView()->y();
    double top = rest;
    for (int f = 0; f < 200; ++f) {
        if (f == 60) IconBob::setInPlace(false);
        if (f == 130) IconBob::setInPlace(true);
        h().step(1);
        ASSERT_EQ(looped->chargeIconView()->y(), chained->chargeIconView()->y()) << "frame " << f;
        // Screen y grows downward, so the highest point is the smallest value: 25 above the
        // resting place.
        top = std::min(top, looped->chargeIconView()->y());
    }
    EXPECT_EQ(top, rest - 25);
    const auto* icon = looped->chargeIconView().get();
    map->buildingRemove(*chained);
    map->buildingRemove(*looped);
    // The loop has no end of its own, so removing the view has to stop it.
    EXPECT_FALSE(App::tween().tweens().isTweening(icon));
}

// The picture stands on the view until something needs its layer: made then, the layer takes
// the picture's place and the picture goes in it, and the frame does not change.
// A bob is asked whether it goes on as each leg ends, its end value written: it stops there once
// its owner's token has gone or its owner says so, and goes on otherwise.
TEST_F(BuildingViewTest, ABobEndsAtTheLegWhereItsTokenWentOrItsOwnerSaidStop) {
    using me::module::map::effect::IconBob;
    // Leg 0 goes up to -10 and leg 1 back to 0. Stopping at a leg therefore leaves the icon
    // exactly on that leg's end value, never somewhere in between. A stopAtLeg of -1 matches no
    // leg.
    struct Case {
        const char* what;
        int stopAtLeg;
        bool dropToken;
        double endY;  // nan: still bobbing
    };
    const Case cases[] = {
        {"the token gone during leg 0", -1, true, -10},
        {"the owner stops at leg 0", 0, false, -10},
        {"the owner stops at leg 1", 1, false, 0},
        {"neither", -1, false, std::nan("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto icon = std::make_shared<platform::display::Sprite>();
        auto token = std::make_shared<int>(0);
        IconBob::start(icon, {-10, 0.2}, {0, 0.2}, false,
                       {token, &c, [](const void* owner, int leg) {
                            return leg != static_cast<const Case*>(owner)->stopAtLeg;
                        }});
        // A first check in the middle of leg 0, before the token is dropped, shows that the bob
        // was running at all.
        h().advance(100);
        ASSERT_TRUE(App::tween().tweens().isTweening(icon.get()));
        // This gives up the test's own hold on the token. The bob can't be keeping it alive
        // itself, or it would go on here.
        if (c.dropToken) token.reset();
        h().advance(1000);
        if (std::isnan(c.endY)) {
            EXPECT_TRUE(App::tween().tweens().isTweening(icon.get()));
            // The one case that bobs on is stopped by hand, because its callback reads from the
            // local cases array, which ends with the test.
            App::tween().tweens().killTweensOf(icon.get());
        } else {
            EXPECT_FALSE(App::tween().tweens().isTweening(icon.get()));
            EXPECT_EQ(icon->y(), c.endY);
        }
    }
}

TEST_F(BuildingViewTest, ThePictureLayerMadeLaterHoldsThePictureWhereItStoodAndTheFrameIsTheSame) {
    enum class Make { Asked, FadedAndBack };
    struct Case {
        const char* name;
        Make make;
    };
    // Counts the pixels in which two frames of the same size differ.
    const auto differing = [](const platform::display::BitmapData& a,
                              const platform::display::BitmapData& b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.getPixel32(x, y) != b.getPixel32(x, y);
        return n;
    };
    for (const Case c : {Case{"asked for", Make::Asked}, Case{"a fade and back", Make::FadedAndBack}}) {
        SCOPED_TRACE(c.name);
        auto view = place(record("1010"));
        // The footprint grid, made and hidden, stands under the picture, the hidden pet-placing
        // marker above it.
        view->setMobileState(true);
        view->setMobileState(false);
        view->setAddPetStateIcon(0);
        ASSERT_TRUE(view->buildingMC());
        // made tells whether the layer exists without making it, whereas get makes it. Calling get
        // in a check here would spoil the starting point.
        EXPECT_FALSE(view->buildLayer.made());
        ASSERT_EQ(view->buildingMC()->parent(), view.get());
        const int at = view->getChildIndex(view->buildingMC().get());
        EXPECT_EQ(at, view->getChildIndex(&view->grids()) + 1);
        EXPECT_EQ(view->getChildIndex(view->stateMc.get()), at + 1);
        // The picture in the middle of the screen.
        const auto box = view->buildingMC()->getBounds(&h().stage());
        for (platform::display::DisplayObject* layer :
             std::initializer_list<platform::display::DisplayObject*>{map.get(), map->iconLayout.get(),
                                                                      map->resIconLayout.get()}) {
            layer->setX(layer->x() + 640 - (box.x + box.width / 2));
            layer->setY(layer->y() + 360 - (box.y + box.height / 2));
        }
        h().step(1);
        const auto before = h().screenshot();
        if (c.make == Make::Asked) {
            view->buildLayer.get();
        } else {
            // A fade needs something to set the opacity on, so it makes the layer itself. After
            // coming back the layer stays and must look the same as no layer.
            view->putSelfToDragLayer();
            h().advance(400);
            view->removeSelfFromDragLayer();
        }
        ASSERT_TRUE(view->buildLayer.made());
        const auto& layer = view->buildLayer.sprite();
        EXPECT_EQ(layer->parent(), view.get());
        // The layer has taken over the picture's index, and the marker above has not moved.
        EXPECT_EQ(view->getChildIndex(layer.get()), at);
        EXPECT_EQ(view->getChildIndex(view->stateMc.get()), at + 1);
        EXPECT_EQ(view->buildingMC()->parent(), layer.get());
        EXPECT_EQ(layer->numChildren(), 1);
        h().step(1);
        const auto after = h().screenshot();
        EXPECT_EQ(differing(*before, *after), 0);
        // The picture is in that frame at all.
        view->setVisible(false);
        h().step(1);
        EXPECT_GT(differing(*before, *h().screenshot()), 100);
        map->buildingRemove(*view);
    }
}

// A picture that arrives after the view has made some of its overlays stands above those kept
// under it (selection holder, footprint grid) and under those above it (the farm's sign layer,
// the pet-placing marker), as its layer, made at once, did; in its layer when that was made first.
TEST_F(BuildingViewTest, APictureThatArrivesLateStandsBetweenWhatIsUnderItAndWhatIsAboveIt) {
    struct Case {
        const char* name;
        bool grid, holder, layerFirst;
    };
    const Case cases[] = {
        {"nothing under it", false, false, false},
        {"the grid under it", true, false, false},
        {"the holder and the grid under it", true, true, false},
        {"its layer made first", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = record("1007");
        b->img_name = "no_such_building_picture";
        // The farm view is made directly rather than through place, as the test needs the farm
        // type for its sign layer.
        auto farm = GameMapItem::create<me::model::vo::map::FarmBuilding>(b, map.get());
        map->addBuilding(farm);
        ASSERT_FALSE(farm->buildingMC());
        // Filled from the bottom up in the order the children should have: selection holder, grid,
        // picture, sign layer, marker. A case adds the lower ones only if it makes them.
        std::vector<const platform::display::DisplayObject*> expected;
        if (c.holder) expected.push_back(&farm->selectionHolder());
        if (c.grid) {
            farm->setMobileState(true);
            expected.push_back(&farm->grids());
        }
        if (c.layerFirst) farm->buildLayer.get();
        farm->setAddPetStateIcon(1);
        // Hands over a picture as the loader would at the end of its work, so the moment of
        // arrival is under the test's control.
        farm->pictureArrived(platform::display::BitmapData::create(40, 30, true, 0xff336699u));
        ASSERT_TRUE(farm->buildingMC());
        EXPECT_EQ(farm->buildLayer.made(), c.layerFirst);
        // What stands among the view's children is the picture itself, or its layer when that was
        // made first. In the second case the picture sits inside the layer.
        const platform::display::DisplayObject* picture =
            c.layerFirst ? farm->buildLayer.get()
                         : static_cast<platform::display::DisplayObject*>(farm->buildingMC().get());
        if (c.layerFirst) {
            EXPECT_EQ(farm->buildingMC()->parent(), picture);
        }
        expected.insert(expected.end(), {picture, farm->_plantIconLayer.get(), farm->stateMc.get()});
        std::vector<const platform::display::DisplayObject*> children;
        for (const auto& k : farm->children())
            children.push_back(k.get());
        // Comparing the whole list and not single positions also catches a child too many.
        EXPECT_EQ(children, expected);
        map->buildingRemove(*farm);
    }
}

}  // namespace
