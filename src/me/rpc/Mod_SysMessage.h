#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_SysMessage {
    static constexpr RequestDescriptor sysmessage_getSysMessage{OpeCode::ope_sysmessage,
                                                                CmdCode::cmd_system_getsysmessage};
    static constexpr RequestDescriptor sysmessage_logreport{OpeCode::ope_sysmessage,
                                                            CmdCode::cmd_system_logreport};
    static constexpr RequestDescriptor sysmessage_clienttick{OpeCode::ope_sysmessage,
                                                             CmdCode::cmd_system_clienttick};
    static constexpr RequestDescriptor sysmessage_userSendSysmessage{OpeCode::ope_sysmessage,
                                                                     CmdCode::cmd_system_userSendsysmessage};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
