#pragma once
// One build-reward row: `content` is JSON text of catalog item id to count.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct BuildRewardVo {
    std::string id;
    std::string name;
    std::string content;
    std::string tag;

    static const platform::data::RecordFields<BuildRewardVo>& fields() {
        static const auto t = platform::data::RecordFields<BuildRewardVo>()
                                  .add("id", &BuildRewardVo::id)
                                  .add("name", &BuildRewardVo::name)
                                  .add("content", &BuildRewardVo::content)
                                  .add("tag", &BuildRewardVo::tag);
        return t;
    }
};

}  // namespace me::model::vo
