#pragma once
// One cumulative recharge rebate activity of the table "cumulRechargeGift": its window on the
// server clock and its reward tiers (`rewards`, the JSON text of a list of tiers).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/RechargeRewardContentVo.h"
#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct RechargeActiveVo {
    std::string id, name;
    std::int32_t activeStartTs = 0, activeEndTs = 0;
    std::string calculateStartTs, calculateEndTs, rewards, tag, description;

    // The tiers, ascending by id; decoded once.
    const std::vector<std::shared_ptr<RechargeRewardContentVo>>& RewardsContentArr() const {
        if (!tiers_)
            tiers_ = std::make_shared<const Tiers>(
                RechargeRewardContentVo::listOf(platform::data::Value(rewards)));
        return *tiers_;
    }

    static const platform::data::RecordFields<RechargeActiveVo>& fields() {
        using R = RechargeActiveVo;
        static const auto t = platform::data::RecordFields<R>()
                                  .add("id", &R::id)
                                  .add("name", &R::name)
                                  .add("activeStartTs", &R::activeStartTs)
                                  .add("activeEndTs", &R::activeEndTs)
                                  .add("calculateStartTs", &R::calculateStartTs)
                                  .add("calculateEndTs", &R::calculateEndTs)
                                  .add("rewards", &R::rewards)
                                  .add("tag", &R::tag)
                                  .add("description", &R::description);
        return t;
    }

  private:
    using Tiers = std::vector<std::shared_ptr<RechargeRewardContentVo>>;
    mutable std::shared_ptr<const Tiers> tiers_;
};

}  // namespace me::model::vo
