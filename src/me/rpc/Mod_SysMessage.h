#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

#define ME_RPC_MOD_SYSMESSAGE(X)                                   \
    X(sysmessage_getSysMessage, CmdCode::cmd_system_getsysmessage) \
    X(sysmessage_logreport, CmdCode::cmd_system_logreport)         \
    X(sysmessage_clienttick, CmdCode::cmd_system_clienttick)       \
    X(sysmessage_userSendSysmessage, CmdCode::cmd_system_userSendsysmessage)

namespace me::rpc {

struct Mod_SysMessage {
    ME_RPC_DESCRIPTORS(ope_sysmessage, ME_RPC_MOD_SYSMESSAGE)
};

}  // namespace me::rpc
