#pragma once
// Result codes of a reply's err (our own numbering, shared with the development server's table).

#include <cstdint>
#include <utility>
#include <vector>

namespace me::rpc {

struct ErrCode {
    static constexpr std::int32_t succeed = 0;
    static constexpr std::int32_t err_msg_anotherlogin = 1;
    static constexpr std::int32_t err_msg_illegal = 2;
    static constexpr std::int32_t err_msg_clientversionlow = 3;
    static constexpr std::int32_t err_msg_updating = 4;
    static constexpr std::int32_t err_msg_sensword = 5;
    static constexpr std::int32_t err_mini_goldeggout = 101;
    static constexpr std::int32_t err_guild_guildinfono = 201;
    static constexpr std::int32_t err_guild_usernotguildmember = 202;
    static constexpr std::int32_t err_guild_usernotchairman = 203;
    static constexpr std::int32_t err_guild_userhasbeenaguildmember = 204;
    static constexpr std::int32_t err_guild_memberfull = 205;
    static constexpr std::int32_t err_guild_appmsgnotfount = 206;
    static constexpr std::int32_t err_guild_notEmputy = 207;
    static constexpr std::int32_t err_guild_nameEmputy = 208;
    static constexpr std::int32_t err_guild_nameexists = 209;
    static constexpr std::int32_t err_guild_applyListFull = 210;
    static constexpr std::int32_t err_guild_dissmisscodingtime = 211;
    static constexpr std::int32_t err_guild_cannotfireyourself = 212;
    static constexpr std::int32_t err_friend_no = 301;
    static constexpr std::int32_t err_Network_problems = 401;
    static constexpr std::int32_t err_Network_Url = 402;
    static constexpr std::int32_t err_interact_invitecount = 501;
    static constexpr std::int32_t err_interact_sharecount = 502;
    static constexpr std::int32_t err_interact_requestcount = 503;
    static constexpr std::int32_t err_interact_giftcount = 504;
    static constexpr std::int32_t err_interact_pkcount = 505;
    static constexpr std::int32_t err_interact_showcount = 506;

    static const std::vector<std::pair<const char*, std::int32_t>>& all();
};

}  // namespace me::rpc
