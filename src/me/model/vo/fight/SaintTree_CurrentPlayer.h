#pragma once
// The holder of a holy tree: only the declared fields of the server's holder object.

#include <string>

#include "platform/data/Value.h"

namespace me::model::vo::fight {

struct SaintTree_CurrentPlayer {
    std::string oid;
    platform::data::Value zoneid;  // none when the server sends none
    std::string name;

    // Zone, "区:", name: plain text, never markup.
    std::string holderText() const;
    static SaintTree_CurrentPlayer from(const platform::data::Value& raw);
};

}  // namespace me::model::vo::fight
