// The battle tables: their records, registries, element relations and their place in the dispatch.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "FightFixture.h"
#include "me/model/proxy/GameConfigDispatch.h"
#include "me/model/vo/VoServices.h"

namespace {

using namespace fightfix;
using mf::config::ConfigManager;

// Reads one field, v, through three getters at once, so that a single text can be checked as a
// flag, a list and a number. The number starts at -1, which no case below expects, so a 0 in a
// result was written by getInt and isn't a leftover default.
class Probe : public mf::config::ConfigBase {
  public:
    bool flag = false;
    std::vector<std::int32_t> list;
    std::int32_t number = -1;

  protected:
    void init() override {
        flag = getBool("v");
        list = getIntArray("v");
        number = getInt("v");
    }
};

Probe read(Value v) {
    Probe p;
    // A nil value gives an object without the key v, so the last case of the table below tests an
    // absent field and not a field holding null.
    p.doInit(v.isNil() ? Value::object() : Value::object({{"v", v}}));
    return p;
}

// The three getters judge a text separately. "30,150" gives the list {30, 150} but the number 0,
// because the text as a whole is no number, while "12.9" is cut to 12 in both. A text without
// digits such as "yes" still makes a list of one 0; the empty text makes an empty list.
TEST(ConfigBaseTest, GettersReadTextsAsTheirTypes) {
    struct Case {
        Value text;
        bool flag;
        std::vector<std::int32_t> list;
        std::int32_t number;
    } cases[] = {
        {"yes", true, {0}, 0},          {"", false, {}, 0},
        {"0", false, {0}, 0},           {"true", true, {0}, 0},
        {"30,150", true, {30, 150}, 0}, {"12.9", true, {12}, 12},
        {Value(), false, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toString());
        const Probe p = read(c.text);
        EXPECT_EQ(p.flag, c.flag);
        EXPECT_EQ(p.list, c.list);
        EXPECT_EQ(p.number, c.number);
    }
}

class ConfigTablesTest : public FightTest {};

// The expected values come from the rows in FightFixture.h. Texts are split on load: "200,100"
// becomes two numbers, and "8:10" becomes action code 8 with the argument 10.
TEST_F(ConfigTablesTest, SkillAndBuffRowsBecomeTypedRecords) {
    const auto hit = ConfigManager::skill.getSkillConfig(Hit);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->skillValues, (std::vector<std::int32_t>{200, 100}));
    EXPECT_EQ(hit->attackWay.code(), 1);
    EXPECT_EQ(hit->sortPer, 10);
    const auto fin = ConfigManager::skill.getSkillConfig(Finisher);
    // The row holds "1:0,1,50,100". The part before the colon is the code, and what follows stays
    // a list of texts, so numbers are compared as strings here.
    EXPECT_EQ(fin->specialType.args, (std::vector<std::string>{"0", "1", "50", "100"}));
    // Cleanse has removeBuff written as "true", where Strip uses "1".
    EXPECT_TRUE(ConfigManager::skill.getSkillConfig(Cleanse)->removeBuff);
    const auto poison = ConfigManager::skill.getBuffConfig(Poison);
    EXPECT_EQ(poison->keepCount, 2);
    EXPECT_EQ(poison->actType.intArg(0), 10);
    // An icon left empty in the row must stay empty and not turn into a bare folder path; Poison's
    // icon "b" does get the folder.
    EXPECT_TRUE(ConfigManager::skill.getBuffConfig(Immune)->icon.empty());
    EXPECT_NE(ConfigManager::skill.getBuffConfig(Poison)->icon.find("buffIcons/"), std::string::npos);
    EXPECT_TRUE(ConfigManager::skill.getBuffConfig(Stop)->isStop);
    EXPECT_EQ(ConfigManager::skill.getSkillConfig(424242), nullptr);
}

// Guards the fixture itself: a code inside the checked ranges that has no row in the tables fails
// here. The loops run from the first named constant to the last, so a code added after SaAttackUp
// or Resurrection is covered once the loop's end is moved.
TEST_F(ConfigTablesTest, TheFixtureHoldsEveryCodeTheRulesKnow) {
    std::set<std::int32_t> acts, attackTypes, ways, specials;
    for (const auto& [key, r] : ConfigManager::skill.getBase("buff"))
        acts.insert(std::dynamic_pointer_cast<const mf::config::BuffConfig>(r)->actType.code());
    // Records come back by their base type, hence the cast. The sets may hold more than the rules
    // know, such as type 9 of the Odd skill, because the checks below ask just for presence.
    for (const auto& [key, r] : ConfigManager::skill.getBase("skill")) {
        const auto s = std::dynamic_pointer_cast<const mf::config::SkillConfig>(r);
        attackTypes.insert(s->attackType);
        ways.insert(s->attackWay.code());
        specials.insert(s->specialType.code());
    }
    for (std::int32_t code = mf::BuffActType::AttributePer; code <= mf::BuffActType::SaAttackUp; ++code)
        EXPECT_TRUE(acts.count(code)) << code;
    for (std::int32_t t = mf::SkillAttackType::Damage; t <= mf::SkillAttackType::Resurrection; ++t)
        EXPECT_TRUE(attackTypes.count(t)) << t;
    EXPECT_TRUE(ways.count(1) && ways.count(2));
    EXPECT_TRUE(specials.count(1));
}

