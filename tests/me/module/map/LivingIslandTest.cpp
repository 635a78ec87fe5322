// The living island on a test island driven by the manual clock: habitat gold, walking pets and
// the shared frame cache of their animations, breeding, crops, eggs, the market run, obstacles,
// herb-garden plots and the king plate.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "BuildingWorld.h"
#include "URI.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/constant/ItemIdConst.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/FarmBuilding.h"
#include "me/model/vo/map/FarmPlant.h"
#include "me/model/vo/map/HabitatBuild.h"
#include "me/model/vo/map/HatchBuilding.h"
#include "me/model/vo/map/MarketBuilding.h"
#include "me/model/vo/map/MateBuilding.h"
#include "me/model/vo/map/ObstacleBuild.h"
#include "me/model/vo/map/PlantationBuilding.h"
#include "me/model/vo/map/SuperKingBuilding.h"
#include "me/module/map/pet/DragonMove.h"
#include "me/module/map/pet/DragonMoveCache.h"
#include "me/module/map/pet/PetEgg.h"
#include "me/module/map/pet/PetViewBase.h"
#include "osvan/core/components/Label.h"

using namespace buildingtest;
using me::model::vo::PetVo;
using me::module::map::pet::DragonFrames;
using me::module::map::pet::DragonMove;
using me::module::map::pet::DragonMoveCache;
using me::module::map::pet::PetViewBase;
namespace vm = me::model::vo::map;

