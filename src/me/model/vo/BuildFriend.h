#pragma once
// A friend helping at a market building, or a hired NPC helper ("buildnpcfriend-" and its number).

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct BuildFriend {
    std::string oid, name, img, pf;

    static const platform::data::RecordFields<BuildFriend>& fields() {
        static const auto t = platform::data::RecordFields<BuildFriend>()
                                  .add("oid", &BuildFriend::oid)
                                  .add("name", &BuildFriend::name)
                                  .add("img", &BuildFriend::img)
                                  .add("pf", &BuildFriend::pf);
        return t;
    }
};

}  // namespace me::model::vo
