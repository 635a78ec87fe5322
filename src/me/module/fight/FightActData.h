#pragma once
// What one unit did in one turn: the record the client uploads and the server replays. The six
// per-target lists are aligned with accPosiID.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace me::module::fight {

class FightActData {
  public:
    std::int32_t attPosiID = -1;
    std::int32_t skillID = -1;  // -1: the unit did nothing this turn
    std::vector<std::int32_t> accPosiID;
    std::vector<std::int32_t> damageNums;
    std::vector<std::int32_t> treatmentNums;
    std::vector<std::uint8_t> isBoms;  // 1: a critical hit (bytes: set at every hit)
    std::vector<std::int32_t> addBuffID;
    std::vector<std::vector<std::int32_t>> removeBuffIDs;
    std::int32_t selfDamageNum = 0;
    std::int32_t selfTreatmentNum = 0;  // never written by the client

    static FightActData createData() { return {}; }
    // n targets: positions and amounts 0, no critical hits, addBuffID -1, no removals.
    void init(std::size_t n);
    // As made: no unit, no skill, no targets; the lists keep their room for the next record.
    void reset();

    // A server record with the ten fields; none (logged) when a field is missing or of the wrong
    // kind, or a per-target list is shorter than accPosiID.
    static std::optional<FightActData> objToData(const platform::data::Value& record);
    // The same into `out`, whose lists keep their room; false (logged, `out` reset) for a record
    // that can't be read.
    static bool read(const platform::data::Value& record, FightActData& out);
    // One round of the server's list; records that can't be read are left out (logged).
    static std::vector<FightActData> objArrToDataArr(const platform::data::Value& round);
    // The same into `out`, reusing its records.
    static void objArrToDataArr(const platform::data::Value& round, std::vector<FightActData>& out);
    // The same into the first records of `out`, which only grows (its records keep their lists
    // from round to round); how many were read.
    static std::size_t readRecords(const platform::data::Value& round, std::vector<FightActData>& out);

    // A server record appended to `to` in the flat form a replay keeps its acts in: its size, the
    // unit, the skill, the self amounts, where each of the six lists starts (from the record's first
    // number), then the lists, each as its length and its numbers (the removed buffs as their count
    // and each target's list). The rules of `read`; false (logged, `to` as it was) for a record that
    // can't be read.
    static bool appendFlat(const platform::data::Value& record, std::vector<std::int32_t>& to);
    // The readable records of a round appended so (the others logged); how many.
    static std::size_t appendRound(const platform::data::Value& round, std::vector<std::int32_t>& to);
    // A record of that form into `out`, whose lists keep their room; where the next one starts.
    static const std::int32_t* readFlat(const std::int32_t* from, FightActData& out);
    // The places of that form's first numbers; the six lists' places follow in field order.
    enum FlatSlot : int {
        kFlatSize,
        kFlatUnit,
        kFlatSkill,
        kFlatSelfDamage,
        kFlatSelfTreatment,
        kFlatLists,
        kFlatHead = kFlatLists + 6
    };
    // A flat record read in place: a replay checks an act before it reads it into a unit's record.
    static std::int32_t flatUnit(const std::int32_t* from) { return from[kFlatUnit]; }
    static std::int32_t flatSkill(const std::int32_t* from) { return from[kFlatSkill]; }
    // The targets' count, then their positions.
    static const std::int32_t* flatTargets(const std::int32_t* from) { return from + from[kFlatLists]; }
    static const std::int32_t* flatNext(const std::int32_t* from) { return from + from[kFlatSize]; }
    // The record in the form the server reads: exactly the ten fields.
    platform::data::Value toValue() const;
};

}  // namespace me::module::fight
