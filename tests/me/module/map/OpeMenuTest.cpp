// The building operation menu driven by taps: the cards each kind of building gets in each state
// and where they stand, the tutorial and guide filter, the gold card's lock, the title, and the
// breeding result and breeder level-up popups.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BuildingWorld.h"
#include "me/TriggerGuideRows.h"
#include "me/controller/command/userface/CmdBuildOpeFace.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/panel/alert/useAlert/UIHatchInfoAlert.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/alert/useAlert/UIPerchInfoAlert.h"
#include "me/view/panel/map/UIBreedGet.h"
#include "me/view/panel/map/UIBreedshiLeveup.h"
#include "me/view/panel/map/UIPeiyuLevelAlert.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "me/view/panel/userface/UIBuildOpeMenuFace.h"
#include "me/view/ui/danyao/danlugetUI.h"
#include "me/view/ui/operateView/fuhuaUI.h"
#include "me/view/ui/operateView/shoujiUI.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIContentStruct.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace buildingtest {
namespace {

using me::model::vo::PetVo;
using me::view::panel::map::UIBreedGet;
using me::view::panel::map::UIBreedshiLeveup;
using me::view::panel::novice::UINovice;
using me::view::panel::novice::UITriggerGuide;
using me::view::panel::userface::UIBuildOpeMenuFace;
using platform::data::Value;

// MENU_SCREENSHOT_DIR=dir writes what the screen shows at the named points.
void shot(const std::string& name) {
    // Without the variable this returns before `frame()`, so in a plain run a call to `shot` does
    // nothing at all. A test must therefore not count on it to bring the stage up to date.
    const char* dir = std::getenv("MENU_SCREENSHOT_DIR");
    if (!dir) return;
    uitest::frame();
    std::filesystem::create_directories(dir);
    uitest::ui().harness.savePng((std::filesystem::path(dir) / (name + ".png")).string());
}

// What one report from the menu looked like. Of the pet only its presence is kept, so expected
// lists can be written as plain literals such as `{9, true}`.
struct Tap {
    std::int32_t type;
    bool withPet;
};

// Fixture for the menu tests. The menu, the popups, the tutorial counters and the user data are
// reached through singletons and statics that outlive a test, so whatever a test changes there has
// to be set in `SetUp` or undone in `TearDown`. The real menu is shown and tapped through the
// stage, and its reports end up in `taps`.
class OpeMenuTest : public BuildingWorld {
  protected:
    // The base fixture goes first, since the map and the stage used below come from it. The guide
    // rows are filled before any guide step is tried.
    void SetUp() override {
        BuildingWorld::SetUp();
        testsupport::fillTriggerGuideRows();
        // Only the menu takes taps here.
        detachMapLayers();
        // These are statics, so a value left by an earlier test would still apply here. Zero and
        // false mean neither the tutorial nor the guide filters a tap.
        UINovice::num = 0;
        UITriggerGuide::isOpenNovice = false;
        UITriggerGuide::num = 0;
        // The callback records the tap instead of carrying out the operation. It holds `this`, and
        // the menu outlives the fixture, so `TearDown` has to clear it or a later tap would write
        // into a destroyed `taps`.
        menu().cardClick = [this](const auto&, std::int32_t type, const auto& pet) {
            taps.push_back({type, pet != nullptr});
        };
        menu().show(osvan::core::structure::UIContentStruct::instance().get(), false);
    }
    // The menu is hidden and its callback dropped while the fixture is still whole. The base class
    // is torn down last because the steps before it still work on the stage and its panels.
    void TearDown() override {
        menu().hide();
        menu().cardClick = nullptr;
        UINovice::num = 0;
        // A guide advanced here keeps its last step otherwise, and the next test's guide ends early.
        UITriggerGuide::reset();
        osvan::core::structure::UIPanelStruct::instance()->closeAll();
        BuildingWorld::TearDown();
    }
    static UIBuildOpeMenuFace& menu() { return *UIBuildOpeMenuFace::getInstance(); }

