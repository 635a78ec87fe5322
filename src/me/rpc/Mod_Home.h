#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_Home {
    static constexpr RequestDescriptor homeRegister{OpeCode::ope_home,
                                                    CmdCode::cmd_home_HomeRegisterOrChangeName};
    static constexpr RequestDescriptor homeSameLevelRank{OpeCode::ope_home, CmdCode::cmd_home_SameLevelRank};
    static constexpr RequestDescriptor homeLocalServerRank{OpeCode::ope_home,
                                                           CmdCode::cmd_home_LocalServerRank};
    static constexpr RequestDescriptor homeAllServerRank{OpeCode::ope_home, CmdCode::cmd_home_AllServerRank};
    static constexpr RequestDescriptor homeWorship{OpeCode::ope_home, CmdCode::cmd_home_Worship};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
