/*
 * Pairs a configuration text with its id and names both for record reading.
 */
#pragma once
// One text of the configuration, by id.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct TooltipVo {
    std::string id;
    // Empty until a record fills it.
    std::string content;

    static const platform::data::RecordFields<TooltipVo>& fields() {
        static const auto t = platform::data::RecordFields<TooltipVo>()
                                  .add("id", &TooltipVo::id)
                                  .add("content", &TooltipVo::content);
        return t;
    }
};

}  // namespace me::model::vo