    // Builds a record without going through the game tables. The index is fixed at "7", which is
    // the habitat id `island` gives its pets, so those pets count as living in this building. A
    // `next` of "-1" means there is no further level, and `props` is JSON text whose numbers are
    // strings.
    static std::shared_ptr<ItemBuild> building(const std::string& id, const std::string& sub,
                                               const std::string& category, const std::string& group,
                                               const std::string& next, const std::string& props) {
        auto r = std::make_shared<ItemBuild>();
        r->id = id;
        r->index = "7";
        r->subcategoryId = sub;
        r->categoryId = category;
        r->groupType = group;
        r->upgrades_to = next;
        r->properties = props;
        r->name = "建筑";
        return r;
    }
    // Wraps a record in a map item. The name is copied by hand because the menu title is taken
    // from `itemName` of the item, which `TitleMarginFollowsTheNameLength` changes without
    // touching the record.
    std::shared_ptr<GameMapItem> view(std::shared_ptr<ItemBuild> r, std::int32_t state) {
        auto v = GameMapItem::create(std::move(r), map.get());
        v->state = state;
        v->itemName = v->itemBuild()->name;
        return v;
    }
    // The same type serves for eggs and grown pets. What sets them apart here is the list they are
    // put in and the habitat id: "0" for an egg, the building's index for a pet that lives there.
    static std::shared_ptr<PetVo> pet(const std::string& index, const std::string& habitat) {
        auto p = std::make_shared<PetVo>();
        p->index = index;
        p->habitatId = habitat;
        p->category = "2";
        p->name = "小兽";
        return p;
    }
    // Adds to whatever the player's map already holds and clears nothing. A test that calls it
    // more than once needs a fresh `DragMap` before each call, or the eggs and pets pile up.
    static void island(int eggs, int pets) {
        auto& m = *me::model::proxy::UserProxy::getInstance().map;
        for (int i = 0; i < eggs; ++i)
            m.dragonEggArr().push_back(pet("90" + std::to_string(i), "0"));
        for (int i = 0; i < pets; ++i)
            m.petArr().push_back(pet("80" + std::to_string(i), "7"));
    }
    // Reduces cards to their type numbers, so that a whole row, order included, is checked with
    // one comparison.
    static std::vector<std::int32_t> types(const std::vector<UIBuildOpeMenuFace::Card>& cards) {
        std::vector<std::int32_t> out;
        for (const auto& c : cards)
            out.push_back(c->type());
        return out;
    }
    // A tap in the middle of the card, through the stage.
    static void tapCard(const UIBuildOpeMenuFace::Card& card) {
        // The point is given in the card's own coordinates and converted, so the tap lands on the
        // card wherever the row has placed it. Panels are closed afterwards because one opened by
        // the tap could take the next tap. A test that wants to look at such a panel has to tap by
        // hand.
        const auto p = card->cardView()->localToGlobal({31, 34});
        h().tap(p.x, p.y);
        osvan::core::structure::UIPanelStruct::instance()->closeAll();
    }
    std::vector<Tap> taps;
};

// Each case draws the menu for one building and checks the types in order, then the positions. The
// list starts at the right end: card k stands at 70 * (n - 1 - k), so with six cards the first is
// at 350 and the last at 0.
TEST_F(OpeMenuTest, EachKindAndStateGetsItsCardsRightToLeft) {
    // `main` is the full expected row in list order. `petCards` counts the separate row above it,
    // which only the habitat cases fill.
    struct Case {
        const char* name;
        std::shared_ptr<ItemBuild> record;
        std::int32_t state;
        int eggs, pets;
        std::vector<std::int32_t> main;
        std::size_t petCards;
    };
    // With a capacity of 2, one egg gives one card 9 and leaves card 6 for the free place, while
    // two eggs give two cards 9 and no card 6. In state 3 card 1 goes although the record is
    // bulldozable, and card 2 joins at the end.
    const auto hatchery = [] {
        return building("1002", "301", "3", "BUILDING", "1003", R"({"capacity":"2","bulldozable":"1"})");
    };
    // With a capacity of 3, card 6 shows for two pets and goes with the third. It depends on room
    // and not on state: the habitat being built with two pets still has it, next to card 2. What
    // state 3 does remove is the upper row of pets.
    const auto habitat = [] {
        return building("1011", "201", "2", "HABITAT", "1012",
                        R"({"capacity":"3","bulldozable":"0","max_gold":"500"})");
    };
    // States 8 and 9 both end the row with card 2, and state 0 puts card 12 in that place.
    const auto breeding = [] {
        return building("1005", "304", "3", "BUILDING", "1006", R"({"bulldozable":"0"})");
    };
    // The farm swaps its last card in the same way: 2 in state 4, 7 in state 0.
    const auto farm = [] { return building("1007", "302", "3", "FARM", "1008", R"({"bulldozable":"0"})"); };
    // Unlike a habitat, this kind puts its pets as cards 10 into the main row, so `petCards` stays
    // 0. One pet in two places also leaves card 6.
    const auto park = [] {
        return building("1024", "307", "3", "BUILDING", "-1", R"({"capacity":"2","bulldozable":"0"})");
    };
    // Some rows guard exceptions that are easy to break. A busy decoration loses card 1 but gets
    // no card 2, unlike an obstacle, which swaps 1 for 2. The king fight and the unknown kind name
    // a next level and still get no card 4. The fixed obstacle gets no cards at all, which is the
    // only case where the title must be gone.
    const Case cases[] = {
        {"hatchery with room", hatchery(), 0, 1, 0, {3, 1, 4, 5, 9, 6}, 0},
        {"full hatchery", hatchery(), 0, 2, 0, {3, 1, 4, 5, 9, 9}, 0},
        {"hatchery being built", hatchery(), 3, 2, 0, {3, 4, 5, 9, 9, 2}, 0},
        {"full habitat", habitat(), 0, 0, 3, {3, 4, 11, 5, 26, 27}, 3},
        {"habitat with room", habitat(), 0, 0, 2, {3, 4, 11, 5, 6, 26, 27}, 2},
        {"habitat being built", habitat(), 3, 0, 2, {3, 4, 11, 5, 2, 26, 27}, 0},
        {"breeding", breeding(), 8, 0, 0, {3, 5, 4, 2}, 0},
        {"egg ready", breeding(), 9, 0, 0, {3, 5, 4, 2}, 0},
        {"idle breeding ground", breeding(), 0, 0, 0, {3, 5, 4, 12}, 0},
        {"growing farm", farm(), 4, 0, 0, {3, 4, 5, 2}, 0},
        {"idle farm", farm(), 0, 0, 0, {3, 4, 5, 7}, 0},
        {"park keeps its pets in the row", park(), 0, 0, 1, {3, 5, 10, 6}, 0},
        {"last level",
         building("1004", "301", "3", "BUILDING", "-1", R"({"capacity":"1"})"),
         0,
         0,
         0,
         {3, 5, 6},
         0},
        {"king fight",
         building("130700", "312", "3", "BUILDING", "1", R"({"bulldozable":"1"})"),
         0,
         0,
         0,
         {5, 18},
         0},
        {"decoration",
         building("1100", "404", "4", "DECO", "-1", R"({"bulldozable":"1"})"),
         0,
         0,
         0,
         {3, 1, 5},
         0},
        {"busy decoration",
         building("1100", "404", "4", "DECO", "-1", R"({"bulldozable":"1"})"),
         3,
         0,
         0,
         {3, 5},
         0},
        {"removable obstacle",
         building("1041", "901", "9", "OBSTACLE", "-1", R"({"bulldozable":"1"})"),
         0,
         0,
         0,
         {1},
         0},
        {"obstacle being removed",
         building("1041", "901", "9", "OBSTACLE", "-1", R"({"bulldozable":"1"})"),
         3,
         0,
         0,
         {2},
         0},
        {"fixed obstacle",
         building("1041", "901", "9", "OBSTACLE", "-1", R"({"bulldozable":"0"})"),
         0,
         0,
         0,
         {},
         0},
        {"pet book", building("131100", "311", "3", "BUILDING", "-1", "{}"), 0, 0, 0, {3, 5, 13}, 0},
        {"tavern being built", building("130501", "305", "3", "BUILDING", "-1", "{}"), 3, 0, 0, {3, 5, 2}, 0},
        {"market", building("130500", "305", "3", "BUILDING", "-1", "{}"), 0, 0, 0, {3, 5, 15}, 0},
        {"fight building has no card of its own",
         building("1098", "303", "3", "BUILDING", "-1", "{}"),
         0,
         0,
         0,
         {3, 5},
         0},
        {"elixir furnace", building("1400", "314", "3", "BUILDING", "1401", "{}"), 0, 0, 0, {3, 4, 5, 21}, 0},
        {"blood sacrifice", building("1500", "319", "3", "BUILDING", "-1", "{}"), 0, 0, 0, {3, 5, 25}, 0},
        {"cultivation tree breeding",
         building("1600", "316", "3", "BUILDING", "-1", "{}"),
         8,
         0,
         0,
         {3, 5, 2},
         0},
        {"unknown kind",
         building("1700", "399", "3", "BUILDING", "1701", R"({"bulldozable":"1"})"),
         0,
         0,
         0,
         {3, 1},
         0},
    };
    for (const auto& c : cases) {
        // A new map for each case, since `island` only appends. Otherwise the second hatchery case
        // would start with the egg of the first.
        me::model::proxy::UserProxy::getInstance().map = std::make_shared<me::model::vo::map::DragMap>();
        island(c.eggs, c.pets);
        // The menu stays open through all cases, so this also checks that a new drawing replaces
        // the earlier cards and does not add to them.
        menu().drawCard(view(c.record, c.state));
        EXPECT_EQ(types(menu().cardarr()), c.main) << c.name;
        shot(std::string("menu_") + c.name);
        // Stops the test on a wrong count before the loop below reads `cardarr()[0]`. The case
        // with an empty main row expects no pet cards, so that loop does not run for it.
        ASSERT_EQ(menu().petCardArr().size(), c.petCards) << c.name;
        const std::size_t n = menu().cardarr().size();
        for (std::size_t k = 0; k < n; ++k)
            EXPECT_EQ(menu().cardarr()[k]->cardView()->x(), 70.0 * (n - 1 - k)) << c.name << " card " << k;
        // Pets start at the same right edge as the main row and run left: over a row of six, three
        // pets stand at 350, 280 and 210. A smaller y means they are above it. The unsigned `n - 1
        // - i` holds only while there are no more pets than main cards, which is true of these
        // cases.
        for (std::size_t i = 0; i < menu().petCardArr().size(); ++i) {
            const auto& p = menu().petCardArr()[i];
            EXPECT_EQ(p->type(), 10) << c.name;
            EXPECT_EQ(p->cardView()->x(), 70.0 * (n - 1 - i)) << c.name << " pet " << i;
            EXPECT_LT(p->cardView()->y(), menu().cardarr()[0]->cardView()->y()) << c.name;
        }
        // The title is taken off its parent when no card is left to stand with it.
        EXPECT_EQ(menu().buildName->parent() != nullptr, n > 0) << c.name;
    }
}

// One egg in a hatchery for two gives the row 3, 1, 4, 5, 9, 6. Six cards are tapped and five
// reports are expected, with a pet passed along only for the egg card 9.
TEST_F(OpeMenuTest, EveryCardTapReachesTheMenuWithItsRecord) {
    island(1, 0);
    menu().drawCard(
        view(building("1002", "301", "3", "BUILDING", "1003", R"({"capacity":"2","bulldozable":"1"})"), 0));
    for (const auto& card : menu().cardarr())
        tapCard(card);
    // The description card's press opens its modal tip, which takes the release: no report.
    const std::vector<Tap> expected = {{3, false}, {1, false}, {4, false}, {9, true}, {6, false}};
    // The sizes must agree before the loop, which indexes `taps` by the length of `expected`.
    ASSERT_EQ(taps.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(taps[i].type, expected[i].type) << i;
        EXPECT_EQ(taps[i].withPet, expected[i].withPet) << i;
    }
}

// Checks three separate things per tap: whether it is reported, whether the tutorial step moves
// and whether the guide step moves. A step goes up by one only on its own card, such as card 6 at
// step 10. Another card is still reported there and leaves the step at 10, while step 27 lets
// nothing through.
TEST_F(OpeMenuTest, TutorialAndGuideStepsFilterAndAdvanceOnTheirCard) {
    struct Case {
        const char* name;
        std::int32_t novice;
        bool guide;
        std::int32_t guideStep;
        std::int32_t card;
        bool reported;
        std::int32_t noviceAfter, guideAfter;
    };
    const Case cases[] = {
        {"no tutorial", 0, false, 0, 6, true, 0, 0},
        {"step 10 buys", 10, false, 0, 6, true, 11, 0},
        {"step 10, another card passes", 10, false, 0, 3, true, 10, 0},
        {"step 58 speeds up", 58, false, 0, 2, true, 59, 0},
        {"step 27 drops every tap", 27, false, 0, 6, false, 27, 0},
        {"guide at its card", 0, true, 7, 4, true, 0, 8},
        {"guide, another card", 0, true, 7, 3, true, 0, 7},
        {"guide off", 0, false, 7, 4, true, 0, 7},
    };
    // A hatchery with room (buy card), upgradable (level-up card) and under construction (speed-up).
    menu().drawCard(view(building("1002", "301", "3", "BUILDING", "1003", R"({"capacity":"2"})"), 3));
    // The menu is drawn once, before any step is set, so the filter has to look at the counters
    // when the tap comes and not when the cards are made.
    for (const auto& c : cases) {
        // Reports of the case before must go, because `reported` is judged only by whether `taps`
        // is empty.
        taps.clear();
        UINovice::num = c.novice;
        UITriggerGuide::isOpenNovice = c.guide;
        UITriggerGuide::num = c.guideStep;
        for (const auto& card : menu().cardarr())
            if (card->type() == c.card) tapCard(card);
        EXPECT_EQ(!taps.empty(), c.reported) << c.name;
        EXPECT_EQ(UINovice::num, c.noviceAfter) << c.name;
        EXPECT_EQ(UITriggerGuide::num, c.guideAfter) << c.name;
    }
}

// Follows the lock of the gold card through one collection. A tap with gold is reported, sets the
// label to 0 and locks the card. The once-a-second refresh then shows the record's amount again,
// but the lock holds until a refresh has found the amount at "0".
TEST_F(OpeMenuTest, GoldCardLocksUntilTheGoldIsHandedOver) {
    auto habitat =
        view(building("1010", "201", "2", "HABITAT", "1011", R"({"capacity":"2","max_gold":"500"})"), 0);
    // The amount is text in the record. It starts at "0" to show that a tap on an empty card is
    // neither reported nor locks it, as the tap at 350 further down still works.
    habitat->itemBuild()->collect = "0";
    menu().drawCard(habitat);
    // The row begins 3, 4, 11: the record has a next level, so card 4 is there, and it is not
    // bulldozable, so card 1 is not. The copied pointer keeps the card usable after the menu is
    // hidden.
    const auto card = menu().cardarr()[2];
    ASSERT_EQ(card->type(), 11);
    const auto money =
        std::dynamic_pointer_cast<me::view::ui::operateView::shoujiUI>(card->cardView())->txtMoney;
    tapCard(card);
    EXPECT_TRUE(taps.empty()) << "nothing to collect";

    // Changing the record alone does not change the label. The card reads the amount on its next
    // tick, hence the `second()`.
    habitat->itemBuild()->collect = "350";
    second();
    EXPECT_EQ(money->text(), "350");
    // Two taps with no tick between them. The first is reported and the second falls to the lock,
    // so one collection cannot be sent twice.
    tapCard(card);
    tapCard(card);
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_EQ(money->text(), "0");
    second();
    EXPECT_EQ(money->text(), "350") << "the gold shows again while the call runs";
    tapCard(card);
    EXPECT_EQ(taps.size(), 1u) << "still locked";
    // The tick between the two amounts matters. Going straight from "350" to "20" would never show
    // the card an empty record, and this zero is what marks the gold as handed over.
    habitat->itemBuild()->collect = "0";
    second();
    habitat->itemBuild()->collect = "20";
    second();
    tapCard(card);
    EXPECT_EQ(taps.size(), 2u) << "taps come back once the gold was handed over";

    // The label was left at "0" by the last tap. If the card still refreshed after `hide`, the
    // tick below would turn it into "99".
    menu().hide();
    EXPECT_FALSE(card->isShown());
    habitat->itemBuild()->collect = "99";
    second();
    EXPECT_EQ(money->text(), "0") << "a hidden card no longer refreshes";
}

// An egg with 3725 seconds left reads 01:02:05, as 3600 + 120 + 5. The bar shows the part already
// done: 1 - 3725 / 7200, about 0.48. At zero both the bar and the text disappear.
TEST_F(OpeMenuTest, EggCardCountsDownAndStops) {
    auto egg = pet("901", "0");
    egg->eggTs = 3725;
    egg->hatching_time = "7200";
    me::model::proxy::UserProxy::getInstance().map->dragonEggArr().push_back(egg);
    menu().drawCard(view(building("1002", "301", "3", "BUILDING", "-1", R"({"capacity":"1"})"), 0));
    // With no next level, not bulldozable and its single place taken, the hatchery has the row 3,
    // 5, 9, so the egg is at index 2.
    const auto card = menu().cardarr()[2];
    ASSERT_EQ(card->type(), 9);
    const auto v = std::dynamic_pointer_cast<me::view::ui::operateView::fuhuaUI>(card->cardView());
    EXPECT_EQ(v->progTxt->text(), "01:02:05");
    EXPECT_NEAR(v->bar->value(), 1 - 3725.0 / 7200, 1e-9);
    egg->eggTs = 0;
    second();
    EXPECT_FALSE(v->bar->visible());
    EXPECT_FALSE(v->progTxt->visible());
}

// The margin does not simply shrink as names grow. Two characters give 40, four give 27 and five
// give 18, but seven are back at 27, so the lengths have to be treated as separate cases.
TEST_F(OpeMenuTest, TitleMarginFollowsTheNameLength) {
    auto b = view(building("1010", "201", "2", "HABITAT", "-1", "{}"), 0);
    const std::pair<const char*, int> names[] = {
        {"土系", 40}, {"土系领域", 27}, {"土系领域大型版", 27}, {"大型土系领", 18}};
    for (const auto& [name, left] : names) {
        // Only the item's name changes, and drawing the same item again must pick it up.
        b->itemName = name;
        menu().drawCard(b);
        EXPECT_EQ(menu().buildName->text(), name);
        EXPECT_EQ(menu().buildName->margins()[0], left) << name;
    }
}

TEST_F(OpeMenuTest, CandidatesFollowTheParentsElementsAndCategories) {
    // f 3, f,p 4, p 5, w,f 3 kept; an id starting with 4, a listed id, and categories 2 and 6 not.
    Value table = Value::object();
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"3101", "f", "3"},   {"3102", "f,p", "4"}, {"4101", "f", "4"},   {"30701", "f", "3"},
        {"3103", "w,p", "6"}, {"3104", "p", "5"},   {"3105", "w,f", "3"}, {"3106", "w", "2"},
    };
    for (const auto& [id, elements, category] : rows)
        table.set(
            id, Value::object({{"id", id}, {"attributes", elements}, {"category", category}, {"lvl", "1"}}));
    me::model::proxy::BuildProxy::getInstance().initDragons(table);
    // Together the parents have the elements f, w and p and the categories 3 and 4. Category 5 is
    // still accepted, one above the higher parent, while 2, one below the lower, is not. The ids
    // come back joined by underscores.
    PetVo a, b;
    a.attributes = "f";
    a.category = "3";
    b.attributes = "w,p";
    b.category = "4";
    EXPECT_EQ(me::controller::command::userface::CmdBuildOpeFace::candidateList(a, b), "3101_3102_3104_3105");
}

