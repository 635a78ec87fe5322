// The pet record: level and class, growth, stat totals with bonuses, gold, skills and room.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "CatalogFixture.h"
#include "URI.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/panel/novice/UINovice.h"

namespace islandtest {
namespace {

using me::model::vo::PetVo;
using me::model::vo::VoServices;
using me::model::vo::map::ItemBuild;

// The VoServices hooks and the tutorial step are static and outlive a test. Resetting the hooks
// before each test removes what another suite left; resetting them afterwards drops lambdas that
// refer to the finished test's locals.
class PetVoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        VoServices::reset();
        App::log().setDebugOutput(false);
        App::log().clearContents();
    }
    void TearDown() override {
        VoServices::reset();
        me::view::panel::novice::UINovice::num = 0;
    }
};

TEST_F(PetVoTest, LevelFromFeedsAndTheNeedToEvolve) {
    // The level is feedCount / 4 + 1, rounded down, but it waits below a class bound until the
    // stored level has passed it. 12 feeds would give level 4; with stored level 3 the pet stays
    // at 3, shows 4 feeds and needs to evolve. Negative counts round towards minus infinity: -5
    // gives -2 + 1 = -1 with 3 feeds left over.
    struct Case {
        int feedCount, level;
        int petLvl, mod;
        bool advance;
    } cases[] = {{11, 3, 3, 3, false},  {12, 3, 3, 4, true},    {12, 4, 4, 0, false},
                 {56, 14, 14, 4, true}, {56, 15, 15, 0, false}, {796, 199, 199, 4, true},
                 {0, 0, 1, 0, false},   {-5, 0, -1, 3, false},  {INT_MIN, 0, INT_MIN / 4 + 1, 0, false}};
    for (const auto& c : cases) {
        PetVo p;
        p.feedCount = c.feedCount;
        p.level = c.level;
        EXPECT_EQ(p.petLvl(), c.petLvl) << c.feedCount << "/" << c.level;
        EXPECT_EQ(p.modFeedCnt(), c.mod) << c.feedCount << "/" << c.level;
        EXPECT_EQ(p.isNeedAdvance(), c.advance) << c.feedCount << "/" << c.level;
    }
}

TEST_F(PetVoTest, ClassesByLevelAndTheClassSetter) {
    // Classes begin at levels 4, 15 and 200; class 5 is reached at INT_MAX, while 100000 is still
    // class 4.
    for (auto [lv, cls] : std::initializer_list<std::pair<int, int>>{
             {3, 1}, {4, 2}, {14, 2}, {15, 3}, {199, 3}, {200, 4}, {100000, 4}, {INT_MAX, 5}})
        EXPECT_EQ(PetVo::getClsByLv(lv), cls) << lv;
    PetVo p;
    // Sets the first level of the class and the feeds that belong to it: level 4 needs 4 * (4 - 1)
    // = 12.
    p.setNowCls(2);
    EXPECT_EQ(p.level, 4);
    EXPECT_EQ(p.feedCount, 12);
    EXPECT_EQ(p.petLvl(), 4);
    EXPECT_TRUE(p.isJustNewClass());
    // There is no class 9, so the call leaves the record as it was.
    p.setNowCls(9);
    EXPECT_EQ(p.level, 4);
    p.setPetLvl(15);
    EXPECT_EQ(p.nowCls(), 3);
    EXPECT_EQ(p.getNowFigure(), "3");
}

TEST_F(PetVoTest, FeedCountsOfHugeLevelsDoNotWrap) {
    // The product exceeds 32 bits, so the count is worked out and returned in 64 bits.
    EXPECT_EQ(PetVo::getFeedCntByLvl(INT_MAX), 4LL * (INT_MAX - 1LL));
    EXPECT_EQ(PetVo::getFeedCntByLvl(INT_MIN), 4LL * (INT_MIN - 1LL));
    PetVo p;
    p.setNowCls(5);
    EXPECT_EQ(p.level, INT_MAX);
    // The field holds the count capped at INT_MAX, since 4 * (INT_MAX - 1) does not fit. A capped
    // count must not be taken for a pet that is ready to evolve.
    EXPECT_EQ(p.feedCount, INT_MAX);
    EXPECT_FALSE(p.isNeedAdvance());
}

