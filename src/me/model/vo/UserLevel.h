#pragma once
// One row of the level table: the total experience of a level and its rewards.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct UserLevel {
    std::string level;
    std::string xp_required;
    std::string xp_need;
    std::string cash;
    std::string gold;
    std::string food;

    static const platform::data::RecordFields<UserLevel>& fields() {
        static const auto t = platform::data::RecordFields<UserLevel>()
                                  .add("level", &UserLevel::level)
                                  .add("xp_required", &UserLevel::xp_required)
                                  .add("xp_need", &UserLevel::xp_need)
                                  .add("cash", &UserLevel::cash)
                                  .add("gold", &UserLevel::gold)
                                  .add("food", &UserLevel::food);
        return t;
    }
};

}  // namespace me::model::vo
