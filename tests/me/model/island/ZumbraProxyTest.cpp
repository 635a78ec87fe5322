// The pet proxy's tables, names and bonuses: pet-book sets on a small book, the one rule of the
// set levels, whose book is read, the cached bonus levels and their invalidation, the category
// and cultivation bonuses.

#include <gtest/gtest.h>

#include "CatalogFixture.h"
#include "me/constant/ZumbraAttributeConst.h"
#include "me/model/proxy/GameConfigDispatch.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "platform/data/Json.h"

namespace islandtest {
namespace {

using me::model::proxy::GameProxy;
using me::model::proxy::UserProxy;
using me::model::proxy::ZumbraProxy;
using me::model::vo::PetVo;
using me::model::vo::ZumbraManualModel;
using platform::data::Json;

// Fire entries: 3001 (f) and 3008 (f, w; awakens to 3040). Water: 3008. Earth: none in the book.
Value petTables() {
    // The clone keeps the edits below out of the sample tables that other tests load.
    Value t = sampleTables().clone();
    t["book"] =
        Json::parse(R"({"3001": {"id": "3001", "pos": "1,1,1"}, "3008": {"id": "3008", "pos": "1,1,2"}})");
    t["dragonitems"]["3008"]["awaken_to"] = "3040";
    // With 100 in each stat, the bonuses the tests expect equal the numbers in the bonus tables,
    // such as 30 attack for "a":30.
    for (const char* stat : {"attack", "hp", "defense", "speed"})
        t["dragonitems"]["3001"][stat] = "100";
    // The species' own category is where the category bonus starts counting; a pet still at 1 gets
    // nothing.
    t["dragonitems"]["3001"]["category"] = "1";
    // Row 2 stands before row 1 so that the sorting shows, and row 3 has no properties, which must
    // read as 0. The properties are JSON text inside JSON, hence the escaped quotes.
    t["CategoryPromoteJson"] = Json::parse(R"({
        "2": {"id": "2", "name": "灵兽", "properties": "{\"a\":20,\"d\":0,\"h\":15,\"s\":5}"},
        "1": {"id": "1", "name": "凡兽", "properties": "{\"a\":10,\"d\":5,\"h\":10,\"s\":0}"},
        "3": {"id": "3", "name": "祥兽"}})");
    // The order of the keys in propertyVal matters, because a node gives one stat and the first
    // usable key decides which. Node 1 names attack before hp, and node 3 starts with a key that
    // is no stat. Row 10 has a break item of its own so that a test can see it is not the one
    // returned.
    t["danyaoInfo"] = Json::parse(R"({
        "1": {"id": "1", "propertyVal": "{\"attack\":4,\"hp\":9}", "breakValue": "{\"45001\":1}"},
        "2": {"id": "2", "propertyVal": "{\"defense\":6}", "breakValue": "{\"45002\":1}"},
        "3": {"id": "3", "propertyVal": "{\"x\":1,\"hp\":5}", "breakValue": "{\"45003\":1}"},
        "9": {"id": "9", "propertyVal": "{\"speed\":2}", "breakValue": "{\"45009\":2}"},
        "10": {"id": "10", "propertyVal": "{\"hp\":3}", "breakValue": "{\"45099\":1}"}})");
    t["flydanInfo"] = Json::parse(R"({"1": {"id": "1", "propertyVal": "{\"attack\":10,\"hp\":10}"}})");
    // The row's key differs from its starlevel on purpose of the lookup: a star is found by the
    // field, not by the key.
    t["qinghuastar"] = Json::parse(R"({"a": {"starlevel": "2", "cashcost": "40"}})");
    t["awakenConditionJson"] = Json::parse(R"({"3": {"id": "3", "num": "5", "cost": "{\"c\":100}"}})");
    return t;
}