// Each kind opens a different tip. `shown` gives an empty string when its tip is not open, so a
// tip that stayed closed and a tip with wrong text both fail in the same comparison.
TEST_F(OpeMenuTest, DescriptionCardPressOpensTheTipOfTheKind) {
    namespace ua = me::view::panel::alert::useAlert;
    struct Case {
        const char* name;
        std::shared_ptr<ItemBuild> record;
        std::function<std::string()> shown;
    };
    const Case cases[] = {
        {"habitat", building("1010", "201", "2", "HABITAT", "-1", R"({"capacity":"2","max_gold":"15000"})"),
         [] {
             auto t = ua::UIPerchInfoAlert::getInstance();
             return t->isShown() ? t->txGoldCapacity->text() + "/" + t->txDragonCapacity->text() : "";
         }},
        {"hatchery", building("1002", "301", "3", "BUILDING", "-1", R"({"capacity":"2"})"),
         [] {
             auto t = ua::UIHatchInfoAlert::getInstance();
             return t->isShown() ? t->txDragonCapacity->text() + "/" + t->txDesc->text() : "";
         }},
        {"farm", building("1007", "302", "3", "FARM", "-1", "{}"),
         [] {
             auto t = ua::UIInfoTipAlert::getInstance();
             return t->isShown() ? t->txt->text() : "";
         }},
    };
    // Matched to `cases` by index, so both lists must keep the same order. Gold is shown in units
    // of ten thousand (万): 15000 becomes 1.5万, followed by the habitat's capacity of 2.
    const std::string expected[] = {"1.5万/2", "上限 2/孵化说明", "农场说明"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        c.record->help = i == 1 ? "孵化说明" : "农场说明";
        menu().drawCard(view(c.record, 0));
        for (const auto& card : menu().cardarr()) {
            if (card->type() != 5) continue;
            // Tapped directly and not with `tapCard`, which would close the tip before its text
            // could be read.
            const auto p = card->cardView()->localToGlobal({31, 34});
            h().tap(p.x, p.y);
        }
        EXPECT_EQ(c.shown(), expected[i]) << c.name;
        shot(std::string("tip_") + c.name);
        osvan::core::structure::UIPanelStruct::instance()->closeAll();
    }
    // The level-up card opens nothing.
    menu().drawCard(view(building("1010", "201", "2", "HABITAT", "1011", "{}"), 0));
    tapCard(menu().cardarr()[1]);
    EXPECT_FALSE(ua::UIPerchInfoAlert::getInstance()->isShown());
}

