#pragma once
// One reward tier of a recharge rebate: its number, the recharge it needs and the catalog items
// it gives.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace me::model::vo {

struct RechargeRewardContentVo {
    std::int32_t id = 0;
    std::int32_t cost = 0;
    std::vector<std::string> reward;

    // Fields copied by name; anything but an object gives an empty tier.
    static RechargeRewardContentVo fromValue(const platform::data::Value& v);
    // One tier per object of a list (or of a JSON text of one), ascending by id.
    static std::vector<std::shared_ptr<RechargeRewardContentVo>> listOf(const platform::data::Value& tiers);
    platform::data::Value toValue() const;
};

}  // namespace me::model::vo
