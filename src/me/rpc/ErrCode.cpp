#include "me/rpc/ErrCode.h"

namespace me::rpc {

const std::vector<std::pair<const char*, std::int32_t>>& ErrCode::all() {
    static const std::vector<std::pair<const char*, std::int32_t>> codes = {
        {"succeed", succeed},
        {"err_msg_anotherlogin", err_msg_anotherlogin},
        {"err_msg_illegal", err_msg_illegal},
        {"err_msg_clientversionlow", err_msg_clientversionlow},
        {"err_msg_updating", err_msg_updating},
        {"err_msg_sensword", err_msg_sensword},
        {"err_mini_goldeggout", err_mini_goldeggout},
        {"err_guild_guildinfono", err_guild_guildinfono},
        {"err_guild_usernotguildmember", err_guild_usernotguildmember},
        {"err_guild_usernotchairman", err_guild_usernotchairman},
        {"err_guild_userhasbeenaguildmember", err_guild_userhasbeenaguildmember},
        {"err_guild_memberfull", err_guild_memberfull},
        {"err_guild_appmsgnotfount", err_guild_appmsgnotfount},
        {"err_guild_notEmputy", err_guild_notEmputy},
        {"err_guild_nameEmputy", err_guild_nameEmputy},
        {"err_guild_nameexists", err_guild_nameexists},
        {"err_guild_applyListFull", err_guild_applyListFull},
        {"err_guild_dissmisscodingtime", err_guild_dissmisscodingtime},
        {"err_guild_cannotfireyourself", err_guild_cannotfireyourself},
        {"err_friend_no", err_friend_no},
        {"err_Network_problems", err_Network_problems},
        {"err_Network_Url", err_Network_Url},
        {"err_interact_invitecount", err_interact_invitecount},
        {"err_interact_sharecount", err_interact_sharecount},
        {"err_interact_requestcount", err_interact_requestcount},
        {"err_interact_giftcount", err_interact_giftcount},
        {"err_interact_pkcount", err_interact_pkcount},
        {"err_interact_showcount", err_interact_showcount},
    };
    return codes;
}

}  // namespace me::rpc
