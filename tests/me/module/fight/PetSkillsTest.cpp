// A pet's skill lists kept from battle to battle: by list text and level, made again once the skill
// table is read again or the unlock service changes, and never shared with a caller.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "FightFixture.h"
#include "me/model/proxy/GameConfigDispatch.h"
#include "me/model/vo/VoServices.h"
#include "me/module/fight/PetSkills.h"

namespace {

using namespace fightfix;
using me::model::vo::VoServices;
using List = std::vector<std::int32_t>;

struct Lists {
    List skills, byPriority;
    bool operator==(const Lists&) const = default;
    // GoogleTest finds this by argument lookup and prints both lists on a mismatch in place of raw
    // bytes.
    friend void PrintTo(const Lists& l, std::ostream* os) {
        *os << ::testing::PrintToString(l.skills) << " by priority "
            << ::testing::PrintToString(l.byPriority);
    }
};

std::shared_ptr<me::model::vo::PetVo> pet(const std::string& attacks, std::int32_t level) {
    auto p = std::make_shared<me::model::vo::PetVo>();
    p->attacks = attacks;
    p->setPetLvl(level);
    return p;
}

class PetSkillsTest : public FightTest {
  protected:
    // Unlock levels from the battle's skill table, as the game wires them.
    void SetUp() override {
        FightTest::SetUp();
        // Taken before the next line replaces the service, so that TearDown can put back what was
        // there.
        saved = VoServices::skillLevel;
        me::model::proxy::GameConfigDispatch::provideSkillServices();
    }
    void TearDown() override {
        VoServices::skillLevel = saved;
        // Some tests leave a changed skill table behind, and the registry outlives them.
        loadTables();
        FightTest::TearDown();
    }
    // Goes through the one PetSkills of the test, so a repeated text and level can be answered
    // from what it kept. The static fresh() below builds the lists anew and serves as the
    // comparison.
    Lists kept(const std::string& attacks, std::int32_t level) {
        Lists l;
        skills.fill(*pet(attacks, level), l.skills, l.byPriority);
        return l;
    }
    static Lists fresh(const std::string& attacks, std::int32_t level) {
        Lists l;
        mf::PetSkills::make(*pet(attacks, level), l.skills, l.byPriority);
        return l;
    }
    mf::PetSkills skills;
    decltype(VoServices::skillLevel) saved;
};

// Priorities: Sweep 20, Hit 10, Cool0 −5; a skill without an unlock level takes the table's (1).
TEST_F(PetSkillsTest, EachListTextAndLevelKeepsItsOwnLists) {
    // In "101|1,102|15,114" at level 10, Hit unlocks at 1 and stays, Sweep needs 15 and drops out,
    // and 114 takes level 1 from the table. At level 20 Sweep joins and leads by priority, 20
    // before 10 before -5, while the first list keeps the order of the text. The first case
    // returns as the fourth to show that the level 20 lists didn't overwrite it.
    const struct {
        const char* attacks;
        std::int32_t level;
        Lists expected;
    } cases[] = {
        {"101|1,102|15,114", 10, {{Hit, Cool0}, {Hit, Cool0}}},
        {"101|1,102|15,114", 20, {{Hit, Sweep, Cool0}, {Sweep, Hit, Cool0}}},
        {"114,102|1,101|1", 20, {{Cool0, Sweep, Hit}, {Sweep, Hit, Cool0}}},
        {"101|1,102|15,114", 10, {{Hit, Cool0}, {Hit, Cool0}}},
        {"424242,101", 10, {{Hit}, {Hit}}},  // a skill the table lacks is never usable
        {"", 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.attacks) + " at " + std::to_string(c.level));
        EXPECT_EQ(kept(c.attacks, c.level), c.expected);
        EXPECT_EQ(fresh(c.attacks, c.level), c.expected);
    }
}

TEST_F(PetSkillsTest, ASkillTableReadAgainGivesItsSkillsAndPriorities) {
    // This first call fills the store; without it the reload below would have nothing outdated to
    // replace.
    ASSERT_EQ(kept("101,102,114", 10), (Lists{{Hit, Sweep, Cool0}, {Sweep, Hit, Cool0}}));
    // Sweep now unlocks at 50, Cool0 goes first.
    Value table = skillTable();
    Value sweep = table[std::to_string(Sweep)].clone();
    sweep.set("level", "50");
    table.set(std::to_string(Sweep), sweep);
    Value cool = table[std::to_string(Cool0)].clone();
    cool.set("sortPer", "99");
    table.set(std::to_string(Cool0), cool);
    mf::config::ConfigManager::skill.init(table);
    // Same text and level as before, yet Sweep is out since 50 is above 10, and Cool0 leads with
    // 99 over Hit's 10.
    EXPECT_EQ(kept("101,102,114", 10), (Lists{{Hit, Cool0}, {Cool0, Hit}}));

    loadTables();
    // Going back to the first table must count as a reload too, or the lists of the changed table
    // would come back.
    EXPECT_EQ(kept("101,102,114", 10), (Lists{{Hit, Sweep, Cool0}, {Sweep, Hit, Cool0}}));
}

TEST_F(PetSkillsTest, AnotherUnlockServiceGivesItsLevels) {
    ASSERT_EQ(kept("101,102", 10).skills, (List{Hit, Sweep}));
    const auto wired = VoServices::skillLevel;
    VoServices::skillLevel = [](std::int32_t id) -> std::optional<std::int32_t> {
        // At pet level 10 this locks both skills: Hit needs 40, and Sweep has no level at all,
        // which makes it unusable.
        return id == Hit ? std::optional<std::int32_t>(40) : std::nullopt;
    };
    // Stored and checked after the wired service is back, so the replacement is in force for this
    // one call.
    const List locked = kept("101,102", 10).skills;
    VoServices::skillLevel = wired;
    EXPECT_EQ(locked, List{});
    EXPECT_EQ(kept("101,102", 10).skills, (List{Hit, Sweep}));
}

TEST_F(PetSkillsTest, WhatACallerDoesWithItsListsLeavesTheKeptOnes) {
    Lists first = kept("101|1,102|1", 10);
    // Changes both lists in the caller's hands; had they been shared with the store, the next call
    // would show 999 and an empty priority list.
    first.skills.push_back(999);
    first.byPriority.clear();
    EXPECT_EQ(kept("101|1,102|1", 10), (Lists{{Hit, Sweep}, {Sweep, Hit}}));
}

}  // namespace
