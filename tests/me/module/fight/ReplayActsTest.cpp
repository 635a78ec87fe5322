// A replay's acts taken out of the reply: round by round the acts the reply's records read as, the
// records that can't be read left out.

#include <gtest/gtest.h>

#include <vector>

#include "me/module/fight/FightActData.h"
#include "me/module/fight/ReplayActs.h"
#include "platform/data/Json.h"

namespace {

using me::module::fight::FightActData;
using me::module::fight::ReplayActs;
using platform::data::Json;
using platform::data::Value;

FightActData act(std::int32_t unit, std::size_t targets) {
    FightActData a;
    a.attPosiID = unit;
    a.skillID = 100 + unit;
    a.init(targets);
    for (std::size_t i = 0; i < targets; ++i) {
        a.accPosiID[i] = 10 + static_cast<std::int32_t>(i);
        a.damageNums[i] = -3 * unit;
        a.treatmentNums[i] = unit;
        a.isBoms[i] = i % 2 == 0;
        a.addBuffID[i] = static_cast<std::int32_t>(i) - 1;
        a.removeBuffIDs[i].assign(i, unit);
    }
    a.selfDamageNum = 7;
    a.selfTreatmentNum = -2;
    return a;
}

void expectRead(const ReplayActs& taken, std::size_t round, const Value& records) {
    SCOPED_TRACE(Json::stringify(records));
    std::vector<FightActData> fromTree, fromTaken(4, act(9, 3));  // used records: nothing old may stay
    FightActData::objArrToDataArr(records, fromTree);
    taken.readRound(round, fromTaken);
    ASSERT_EQ(fromTaken.size(), fromTree.size());
    for (std::size_t i = 0; i < fromTree.size(); ++i)
        EXPECT_TRUE(fromTaken[i].toValue().equals(fromTree[i].toValue()))
            << Json::stringify(fromTaken[i].toValue());
}

TEST(ReplayActsTest, EachRoundReadsAsItsRecordsWithTheBadOnesLeftOut) {
    // Lists longer than the targets stay as long; a record without its removals is left out.
    Value longer = act(4, 1).toValue();
    longer.set("damageNums", Value::array({5, "6", 7.9}));
    longer.set("isBoms", Value::array({0, 1, true}));
    Value bad = act(5, 2).toValue();
    bad.remove("removeBuffIDs");
    // The fields backwards, a name given again (the first counts): each list found where it was put.
    Value backwards = Value::object();
    const Value forwards = act(7, 3).toValue();
    const auto& members = forwards.asObject().members();
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        backwards.set(it->first.view(), it->second);
    backwards.asObject().members().emplace_back("accPosiID", Value::array({1}));
    const Value rounds = Value::array({
        Value::array({act(1, 3).toValue(), bad, FightActData().toValue(), longer, backwards}),
        Value::array(),
        Value("not a round"),
        Value::array({act(2, 0).toValue(), act(3, 4).toValue()}),
    });
    ReplayActs taken(rounds);
    ASSERT_EQ(taken.rounds(), 4u);
    for (std::size_t r = 0; r < taken.rounds(); ++r)
        expectRead(taken, r, rounds[r]);
    std::vector<FightActData> first;
    taken.readRound(0, first);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_TRUE(first[0].toValue().equals(act(1, 3).toValue())) << Json::stringify(first[0].toValue());
    EXPECT_TRUE(first[3].toValue().equals(act(7, 3).toValue())) << Json::stringify(first[3].toValue());
    expectRead(taken, 4, Value());  // past the last round: none

    // Taken again, nothing of the earlier record stays.
    const Value other = Value::array({Value::array({act(6, 2).toValue()})});
    taken.take(other);
    ASSERT_EQ(taken.rounds(), 1u);
    expectRead(taken, 0, other[0]);
    taken.take(Value("no rounds"));
    EXPECT_EQ(taken.rounds(), 0u);
}

}  // namespace
