#pragma once
// One elixir formula; `type` 1 to 4 names its list.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct DanyaoFangInfo {
    std::string id;
    std::string type;

    static const platform::data::RecordFields<DanyaoFangInfo>& fields() {
        static const auto t = platform::data::RecordFields<DanyaoFangInfo>()
                                  .add("id", &DanyaoFangInfo::id)
                                  .add("type", &DanyaoFangInfo::type);
        return t;
    }
};

}  // namespace me::model::vo