// The breeding result popup.

class BreedResultTest : public OpeMenuTest {
  protected:
    // Adds a level table on top of the menu fixture. Level n gets a `plus` of n * 25, which the
    // popups show divided by ten, so level 3 has 75 and reads 7.5%. The table ends at 8, the top
    // level that later tests run into, and the player starts at 3.
    void SetUp() override {
        OpeMenuTest::SetUp();
        Value nurturing = Value::object();
        for (int level = 1; level <= 8; ++level)
            nurturing.set(std::to_string(level), Value::object({{"leve", std::to_string(level)},
                                                                {"plus", std::to_string(level * 25)}}));
        me::model::proxy::DanMedicineProxy::getInstance().initPeiyuInfo(nurturing);
        user().nurturingDivisionLevel = 3;
    }
    static UIBreedGet& popup() { return *UIBreedGet::getInstance(); }
    static UIBreedshiLeveup& levelUp() { return *UIBreedshiLeveup::getInstance(); }
    // Returns "?" when the child is absent or not a label. No expected text equals it, so the
    // comparison fails instead of the test crashing on a null pointer.
    static std::string boxText(const std::shared_ptr<osvan::core::components::Box>& box) {
        auto label = std::dynamic_pointer_cast<osvan::core::components::Label>(box->getChildByName("name"));
        return label ? label->text() : "?";
    }
    // Taps just inside the component's corner. Unlike `tapCard` it closes nothing afterwards,
    // because the level-up popup opened by such a tap is what the tests go on to check.
    static void tapPopup(osvan::core::components::Component& c) {
        const auto p = c.localToGlobal({20, 20});
        h().tap(p.x, p.y);
    }
};

