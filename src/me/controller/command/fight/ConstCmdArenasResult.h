/*
 * Keeps the command name and its types as constants, so that a misspelt member fails to compile
 * where a misspelt literal would just match nothing.
 */
#pragma once
// The arena battle result's notification and its types.

namespace me::controller::command::fight {

// The values have to stay distinct: in a chain of type tests, two equal strings would leave the
// later branch unreachable.
struct ConstCmdArenasResult {
    static constexpr const char* ArenasResultCommand = "ArenasResultCommand";
    static constexpr const char* ArenasResultCommand_show = "ArenasResultCommand_show";
    static constexpr const char* ArenasResultCommand_hide = "ArenasResultCommand_hide";
    static constexpr const char* ArenasResultCommand_close = "ArenasResultCommand_close";
    static constexpr const char* ArenasResultCommand_return = "ArenasResultCommand_return";
    static constexpr const char* ArenasResultCommand_again = "ArenasResultCommand_again";
    static constexpr const char* ArenasResultCommand_next = "ArenasResultCommand_next";
    static constexpr const char* ArenasResultCommand_feed = "ArenasResultCommand_feed";
    static constexpr const char* ArenasResultCommand_shop = "ArenasResultCommand_shop";
    static constexpr const char* ArenasResultCommand_share = "ArenasResultCommand_share";
};

}  // namespace me::controller::command::fight
