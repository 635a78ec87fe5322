/*
 * Pairs a text with its id and maps both columns by name for generic record code.
 */
#pragma once
// One text of the configuration, by id.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct MessageVo {
    std::string id;
    std::string content;

    static const platform::data::RecordFields<MessageVo>& fields() {
        // A new column needs both a member and an entry here.
        static const auto t = platform::data::RecordFields<MessageVo>()
                                  .add("id", &MessageVo::id)
                                  .add("content", &MessageVo::content);
        return t;
    }
};

}  // namespace me::model::vo
