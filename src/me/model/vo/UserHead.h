/*
 * Holds one selectable picture row and the table that binds its record names, which are
 * case-sensitive strings such as "ImgPath".
 */
#pragma once
// One head picture the player can choose.

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct UserHead {
    // The one numeric member; an unfilled row has 0 here, just like a row whose id is 0.
    std::int32_t id = 0;
    std::string ImgPath;
    std::string subtype;
    std::string conditions;

    static const platform::data::RecordFields<UserHead>& fields() {
        static const auto t = platform::data::RecordFields<UserHead>()
                                  .add("id", &UserHead::id)
                                  .add("ImgPath", &UserHead::ImgPath)
                                  .add("subtype", &UserHead::subtype)
                                  .add("conditions", &UserHead::conditions);
        return t;
    }
};

}  // namespace me::model::vo
