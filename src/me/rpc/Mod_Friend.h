#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_Friend {
    static constexpr RequestDescriptor get_app_friends{OpeCode::ope_friend,
                                                       CmdCode::cmd_friend_getappfriends};
    static constexpr RequestDescriptor friend_getappfriendinfos{OpeCode::ope_friend,
                                                                CmdCode::cmd_friend_getappfriendinfos};
    static constexpr RequestDescriptor friend_visitappfriend{OpeCode::ope_friend,
                                                             CmdCode::cmd_friend_visitappfriend};
    static constexpr RequestDescriptor friend_getappfriendgift{OpeCode::ope_friend,
                                                               CmdCode::cmd_friend_getappfriendgift};
    static constexpr RequestDescriptor friend_gobackhome{OpeCode::ope_friend, CmdCode::cmd_friend_gobackhome};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
