/*
 * Pairs a building's id with its worker price, both as text, and names the two for record reading.
 */
#pragma once
// The worker price of one market building.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct SocialItemVo {
    std::string id;
    // Text, so it needs converting before any arithmetic.
    std::string worker_cost;

    static const platform::data::RecordFields<SocialItemVo>& fields() {
        static const auto t = platform::data::RecordFields<SocialItemVo>()
                                  .add("id", &SocialItemVo::id)
                                  .add("worker_cost", &SocialItemVo::worker_cost);
        return t;
    }
};

}  // namespace me::model::vo
