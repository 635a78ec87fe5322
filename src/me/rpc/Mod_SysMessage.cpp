/*
 * Lists the descriptors for system messages, log reports and client ticks under module code 10, in
 * one table that lasts until the program exits.
 */
#include "me/rpc/Mod_SysMessage.h"

namespace me::rpc {

const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_SysMessage::all() {
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"sysmessage_getSysMessage", sysmessage_getSysMessage},
        {"sysmessage_logreport", sysmessage_logreport},
        {"sysmessage_clienttick", sysmessage_clienttick},
        {"sysmessage_userSendSysmessage", sysmessage_userSendSysmessage},
    };
    return members;
}

}  // namespace me::rpc
