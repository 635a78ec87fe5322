#pragma once
// One tier of the cumulative recharge event.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct RechargeActiveVo {
    std::string id;

    static const platform::data::RecordFields<RechargeActiveVo>& fields() {
        static const auto t =
            platform::data::RecordFields<RechargeActiveVo>().add("id", &RechargeActiveVo::id);
        return t;
    }
};

}  // namespace me::model::vo
