// Reading the server's act records back for a replay: which records are read, which are refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "me/module/fight/FightActData.h"
#include "platform/data/Json.h"

namespace {

using me::module::fight::FightActData;
using platform::data::Json;
using platform::data::Value;

// Two targets, a critical hit, a buff put on and two taken off.
FightActData sample() {
    // The lists run side by side by target: index 0 is position 10, which takes 120, critically,
    // and gets buff 7; index 1 is position 11, which is healed by 40 and loses buffs 4 and 5. The
    // -1 in addBuffID marks the target that gets no buff.
    FightActData a;
    a.attPosiID = 3;
    a.skillID = 101;
    a.init(2);
    a.accPosiID = {10, 11};
    a.damageNums = {120, -5};
    a.treatmentNums = {0, 40};
    a.isBoms = {1, 0};
    a.addBuffID = {7, -1};
    a.removeBuffIDs = {{}, {4, 5}};
    a.selfDamageNum = 9;
    a.selfTreatmentNum = 2;
    return a;
}

TEST(FightActDataTest, ReadsRecordsWhateverTheirOrderAndNumberForm) {
    const Value written = sample().toValue();
    // The same fields backwards, numbers as texts, critical hits as numbers, one member more.
    Value reordered = Value::object();
    // Walking the members from the end gives a record with the same content in reverse order, so a
    // reader that relied on position would fail.
    const auto& members = written.asObject().members();
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        reordered.set(it->first.view(), it->second);
    reordered.set("attPosiID", "3");
    // -5.7 must become -5 to match the sample; rounding down would give -6.
    reordered.set("damageNums", Value::array({"120", -5.7}));  // cut toward zero
    reordered.set("isBoms", Value::array({1, 0}));
    reordered.set("note", "kept by the server");

    for (const Value& record : {written, reordered}) {
        SCOPED_TRACE(Json::stringify(record));
        const auto read = FightActData::objToData(record);
        ASSERT_TRUE(read);
        // Writing the result out again compares all fields in one step, and also shows that the
        // extra member "note" isn't carried along.
        EXPECT_TRUE(read->toValue().equals(written)) << Json::stringify(read->toValue());
    }
}

TEST(FightActDataTest, RefusesRecordsWithAFieldMissingOfTheWrongKindOrTooShort) {
    const Value good = sample().toValue();
    std::vector<std::pair<std::string, Value>> cases;
    // One case for each field the writer puts out, so a field added to the record is covered here
    // without a change to the test.
    for (const auto& [key, value] : good.asObject().members()) {
        Value missing = good.clone();
        missing.remove(key.view());
        cases.emplace_back("without " + std::string(key.view()), missing);
    }
    // Each entry spoils one field of an otherwise good record: a text that is no number, a list in
    // place of a number or the reverse, a null, or a wrong entry deep inside removeBuffIDs. The
    // lists with one entry are too short because accPosiID names two targets.
    const std::vector<std::pair<const char*, Value>> changes = {
        {"attPosiID", "three"},
        {"skillID", Value::array({101})},
        {"accPosiID", 10},
        {"damageNums", Value::array({120})},
        {"treatmentNums", Value::array({0, Value::array()})},
        {"isBoms", true},
        {"addBuffID", Value::array({7, Value()})},
        {"removeBuffIDs", Value::array({Value::array(), 4})},
        {"removeBuffIDs", Value::array({Value::array()})},
        {"removeBuffIDs", Value::array({Value::array(), Value::array({4, "five"})})},
        {"selfDamageNum", Value()},
        {"selfTreatmentNum", Value::object()},
    };
    for (const auto& [key, value] : changes) {
        Value changed = good.clone();
        changed.set(key, value);
        cases.emplace_back(std::string(key) + " as " + Json::stringify(value), changed);
    }
    // A good record wrapped in a list is refused as well.
    cases.emplace_back("a list", Value::array({good}));
    for (const auto& [what, record] : cases) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(FightActData::objToData(record));
        // Read into a used record, nothing of it stays.
        FightActData into = sample();
        EXPECT_FALSE(FightActData::read(record, into));
        EXPECT_TRUE(into.toValue().equals(FightActData().toValue())) << Json::stringify(into.toValue());
    }
}

TEST(FightActDataTest, ARoundReadIntoUsedRecordsLeavesOutTheBadOnesAndKeepsNothingOld) {
    FightActData plain;
    // An act without targets is still a valid record; its lists are simply empty. The bad record
    // after it has one field and must be dropped without ending the round.
    plain.attPosiID = 12;
    const Value bad = Value::object({{"attPosiID", 1}});
    const Value round = Value::array({plain.toValue(), bad, sample().toValue()});

    // Five used records for a round that yields two: the list must shrink, and used[0], which held
    // two targets, must end up with none.
    std::vector<FightActData> used(5, sample());
    FightActData::objArrToDataArr(round, used);
    ASSERT_EQ(used.size(), 2u);
    EXPECT_TRUE(used[0].toValue().equals(plain.toValue())) << Json::stringify(used[0].toValue());
    EXPECT_TRUE(used[1].toValue().equals(sample().toValue())) << Json::stringify(used[1].toValue());

    const auto fresh = FightActData::objArrToDataArr(round);
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_TRUE(fresh[0].toValue().equals(plain.toValue()));

    // A round that isn't a list at all empties the output, so the acts of an earlier round can't
    // be replayed again.
    FightActData::objArrToDataArr(Value("no round"), used);
    EXPECT_TRUE(used.empty());
}

}  // namespace
