#pragma once
// The player's sneak-raid state as the server sends it (`sneakinfo`, the reply to 6630): the
// target list and its free renewal time, the team slot limit, today's raid limit, the steals of
// the raid under way, the raids made (`roblist`) and the guard and raid teams. "Today" is the day
// of the server clock in the device's zone; the counts are worked out anew on every read.

#include <cstdint>
#include <vector>

#include "platform/data/Value.h"

namespace me::model::vo {
class GlobalParams;
}

namespace me::model::vo::interact {

class SneakInfoModel {
  public:
    std::int64_t playerlistts = 0;
    std::int32_t armyMaxCount = 1;
    std::int32_t sneakLimit = 10;
    std::int32_t stealCount = 0;
    platform::data::Value playerlist = platform::data::Value::array();
    platform::data::Value roblist = platform::data::Value::array();
    std::vector<platform::data::Value> guardarmy;
    std::vector<platform::data::Value> sneakarmy;

    // The defaults with every key of the object that the record declares; none gives the defaults.
    static SneakInfoModel from(const platform::data::Value& info);

    // Local midnight, in epoch seconds, of the day that holds `now`.
    static std::int64_t todayZerots(double now);
    // The raids made today, by the server clock.
    std::int32_t TodaySneakCount() const;
    std::int32_t TodaySneakCount(double now) const;
    // Whether the target (an object with `oid`) was raided today.
    bool checkHasSneakIntoSomePlayer(const platform::data::Value& target) const;
    bool checkHasSneakIntoSomePlayer(const platform::data::Value& target, double now) const;
    // The diamonds of one more raid today, and whether one may still be bought.
    std::int32_t buyAppendSneakCostCash() const;
    std::int32_t buyAppendSneakCostCash(const GlobalParams& params) const;
    bool checkTodayCouldBuyAppendSneak() const;
    bool checkTodayCouldBuyAppendSneak(const GlobalParams& params) const;

    static platform::data::Value armyValue(const std::vector<platform::data::Value>& army);
    static std::vector<platform::data::Value> armyOf(const platform::data::Value& army);
};

}  // namespace me::model::vo::interact
