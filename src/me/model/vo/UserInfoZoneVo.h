#pragma once
// A zone in which the account has played.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct UserInfoZoneVo {
    std::string id;

    static const platform::data::RecordFields<UserInfoZoneVo>& fields() {
        static const auto t = platform::data::RecordFields<UserInfoZoneVo>().add("id", &UserInfoZoneVo::id);
        return t;
    }
};

}  // namespace me::model::vo