// Each test starts at home with two empty books and the tables of petTables. A test then puts a
// book into the user proxy and asks the pet proxy for levels or bonuses, which depend on that book
// and on the user state.
class ZumbraProxyTest : public CatalogTest {
  protected:
    void SetUp() override {
        CatalogTest::SetUp();
        loadSample(petTables());
        // The bonus rules are themselves JSON texts inside the global settings: for element f, a
        // stage from 1 to 3 or a star of 8 or 16 leads to the stats it adds.
        GameProxy::getInstance().initGlobalParas(Json::parse(
            R"({"illustrated_handbook_attributes_extra":"{\"f\":{\"1\":{\"a\":10},\"2\":{\"a\":20},\"3\":{\"a\":30,\"h\":10}}}",
                "illustrated_handbook_star_extra":"{\"f\":{\"8\":{\"d\":50},\"16\":{\"d\":80}}}"})"));
        users().manual = ZumbraManualModel::fromServer({});
        users().visitorManual = ZumbraManualModel::fromServer({});
        UserProxy::setUserState(UserProxy::IN_HOME);
        // Comes after the books are replaced, so that no level cached for an earlier book is left
        // to answer from.
        pets().bookChanged();
    }
    // Books, user state and global settings live in singletons, so they are put back here; the
    // cached levels go last, once the test's own book has been replaced.
    void TearDown() override {
        UserProxy::setUserState(UserProxy::IN_HOME);
        users().manual = ZumbraManualModel::fromServer({});
        GameProxy::getInstance().reset();
        pets().bookChanged();
        CatalogTest::TearDown();
    }
    static ZumbraProxy& pets() { return ZumbraProxy::getInstance(); }
    static UserProxy& users() { return UserProxy::getInstance(); }
    static std::shared_ptr<ZumbraManualModel> book(const char* dic, const char* stars = nullptr) {
        Value raw = Value::object({{"zumbraDic", Json::parse(dic)}});
        // Without stars the key is left out of the raw data altogether, which is the case of a
        // book that has no star records.
        if (stars) raw["zumbraStarDic"] = Json::parse(stars);
        return ZumbraManualModel::fromServer(raw);
    }
    // Species 3001 is the fire pet whose four stats petTables sets to 100, so at level 1 its
    // attack without bonuses is 100.
    static std::shared_ptr<PetVo> firePet(std::int32_t level = 1) {
        auto p = catalog().getDragonById("3001");
        p->setPetLvl(level);
        return p;
    }
};

TEST_F(ZumbraProxyTest, SetLevelsFollowTheHighestCompleteSet) {
    // A fire set needs the stage from both 3001 and 3008. In the third row stages 1 and 2 are
    // missing for 3008 but both have 3, so the level is 3. For the stars 3001 has 8, and 3008
    // takes the 16 of its awakened form 3040; the lower one decides, giving 8.
    const struct {
        const char* dic;
        const char* stars;
        std::int32_t attribute, star;
        const char* shown;
    } cases[] = {
        {R"({"3001":[0,1,2],"3008":[0,1,2]})", nullptr, 2, 0, "图鉴 2阶加成"},
        // A higher set counts although a lower one is incomplete, and what is shown is what is sent.
        {R"({"3001":[0,1,3],"3008":[0,1,3]})", nullptr, 3, 0, "图鉴 3阶加成"},
        {R"({"3001":[0,1,2,3],"3008":[0,3]})", R"({"3001":8,"3040":16})", 3, 8, "图鉴 3阶加成"},
        // No star record of its own: the awakened form's counts.
        {R"({"3001":[3],"3008":[3]})", R"({"3001":16,"3040":16})", 3, 16, "图鉴 3阶加成"},
        {R"({"3001":[3]})", R"({"3001":16})", 0, 0, "图鉴  无加成"},
        {R"({})", nullptr, 0, 0, "图鉴  无加成"},
    };
    for (const auto& c : cases) {
        auto b = book(c.dic, c.stars);
        EXPECT_EQ(pets().attributeSuitLevel("f", *b), c.attribute) << c.dic;
        EXPECT_EQ(pets().starSuitLevel("f", *b), c.star) << c.dic;
        // The shown name is taken from the player's own book and not from an argument, so b has to
        // be put there first.
        users().manual = b;
        EXPECT_EQ(pets().getZumberaBookAttributeExtra(*firePet()).name, c.shown) << c.dic;
    }
    EXPECT_FALSE(pets().checkPetBookCouldInvokeAttributeBonuses("e", 0, book(R"({"3000":[0]})").get()))
        << "an element without book entries has no set";
    // 3008 is the single water entry of the book, so it completes that set alone.
    EXPECT_TRUE(pets().checkPetBookCouldInvokeAttributeBonuses("w", 1, book(R"({"3008":[1]})").get()));
}

TEST_F(ZumbraProxyTest, BookBonusesAddBothExtrasToTheLevelStats) {
    // Stage 3 for both species adds 30 attack and 10 hp. The stars 8 and 9 reach the step at 8 but
    // not the one at 16, which adds 50 defense. Nothing in either rule touches speed.
    users().manual = book(R"({"3001":[3],"3008":[3]})", R"({"3001":8,"3008":9})");
    auto pet = firePet();
    EXPECT_EQ(pets().getZumberaStarExtraInfo(*pet).name, "星套 8星 加成");
    const auto buff = pets().petBookBuff(*pet);
    EXPECT_EQ(buff.atk, 30);
    EXPECT_EQ(buff.HP, 10);
    EXPECT_EQ(buff.def, 50);
    EXPECT_EQ(buff.speed, 0);
    // Connects the record services to the proxies; getAtk and placedBuildings below both go
    // through them, so this has to run first.
    ZumbraProxy::provideRecordServices();
    EXPECT_EQ(pet->getAtk(), 100 + 30) << "the record reads the bonus through its services";
    users().map = me::model::vo::map::DragMap::fromServer(
        Json::parse(R"({"items": {"5": {"buildid": "1010", "id": "5", "x": "3", "y": "3"}}})"));
    EXPECT_EQ(me::model::vo::VoServices::placedBuildings().size(), 1u) << "the own island's buildings";
    // Takes the placed building out of the shared user proxy again.
    users().map = me::model::vo::map::DragMap::fromServer({});
}

TEST_F(ZumbraProxyTest, CachedBonusLevelsFollowBookChanges) {
    users().manual = book(R"({"3001":[0,1],"3008":[0,1]})");
    auto pet = firePet();
    EXPECT_EQ(pets().petBookBuff(*pet).atk, 10);

    // The book gains a stage the way the pet book records it: the set check runs after it.
    users().manual->zumbraDic["3001"].push(2);
    // The set rises to stage 2 only when both fire species have it. The book object is still the
    // same one, so the proxy can't notice the change until bookChanged is called.
    users().manual->zumbraDic["3008"].push(2);
    EXPECT_EQ(pets().petBookBuff(*pet).atk, 10) << "read from the cache until the book reports a change";
    pets().bookChanged();
    EXPECT_EQ(pets().petBookBuff(*pet).atk, 20);

    // Another book (a new login) is never answered from the last one's cache.
    users().manual = book(R"({})");
    EXPECT_EQ(pets().petBookBuff(*pet).atk, 0);
}

TEST_F(ZumbraProxyTest, TheShownBonusUsesTheBookOfTheIslandOnShow) {
    // The two books differ, so the attack bonus shows which one was read: 0 from the own book, 10
    // from the visited player's.
    users().manual = book(R"({})");
    users().visitorManual = book(R"({"3001":[1],"3008":[1]})");
    auto pet = firePet();
    EXPECT_EQ(pets().petBookBuff(*pet).atk, 0);
    // Only the user state changes here, with no bookChanged call, so a level cached for the own
    // book must not answer for the other.
    UserProxy::setUserState(UserProxy::VISITE_FRIEND);
    EXPECT_EQ(pets().petBookBuff(*pet).atk, 10) << "a visited player's pet with its owner's book";
    EXPECT_FALSE(pets().checkPetBookCouldInvokeAttributeBonuses("f", 1))
        << "the set checks read the own book";
}

TEST_F(ZumbraProxyTest, CategoryBonusSumsTheRowsBetweenTheSpeciesAndThePetCategory) {
    auto pet = firePet();
    // The sum runs from the species' category 1 up to, but not including, the pet's category. For
    // category 3 that is rows 1 and 2: attack 10 + 20 = 30, hp 10 + 15 = 25, defense 5 + 0 and
    // speed 0 + 5. Category 9 also passes row 3, which has no properties.
    const struct {
        const char* category;
        double atk, hp, def, speed;
    } cases[] = {
        {"1", 0, 0, 0, 0},    // still at its species' category
        {"2", 10, 10, 5, 0},  // row 1
        {"3", 30, 25, 5, 5},  // rows 1 and 2
        {"9", 30, 25, 5, 5},  // rows past the table add nothing
    };
    for (const auto& c : cases) {
        pet->category = c.category;
        const auto extra = pets().getPetCategoryExtra(*pet);
        EXPECT_EQ(extra.atk, c.atk) << c.category;
        EXPECT_EQ(extra.HP, c.hp) << c.category;
        EXPECT_EQ(extra.def, c.def) << c.category;
        EXPECT_EQ(extra.speed, c.speed) << c.category;
    }
    EXPECT_EQ(pets().petCategoryArr().front()->id, "1") << "sorted by numeric id";
}

TEST_F(ZumbraProxyTest, CultivationTakesOneStatPerNodeAndEveryStatPerPhase) {
    auto pet = firePet();
    // A pet's node and phase are the ones it is working on, so just those below them count. Node 4
    // collects nodes 1 to 3: attack 4, defense 6 and hp 5. In phase 2 the finished phase 1 adds 10
    // attack and 10 hp, which makes 14 and 15.
    const struct {
        std::int32_t node, phases, atk, def, hp;
    } cases[] = {
        {1, 1, 0, 0, 0},
        {2, 1, 4, 0, 0},    // node 1 holds attack and hp: only attack
        {4, 1, 4, 6, 5},    // node 3's first key is no stat, its hp still counts
        {4, 2, 14, 6, 15},  // phase 1 adds attack and hp
    };
    for (const auto& c : cases) {
        pet->node = c.node;
        pet->phases = c.phases;
        const auto p = pets().getCultivateAddition(*pet);
        EXPECT_EQ(p.atk, c.atk) << c.node << "/" << c.phases;
        EXPECT_EQ(p.def, c.def) << c.node << "/" << c.phases;
        EXPECT_EQ(p.HP, c.hp) << c.node << "/" << c.phases;
    }
    // The pet still has node 4 and phase 2 from the last case, so the attack is again 4 + 10.
    EXPECT_EQ(pets().getCultivateExtra(*pet).atk, 14);
    EXPECT_EQ(pets().getCultivateExtra(*pet).speed, 0);
}

TEST_F(ZumbraProxyTest, LookupsAndNames) {
    EXPECT_EQ(pets().getNodeAdditionProperty("1"), "攻击:");
    EXPECT_EQ(pets().getNodeAdditionProperty("9"), "速度:");
    // The label differs here from the bonus sum, which passes over node 3's unknown first key and
    // takes its hp.
    EXPECT_EQ(pets().getNodeAdditionProperty("3"), std::nullopt) << "only the first key is looked at";
    EXPECT_EQ(pets().getNodeAdditionProperty("77"), std::nullopt);
    // The break items repeat after nine nodes: 18 answers like 9 and 10 like 1. Node 10 therefore
    // gives 45001 and not the 45099 of its own row.
    EXPECT_EQ(pets().getBreakDanbyNode(9), pets().getBreakDanbyNode(18));
    EXPECT_EQ(pets().getBreakDanbyNode(1), pets().getBreakDanbyNode(10));
    EXPECT_EQ(pets().getBreakDanbyNode(1), "45001");
    EXPECT_EQ(ZumbraProxy::getVitalityDanIdbyEle("h"), "5600");
    EXPECT_EQ(ZumbraProxy::getVitalityDanIdbyEle("0"), "6600");
    EXPECT_EQ(ZumbraProxy::getVitalityDanIdbyEle("x"), std::nullopt);
    EXPECT_EQ(ZumbraProxy::getElementName("*"), "至尊");
    // An element without a name gives an empty text, whereas an unknown category below gives no
    // value.
    EXPECT_EQ(ZumbraProxy::getElementName("0"), "");
    EXPECT_EQ(ZumbraProxy::getPetCategoryName("8"), "仙兽");
    EXPECT_EQ(ZumbraProxy::getPetCategoryName("9"), std::nullopt);
    // Found by starlevel "2", although the row's key is "a". A star without a row costs 0.
    EXPECT_EQ(pets().getQianhuaStarNeed("2"), 40);
    EXPECT_EQ(pets().getQianhuaStarNeed("3"), 0);
    EXPECT_EQ(pets().getAwakeConditionById("3")->num, "5");
    EXPECT_EQ(pets().getAwakeConditionById("4"), nullptr);
    EXPECT_EQ(pets().GetPetCategory("2")->GetAttack(), 20);
    EXPECT_EQ(pets().GetPetCategory("3")->GetHp(), 0) << "no properties";
    auto node = pets().getPetNodeById("2");
    node->propertyVal = "changed";
    EXPECT_NE(pets().getPetNodeById("2")->propertyVal, "changed") << "a lookup gives a new record";

    // A later login without the tables empties them.
    loadSample();
    EXPECT_TRUE(pets().petCategoryArr().empty());
    EXPECT_EQ(pets().getPetNodeById("1"), nullptr);
    // Without node rows the sum must come out as 0 and not fail on a missing row.
    EXPECT_EQ(pets().getCultivateAddition(*firePet()).atk, 0);
}

TEST_F(ZumbraProxyTest, TheDispatchWiresEveryPetTable) {
    // The dispatch names the table owners it has no handler for; a pet table among them would not
    // reach its proxy at login.
    const auto unwired = me::model::proxy::GameConfigDispatch::standard().unwired();
    for (const char* owner :
         {"ZumbraProxy.initPetCategory", "ZumbraProxy.initPetNodeInfo", "ZumbraProxy.initQinghuaStar",
          "ZumbraProxy.initPetSoarInfo", "ZumbraProxy.initAwakeCondition"})
        EXPECT_EQ(std::count(unwired.begin(), unwired.end(), owner), 0) << owner;
}

}  // namespace
}  // namespace islandtest
