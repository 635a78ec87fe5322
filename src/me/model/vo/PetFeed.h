#pragma once
// Food one feeding step costs at a pet level ("dragonfeed" row).

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct PetFeed {
    std::string level;
    std::string everytime;

    static const platform::data::RecordFields<PetFeed>& fields() {
        using R = PetFeed;
        static const auto t =
            platform::data::RecordFields<R>().add("level", &R::level).add("everytime", &R::everytime);
        return t;
    }
};

}  // namespace me::model::vo
