#pragma once
// The body of the applications screen's notifications: the pending applications shown, and for a
// decision the application decided and whether it is agreed.

#include <memory>
#include <vector>

#include "me/model/vo/guild/ApplierGuild.h"

namespace me::model::vo::guild {

struct ApplyGuildVo {
    std::vector<std::shared_ptr<ApplierGuild>> appliers;
    std::shared_ptr<ApplierGuild> applier;
    bool agree = false;
};

}  // namespace me::model::vo::guild
