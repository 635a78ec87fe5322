#pragma once
// The player's pet book: book experience, the stages collected per species and the best stars
// per species.

#include <cstdint>

#include "platform/data/Value.h"

namespace me::model::vo {

struct ZumbraManualModel {
    std::int32_t exp = 0;
    // Species id -> list of stage numbers (0 egg, 1 to 3 forms).
    platform::data::Value zumbraDic = platform::data::Value::object();
    // Species id -> best star count; null until a star is recorded.
    platform::data::Value zumbraStarDic;
    platform::data::Value rewarded, attributeSuits, starSuits;

    // From the login's `zumbraManual`; anything but an object gives an empty book.
    static ZumbraManualModel from(const platform::data::Value& source);
};

}  // namespace me::model::vo