TEST_F(ConfigTablesTest, ALaterLoadReplacesTheTableWholeAndUnknownTablesAreIgnored) {
    // The member "name" tells init which table the rows belong to. The new buff table has the
    // single row 90, so Poison must be gone afterwards: rows aren't merged.
    ConfigManager::skill.init(Value::object({{"name", "buff"}, {"90", buff(90, 1, "4")}}));
    EXPECT_NE(ConfigManager::skill.getBuffConfig(90), nullptr);
    EXPECT_EQ(ConfigManager::skill.getBuffConfig(Poison), nullptr);
    // No table is called "nothing", so this load must neither create one nor touch the buffs
    // loaded just before.
    ConfigManager::skill.init(Value::object({{"name", "nothing"}, {"1", buff(1, 1, "4")}}));
    EXPECT_TRUE(ConfigManager::skill.hasConfig("buff", 90));
    EXPECT_FALSE(ConfigManager::skill.hasConfig("nothing", 1));
}

// The row key joins island and parcel with an underscore, so "2_3" answers the lookup (2, 3).
TEST_F(ConfigTablesTest, ParcelGuardiansAreKeyedByIslandAndParcel) {
    ConfigManager::general.init(
        Value::object({{"name", "mapExpansion"},
                       {"2_3", Value::object({{"islandId", "2"},
                                              {"serialNum", "3"},
                                              {"petId", "3001"},
                                              {"restraint", "w,f"},
                                              {"unlockReward", "9001"}})},
                       {"1_1", Value::object({{"islandId", "1"}, {"serialNum", "1"}, {"restraint", ""}})}}));
    const auto m = ConfigManager::general.getMapExpansionConfig(2, 3);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->petId, 3001);
    EXPECT_EQ(m->rewardID, "9001");
    EXPECT_EQ(m->restraint, (std::vector<std::string>{"w", "f"}));
    // An empty restraint gives a list with one empty text, unlike the integer lists above, where
    // an empty text gives no entry. Code that tests for an empty list would miss this case.
    EXPECT_EQ(ConfigManager::general.getMapExpansionConfig(1, 1)->restraint, std::vector<std::string>{""});
    // Island 1 is written second in the table but must come out first.
    const auto all = ConfigManager::general.getMapExpansionConfigAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->islandId, 1);
}

TEST_F(ConfigTablesTest, TheAttackProxyFindsSkillsAndFreshRelations) {
    auto& proxy = me::model::proxy::AttackProxy::getInstance();
    const auto& skills = proxy.SkillArr();
    ASSERT_FALSE(skills.empty());
    // The comparison is on the numeric id, ascending.
    EXPECT_TRUE(std::is_sorted(skills.begin(), skills.end(), [](auto& a, auto& b) { return a->id < b->id; }));
    ASSERT_NE(proxy.getSkillById("103"), nullptr);
    EXPECT_EQ(proxy.getSkillById("103")->attackType, mf::SkillAttackType::TreatmentByAttack);
    EXPECT_EQ(proxy.getSkillById("9"), nullptr);
    auto r = proxy.getAttackRelationByElementId("f", "w");
    ASSERT_NE(r, nullptr);
    // Each lookup must hand out a relation of its own: after this change the next lookup still has
    // to give the table's "1.5".
    r->effect = "9";
    EXPECT_EQ(proxy.getAttackRelationByElementId("f", "w")->effect, "1.5");
    EXPECT_EQ(proxy.getAttackRelationByElementId("x", "w"), nullptr);
}

