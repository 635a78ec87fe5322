#pragma once
// The player's arena campaign: the gate of the current fight, the frontier gate, the stamina
// timestamp, the best stars per gate and today's challenges.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace me::model::vo {

class DragRace {
  public:
    static constexpr std::int32_t perIsLandGateTotalNum = 30;
    static constexpr std::int32_t perMapGateNum = 30;
    static constexpr std::int32_t startIsLandNum = 7;
    static constexpr std::int32_t bossgate = 30;

    // From the login reply's private state.
    static DragRace fromPrivateState(const platform::data::Value& state);

    std::int32_t _curFightGateId = 1;
    std::int32_t raceLevel = 1;
    std::int64_t arenasTs = 1;
    std::map<std::string, std::int32_t> arenasGrade;
    std::vector<std::int32_t> arenasDayChallengeCount;

    // Stamina regained since arenasTs at the server clock `nowSeconds`, within 0 and the maximum.
    std::int32_t DayLeftPhysicalPoint(double nowSeconds, std::int32_t recoverSeconds,
                                      std::int32_t countMax) const;
    // Takes the stamina timestamp of a reply; a reply without one keeps the stamina as it is.
    void takeArenasTs(const platform::data::Value& reply);
    void RefreshArenaRecord(std::int32_t gateId, std::int32_t starNum = 0);
    std::map<std::int32_t, std::int32_t> getArenasDayChallengeCount() const;
    std::int32_t TotalStarNUM() const;
    // The island of a gate: id / 30 rounded up.
    static std::int32_t islandOfGate(std::int32_t gateId);
};

}  // namespace me::model::vo
