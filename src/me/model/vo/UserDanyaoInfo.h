#pragma once
// One elixir-master level of the alchemist table.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct UserDanyaoInfo {
    std::string id;

    static const platform::data::RecordFields<UserDanyaoInfo>& fields() {
        static const auto t = platform::data::RecordFields<UserDanyaoInfo>().add("id", &UserDanyaoInfo::id);
        return t;
    }
};

}  // namespace me::model::vo
