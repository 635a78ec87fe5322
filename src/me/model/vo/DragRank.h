#pragma once
// The rank ladder's state from a rank main reply: the top and challengeable places, the player's
// place, runs and counts, ladder diamonds and the ladder team. Also the ladder's day rules on the
// server clock read in the device's zone: the 12:00 to 23:00 window, the forward allowance that
// drops after the close date, and what a challenge takes from the main diamonds.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/data/Value.h"

namespace me::model::vo {

class GlobalParams;

class DragRank {
  public:
    platform::data::Value topList;
    platform::data::Value seekList;
    std::int32_t ranking = 0;
    std::int32_t rankSucNum = 0;
    std::int32_t rankSucCount = 0;
    std::int32_t rankFailCount = 0;
    std::int32_t rankMaxSucNum = 0;
    std::int32_t rankCash = 0;
    std::int32_t rankTodayChallengeTimes = 0;
    std::int32_t rankTodayChallengeBackTimes = 0;
    std::int32_t rankTodayChallengeFowardTimes = 0;
    std::vector<std::int32_t> rankArmyList;

    // A reply holding `isNewRankUser` gives none: the player may not join this month.
    static std::shared_ptr<DragRank> fromMainReply(const platform::data::Value& reply);

    // Some pet of the team is no longer on the island.
    bool isLocked() const;
    bool checkRankArmyNeedConfig() const;

    // A ladder entry with no holder.
    static bool isVacant(const platform::data::Value& entry);
    // Open from 12:00:00 up to 23:00:00 of the server clock's local day, when the ladder is on.
    static bool chekRankIsOpen(const GlobalParams& params, std::int64_t serverNow);
    static std::int32_t CurrDayChallengeForwardTimes(const GlobalParams& params, std::int64_t serverNow);
    static std::int32_t CurrDayChallengeBackTimes(const GlobalParams& params);
    // The diamonds of the player's own account that one challenge takes once rankCash is spent.
    std::int32_t cashShortfall(const GlobalParams& params) const;
};

}  // namespace me::model::vo
