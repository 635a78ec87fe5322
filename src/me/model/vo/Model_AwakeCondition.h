#pragma once
// The awakening condition of a category ("awakenConditionJson"): eggs needed and the price.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct Model_AwakeCondition {
    std::string id, num, cost;

    static const platform::data::RecordFields<Model_AwakeCondition>& fields() {
        using R = Model_AwakeCondition;
        static const auto t =
            platform::data::RecordFields<R>().add("id", &R::id).add("num", &R::num).add("cost", &R::cost);
        return t;
    }
};

}  // namespace me::model::vo
