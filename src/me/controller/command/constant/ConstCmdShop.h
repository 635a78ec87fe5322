#pragma once
// The shop's notification and the types that reach it.

namespace me::controller::command::constant {

struct ConstCmdShop {
    static constexpr const char* ShopPanelCommand = "ShopPanelCommand";
    static constexpr const char* ShopPanelCommand_hide = "ShopPanelCommand_hide";
    static constexpr const char* ShopPanelCommand_buy_shandow = "ShopPanelCommand_buy_shandow";
};

}  // namespace me::controller::command::constant
