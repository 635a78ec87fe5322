/*
 * Holds one row of guild level limits as text, with a name-to-member table through which generic
 * code reads it.
 */
#pragma once
// One guild level.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct GuildLevel {
    std::string id;
    // Kept as text, so convert before comparing: as strings "9" sorts after "10".
    std::string maxxp;
    std::string maxnum;
    std::string tag1;
    std::string tag2;

    static const platform::data::RecordFields<GuildLevel>& fields() {
        static const auto t = platform::data::RecordFields<GuildLevel>()
                                  .add("id", &GuildLevel::id)
                                  .add("maxxp", &GuildLevel::maxxp)
                                  .add("maxnum", &GuildLevel::maxnum)
                                  .add("tag1", &GuildLevel::tag1)
                                  .add("tag2", &GuildLevel::tag2);
        return t;
    }
};

}  // namespace me::model::vo