namespace {

// The pet cache, the random source and the number of pets shown per habitat are shared by the
// whole process, so SetUp puts all three in a known state and a test may change them freely. Views
// are built from a record and put on the map through placeKind, with habitat as the short way for
// a group of pets; time then moves by second() or by the harness.
class LivingIslandTest : public BuildingWorld {
  protected:
    void SetUp() override {
        BuildingWorld::SetUp();
        // Holder counts left by an earlier test would break the exact counts checked with holds(),
        // so the cache starts empty before the resources go in.
        DragonMoveCache::shared().clear();
        // Every pet of the sample ships its animations; they are known at once.
        const std::filesystem::path dir = GAME_SOURCE_DIR "/res/anim/pet";
        // The key is the pet URL prefix plus the file name, the same form the pets' nowSwfUrl has
        // to give for a walker to find its resource. With the bytes already in the cache a view
        // shows a picture right after start(), and no test has to wait for a load.
        for (const auto& f : std::filesystem::directory_iterator(dir))
            DragonMoveCache::shared().putResource(URI::petVqxUrl() + f.path().filename().string(),
                                                  testsupport::readBytes(f.path()));
        // Every random draw is 0: no path reversed, the first point, 10 loops, running.
        PetViewBase::random() = [] { return 0.0; };
        // With one pet shown per habitat, a habitat of two has a single walker. Tests that need
        // more raise this number, and the next SetUp brings it back to 1.
        fw::utils::morv::AudioPlayer::getInstance().habitPetNum = 1;
    }
    // The random source is left at a constant 0.5, not at whatever it was before SetUp.
    void TearDown() override {
        BuildingWorld::TearDown();
        DragonMoveCache::shared().clear();
        PetViewBase::random() = [] { return 0.5; };
    }
    // Gives a pet of the species with its own index and level. The function returns a value, so a
    // fatal assertion cannot be used here; an unknown species is reported and replaced by a blank
    // pet, which keeps the caller from dereferencing null. Index and level are written into the
    // object itself, so two pets of one species need two calls.
    static std::shared_ptr<PetVo> pet(const std::string& species, const std::string& index, int level) {
        auto p = me::model::proxy::BuildProxy::getInstance().getDragonById(species);
        EXPECT_TRUE(p) << species;
        if (!p) p = std::make_shared<PetVo>();
        p->index = index;
        p->setPetLvl(level);
        return p;
    }
    // Builds the view as kind T from the record, adds it to the map and runs one frame, so the
    // caller gets a view that has already been through its first frame. The record stays shared
    // with the test, which can go on reading and changing it.
    template <class T>
    std::shared_ptr<T> placeKind(std::shared_ptr<ItemBuild> b) {
        auto view = GameMapItem::create<T>(std::move(b), map.get());
        map->addBuilding(view);
        h().step();
        return view;
    }
    // A habitat of cap 500 holding the pets, earning on the own island.
    std::shared_ptr<vm::HabitatBuild> habitat(std::vector<std::shared_ptr<PetVo>> pets) {
        auto b = record("1010");
        // The list moves into the record, and the view works on that same list. Tests reach the
        // pets later through itemBuild()->petVoArr.
        b->petVoArr = std::make_shared<std::vector<std::shared_ptr<PetVo>>>(std::move(pets));
        return placeKind<vm::HabitatBuild>(b);
    }
};

TEST_F(LivingIslandTest, HabitatGoldAccruesEverySecondShowsItsIconAboveHalfAndStopsAtTheCap) {
    auto view = habitat({pet("3000", "1000001", 1), pet("3000", "1000002", 1)});
    // The extra pet is never placed; it is made to read the coin rate of one level 1 pet, which
    // two of them double.
    const double perMinute = 2.0 * pet("3000", "x", 1)->getCurCoin();
    ASSERT_EQ(view->goldPerMinute(), perMinute);
    for (int s = 0; s < 10; ++s)
        second();
    EXPECT_NEAR(view->currentConins, 10 * perMinute / 60, 1e-9);
    // The record's text is the amount cut to a whole number, while the view keeps the fraction. An
    // amount of 8.33 would be held as such and written as "8".
    EXPECT_EQ(view->itemBuild()->collect, std::to_string(static_cast<int>(10 * perMinute / 60)));
    EXPECT_EQ(view->state, 0);
    // A long pause: the seconds missed are earned at the next tick, the cap holds.
    deviceOffsetMs() += 60.0 * 1000 * 250 / perMinute * 60 / 60;
    second();
    EXPECT_GT(view->currentConins, 250);
    EXPECT_EQ(view->state, 1);
    EXPECT_EQ(view->chargeIconFrame(), 3);
    deviceOffsetMs() += 3600.0 * 1000;
    second();
    EXPECT_EQ(view->currentConins, 500);
    EXPECT_EQ(view->itemBuild()->collect, "500");
    // One more tick on a full habitat must leave exactly 500, not 500 plus a second's gold.
    second();
    EXPECT_EQ(view->currentConins, 500);
}

TEST_F(LivingIslandTest, LoadedGoldCountsFromTheBasicTimeAndIsSentCutToAWholeNumber) {
    const double perMinute = pet("3000", "x", 3)->getCurCoin();
    struct Case {
        const char* name;
        int basicGold;
        double ago;
        double expected;
    };
    // In the first case 600 s add ten minutes of earnings to the 30 gold. In the second a million
    // seconds would go far beyond the cap, so 500 is expected. In the third there is no time to
    // count from, and the 40 gold stands alone.
    for (const Case& c : {Case{"earned since", 30, 600, 30 + 600 * perMinute / 60},
                          Case{"capped", 30, 1e6, 500}, Case{"no basic time", 40, 0, 40}}) {
        SCOPED_TRACE(c.name);
        auto b = record("1010");
        b->petVoArr = std::make_shared<std::vector<std::shared_ptr<PetVo>>>(1, pet("3000", "1000001", 3));
        b->basicGold = c.basicGold;
        // An age of 0 stands for a record without a basic time and is written as 0, not as the
        // present time.
        b->basicTime = c.ago == 0 ? 0 : static_cast<std::int32_t>(serverNow() - c.ago);
        auto view = placeKind<vm::HabitatBuild>(b);
        EXPECT_NEAR(view->currentConins, c.expected, 1e-6);
        // The cases use the same record id and place, so each view goes before the next one is put
        // down.
        map->buildingRemove(*view);
    }
    auto view = habitat({});
    // 49.6 has to become "49": rounding would give "50", more than the habitat has earned.
    view->ResetCurrentConins(49.6);
    EXPECT_EQ(view->itemBuild()->collect, "49");
}

TEST_F(LivingIslandTest, TheGoldIconNeedsMoreThanHalfTheCap) {
    struct Case {
        const char* cap;
        double gold;
        int state;
    };
    // The limit is strict and is not halved in whole numbers. For a cap of 100, 50 is not enough
    // and 50.2 is. For a cap of 101 the half is 50.5, so 50.4 gives no icon; an integer half of 50
    // would wrongly show one.
    for (const Case& c :
         {Case{"100", 50, 0}, Case{"100", 50.2, 1}, Case{"101", 50.4, 0}, Case{"101", 50.6, 1}}) {
        SCOPED_TRACE(std::string(c.cap) + " " + std::to_string(c.gold));
        auto b = record("1010");
        // The whole property text is replaced so that the cap alone differs between cases. No pets
        // are given either, which lets the tick below judge the amount just set without adding to
        // it.
        b->properties = std::string(R"({"habitat":"1","capacity":"2","max_gold":")") + c.cap + "\"}";
        auto view = placeKind<vm::HabitatBuild>(b);
        view->ResetCurrentConins(c.gold);
        // The state is worked out on the tick, so setting the amount is followed by a second
        // before the check.
        second();
        EXPECT_EQ(view->state, c.state);
        map->buildingRemove(*view);
    }
}

TEST_F(LivingIslandTest, CollectingHandsOverTheServersAmountAndEarnsFromZeroAgain) {
    auto view = habitat({pet("3000", "1000001", 1)});
    // 499 is just under the cap and well over half of it, so the next tick brings the icon that a
    // collection starts from.
    view->ResetCurrentConins(499);
    second();
    ASSERT_EQ(view->state, 1);
    // The server granted 480 (planGold).
    view->currentConins = 480;
    // Clearing here leaves the collection's own report as the single one expected: 480 gold, not
    // the 499 the view had counted.
    scene.reports.clear();
    EXPECT_EQ(view->chargeMoney(), 480);
    EXPECT_EQ(scene.changes("g"), (std::vector<Report>{{"change", "g", 480}}));
    EXPECT_EQ(view->state, 0);
    EXPECT_EQ(view->currentConins, 0);
    EXPECT_EQ(view->itemBuild()->collect, "0");
    // Earning goes on from zero after a collection, so the first tick already gives a positive
    // amount.
    second();
    EXPECT_GT(view->currentConins, 0);
}

TEST_F(LivingIslandTest, AfterACollectionTheLoginsGoldIsGoneAndOnlyWhatWasEarnedSinceIsShown) {
    // Loaded with the login's 300 gold, 100 s earned before the login.
    auto b = record("1010");
    b->petVoArr = std::make_shared<std::vector<std::shared_ptr<PetVo>>>(1, pet("3000", "1000001", 1));
    // These two figures are what a later rebuild could wrongly count from, so the test sets them
    // to values that would show clearly in the result.
    b->basicGold = 300;
    b->basicTime = static_cast<std::int32_t>(serverNow() - 100);
    auto view = placeKind<vm::HabitatBuild>(b);
    const double perSecond = view->goldPerMinute() / 60.0;
    ASSERT_GT(perSecond, 0);
    view->currentConins = 300;
    view->chargeMoney();
    EXPECT_EQ(view->gatheredGold(), "0") << "the card reads 0 and unlocks";
    for (int s = 0; s < 120; ++s)
        second();
    // The small addition guards the cut to a whole number: 120 ticks of a sixtieth may come out a
    // hair under a whole amount, and 49.9999999999 would be cut to 49 instead of 50.
    const std::string since = std::to_string(static_cast<int>(120 * perSecond + 1e-9));
    EXPECT_EQ(view->gatheredGold(), since);
    // A view built again from its record counts from the collection, not from the login's figures.
    view->currentConins = 0;
    // runBuild works the amount out from the record again. Counting from the login's figures would
    // give 300 plus 220 seconds of earnings, 100 before the login and 120 after, held at the cap;
    // the right result is the 120 seconds since the collection.
    view->runBuild();
    EXPECT_NEAR(view->currentConins, 120 * perSecond, 1e-6);
}

TEST_F(LivingIslandTest, ConstructionExperienceIsOfferedOnceEvenToAViewDrawnAgain) {
    auto b = record("1007");
    // The construction began a million seconds ago, so the view finds it finished at set-up and
    // offers the experience at once.
    b->ts = serverNow() - 1e6;
    auto view = placeKind<GameMapItem>(b);
    ASSERT_EQ(view->state, 2);
    ASSERT_NE(view->chargeIconFrame(), -1);
    // That the experience was taken has to be kept in the record, since the second view below
    // shares nothing else with this one.
    view->chargeExp();
    map->buildingRemove(*view);
    // A refused sale draws the building again from the same record.
    auto again = placeKind<GameMapItem>(b);
    EXPECT_NE(again->state, 2);
    EXPECT_EQ(again->chargeIconFrame(), -1) << "no second experience icon";
}

// The record lists the pets as third, best, second_, so an order by strength cannot come from the
// list by accident. The display limit starts at 1.
TEST_F(LivingIslandTest, ShownPetsAreChosenAmongThoseThatCanBeShownAndDisposeKeepsTheRecordsList) {
    auto best = pet("3000", "1000001", 9), second_ = pet("3001", "1000002", 5),
         third = pet("3002", "1000003", 2);
    // A work id other than 0 takes the pet out of both the shown pets and the index list, although
    // it is the strongest and stays in the record.
    best->work_id = 10004;    // away breeding
    auto b = record("1011");  // capacity 4
    b->petVoArr = std::make_shared<std::vector<std::shared_ptr<PetVo>>>(
        std::vector<std::shared_ptr<PetVo>>{third, best, second_});
    auto view = placeKind<vm::HabitatBuild>(b);
    ASSERT_EQ(view->petViewOnBuildArr.size(), 1u);
    // With the strongest away, the level 5 pet is shown and not the level 2 one that comes first
    // in the list. The index list, by contrast, keeps the record's order.
    EXPECT_EQ(view->petViewOnBuildArr[0]->dragonVo, second_);
    EXPECT_EQ(view->petIndexListStr(), "1000003_1000002");
    // The worker still earns for its habitat.
    EXPECT_EQ(view->goldPerMinute(), best->getCurCoin() + second_->getCurCoin() + third->getCurCoin());
    fw::utils::morv::AudioPlayer::getInstance().habitPetNum = 2;
    // The new limit takes effect through this call. The two pets at home now both have a view.
    view->onDisplayPetViewChanged();
    EXPECT_EQ(view->petViewOnBuildArr.size(), 2u);
    // The limit is still 2, so the pet coming home takes the place of a shown one instead of
    // adding a third view.
    view->mateAddDragon(best);
    ASSERT_EQ(view->petViewOnBuildArr.size(), 2u);
    EXPECT_EQ(view->petViewOnBuildArr[1]->dragonVo, best);
    map->buildingRemove(*view);
    // Removing the view disposes of its pet views, but the list belongs to the record and must
    // keep all three pets, the hidden one included.
    EXPECT_EQ(b->petVoArr->size(), 3u);
}

TEST_F(LivingIslandTest, AWalkingPetStepsAlongItsEllipseFacesTheWayItGoesAndSkipsStepsMissedInAStall) {
    auto view = habitat({pet("3000", "1000001", 1)});
    ASSERT_EQ(view->petViewOnBuildArr.size(), 1u);
    auto walker = view->petViewOnBuildArr[0];
    const auto path = view->getSiteArr();
    // The path has 100 points, which puts the turn of the ellipse at the 50th step.
    ASSERT_EQ(path.size(), 100u);
    ASSERT_EQ(walker->state, 0);
    ASSERT_TRUE(walker->dragonMC);
    EXPECT_EQ(walker->dragonMC->state(), "run");
    EXPECT_TRUE(walker->dragonMC->shownPicture());
    // 12 steps a second: after 83 ms × n the pet stands on point n − 1.
    h().advance(83 * 10);
    // nowIndex is the point the next step will go to, so it reads 10 while the pet stands on
    // path[9].
    EXPECT_EQ(walker->nowIndex, 10);
    EXPECT_EQ(walker->x(), path[9].x);
    EXPECT_EQ(walker->y(), path[9].y);
    EXPECT_LT(walker->scaleX(), 0);
    h().advance(83 * 40);
    // The step to path[49] is the last one of the first half, and the picture is still mirrored.
    // The 51st step, to path[50], starts the way back and turns the sign of scaleX.
    EXPECT_EQ(walker->nowIndex, 50);
    EXPECT_LT(walker->scaleX(), 0);
    h().advance(83);
    EXPECT_EQ(walker->nowIndex, 51);
    EXPECT_GT(walker->scaleX(), 0);
    // A stall of a minute walks one step, not 720.
    h().clock().advance(60000);
    h().step();
    EXPECT_EQ(walker->nowIndex, 52);
    h().advance(83);
    EXPECT_EQ(walker->nowIndex, 53);
    // A finger on the map pauses the walk.
    view->pauseDragon();
    // 830 ms are enough for about ten steps, so an unchanged index shows that the pause holds.
    // After playDragon the walk goes on from 53 to 54 without making up for the time lost.
    h().advance(830);
    EXPECT_EQ(walker->nowIndex, 53);
    view->playDragon();
    h().advance(83);
    EXPECT_EQ(walker->nowIndex, 54);
}

TEST_F(LivingIslandTest, APetThatGrewWalksInItsNewFigureAndTheOldFramesAreLetGo) {
    auto grown = pet("3001", "1000001", 2);
    auto view = habitat({grown});
    auto walker = view->petViewOnBuildArr.at(0);
    // The URL follows the pet's level, so the old one has to be kept before the level changes.
    const std::string before = grown->nowSwfUrl();
    ASSERT_EQ(walker->dragonMC->url(), before);
    grown->setPetLvl(20);
    // Setting the level changes the pet's data alone; this call makes the walker switch its
    // animation. The old frames must then have no holder and the new ones exactly one, otherwise
    // growing pets would pile up pictures in the cache.
    view->lvUpDragon(grown);
    EXPECT_EQ(walker->dragonMC->url(), grown->nowSwfUrl());
    EXPECT_NE(grown->nowSwfUrl(), before);
    EXPECT_EQ(DragonMoveCache::shared().holds(before, "run"), 0);
    EXPECT_EQ(DragonMoveCache::shared().holds(grown->nowSwfUrl(), "run"), 1);
}

// Frames are counted per URL and state. Views of the same pair share one set of pictures, and a
// set is freed when the last of its holders is disposed.
TEST_F(LivingIslandTest, TheFrameCacheCountsItsHoldersAndFreesThePicturesWithTheLastOne) {
    auto p = pet("3001", "1000001", 1);
    const std::string url = p->nowSwfUrl(), cls = p->nowSwfClassStr();
    auto& cache = DragonMoveCache::shared();
    auto first = std::make_shared<DragonMove>(url, cls, "stand");
    auto second_ = std::make_shared<DragonMove>(url, cls, "stand");
    first->start();
    second_->start();
    EXPECT_EQ(cache.holds(url, "stand"), 2);
    ASSERT_TRUE(first->shownPicture());
    // The same picture object, not an equal copy: the second view captures nothing of its own.
    EXPECT_EQ(first->shownPicture(), second_->shownPicture());
    EXPECT_EQ(first->curTotalNum(), 12);
    // The test keeps a reference to the picture, so its state can be read after the cache has let
    // go. It also keeps the address from being reused, which makes the later comparison with a
    // newly captured picture meaningful.
    const auto picture = first->shownPicture();
    first->dispose();
    EXPECT_EQ(cache.holds(url, "stand"), 1);
    EXPECT_FALSE(picture->disposed());
    second_->dispose();
    EXPECT_EQ(cache.holds(url, "stand"), 0);
    EXPECT_TRUE(picture->disposed());
    // The entry itself stays in the cache, marked as not captured, so the third view captures the
    // frames anew.
    EXPECT_FALSE(cache.find(url, "stand")->captured);
    auto third = std::make_shared<DragonMove>(url, cls, "stand");
    third->start();
    EXPECT_EQ(cache.holds(url, "stand"), 1);
    EXPECT_NE(third->shownPicture(), picture);
    // Switching the state lets go of the old frames without freeing them.
    third->setState("attack");
    EXPECT_EQ(cache.holds(url, "stand"), 0);
    EXPECT_EQ(cache.holds(url, "attack"), 1);
    // The entry has no holder but is still captured, unlike after the last dispose above, so going
    // back to this state needs no new capture.
    EXPECT_TRUE(cache.find(url, "stand")->captured);
    third->dispose();
    // A view of a resource nobody has loaded holds nothing, before or after its dispose.
    auto waiting = std::make_shared<DragonMove>(URI::petVqxUrl() + "none_1.ske.png", "none_1", "stand");
    waiting->start();
    EXPECT_FALSE(waiting->holdsFrames());
    // A view that never got frames must not give any back: taking one off here would leave the
    // count at -1 and free frames too early for a later holder.
    waiting->dispose();
    EXPECT_EQ(cache.holds(URI::petVqxUrl() + "none_1.ske.png", "stand"), 0);
}

TEST_F(LivingIslandTest, AFrameRateOfZeroShowsOneStepAndStandsStill) {
    auto& cache = DragonMoveCache::shared();
    cache.putResource("rate0",
                      testsupport::readBytes(GAME_SOURCE_DIR "/res/anim/pet/3000_zumbra_e_1.ske.png"));
    // The capture is replaced by three blank frames with a rate of 0, whatever the resource
    // contains. With several frames, any movement would show as a change of CNum or of the
    // picture.
    cache.setCapture([](const std::string&, const std::string&, const std::string&, DragonFrames& out) {
        for (int i = 0; i < 3; ++i)
            out.bmp.push_back({platform::display::BitmapData::create(4, 4, true, 0), {0, 0}});
        out.frameRate = 0;
        return true;
    });
    auto view = std::make_shared<DragonMove>("rate0", "x", "stand");
    // The view hangs in the display tree while the two seconds pass, so standing still is not just
    // the result of being detached.
    uitest::ui().main->addChild(view);
    view->start();
    const int shown = view->CNum;
    const auto picture = view->shownPicture();
    // A rate of 0 gives no step length to divide the time by, so the view has to stay where
    // start() left it.
    h().advance(2000);
    EXPECT_EQ(view->CNum, shown);
    EXPECT_EQ(view->shownPicture(), picture);
    view->dispose();
    uitest::ui().main->removeChild(view.get());
}

TEST_F(LivingIslandTest, ABreedingCountsDownToTheEgg) {
    // The breeding ground finds the pets' habitats through the scene.
    scene.curMap = map;
    auto home = habitat({pet("3000", "1000001", 4), pet("3000", "1000002", 2)});
    // The reference stays good throughout the breeding: the pets remain in their habitat's list,
    // and their work id alone marks them as away.
    auto& pets = *home->itemBuild()->petVoArr;
    auto b = record("1005", 40, 40, "10004");
    auto mate = placeKind<vm::MateBuilding>(b);
    b->breedtime = 36000;
    // Both pets get the breeding ground's index, 10004, as their work id and leave their habitat's
    // view and index list.
    mate->addMateDragon(pets[0], pets[1]);
    EXPECT_EQ(mate->state, 8);
    EXPECT_EQ(pets[0]->work_id, 10004);
    EXPECT_TRUE(home->petViewOnBuildArr.empty());
    EXPECT_EQ(home->petIndexListStr(), "");
    // The server's reply gives the real time.
    mate->updateBreedTime(3);
    second();
    EXPECT_EQ(mate->getRemainingTime(), 2);
    second();
    second();
    EXPECT_EQ(mate->state, 9);
    EXPECT_EQ(mate->chargeIconFrame(), 5);
    mate->removeMateDragon();
    EXPECT_EQ(mate->state, 0);
    EXPECT_EQ(pets[0]->work_id, 0);
    EXPECT_EQ(home->petIndexListStr(), "1000001_1000002");
    // Both pets are home again, but the display limit of 1 leaves one of them with a view.
    EXPECT_EQ(home->petViewOnBuildArr.size(), 1u);
    // The scene shares ownership of the map, so the reference is given back before the fixture is
    // torn down.
    scene.curMap.reset();
}

// A pet building's walking layer comes with its first walking pet and a breeding ground's holder
// with its first breeding, whichever comes first, each where it stood when every view made both
// at once: the walking layer right above the picture layer, the holder right above that. A view
// taken off before either came leaves none behind; one taken off after empties its layer.
TEST_F(LivingIslandTest, AWalkingLayerAndABreedingHolderMadeLateStandRightAboveThePicture) {
    scene.curMap = map;
    struct Case {
        const char* name;
        bool breedingFirst;
        bool gridFirst;
        bool removedEarly;
    };
    for (const Case c : {Case{"pets first", false, false, false}, Case{"breeding first", true, false, false},
                         Case{"footprint grid first", false, true, false},
                         Case{"taken off before any came", false, false, true}}) {
        SCOPED_TRACE(c.name);
        auto home = habitat({pet("3000", "1000001", 4), pet("3000", "1000002", 2)});
        ASSERT_TRUE(home->terrain) << "a habitat with pets walks them from the start";
        EXPECT_EQ(home->getChildIndex(home->terrain.get()), home->getChildIndex(home->buildLayer.get()) + 1);
        auto& pets = *home->itemBuild()->petVoArr;
        auto b = record("1005", 40, 40, "10004");
        // A record that is already breeding when its view is made brings the holder at set-up,
        // before any pet walks there. The other cases start without either layer.
        if (c.breedingFirst) {
            b->breedstart = serverNow();
            b->breedtime = 3600;
        }
        auto mate = placeKind<vm::MateBuilding>(b);
        EXPECT_FALSE(mate->terrain);
        ASSERT_EQ(mate->breedMc != nullptr, c.breedingFirst);
        // Counted before the late layers come, so the check below can tell exactly how many
        // children were added.
        const int kids = mate->numChildren();
        // This brings the footprint grid in as a further child, which must not push the two layers
        // away from the picture.
        if (c.gridFirst) mate->setMobileState(true);
        if (c.removedEarly) {
            map->buildingRemove(*mate);
            EXPECT_FALSE(mate->terrain);
            EXPECT_FALSE(mate->breedMc);
            continue;
        }
        if (c.breedingFirst) {
            // The holder exists already, so one pet is added on its own to bring the walking layer
            // under it.
            mate->addDragon(pets[0]);
        } else {
            b->breedtime = 3600;
            mate->addMateDragon(pets[0], pets[1]);
        }
        ASSERT_TRUE(mate->terrain);
        ASSERT_TRUE(mate->breedMc);
        // The walking layer and the holder make two new children, and the grid a third. When
        // breeding came first, the holder was already in the earlier count, so one is taken off:
        // kids + 2 - 1.
        EXPECT_EQ(mate->numChildren(), kids + (c.gridFirst ? 3 : 2) - (c.breedingFirst ? 1 : 0));
        const int picture = mate->getChildIndex(mate->buildLayer.get());
        EXPECT_EQ(mate->getChildIndex(mate->terrain.get()), picture + 1);
        EXPECT_EQ(mate->getChildIndex(mate->breedMc.get()), picture + 2);
        EXPECT_TRUE(mate->breedMc->visible());
        ASSERT_FALSE(mate->petViewOnBuildArr.empty());
        EXPECT_EQ(mate->petViewOnBuildArr[0]->parent(), mate->terrain.get());
        // Holding the layer lets it outlive the view, so the test can see that it was emptied and
        // detached.
        const auto layer = mate->terrain;
        map->buildingRemove(*mate);
        EXPECT_EQ(layer->numChildren(), 0);
        EXPECT_FALSE(layer->parent());
        for (const auto& p : pets)
            p->work_id = 0;
        map->buildingRemove(*home);
    }
    scene.curMap.reset();
}

TEST_F(LivingIslandTest, ACropGrowsToRipeAtItsSecondAndItsHarvestPaysTheRepliedFood) {
    auto plant = me::model::proxy::BuildProxy::getInstance().getFarmPlantById("1");  // 30 s, food 10, exp 25
    ASSERT_TRUE(plant);
    auto farm = placeKind<vm::FarmBuilding>(record("1007"));
    EXPECT_TRUE(farm->plantIconShown());
    scene.reports.clear();
    // Sowing costs 50 gold at once, starts the growth and hides the quick-plant icon.
    farm->farmCrop(plant);
    EXPECT_EQ(scene.changes("g"), (std::vector<Report>{{"change", "g", -50}}));
    EXPECT_EQ(farm->state, 4);
    EXPECT_FALSE(farm->plantIconShown());
    // One second short of the crop's 30 the farm is still growing and shows one second left; the
    // 30th tick makes it ripe.
    for (int s = 0; s < 29; ++s)
        second();
    EXPECT_EQ(farm->state, 4);
    EXPECT_EQ(farm->countdownText(), "1秒");
    second();
    EXPECT_EQ(farm->state, 6);
    // Frame 0 is a real icon, the food one; a view without an icon answers -1.
    EXPECT_EQ(farm->chargeIconFrame(), 0);
    EXPECT_EQ(farm->nowPlantPicUrl(), plant->upperPicUrl());
    struct Case {
        const char* name;
        std::int32_t replied;
        double food;
    };
    // A reply of 0 has to be paid as 0 and must not be taken for a missing amount. kCropYield is
    // the value for a missing amount, and then the crop's own food of 10 is paid.
    for (const Case& c : {Case{"the reply's zero", 0, 0}, Case{"the reply's amount", 7, 7},
                          Case{"no amount in the reply", GameMapItem::kCropYield, 10}}) {
        SCOPED_TRACE(c.name);
        farm->farmCrop(plant);
        // Speeding up ends the growing time, and the next tick turns the farm ripe.
        farm->accelerate();
        second();
        ASSERT_EQ(farm->state, 6);
        scene.reports.clear();
        farm->chargeFood(c.replied);
        EXPECT_EQ(farm->state, 0);
        EXPECT_FALSE(farm->plant());
        const auto food = scene.changes("f");
        // A harvest worth nothing may report no food change at all, so an empty list counts as 0.
        // The experience of 25 does not depend on the food and is expected in all three cases.
        EXPECT_EQ(food.empty() ? 0.0 : food[0].amount, c.food);
        EXPECT_EQ(scene.changes("x"), (std::vector<Report>{{"change", "x", 25}}));
        // The icon comes back some time after the harvest, not in the same frame.
        h().advance(2000);
        EXPECT_TRUE(farm->plantIconShown());
    }
    // A crop stays on a farm levelled up while it grows.
    farm->farmCrop(plant);
    auto next = me::model::proxy::BuildProxy::getInstance().getItemBuildById("1008");
    ASSERT_TRUE(next);
    // The next level's picture is put in place first, so the level-up can finish within the two
    // frames below.
    preloadPicture(*next);
    farm->lvUp(next);
    h().step(2);
    ASSERT_TRUE(farm->plant());
    EXPECT_EQ(farm->plant()->id, "1");
    farm->chargeFood();
    // An instant crop is ripe at once.
    auto instant = std::make_shared<vm::FarmPlant>(*plant);
    instant->time = 0;
    farm->farmCrop(instant);
    EXPECT_EQ(farm->state, 6);
}

// Every farm's quick-plant sign is its own whole drawing (a seed bag with a sprout), shown in its
// icon layer: one farm's sign drawn over leaves the other's as it was.
TEST_F(LivingIslandTest, EveryFarmHasItsOwnWholeQuickPlantSign) {
    auto first = placeKind<vm::FarmBuilding>(record("1007"));
    auto second = placeKind<vm::FarmBuilding>(record("1007"));
    for (const auto* farm : {first.get(), second.get()}) {
        ASSERT_TRUE(farm->_plantIcon);
        EXPECT_EQ(farm->_plantIcon->parent(), farm->_plantIconLayer.get());
        const auto& g = farm->_plantIcon->graphics();
        ASSERT_EQ(g.paths().size(), 3u);
        EXPECT_EQ(g.paths()[0].fill.color, 0xfff4d0u);
        EXPECT_EQ(g.paths()[1].fill.color, 0xb07840u);
        EXPECT_EQ(g.paths()[2].fill.color, 0x3caa3cu);
        // The sprout is a single path made of two contours, so the count of three paths covers the
        // whole sign.
        EXPECT_EQ(g.paths()[2].contours.size(), 2u);
        const auto b = g.bounds();
        // The sign is 40 by 40, centred on x = 0, and ends at y = -42 + 40 = -2, just above its
        // origin.
        EXPECT_NEAR(b.x, -20, 0.5);
        EXPECT_NEAR(b.y, -42, 0.5);
        EXPECT_NEAR(b.width, 40, 0.5);
        EXPECT_NEAR(b.height, 40, 0.5);
    }
    // If the farms shared one drawing, clearing it here would empty the second farm's sign as
    // well.
    first->_plantIcon->graphics().clear();
    EXPECT_TRUE(first->_plantIcon->graphics().empty());
    EXPECT_EQ(second->_plantIcon->graphics().paths().size(), 3u);
}

// A view makes its countdown, collect and steal holders only when something first goes in them,
// yet each stands on its icon layer where it stood when every view made them all at once: among the
// other views' holders in the order the views were put on the map, the steal holder right above its
// own view's collect holder. Holders of farms put later are drawn above, of farms put earlier under.
TEST_F(LivingIslandTest, AHolderMadeLateTakesItsPlaceAmongTheOtherViewsHolders) {
    using me::model::proxy::UserProxy;
    using Farm = std::shared_ptr<vm::FarmBuilding>;
    auto plant = me::model::proxy::BuildProxy::getInstance().getFarmPlantById("1");
    ASSERT_TRUE(plant);
    const auto crop = [&](vm::FarmBuilding& f) { f.farmCrop(plant); };
    // The collect icon is asked for directly, so these cases need no crop grown to its end.
    const auto ripe = [](vm::FarmBuilding& f) { f.chargeIcon(GameMapItem::IconFood); };
    const auto steal = [](vm::FarmBuilding& f) {
        // The steal icon is made while the player counts as a thief on a stranger's island. The
        // state goes back at once, so the other farms and the later cases run as at home.
        UserProxy::setUserState(UserProxy::Sneak_STRANGER);
        f.initSneakMcIconShow();
        UserProxy::setUserState(UserProxy::IN_HOME);
    };
    struct Case {
        const char* name;
        // What farms a, b and c (put in that order) have before b's late one, and b's late one.
        std::function<void(vm::FarmBuilding&)> first[3], late;
        bool collectLayer;
        // The layer's holders bottom to top: a farm's letter, capital for its collect holder.
        const char* order;
    };
    // In the first case a and c have crops, and b's late holder must go between them: "abc", not
    // "acb". In the steal case over three ripe farms, b's steal holder lands right above its own
    // collect holder and under c's: "ABbC".
    const Case cases[] = {
        {"a crop between two growing", {crop, {}, crop}, crop, false, "abc"},
        {"a crop under a later farm's", {{}, {}, crop}, crop, false, "bc"},
        {"a crop above an earlier farm's", {crop, {}, {}}, crop, false, "ab"},
        {"the first crop", {{}, {}, {}}, crop, false, "b"},
        {"a ripe crop's icon between two", {ripe, {}, ripe}, ripe, true, "ABC"},
        {"a ripe crop's icon under a stealable one", {{}, {}, steal}, ripe, true, "Bc"},
        {"a steal icon above its own collect icon", {ripe, ripe, ripe}, steal, true, "ABbC"},
        {"a steal icon between two", {steal, {}, ripe}, steal, true, "abC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Farm farms[3];
        for (int i = 0; i < 3; ++i)
            farms[i] = placeKind<vm::FarmBuilding>(record("1007", 40 + 6 * i, 40, std::to_string(71 + i)));
        // An empty function means the farm has nothing before b's late holder, so it must not be
        // called and no letter is expected for it.
        for (int i = 0; i < 3; ++i)
            if (c.first[i]) c.first[i](*farms[i]);
        c.late(*farms[1]);
        std::string order;
        const auto& layer = c.collectLayer ? *map->resIconLayout : *map->iconLayout;
        // Children are listed bottom to top, so the letters spell the drawing order. The collect
        // and steal holders share one layer, and the countdowns have another.
        for (const auto& holder : layer.children())
            for (int i = 0; i < 3; ++i) {
                const auto* f = farms[i].get();
                if (holder == f->resIconMc) order += char('A' + i);
                if (holder == (c.collectLayer ? f->sneakIconMc : f->kitMc)) order += char('a' + i);
            }
        EXPECT_EQ(order, c.order);
        // As many children as letters: the layer has no holder that belongs to none of the three
        // farms.
        EXPECT_EQ(layer.numChildren(), static_cast<int>(order.size()));
        // Each stands over its farm.
        const auto& b = *farms[1];
        // Holders that were never needed are null and are skipped; those that exist stand on the
        // farm's anchor point.
        for (const auto& holder : {b.kitMc, b.resIconMc, b.sneakIconMc})
            if (holder) {
                EXPECT_EQ(holder->x(), b.anchorPoint().x);
                EXPECT_EQ(holder->y(), b.anchorPoint().y);
            }
        for (const auto& f : farms)
            map->buildingRemove(*f);
        // The removed farms must take their late holders with them, which also gives the next case
        // an empty layer.
        EXPECT_EQ(layer.numChildren(), 0);
    }
}

// An idle farm has no crop layer: the first crop's pictures bring it, between the farm's picture
// and its quick-plant icon, as when every farm made it at once; a farm that goes leaves its icon
// bobbing nowhere and its crop pictures off it.
TEST_F(LivingIslandTest, AFarmsCropLayerComesWithItsFirstCropUnderTheIconAndNothingBobsAfterItGoes) {
    auto plant = me::model::proxy::BuildProxy::getInstance().getFarmPlantById("1");
    ASSERT_TRUE(plant);
    // Both pictures of the crop are set as loaded, so the crop layer can fill within two frames.
    // The loader is shared by all tests, hence the clearing at the end.
    for (const auto& url : {plant->picUrl(), plant->upperPicUrl()})
        osvan::core::managers::ResLoader::setResLoaded(
            url, platform::display::BitmapData::create(32, 24, true, 0xff40a040u));
    auto farm = placeKind<vm::FarmBuilding>(record("1007"));
    EXPECT_FALSE(farm->_plantLayer);
    ASSERT_TRUE(farm->_plantIcon);
    auto& tweens = App::tween().tweens();
    EXPECT_TRUE(tweens.isTweening(farm->_plantIcon.get()));
    farm->farmCrop(plant);
    h().step(2);
    ASSERT_TRUE(farm->_plantLayer);
    EXPECT_EQ(farm->_plantLayer->numChildren(), vm::FarmBuilding::kCropCopies);
    const int picture = farm->getChildIndex(farm->buildLayer.get()),
              crop = farm->getChildIndex(farm->_plantLayer.get()),
              icon = farm->getChildIndex(farm->_plantIconLayer.get());
    EXPECT_EQ(crop, picture + 1);
    EXPECT_EQ(icon, crop + 1);

    // Icon and layer are held beyond the farm's removal, so that what happens to them afterwards
    // can be checked.
    const auto bobbing = farm->_plantIcon;
    const auto layer = farm->_plantLayer;
    // The harvest empties the farm, which brings the icon and its bobbing back. Without this the
    // check after the removal would find no tween to stop and prove nothing.
    farm->chargeFood(0);
    h().advance(2000);
    ASSERT_TRUE(farm->plantIconShown());
    EXPECT_TRUE(tweens.isTweening(bobbing.get()));
    map->buildingRemove(*farm);
    EXPECT_FALSE(tweens.isTweening(bobbing.get()));
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_FALSE(layer->parent());
    // The height is read after the removal, and a second of running time must not move it.
    const double y = bobbing->y();
    h().advance(1000);
    EXPECT_EQ(bobbing->y(), y);
    for (const auto& url : {plant->picUrl(), plant->upperPicUrl()})
        osvan::core::managers::ResLoader::clearResLoaded(url);
}

TEST_F(LivingIslandTest, ALoadedCropCountsFromItsPlantingAndACropUnknownToTheCatalogLeavesTheFarmEmpty) {
    struct Case {
        const char* plantId;
        double ago;
        int state;
        int ripeAfter;
    };
    // The crop takes 30 s. Planted 20 s ago it has 10 ticks to go, planted 40 s ago it is ripe at
    // set-up, and an unknown plant leaves the farm in state 0 however long ago it was planted.
    for (const Case& c : {Case{"1", 20, 4, 10}, Case{"1", 40, 6, 0}, Case{"9999", 5, 0, 0}}) {
        SCOPED_TRACE(std::string(c.plantId) + " " + std::to_string(c.ago));
        auto b = record("1007");
        b->plantId = c.plantId;
        b->plantts = serverNow() - c.ago;
        auto farm = placeKind<vm::FarmBuilding>(b);
        EXPECT_EQ(farm->state, c.state);
        for (int s = 0; s < c.ripeAfter; ++s) {
            // Checked before each tick, so a crop that ripens even one second early fails.
            EXPECT_EQ(farm->state, 4);
            second();
        }
        if (c.state != 0) {
            EXPECT_EQ(farm->state, 6);
        }
        map->buildingRemove(*farm);
    }
}

TEST_F(LivingIslandTest, EggsTakeTheirSlotsAndHatchAtTheEndOfTheirCountdown) {
    auto b = record("1003");  // capacity 3
    auto waiting = pet("3002", "2000000", 0);
    waiting->hatching_time = "100";
    b->petVoArr = std::make_shared<std::vector<std::shared_ptr<PetVo>>>(1, waiting);
    auto hatchery = placeKind<vm::HatchBuilding>(b);
    // An egg of the record lies on the hatchery once its picture is in.
    ASSERT_EQ(hatchery->petEggViewArr.size(), 1u);
    EXPECT_EQ(hatchery->petEggViewArr[0]->parent(), hatchery.get());
    EXPECT_EQ(hatchery->slotOf("2000000"), 3);
    // Slot 3 is free again after this, and the first of the new eggs takes it.
    hatchery->removeEgg(waiting);
    std::vector<std::shared_ptr<PetVo>> eggs;
    for (const char* index : {"2000001", "2000002", "2000003"}) {
        auto egg = pet("3002", index, 0);
        egg->hatching_time = "3";
        eggs.push_back(egg);
        hatchery->addEgg(egg);
    }
    // Slots are given out from the highest down: 3, 2, 1. The third egg fills the hatchery and
    // raises the player's full flag.
    EXPECT_EQ(hatchery->slotOf("2000001"), 3);
    EXPECT_EQ(hatchery->slotOf("2000002"), 2);
    EXPECT_EQ(hatchery->slotOf("2000003"), 1);
    EXPECT_TRUE(me::model::proxy::UserProxy::getInstance().map->isEggFull);
    // Freeing the middle slot drops the flag, and the next egg must get slot 2 while the other two
    // stay where they are.
    hatchery->removeEgg(eggs[1]);
    EXPECT_FALSE(me::model::proxy::UserProxy::getInstance().map->isEggFull);
    auto late = pet("3002", "2000004", 0);
    late->hatching_time = "3";
    hatchery->addEgg(late);
    EXPECT_EQ(hatchery->slotOf("2000004"), 2);
    auto& view = *hatchery->petEggViewArr.front();
    second();
    EXPECT_EQ(view.countdownText(), "2秒");
    EXPECT_FALSE(view.hatched());
    second();
    second();
    EXPECT_TRUE(view.hatched());
    // The start time of a hatched egg is cleared in the pet's data, not just in its view.
    EXPECT_EQ(eggs[0]->eggTs, 0);
    // A slot is freed so the flag is down before the visit; otherwise the check below could not
    // tell whether the visited hatchery had raised it.
    hatchery->removeEgg(late);
    ASSERT_FALSE(me::model::proxy::UserProxy::getInstance().map->isEggFull);
    // A visited island's full hatchery leaves the player's own flag alone.
    me::model::proxy::UserProxy::setUserState(me::model::proxy::UserProxy::VISITE_FRIEND);
    auto visited = placeKind<vm::HatchBuilding>(record("1001", 60, 60, "8"));
    visited->addEgg(pet("3002", "2000009", 0));
    EXPECT_FALSE(me::model::proxy::UserProxy::getInstance().map->isEggFull);
    me::model::proxy::UserProxy::setUserState(me::model::proxy::UserProxy::IN_HOME);
}

TEST_F(LivingIslandTest, AMarketRunEndsWithItsCollectIconAlsoWhenFoundOverAtSetUp) {
    struct Case {
        const char* name;
        double left;
        int stateAtOnce;
        int ticksToEnd;
    };
    // A run with one second left already counts as over when its view is set up. With two seconds
    // left it is still running and takes two ticks to end.
    for (const Case& c : {Case{"over while away", -100, 2, 0}, Case{"one second left", 1, 2, 0},
                          Case{"two seconds left", 2, 1, 2}}) {
        SCOPED_TRACE(c.name);
        auto b = record("1022");
        b->markettype = "g";
        // The start is set back so that c.left seconds remain of the full run. With -100 the run
        // ended 100 s ago.
        b->markettime = serverNow() - (vm::MarketBuilding::_maxTime - c.left);
        auto market = placeKind<vm::MarketBuilding>(b);
        EXPECT_EQ(market->getMarketState(), c.stateAtOnce);
        for (int s = 0; s < c.ticksToEnd; ++s)
            second();
        EXPECT_EQ(market->getMarketState(), 2);
        EXPECT_EQ(market->chargeIconFrame(), 3);
        scene.reports.clear();
        // The amount comes from the caller and is paid in the kind named by the record's
        // markettype. The market is idle again afterwards.
        market->collect(300);
        EXPECT_EQ(market->getMarketState(), 0);
        EXPECT_EQ(scene.changes("g"), (std::vector<Report>{{"change", "g", 300}}));
        map->buildingRemove(*market);
    }
}

// A view's own loop (a habitat's earning, a crop's growing, a market's run) ends when the view
// leaves the map, and time passing afterwards changes nothing of it.
TEST_F(LivingIslandTest, EachKindOfViewsLoopEndsWhenItLeavesTheMap) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<GameMapItem>()> place;
    };
    const Case cases[] = {
        {"an earning habitat", [&] { return habitat({pet("3000", "1000001", 1)}); }},
        {"a growing farm",
         [&] {
             auto farm = placeKind<vm::FarmBuilding>(record("1007"));
             farm->farmCrop(me::model::proxy::BuildProxy::getInstance().getFarmPlantById("1"));
             return farm;
         }},
        {"a running market",
         [&] {
             auto b = record("1022");
             b->markettype = "g";
             // Five seconds are left of this run, so it is running when placed and would end
             // within the time that passes after the removal.
             b->markettime = serverNow() - (vm::MarketBuilding::_maxTime - 5);
             return placeKind<vm::MarketBuilding>(b);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto baseline = App::timer().count();
        auto view = c.place();
        second();
        // Makes sure a loop was running at all, since otherwise the return to the baseline would
        // mean nothing.
        ASSERT_GT(App::timer().count(), baseline);
        const int state = view->state;
        const auto collect = view->itemBuild()->collect;
        map->buildingRemove(*view);
        EXPECT_EQ(App::timer().count(), baseline);
        // 40 s are longer than the crop's 30 and the market's 5, so a loop that was still alive
        // would have changed the state by then.
        for (int s = 0; s < 40; ++s)
            second();
        EXPECT_EQ(view->state, state);
        EXPECT_EQ(view->itemBuild()->collect, collect);
    }
}

TEST_F(LivingIslandTest, AClearedObstacleLeavesTheMapAndTheMapState) {
    auto b = record("1042");  // 30 s, 1000 gold
    auto& state = *me::model::proxy::UserProxy::getInstance().map;
    // The record goes into the player's map state as well, because clearing must take it out of
    // there and not just off the map.
    state.addBuild(b);
    auto rock = placeKind<vm::ObstacleBuild>(b);
    scene.reports.clear();
    rock->demolish();
    EXPECT_EQ(scene.changes("g"), (std::vector<Report>{{"change", "g", -1000}}));
    EXPECT_EQ(rock->state, 3);
    for (int s = 0; s < 30; ++s)
        second();
    ASSERT_EQ(rock->state, 2);
    rock->chargeExp();
    // The obstacle leaves after its collect animation, so the frames of the animation and one more
    // are run before the check.
    h().step(GameMapItem::kCollectFrames + 1);
    EXPECT_TRUE(map->buildingArr().empty());
    EXPECT_TRUE(std::find(state.itemsArr().begin(), state.itemsArr().end(), b) == state.itemsArr().end());
}

TEST_F(LivingIslandTest, HerbGardenPlotsFollowTheUpgradeChainUntilItEndsBreaksOrLoops) {
    struct Case {
        const char* name;
        const char* upgradesTo;
        std::int32_t expected;
    };
    // 1010 is a habitat whose next level, 1011, is the last: their unlockNum read as 0.
    auto own = record("1010");
    const std::int32_t self = own->unlockNum();
    // All three cases end at the record's own value. The loop case is the one that would never
    // return if the walk did not notice a level it had already been to.
    for (const Case& c : {Case{"last level", "-1", self}, Case{"missing record", "99999", self},
                          Case{"a loop back to itself", "1010", self}}) {
        SCOPED_TRACE(c.name);
        auto b = record("1010");
        b->upgrades_to = c.upgradesTo;
        EXPECT_EQ(vm::PlantationBuilding::lastLevelUnlockNum(*b), c.expected);
    }
    auto b = record("1010");
    // A loop over two records: 1011 leads to 1010, whose catalog entry leads back to 1011.
    // Comparing a level with its direct successor would not find it.
    b->id = "1011";
    b->upgrades_to = "1010";  // 1010 leads back to 1011
    EXPECT_EQ(vm::PlantationBuilding::lastLevelUnlockNum(*b), record("1010")->unlockNum());
}

TEST_F(LivingIslandTest, TheKingPlateShowsAnotherPlayersNameAsPlainText) {
    auto& kings = me::model::proxy::UserProxy::getInstance().CurrentKings;
    // The kings belong to the shared user proxy, so a copy is kept and put back at the end.
    const auto kept = kings;
    kings =
        platform::data::Value::object({{"*", platform::data::Value::object({{"name", "<b>霸王</b>&amp;"}})}});
    auto b = record("1010");
    b->id = me::constant::ItemIdConst::SupremacyKingBuildId;
    auto statue = placeKind<vm::SuperKingBuilding>(b);
    ASSERT_TRUE(statue->nameTXT);
    // The name comes from another player, so its tags and the escaped ampersand must appear as
    // typed and not be read as markup.
    EXPECT_EQ(statue->nameTXT->text(), "<b>霸王</b>&amp;");
    b->id = "130701";
    b->elemType = "f";
    EXPECT_EQ(statue->kingName(), "");
    kings = kept;
}

}  // namespace

// Pets walking on a habitat are drawn the nearer the lower they stand, from the moment a second
// one comes to walk there, and again after they were down to one.
TEST_F(LivingIslandTest, PetsWalkingOnAHabitatAreDrawnInTheOrderOfTheirDepth) {
    // A reference to the shared setting: writing to it changes the limit for the habitat, and the
    // old value is restored at the end.
    auto& shown = fw::utils::morv::AudioPlayer::getInstance().habitPetNum;
    const int wasShown = shown;
    shown = 3;
    auto second_ = pet("3000", "1000002", 2), third = pet("3000", "1000003", 3);
    auto b = record("1011");  // capacity 4
    b->petVoArr = std::make_shared<std::vector<std::shared_ptr<PetVo>>>(1, pet("3000", "1000001", 1));
    auto view = placeKind<vm::HabitatBuild>(b);
    // True when no pet stands higher than the one drawn before it and every shown pet was found in
    // the layer. Equal heights pass, and children that are not pets are skipped.
    const auto inDepthOrder = [&] {
        double lastY = -1e9;
        std::size_t pets = 0;
        for (const auto& child : view->terrain->children()) {
            if (!dynamic_cast<me::module::map::pet::PetViewBase*>(child.get())) continue;
            ++pets;
            if (child->y() < lastY) return false;
            lastY = child->y();
        }
        return pets == view->petViewOnBuildArr.size();
    };
    // Walks a while, stops, and the pets are stood in the reverse of their drawing order: the
    // next frame sorts them where they stand.
    const auto walkAndCheck = [&](const char* when) {
        // Several rounds show that the sorting goes on and does not happen just once when a pet
        // arrives.
        for (int round = 0; round < 3; ++round) {
            h().advance(83 * 7);
            view->pauseDragon();
            // Going through the children in drawing order, the pets get 40, 30 and 20, so the
            // first drawn stands lowest. This is wrong for any number of pets from two up, and the
            // check that follows confirms it before the frames run.
            double y = 50;
            for (const auto& child : view->terrain->children())
                if (dynamic_cast<me::module::map::pet::PetViewBase*>(child.get())) child->setY(y -= 10);
            EXPECT_FALSE(inDepthOrder()) << when << ", round " << round;
            // The walk is paused, so the pets stay where they were put and the order alone can
            // change. Sorting therefore has to work while nobody walks.
            h().advance(83);
            EXPECT_TRUE(inDepthOrder()) << when << ", round " << round;
            view->playDragon();
        }
    };
    view->addDragon(second_);
    ASSERT_EQ(view->petViewOnBuildArr.size(), 2u);
    walkAndCheck("two pets");
    view->addDragon(third);
    ASSERT_EQ(view->petViewOnBuildArr.size(), 3u);
    walkAndCheck("three pets");
    view->removeDragon(third);
    view->removeDragon(second_);
    // One pet walks alone for a while, a time in which there is nothing to sort. The sorting must
    // start again when the second one returns.
    h().advance(83 * 5);
    view->addDragon(second_);
    walkAndCheck("two again");
    map->buildingRemove(*view);
    shown = wasShown;
}
