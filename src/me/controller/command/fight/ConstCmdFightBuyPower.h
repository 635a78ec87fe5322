/*
 * Holds the name and types as plain C strings, to be compared by content, for instance against a
 * std::string.
 */
#pragma once
// The stamina purchase's notification and its types.

namespace me::controller::command::fight {

struct ConstCmdFightBuyPower {
    static constexpr const char* CmdFightBuyPower = "CmdFightBuyPower";
    static constexpr const char* CmdFightBuyPower_show = "CmdFightBuyPower_show";
    static constexpr const char* CmdFightBuyPower_hide = "CmdFightBuyPower_hide";
    static constexpr const char* CmdFightBuyPower_buyPower = "CmdFightBuyPower_buyPower";
    // The suffix is closeBtn, not close as in ConstCmdArenasDetail.
    static constexpr const char* CmdFightBuyPower_closeBtn = "CmdFightBuyPower_closeBtn";
    static constexpr const char* CmdFightBuyPower_buyPowerCallBack = "CmdFightBuyPower_buyPowerCallBack";
};

}  // namespace me::controller::command::fight
