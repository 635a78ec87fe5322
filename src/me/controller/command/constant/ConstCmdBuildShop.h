#pragma once
// The build mall's notification and the types that reach its command and its mediator.

namespace me::controller::command::constant {

struct ConstCmdBuildShop {
    static constexpr const char* BuildShopPanelCommand = "BuildShopPanelCommand";
    static constexpr const char* BuildShopPanelCommand_show = "BuildShopPanelCommand_show";
    static constexpr const char* BuildShopPanelCommand_hide = "BuildShopPanelCommand_hide";
    static constexpr const char* BuildShopPanelCommand_close_btn = "BuildShopPanelCommand_close_btn";
    static constexpr const char* BuildShopPanelCommand_buy_btn = "BuildShopPanelCommand_buy_btn";
    static constexpr const char* BuildShopPanelCommand_card_click = "BuildShopPanelCommand_card_click";
    // A purchase ended (bought, refused or failed): the mall takes taps again.
    static constexpr const char* BuildShopPanelCommand_buy_callBack = "BuildShopPanelCommand_buy_callBack";
};

}  // namespace me::controller::command::constant
