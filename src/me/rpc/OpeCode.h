/*
 * Numbers the server modules, so that a module number and a command code together identify an
 * operation.
 */
#pragma once
// Module codes of the request descriptors (our own numbering; the server reads them from the same table).

#include <cstdint>

namespace me::rpc {

// ME_RPC_DESCRIPTORS puts its first argument after OpeCode::, so a module passes the bare name,
// such as ope_pay, and gets 17. Renaming a constant here means changing the module that passes it.
struct OpeCode {
    // Numbering starts at 1; a default RequestDescriptor has ope 0, which matches no module here.
    static constexpr std::uint32_t ope_player = 1;
    static constexpr std::uint32_t ope_build = 2;
    static constexpr std::uint32_t ope_zumbra = 3;
    static constexpr std::uint32_t ope_friend = 4;
    static constexpr std::uint32_t ope_pack = 5;
    static constexpr std::uint32_t ope_shop = 6;
    static constexpr std::uint32_t ope_interact = 7;
    static constexpr std::uint32_t ope_active = 8;
    static constexpr std::uint32_t ope_fight = 9;
    static constexpr std::uint32_t ope_sysmessage = 10;
    static constexpr std::uint32_t ope_mini = 11;
    static constexpr std::uint32_t ope_guild = 12;
    static constexpr std::uint32_t ope_segment = 13;
    static constexpr std::uint32_t ope_goals = 14;
    static constexpr std::uint32_t ope_achievement = 15;
    static constexpr std::uint32_t ope_auction = 16;
    static constexpr std::uint32_t ope_pay = 17;
    static constexpr std::uint32_t ope_home = 18;
    static constexpr std::uint32_t ope_danmedicine = 19;
    static constexpr std::uint32_t ope_danwangrank = 20;
    // The values run without gaps to 21, so the next free one is 22.
    static constexpr std::uint32_t ope_plantrank = 21;
};

}  // namespace me::rpc
