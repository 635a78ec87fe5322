/*
 * Keeps the arena campaign's progress, built from the login state and then changed by
 * takeArenasTs() and RefreshArenaRecord(). Stamina is not stored but worked out from arenasTs on
 * demand, so moving that stamp is what changes it. Star totals and daily counts are likewise
 * derived from the two collections at each call.
 */
#include "me/model/vo/DragRace.h"
#include "platform/data/Saturating.h"

#include <cmath>

namespace me::model::vo {

using platform::data::Saturating;
using platform::data::Value;

DragRace DragRace::fromPrivateState(const Value& state) {
    DragRace race;
    // An absent key leaves the member's default, which is 1 here and for raceLevel.
    if (state.has("arenasTs")) race.arenasTs = state["arenasTs"].toInt();
    if (state.has("arenasIndex")) race.raceLevel = static_cast<std::int32_t>(state["arenasIndex"].toInt());
    const Value& grade = state["arenasGrade"];
    if (grade.isObject())
        for (const auto& [gate, stars] : grade.asObject().members())
            race.arenasGrade[std::string(gate)] = static_cast<std::int32_t>(stars.toInt());
    const Value& today = state["arenasDayChallengeCount"];
    if (today.isArray())
        for (const Value& gate : today.asArray())
            race.arenasDayChallengeCount.push_back(static_cast<std::int32_t>(gate.toInt()));
    return race;
}

std::int32_t DragRace::DayLeftPhysicalPoint(double nowSeconds, std::int32_t recoverSeconds,
                                            std::int32_t countMax) const {
    if (recoverSeconds <= 0) return countMax > 0 ? countMax : 0;
    // With arenasTs 1000, a clock of 1950 and 300 seconds a point, 3.17 floors to 3.
    const double regained = std::floor((nowSeconds - static_cast<double>(arenasTs)) / recoverSeconds);
    // Written as a negation so that not-a-number also ends at 0.
    if (!(regained > 0)) return 0;
    return regained > countMax ? countMax : static_cast<std::int32_t>(regained);
}

void DragRace::takeArenasTs(const Value& reply) {
    const Value& ts = reply["arenasTs"];
    if (ts.isNil()) return;
    const double v = ts.toNumber();
    // A stamp beyond any clock is no stamp.
    if (std::isfinite(v) && std::fabs(v) < 1e15) arenasTs = static_cast<std::int64_t>(v);
}

// The stars of a gate only rise, but each call adds to today's list, so repeats count.
void DragRace::RefreshArenaRecord(std::int32_t gateId, std::int32_t starNum) {
    const std::string key = std::to_string(gateId);
    auto it = arenasGrade.find(key);
    if (it == arenasGrade.end())
        arenasGrade[key] = starNum;
    else if (starNum > it->second)
        it->second = starNum;
    arenasDayChallengeCount.push_back(gateId);
}

std::map<std::int32_t, std::int32_t> DragRace::getArenasDayChallengeCount() const {
    std::map<std::int32_t, std::int32_t> counts;
    for (std::int32_t gate : arenasDayChallengeCount)
        ++counts[gate];
    return counts;
}

std::int32_t DragRace::TotalStarNUM() const {
    std::int32_t total = 0;
    for (const auto& [gate, stars] : arenasGrade)
        total = Saturating::add(total, stars);
    return total;
}

std::int32_t DragRace::islandOfGate(std::int32_t gateId) {
    // The division is done in double, as integer division would cut 31 / 30 to 1 before the
    // rounding up; gate 30 gives 1 and gate 31 gives 2.
    return static_cast<std::int32_t>(std::ceil(static_cast<double>(gateId) / perIsLandGateTotalNum));
}

}  // namespace me::model::vo
