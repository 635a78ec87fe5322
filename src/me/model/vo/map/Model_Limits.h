#pragma once
// How many buildings of a type a player level allows ("limits" row).

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo::map {

struct Model_Limits {
    std::string lvl;
    std::string type;
    std::string num;

    static const platform::data::RecordFields<Model_Limits>& fields() {
        using R = Model_Limits;
        static const auto t =
            platform::data::RecordFields<R>().add("lvl", &R::lvl).add("type", &R::type).add("num", &R::num);
        return t;
    }
};

}  // namespace me::model::vo::map
