#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

#define ME_RPC_MOD_FRIEND(X)                                           \
    X(get_app_friends, CmdCode::cmd_friend_getappfriends)              \
    X(friend_getappfriendinfos, CmdCode::cmd_friend_getappfriendinfos) \
    X(friend_visitappfriend, CmdCode::cmd_friend_visitappfriend)       \
    X(friend_getappfriendgift, CmdCode::cmd_friend_getappfriendgift)   \
    X(friend_gobackhome, CmdCode::cmd_friend_gobackhome)

namespace me::rpc {

struct Mod_Friend {
    ME_RPC_DESCRIPTORS(ope_friend, ME_RPC_MOD_FRIEND)
};

}  // namespace me::rpc
