#pragma once
// The limit shop's command and its request types; each string equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdLimitShop {
    static constexpr const char* LimitShopCommand = "LimitShopCommand";
    static constexpr const char* LimitShopCommand_show = "LimitShopCommand_show";
    static constexpr const char* LimitShopCommand_hide = "LimitShopCommand_hide";
    static constexpr const char* LimitShopCommand_buy = "LimitShopCommand_buy";
    static constexpr const char* LimitShopCommand_UpdataList = "LimitShopCommand_UpdataList";
};

}  // namespace me::controller::command::constant
