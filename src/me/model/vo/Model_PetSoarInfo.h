#pragma once
// A soaring phase row ("flydanInfo"), one per phase number; the soaring screen reads the rest.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct Model_PetSoarInfo {
    std::string id, propertyVal;

    static const platform::data::RecordFields<Model_PetSoarInfo>& fields() {
        using R = Model_PetSoarInfo;
        static const auto t =
            platform::data::RecordFields<R>().add("id", &R::id).add("propertyVal", &R::propertyVal);
        return t;
    }
};

}  // namespace me::model::vo
