#pragma once
// One elixir-master level of the alchemist table.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct UserDanyaoInfo {
    std::string id;
    std::string name;
    // Percentage points added to refining.
    std::string successrate;
    // Experience needed to leave this level.
    std::string experience;
    // The formula ids this level unlocks, joined by commas.
    std::string unlockformula;

    static const platform::data::RecordFields<UserDanyaoInfo>& fields() {
        static const auto t = platform::data::RecordFields<UserDanyaoInfo>()
                                  .add("id", &UserDanyaoInfo::id)
                                  .add("name", &UserDanyaoInfo::name)
                                  .add("successrate", &UserDanyaoInfo::successrate)
                                  .add("experience", &UserDanyaoInfo::experience)
                                  .add("unlockformula", &UserDanyaoInfo::unlockformula);
        return t;
    }
};

}  // namespace me::model::vo
