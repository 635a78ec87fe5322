// The homeland score on the tables of the account "homer": bands at their bounds, the recount of
// the own island, levels at, below and above a row's score, the pets' bonus and each step, and the
// kept score moved by the steps until a store brings it to the recount.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "me/model/proxy/HomeProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/ItemBuild.h"

namespace islandtest {
namespace {

using me::model::proxy::HomeProxy;
using me::model::vo::PetVo;

std::shared_ptr<PetVo> pet(std::int32_t star, const char* grade = "1", std::int32_t realm = 1,
                           std::int32_t node = 1, const char* kind = "3000") {
    auto p = std::make_shared<PetVo>();
    p->id = kind;
    p->currStar = star;
    p->category = grade;
    p->phases = realm;
    p->node = node;
    return p;
}

HomeProxy& home() {
    return HomeProxy::getInstance();
}

class HomeProxyTest : public HomeTest {};

// Star bounds 0 3 6 9 12 16, realm bounds 1 to 10, grade bounds 1 2 3 4 6 8.
TEST_F(HomeProxyTest, EachPetCountsInTheFirstBandItFits) {
    const struct {
        std::int32_t star;
        const char* grade;
        std::int32_t realm, node;
        std::int32_t starBand, cateBand, realmBand;
    } cases[] = {
        {0, "1", 1, 1, 0, 0, -1},      // the lowest bounds; realm bands start above the first bound
        {2, "2", 2, 9, 0, 1, 0},       // below the next bound
        {3, "3", 3, 20, 1, 2, 1},      // at a bound
        {15, "5", 9, 80, 4, 3, 7},     // between bounds
        {16, "8", 10, 85, 5, 5, 8},    // the last bounds exactly; the tenth realm without every node
        {17, "9", 10, 91, -1, -1, 9},  // above the last bounds; the tenth realm with node 91
        {-1, "0", 11, 91, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.star);
        const auto p = pet(c.star, c.grade, c.realm, c.node);
        EXPECT_EQ(home().starBand(*p), c.starBand);
        EXPECT_EQ(home().cateBand(*p), c.cateBand);
        EXPECT_EQ(home().phasesBand(*p), c.realmBand);
    }
}

TEST_F(HomeProxyTest, ShortBandTablesCountTheRowsTheyHave) {
    home().initHomePetStar(
        Value::object({{"1", Value::object({{"id", "1"}, {"name", "0"}, {"conditions", "5"}})},
                       {"2", Value::object({{"id", "2"}, {"name", "4"}, {"conditions", "9"}})}}));
    EXPECT_EQ(home().starBand(*pet(3)), 0);
    EXPECT_EQ(home().starBand(*pet(4)), 1);
    EXPECT_EQ(home().starBand(*pet(5)), -1);
    const auto counts = home().EverySatrPetNum({pet(0), pet(4), pet(4), pet(9)});
    EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(home().GetCurHomePoint({pet(4)}, {}), 9 + home().catePoints(0));
}

TEST_F(HomeProxyTest, TheRecountAddsStarsRealmsGradesAndScoringBuildings) {
    // homer: stars 0 3 7 12 16 17, grades 1 2 3 4 6 8, realms 1 2 4 6 10/91 10/85; two breeding
    // grounds (200 each) and a top altar (1000); habitats and the hatchery score nothing.
    const std::int32_t stars = 0 + 30 + 80 + 250 + 400 + 0;
    const std::int32_t grades = 10 + 30 + 60 + 100 + 160 + 300;
    const std::int32_t realms = 0 + 10 + 40 + 90 + 400 + 260;
    EXPECT_EQ(home().BuildManage(), 200 + 200 + 1000);
    EXPECT_EQ(home().CategoryManage(), grades);
    EXPECT_EQ(home().EverySatrPetNum(), (std::vector<std::int32_t>{1, 1, 1, 0, 1, 1}));
    EXPECT_EQ(home().EveryPhasesPetNum(), (std::vector<std::int32_t>{1, 0, 1, 0, 1, 0, 0, 0, 1, 1}));
    EXPECT_EQ(home().GetCurHomePoint(), stars + grades + realms + 1400);
}

TEST_F(HomeProxyTest, ALevelIsReachedAtItsRowsScore) {
    // Level rows from 500, 1500, ... to 25000 (eight rows).
    const struct {
        std::int32_t score, level;
        const char* data;
    } cases[] = {{-5, 0, nullptr}, {499, 0, nullptr}, {500, 1, "1"},   {1499, 1, "1"},
                 {1500, 2, "2"},   {24999, 7, "7"},   {25000, 8, "8"}, {900000, 8, "8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        const auto level = home().GetLevelByPoint(c.score);
        EXPECT_EQ(level.level, c.level);
        EXPECT_EQ(level.data ? level.data->id : std::string(), c.data ? c.data : "");
    }
}

TEST_F(HomeProxyTest, APetsBonusComesFromItsOwnScoreRoundedHalfUp) {
    auto p = catalog().getDragonById("3001");
    ASSERT_TRUE(p);
    p->currHomePoint = 0;
    const auto none = home().getHomeExtra(*p);
    EXPECT_EQ(none.HP + none.atk + none.def, 0);
    home().initHomeLevel(
        Value::object({{"1", Value::object({{"id", "1"},
                                            {"scores", "10"},
                                            {"goldOutput", "3"},
                                            {"properties", R"({"a":50,"d":150,"h":250})"}})}}));
    p->currHomePoint = 10;
    const auto extra = home().getHomeExtra(*p);
    const auto half = [](std::int32_t v, std::int32_t percent) { return (v * percent + 50) / 100; };
    EXPECT_EQ(extra.atk, half(p->curLevelAttack(), 50));
    EXPECT_EQ(extra.def, half(p->curLevelDefense(), 150));
    EXPECT_EQ(extra.HP, half(p->curLevelHp(), 250));
    // An odd stat at 50 % lands on a half, which goes up.
    if (p->curLevelAttack() % 2 == 1) {
        EXPECT_EQ(extra.atk * 2, p->curLevelAttack() + 1);
    }
}

// The bonus is kept between reads: every change of what it is made of is seen at the next read.
TEST_F(HomeProxyTest, TheKeptBonusFollowsThePetsLevelStatsScoreAndTables) {
    auto p = catalog().getDragonById("3001");
    ASSERT_TRUE(p);
    const auto level = [](const char* a) {
        return Value::object(
            {{"1", Value::object({{"id", "1"},
                                  {"scores", "10"},
                                  {"goldOutput", "3"},
                                  {"properties", std::string(R"({"d":0,"h":0,"a":)") + a + "}"}})}});
    };
    home().initHomeLevel(level("100"));
    p->currHomePoint = 10;
    const auto atk = [&] { return home().getHomeExtra(*p).atk; };
    EXPECT_EQ(atk(), p->curLevelAttack());
    p->setPetLvl(20);
    EXPECT_EQ(atk(), p->curLevelAttack()) << "levelled up";
    p->attack += 7;
    EXPECT_EQ(atk(), p->curLevelAttack()) << "a new base stat";
    p->currHomePoint = 9;
    EXPECT_EQ(atk(), 0) << "below the first level";
    p->currHomePoint = 10;
    home().initHomeLevel(level("50"));
    EXPECT_EQ(atk(), (p->curLevelAttack() + 1) / 2) << "new tables";
}

TEST_F(HomeProxyTest, EachStepIsTheBandsPointsLessTheBandBelow) {
    const struct {
        const char* what;
        std::int32_t step, expected;
    } cases[] = {
        {"star 3", home().petStarStep(*pet(3)), 30},
        {"star 16", home().petStarStep(*pet(16)), 400 - 250},
        {"star 4, no bound", home().petStarStep(*pet(4)), 0},
        {"realm 2", home().petPhasesStep(*pet(0, "1", 2, 10)), 10},
        {"realm 10 all nodes", home().petPhasesStep(*pet(0, "1", 10, 91)), 400 - 260},
        {"realm 10", home().petPhasesStep(*pet(0, "1", 10, 85)), 260 - 200},
        {"grade of its kind, new", home().petCategoryStep(*pet(0, "1")), 10},
        {"grade promoted to 3", home().petCategoryStep(*pet(0, "3")), 60 - 30},
        {"grade promoted to 5", home().petCategoryStep(*pet(0, "5")), 100 - 60},
        {"grade 8", home().petCategoryStep(*pet(0, "8")), 300 - 160},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.step, c.expected) << c.what;
    const auto row = [](const char* id) { return *catalog().getItemBuildById(id); };
    EXPECT_EQ(HomeProxy::homePointShareOf(row("130600")), 300);
    EXPECT_EQ(HomeProxy::homePointShareOf(row("130602")), 1000 - 600);
    EXPECT_EQ(HomeProxy::homePointShareOf(row("1012")), 0);
    // The level below missing from the catalog: the building's own score counts, and the log says so.
    auto orphan = row("130401");
    orphan.id = "130405";
    EXPECT_EQ(HomeProxy::homePointShareOf(orphan), 450);
    EXPECT_NE(logText().find("no catalog row below 130405"), std::string::npos);
}

TEST_F(HomeProxyTest, EachEventAddsItsStepToTheKeptScoreAndOnlyAStoreBringsTheRecount) {
    auto& user = *me::model::proxy::UserProxy::getInstance().user();
    const std::int32_t recount = home().GetCurHomePoint();
    // A kept score apart from the recount (as the login's can be) stays apart: each event adds its
    // step, whatever the island's pets and buildings give.
    user.CurrentHomeGrade = 12345;
    auto altar = catalog().getItemBuildById("130602");
    const struct {
        const char* what;
        std::function<std::int32_t()> event;
        std::int32_t step;
    } cases[] = {
        {"star 3", [] { return home().ChangeHomePointByPetStar(*pet(3)); }, 30},
        {"star 4, no bound", [] { return home().ChangeHomePointByPetStar(*pet(4)); }, 0},
        {"realm 10 all nodes", [] { return home().ChangeHomePointByPetPhases(*pet(0, "1", 10, 91)); },
         400 - 260},
        {"grade promoted to 3", [] { return home().ChangeHomePointByPetCategory(*pet(0, "3")); }, 60 - 30},
        {"altar level-up", [&] { return home().ChangeHomePointByBuild(*altar); }, 1000 - 600},
        {"a kind that scores nothing",
         [] { return home().ChangeHomePointByBuild(*catalog().getItemBuildById("1012")); }, 0},
    };
    std::int32_t kept = 12345;
    for (const auto& c : cases) {
        EXPECT_EQ(c.event(), c.step) << c.what;
        kept += c.step;
        EXPECT_EQ(user.CurrentHomeGrade, kept) << c.what;
    }
    EXPECT_EQ(home().GetCurHomePoint(), recount) << "a step leaves the island's model alone";
    EXPECT_EQ(home().GetLevelByUserPoint().level, home().GetLevelByPoint(kept).level);
    // The store brings the kept score back to the recount and gives the change it made.
    EXPECT_EQ(home().storeRecount(), recount - kept);
    EXPECT_EQ(user.CurrentHomeGrade, recount);
}

}  // namespace
}  // namespace islandtest
