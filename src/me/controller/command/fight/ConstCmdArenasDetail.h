/*
 * Gives sender and receiver one shared set of compile-time strings, usable without an object of
 * the struct.
 */
#pragma once
// The arena gate detail's notification and its types.

namespace me::controller::command::fight {

struct ConstCmdArenasDetail {
    static constexpr const char* ArenasDetailCommand = "ArenasDetailCommand";
    static constexpr const char* ArenasDetailCommand_show = "ArenasDetailCommand_show";
    static constexpr const char* ArenasDetailCommand_hide = "ArenasDetailCommand_hide";
    static constexpr const char* ArenasDetailCommand_close = "ArenasDetailCommand_close";
    static constexpr const char* ArenasDetailCommand_ok = "ArenasDetailCommand_ok";
    // This value is a prefix of the next one, so receivers have to compare the whole string; a
    // prefix test for saodang would also accept saodangCallBack.
    static constexpr const char* ArenasDetailCommand_saodang = "ArenasDetailCommand_saodang";
    static constexpr const char* ArenasDetailCommand_saodangCallBack = "ArenasDetailCommand_saodangCallBack";
};

}  // namespace me::controller::command::fight