TEST_F(PetVoTest, GrowthFormulaAtTheGivenLevels) {
    // The values match a growth of 5 % a level up to 10, 8 % up to 30, 5 % up to 50 and 2 % after
    // that. The fraction is cut once, at the end: cutting 155.1 to 155 at level 10 would give 722
    // at level 30, not 723. Level 0 gives the base, and NaN gives 0.
    struct Case {
        double base;
        int level;
        int value;
    } cases[] = {{100, 1, 100},  {100, 2, 105},   {100, 10, 155},      {100, 11, 167},
                 {100, 30, 723}, {100, 31, 759},  {100, 50, 1918},     {100, 51, 1956},
                 {100, 0, 100},  {100.9, 1, 100}, {std::nan(""), 5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PetVo::getAttributeNumByFormula(c.base, c.level), c.value) << c.base << " L" << c.level;
    // No level makes the value overflow.
    EXPECT_EQ(PetVo::getAttributeNumByFormula(1e6, INT_MAX), INT_MAX);
}

TEST_F(PetVoTest, StatTotalsAddStarsAndEveryBonus) {
    VoServices::starStrengthenRate = [] { return std::string(R"({"1":"10","2":"25"})"); };
    // The sources use different decimal places, so a wrong total shows which one is missing: HP
    // gets 1 + 10 + 100 = 111. The 999 in the speed place of cultivation and homeland would stand
    // out if it were ever added.
    VoServices::petBookBuff = [](const PetVo&) { return VoServices::StatExtra{1, 2, 3, 4}; };
    VoServices::cultivateExtra = [](const PetVo&) { return VoServices::StatExtra{10, 20, 30, 999}; };
    VoServices::homeExtra = [](const PetVo&) { return VoServices::StatExtra{100, 200, 300, 999}; };
    VoServices::categoryExtra = [](const PetVo&) { return VoServices::StatExtra{0.5, 0.4, 0, 0.5}; };
    PetVo p;
    p.hp = p.attack = p.defense = p.speed = 100;
    p.setPetLvl(2);                            // 105 each
    p.currStar = 2;                            // +26 (25 % of 105, truncated)
    EXPECT_EQ(p.getHP(), 105 + 26 + 111 + 1);  // 0.5 rounds up
    EXPECT_EQ(p.getAtk(), 105 + 26 + 222);     // 0.4 rounds down
    EXPECT_EQ(p.getDef(), 105 + 26 + 333);
    EXPECT_EQ(p.getSpeed(), 105 + 26 + 4 + 1);  // no cultivation or homeland part
    p.ritical = 2.5;
    EXPECT_EQ(p.getRitical(), 3);
}

TEST_F(PetVoTest, AStarMissingFromTheRateTableAddsNothingAndIsLogged) {
    // The table ends at star 1, so star 3 has no rate and HP stays at its base value.
    VoServices::starStrengthenRate = [] { return std::string(R"({"1":"10"})"); };
    PetVo p;
    p.hp = 100;
    p.setPetLvl(1);
    p.currStar = 3;
    EXPECT_EQ(p.getHP(), 100);
    EXPECT_NE(App::log().outputAll().find("Invalid star level!"), std::string::npos);
    EXPECT_EQ(PetVo::getStarExtra(100, 0), 0);
    // The hook is now an empty std::function. Calling it would throw, so the result must be 0
    // without a call.
    VoServices::starStrengthenRate = {};
    EXPECT_EQ(PetVo::getStarExtra(100, 0), 0);
}

TEST_F(PetVoTest, GoldPerMinute) {
    PetVo p;
    p.starting_coins = "18";
    p.coins_added = "12";
    p.setPetLvl(5);
    // Starting coins plus the added coins for each level above the first: 18 + 12 * 4 = 66. With
    // the limit of 3 set below, the same pet counts as level 3 and earns 18 + 12 * 2 = 42.
    EXPECT_EQ(p.getCurCoin(), 66);
    VoServices::coinLevelLimit = [] { return std::optional<std::int32_t>(3); };
    EXPECT_EQ(p.getCurCoin(), 42);
    VoServices::coinLevelLimit = {};
    // The tutorial's first pet earns level-1 gold until the breeding step.
    p.index = "1000003";
    me::view::panel::novice::UINovice::num = 20;
    EXPECT_EQ(p.getCurCoin(), 18);
    me::view::panel::novice::UINovice::num = 51;
    EXPECT_EQ(p.getCurCoin(), 66);
    // Huge numbers saturate instead of overflowing.
    p.coins_added = "2000000000";
    EXPECT_EQ(p.getCurCoin(), INT_MAX);
}

TEST_F(PetVoTest, UsableSkillsFollowTheirUnlockLevels) {
    // Skills 1, 2 and 101 unlock at level 4 and 102 at level 10; any other id has no entry.
    VoServices::skillLevel = [](std::int32_t id) -> std::optional<std::int32_t> {
        switch (id) {
            case 1:
            case 2:
            case 101:
                return 4;
            case 102:
                return 10;
            default:
                return std::nullopt;
        }
    };
    PetVo p;
    p.attacks = "1,2,101,102";
    p.setPetLvl(4);
    EXPECT_EQ(p.getCurSkillArr(), (std::vector<std::int32_t>{1, 2, 101}));
    p.setPetLvl(10);
    EXPECT_EQ(p.getCurSkillArr(), (std::vector<std::int32_t>{1, 2, 101, 102}));
    // An entry may carry a mark after "|". At level 3, 102|2 is usable although its unlock level
    // is 10, while 7 has no known level and 1 needs level 4. getSkillArr() lists all three ids
    // with the marks removed.
    p.attacks = "102|2,7,1|0";
    p.setPetLvl(3);
    EXPECT_EQ(p.getCurSkillArr(), (std::vector<std::int32_t>{102}));
    EXPECT_EQ(p.getSkillArr(), (std::vector<std::string>{"102", "7", "1"}));
}

TEST_F(PetVoTest, TextsAddressesAndCopies) {
    const std::string root = URI::assetsUrl();
    PetVo p;
    p.id = "3001";
    p.img_name = "3001_zumbra_f";
    p.attributes = "e,f";
    p.phases = 2;
    p.node = 12;
    p.category = "3";
    EXPECT_EQ(p.getPracticeStr(), "筑基期-3");
    EXPECT_EQ(p.getZumbraBloodId().value_or(""), "63003");
    // A grade without a frame gives an empty optional, so callers must check before using the
    // name.
    EXPECT_FALSE(PetVo::getZumbraCategoryFrame("9"));
    EXPECT_EQ(PetVo::getZumbraCategoryFrame("8").value_or(""), "png.common2.pet_touxiang_308");
    EXPECT_EQ(p.itemPicUrl(), root + "pic/pet/3001_zumbra_f_0_0.png");
    // -4 feeds work out to level 0, and the picture name then ends in a single _0 instead of _0_0.
    p.feedCount = -4;  // an egg of the warehouse lists
    EXPECT_EQ(p.itemPicUrl(), root + "pic/pet/3001_zumbra_f_0.png");
    // Level 15 is the first of class 3, and the class number becomes the ending of the picture and
    // class names.
    p.setPetLvl(15);
    EXPECT_EQ(p.nowPicUrl(), root + "pic/pet/3001_zumbra_f_3.png");
    EXPECT_EQ(p.nowSwfClassStr(), "3001_zumbra_f_3");
    EXPECT_EQ(PetVo::getPhasesPicUrl(4), root + "pic/phases/phases_4.png");
    VoServices::elementName = [](const std::string& e) { return e == "e" ? "土系" : "火系"; };
    EXPECT_EQ(p.couldPutBuildName(), "土系、火系");
    EXPECT_EQ(p.equipStoneInfo(), (std::vector<std::string>{"0", "0", "0"}));
    auto c = p.clone();
    EXPECT_EQ(c->petLvl(), 15);
    EXPECT_EQ(c->phases, 2);
    // The clone carries level and phases but not category, so code that needs the grade on a clone
    // has to set it.
    EXPECT_TRUE(c->category.empty());
}

TEST_F(PetVoTest, RoomInAnotherBuilding) {
    // With list false the pet list stays null and held is ignored; this differs from an empty
    // list, and the cases below tell the two apart.
    auto habitat = [](const char* index, const char* element, int held, bool list) {
        auto b = std::make_shared<ItemBuild>();
        b->index = index;
        b->categoryId = "2";
        b->elemType = element;
        b->properties = R"({"capacity":"2"})";
        if (list) {
            b->petVoArr = std::make_shared<std::vector<std::shared_ptr<PetVo>>>();
            for (int i = 0; i < held; ++i)
                b->petVoArr->push_back(std::make_shared<PetVo>());
        }
        return b;
    };
    auto park = habitat("9", "-", 0, true);
    park->categoryId = "3";
    park->subcategoryId = "307";

    // The pet lives in building 5 and has element e. Its own habitat offers no room even when
    // empty, yet one with a null list counts as room, even at index 5. Another element rules a
    // habitat out in spite of a null list. The park accepts class 1, so the pet at level 4, class
    // 2, is turned away.
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<ItemBuild>> buildings;
        int level;
        bool room;
    } cases[] = {
        {"own habitat, empty", {habitat("5", "e", 0, true)}, 1, false},
        {"other habitat with room", {habitat("6", "e", 1, true)}, 1, true},
        {"other habitat full", {habitat("6", "e", 2, true)}, 1, false},
        {"habitat of another element", {habitat("6", "w", 0, false)}, 1, false},
        {"habitat without pet list", {habitat("5", "e", 0, false)}, 1, true},
        {"park, class 1", {park}, 1, true},
        {"park, class 2", {park}, 4, false},
    };
    for (const auto& c : cases) {
        VoServices::placedBuildings = [&] { return c.buildings; };
        PetVo p;
        p.attributes = "e";
        p.habitatId = "5";
        p.setPetLvl(c.level);
        EXPECT_EQ(p.buildingSpace(), c.room) << c.name;
    }
}

}  // namespace
}  // namespace islandtest