// A name of seven characters is broken after the fourth and gets the count "*1", while six stay on
// one line without a count. Winning fruits replaces the whole box area with one line of text, but
// winning nothing leaves that area visible with both boxes hidden.
TEST_F(BreedResultTest, BoxesShowWhatWasWon) {
    auto named = [](const char* name) {
        auto p = std::make_shared<PetVo>();
        p->name = name;
        p->img_name = "3000_zumbra_e";
        return p;
    };
    struct Case {
        const char* name;
        std::shared_ptr<PetVo> pet;
        std::int32_t exp, fruit;
        bool egg, expBox, fruitLine;
        const char* eggText;
    };
    const Case cases[] = {
        {"long name", named("七个字的神兽名"), 5, 0, true, true, false, "七个字的\n神兽名*1"},
        {"six characters", named("六个字的神兽"), 0, 0, true, false, false, "六个字的神兽"},
        {"nothing", nullptr, 0, 0, false, false, false, ""},
        {"fruits", nullptr, 0, 3, false, false, true, ""},
    };
    for (const auto& c : cases) {
        // The popup is filled again without being hidden in between, so each call must also undo
        // the case before it: the experience box of the first case has to be gone in the second.
        popup().GetShow(3, "msg", c.pet, c.exp, 1, false, {}, c.fruit);
        shot(std::string("result_") + c.name);
        EXPECT_EQ(popup().getBox1->visible(), c.egg) << c.name;
        EXPECT_EQ(popup().getBox2->visible(), c.expBox) << c.name;
        EXPECT_EQ(popup().xianlingguo->visible(), c.fruitLine) << c.name;
        EXPECT_EQ(popup().getBox->visible(), !c.fruitLine) << c.name;
        if (c.egg) {
            EXPECT_EQ(boxText(popup().getBox1), c.eggText) << c.name;
        }
        if (c.expBox) {
            EXPECT_EQ(boxText(popup().getBox2), "培育师经验\n*5") << c.name;
        }
        if (c.fruitLine) {
            EXPECT_EQ(popup().numText->text(), "仙灵果3个") << c.name;
        }
        // An egg box on its own is centred in its parent. Beside the experience box it stands
        // elsewhere, so the position is checked only when it is alone.
        if (c.egg && !c.expBox) {
            EXPECT_EQ(popup().getBox1->x() + popup().getBox1->width() / 2, popup().getBox->width() / 2)
                << c.name;
        }
    }
    popup().hide();
}

