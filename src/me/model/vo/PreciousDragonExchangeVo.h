#pragma once
// One precious-pet exchange.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct PreciousDragonExchangeVo {
    std::string id;

    static const platform::data::RecordFields<PreciousDragonExchangeVo>& fields() {
        static const auto t =
            platform::data::RecordFields<PreciousDragonExchangeVo>().add("id", &PreciousDragonExchangeVo::id);
        return t;
    }
};

}  // namespace me::model::vo
