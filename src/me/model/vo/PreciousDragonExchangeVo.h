#pragma once
// One precious-pet exchange: the species of the egg the token buys and its name.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct PreciousDragonExchangeVo {
    std::string id, petid, name;

    static const platform::data::RecordFields<PreciousDragonExchangeVo>& fields() {
        static const auto t = platform::data::RecordFields<PreciousDragonExchangeVo>()
                                  .add("id", &PreciousDragonExchangeVo::id)
                                  .add("petid", &PreciousDragonExchangeVo::petid)
                                  .add("name", &PreciousDragonExchangeVo::name);
        return t;
    }
};

}  // namespace me::model::vo