// The popup can close by its timer or by a tap, and the callback must run once either way. In the
// second round the tap closes it first, and the timer must then do nothing.
TEST_F(BreedResultTest, AutoCloseRunsTheCallbackOnce) {
    for (const bool tapFirst : {false, true}) {
        int calls = 0;
        popup().GetShow(3, "", nullptr, 0, 1, true, [&] { ++calls; });
        if (tapFirst) tapPopup(popup());
        // The first step is long enough for the timer to close the popup. The second would catch a
        // timer that repeats, or one still running after the tap.
        h().advance(1600);
        h().advance(1600);
        EXPECT_EQ(calls, 1) << tapFirst;
        EXPECT_FALSE(popup().isShown()) << tapFirst;
    }
}

// The first argument of `GetShow` is the level before the breeding. Closing compares it with the
// player's present level and walks through the difference: from 3 to 5 gives a step for 4 and a
// step for 5, with one tap for each.
TEST_F(BreedResultTest, ClosingAfterALevelRiseWalksTheLevelsOnePerTap) {
    popup().GetShow(3, "", nullptr, 4);
    // The level goes up while the result popup is open, so the rise is noticed when the popup
    // closes.
    user().nurturingDivisionLevel = 5;
    tapPopup(popup());
    EXPECT_FALSE(popup().isShown());
    ASSERT_TRUE(levelUp().isShown());
    // `curLeve` is the level being reached. The step to 4 sets the rate of level 3, 75 / 10 =
    // 7.5%, against that of level 4, 100 / 10 = 10%.
    EXPECT_EQ(levelUp().curLeve(), 4);
    EXPECT_EQ(levelUp().curSeccesText->text(), "7.5%");
    EXPECT_EQ(levelUp().nextSeccesText->text(), "10%");
    shot("breeder_levelup");
    tapPopup(levelUp());
    EXPECT_FALSE(levelUp().bgBox->visible()) << "a pause between the steps";
    // The next step appears only after a short delay, so time has to pass before level 5 can be
    // checked. That is the player's level, and the tap after it closes the popup for good.
    h().advance(150);
    EXPECT_EQ(levelUp().curLeve(), 5);
    EXPECT_TRUE(levelUp().bgBox->visible());
    tapPopup(levelUp());
    EXPECT_FALSE(levelUp().isShown());

    // Fruits and an unchanged level close without steps.
    popup().GetShow(0, "", nullptr, 0, 1, false, {}, 3);
    // The level 0 just passed lies below the player's 5, so it is the fruit count that keeps the
    // steps from starting. In the next call the levels are equal and there is nothing to walk.
    tapPopup(popup());
    popup().GetShow(5, "", nullptr, 0);
    tapPopup(popup());
    EXPECT_FALSE(levelUp().isShown());
}

