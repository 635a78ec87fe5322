#pragma once
// The items-obtained popup's notification and its types.

namespace me::controller::command::constant {

struct ConstCmdShowanyGetItem {
    static constexpr const char* CmdShowanyGetItem = "CmdShowanyGetItem";
    static constexpr const char* ShowanyGetItemCommand_show = "ShowanyGetItemCommand_show";
    static constexpr const char* ShowanyGetItemCommand_hide = "ShowanyGetItemCommand_hide";
};

}  // namespace me::controller::command::constant