// The damage formula's lookup by element places must give what the pair's key gives, for every
// kind of table row: plain pairs, a missing pair, a name only in a key of two commas, no number.
TEST_F(ConfigTablesTest, RelationEffectsAreThoseOfThePairsKey) {
    // The proxy is shared by the whole process, so the tables loaded here stay until they are
    // replaced; the last line of the test puts the fixture's relations back.
    auto& proxy = me::model::proxy::AttackProxy::getInstance();
    Value t = Value::object();
    for (auto [key, effect] : std::initializer_list<std::pair<const char*, const char*>>{
             {"f,w", "1.5"}, {"w,f", "0.5"}, {"f,f", "1"}, {"a,b,c", "2"}, {"w,p", "x"}, {"p", "3"}})
        t.set(key, Value::object({{"effect", effect}}));
    proxy.initAttackRelation(t);
    struct Case {
        const char *attacking, *defending;
        std::optional<double> expected;
    };
    // The key is the attacking name, a comma and the defending name. So "a,b" with "c" and "a"
    // with "b,c" both make "a,b,c" and find 2, while "a" with "b" makes "a,b", which has no row. A
    // row whose effect is no number counts like a missing one, and the row "p", having no comma,
    // matches no pair.
    for (const Case& c : std::initializer_list<Case>{{"f", "w", 1.5},
                                                     {"w", "f", 0.5},
                                                     {"f", "f", 1.0},
                                                     {"w", "w", std::nullopt},  // both known, no pair
                                                     {"a,b", "c", 2.0},         // the text key
                                                     {"a", "b,c", 2.0},
                                                     {"a", "b", std::nullopt},
                                                     {"w", "p", std::nullopt},  // no number
                                                     {"", "w", std::nullopt},
                                                     {"f", "", std::nullopt}}) {
        SCOPED_TRACE(std::string(c.attacking) + "|" + c.defending);
        EXPECT_EQ(proxy.relationEffect(c.attacking, c.defending), c.expected);
    }
    // A later table replaces the earlier one whole.
    proxy.initAttackRelation(Value::object({{"w,w", Value::object({{"effect", "4"}})}}));
    EXPECT_EQ(proxy.relationEffect("f", "w"), std::nullopt);
    EXPECT_EQ(proxy.relationEffect("w", "w"), 4.0);
    // Many names: every pair still found, without a block of every pair of names.
    Value wide = Value::object();
    // The 200 rows chain 201 names, e0 to e200. A full block of pairs would need 201 × 201 = 40401
    // places for 200 effects. Row i holds the effect i, so e150 against e151 gives 150, and the
    // reverse pair has no row.
    for (int i = 0; i < 200; ++i)
        wide.set("e" + std::to_string(i) + ",e" + std::to_string(i + 1),
                 Value::object({{"effect", std::to_string(i)}}));
    proxy.initAttackRelation(wide);
    EXPECT_EQ(proxy.relationEffect("e150", "e151"), 150.0);
    EXPECT_EQ(proxy.relationEffect("e151", "e150"), std::nullopt);
    proxy.initAttackRelation(relationTable());
}

// Skills are found by id whether the ids lie close (by place) or far apart (by hash), and a row
// keyed otherwise than by its id only the general way.
TEST_F(ConfigTablesTest, SkillsAreFoundByIdHoweverTheIdsSpread) {
    // Hit + 5 is 106, the id of Finisher, so the first pass replaces that row and the ids stay
    // within 101 to 114. The second pass stretches the range to two thousand million, where a
    // place for every id would be far too large.
    for (const std::int32_t far : {Hit + 5, 2000000000}) {
        SCOPED_TRACE(far);
        Value table = skillTable();
        table.set(std::to_string(far),
                  skill(far, mf::SkillAttackType::Damage, mf::SkillTargetType::Enemy, "1", "100,100"));
        // Key and id disagree here: the row says id 7 but stands under "x7". Neither lookup by the
        // number 7 may return it.
        table.set("x7", skill(7, mf::SkillAttackType::Damage, mf::SkillTargetType::Enemy, "1", "100,100"));
        ConfigManager::skill.init(table);
        ASSERT_NE(ConfigManager::skill.getSkillConfig(far), nullptr);
        EXPECT_EQ(ConfigManager::skill.getSkillConfig(far)->id, far);
        EXPECT_EQ(ConfigManager::skill.getSkillConfig(Hit)->id, Hit);
        EXPECT_NE(ConfigManager::skill.indexedSkill(Hit), nullptr);
        EXPECT_EQ(ConfigManager::skill.indexedSkill(7), nullptr);
        EXPECT_EQ(ConfigManager::skill.getSkillConfig(7), nullptr);
        // 1101 lies past the largest id in the first pass and inside a gap in the second. With -5
        // the lookup also meets an id below the smallest one.
        EXPECT_EQ(ConfigManager::skill.getSkillConfig(Hit + 1000), nullptr);
        EXPECT_EQ(ConfigManager::skill.getSkillConfig(-5), nullptr);
    }
    ConfigManager::skill.init(skillTable());
}

TEST_F(ConfigTablesTest, TheDispatchHandsTheBattleTablesToTheirOwners) {
    auto d = me::model::proxy::GameConfigDispatch::standard();
    // Owners that no code has been attached to yet. The battle tables must not be among them.
    const auto unwired = d.unwired();
    for (const char* owner :
         {"AttackProxy.initSkill", "AttackProxy.initAttackRelation", "ConfigManager.skill.init(skillNew)",
          "ConfigManager.skill.init(skillBuff)", "ConfigManager.general.init(mapExpansion)"})
        EXPECT_EQ(std::count(unwired.begin(), unwired.end(), owner), 0) << owner;
    for (const auto& row : d.rows())
        if (row.owner == "ConfigManager.skill.init(skillNew)") row.apply(skillTable());
    // Stops the test if the service isn't set, because the lines below call it.
    ASSERT_TRUE(me::model::vo::VoServices::skillLevel);
    // Level 1 and damage 10 are the texts that skill() writes into every row. An unknown skill
    // gives an empty result, not 0.
    EXPECT_EQ(me::model::vo::VoServices::skillLevel(Hit), 1);
    EXPECT_FALSE(me::model::vo::VoServices::skillLevel(424242));
    EXPECT_EQ(me::model::vo::VoServices::skillDamage(Hit), 10);
    // The services are process-wide; without the reset, later tests would run with the ones wired
    // here.
    me::model::vo::VoServices::reset();
}

}  // namespace
