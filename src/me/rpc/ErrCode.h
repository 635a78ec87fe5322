/*
 * Keeps the result codes in one list macro that is expanded twice: here into compile-time
 * constants of ErrCode, and in all() into a table of names and values. Because both come from the
 * same rows, the constants and the table cannot drift apart.
 */
#pragma once
// Result codes of a reply's err (our own numbering, shared with the development server's table).

#include <cstdint>
#include <utility>
#include <vector>

#include "me/rpc/CodeList.h"

// Values run in blocks with gaps between them, such as 201 to 212 for the err_guild rows. The
// compiler rejects a repeated name but not a repeated value.
#define ME_RPC_ERR_CODES(X)                   \
    X(succeed, 0)                             \
    X(err_msg_anotherlogin, 1)                \
    X(err_msg_illegal, 2)                     \
    X(err_msg_clientversionlow, 3)            \
    X(err_msg_updating, 4)                    \
    X(err_msg_sensword, 5)                    \
    X(err_mini_goldeggout, 101)               \
    X(err_guild_guildinfono, 201)             \
    X(err_guild_usernotguildmember, 202)      \
    X(err_guild_usernotchairman, 203)         \
    X(err_guild_userhasbeenaguildmember, 204) \
    X(err_guild_memberfull, 205)              \
    X(err_guild_appmsgnotfount, 206)          \
    X(err_guild_notEmputy, 207)               \
    X(err_guild_nameEmputy, 208)              \
    X(err_guild_nameexists, 209)              \
    X(err_guild_applyListFull, 210)           \
    X(err_guild_dissmisscodingtime, 211)      \
    X(err_guild_cannotfireyourself, 212)      \
    X(err_friend_no, 301)                     \
    X(err_Network_problems, 401)              \
    X(err_Network_Url, 402)                   \
    X(err_interact_invitecount, 501)          \
    X(err_interact_sharecount, 502)           \
    X(err_interact_requestcount, 503)         \
    X(err_interact_giftcount, 504)            \
    X(err_interact_pkcount, 505)              \
    X(err_interact_showcount, 506)

namespace me::rpc {

struct ErrCode {
    using Code = std::int32_t;
    // X(err_guild_memberfull, 205) becomes static constexpr Code err_guild_memberfull = 205, so
    // Code has to be declared above this line.
    ME_RPC_ERR_CODES(ME_RPC_CODE_MEMBER)

    // Every code with its name, in the order written.
    static const std::vector<std::pair<const char*, Code>>& all();
};

}  // namespace me::rpc
