/*
 * Carries one row of level data and the table that ties its column names to its members, so a
 * generic reader can fill the record by name.
 */
#pragma once
// One level of the golden-egg mini-game.

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct GoldEggLevelVo {
    std::string tid;
    std::string id;
    // The one numeric column; it starts at 0 so that a fresh record never holds an indeterminate
    // value.
    std::int32_t maxpoint = 0;
    std::string itemid;
    std::string tag;
    std::string tag2;
    std::string tag3;

    static const platform::data::RecordFields<GoldEggLevelVo>& fields() {
        // Built on the first call and shared afterwards, so the returned reference stays valid
        // until program exit.
        static const auto t = platform::data::RecordFields<GoldEggLevelVo>()
                                  .add("tid", &GoldEggLevelVo::tid)
                                  .add("id", &GoldEggLevelVo::id)
                                  .add("maxpoint", &GoldEggLevelVo::maxpoint)
                                  .add("itemid", &GoldEggLevelVo::itemid)
                                  .add("tag", &GoldEggLevelVo::tag)
                                  .add("tag2", &GoldEggLevelVo::tag2)
                                  .add("tag3", &GoldEggLevelVo::tag3);
        return t;
    }
};

}  // namespace me::model::vo