// The table ends at 8, so a reply of 9 is stored as 8 and its experience of 12 becomes 0. The rise
// from 7 still shows its single step, and one tap closes it.
TEST_F(BreedResultTest, ReplyLevelAboveTheTopIsTheTop) {
    user().nurturingDivisionLevel = 7;
    // Starts away from zero, so the 0 expected below must have been written by the update.
    user().nurturingDivisionExp = 40;
    UIBreedshiLeveup::updateFromReply(
        Value::object({{"nurturingDivisionLevel", 9}, {"nurturingDivisionExp", 12}}));
    EXPECT_EQ(user().nurturingDivisionLevel, 8);
    EXPECT_EQ(user().nurturingDivisionExp, 0);
    EXPECT_EQ(levelUp().curLeve(), 8);
    tapPopup(levelUp());
    EXPECT_FALSE(levelUp().isShown());
    // The argument is the level already reached, so the first step would be 9, above the player's
    // 8, and the popup stays closed.
    levelUp().ShowPanl(8);
    EXPECT_FALSE(levelUp().isShown()) << "no step above the current level";
}

// The player is at level 3, so only the third cell, index 2, may show its mark. The rates also
// check the number format: 25 gives 2.5% and 50 gives 5%, with no trailing ".0".
TEST_F(BreedResultTest, LevelTableMarksThePlayersLevel) {
    auto& table = *me::view::panel::map::UIPeiyuLevelAlert::show();
    uitest::frame();
    const auto& cells = table.levelList->cells();
    // The checks below read cells 0 to 2, so three are enough. The test stops here if there are
    // fewer.
    ASSERT_GE(cells.size(), 3u);
    shot("breeder_levels");
    const auto text = [](const std::shared_ptr<osvan::core::components::Box>& cell, const char* name) {
        auto l = std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName(name));
        return l ? l->text() : "?";
    };
    EXPECT_EQ(text(cells[0], "levelTxt"), "LV.1");
    EXPECT_EQ(text(cells[0], "infoTxt"), "培育成功率+2.5%");
    EXPECT_EQ(text(cells[1], "infoTxt"), "培育成功率+5%");
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(cells[i]->getChildByName("nowTxt")->visible(), i == 2) << i;
    table.hide();
}

}  // namespace
}  // namespace buildingtest
