/*
 * Lists five descriptors by name in a table made on first use. The names start with active_, yet
 * they are members of Mod_DanwangRank and absent from Mod_Active's table.
 */
#include "me/rpc/Mod_DanwangRank.h"

namespace me::rpc {

const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_DanwangRank::all() {
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"active_danwangrank", active_danwangrank},
        {"active_danwangranklast", active_danwangranklast},
        {"active_danwangrankevery", active_danwangrankevery},
        {"active_danwangworship", active_danwangworship},
        {"active_userDanWangScore", active_userDanWangScore},
    };
    return members;
}

}  // namespace me::rpc
