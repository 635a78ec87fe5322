#pragma once
// The shop mall's notification and the types that reach its command and its mediator.

namespace me::controller::command::constant {

struct ConstCmdShop {
    static constexpr const char* ShopPanelCommand = "ShopPanelCommand";
    static constexpr const char* ShopPanelCommand_show = "ShopPanelCommand_show";
    static constexpr const char* ShopPanelCommand_back = "ShopPanelCommand_back";
    static constexpr const char* ShopPanelCommand_hide = "ShopPanelCommand_hide";
    static constexpr const char* ShopPanelCommand_close_btn = "ShopPanelCommand_close_btn";
    static constexpr const char* ShopPanelCommand_card_click = "ShopPanelCommand_card_click";
    static constexpr const char* ShopPanelCommand_cardZhichong_click = "ShopPanelCommand_cardZhichong_click";
    static constexpr const char* ShopPanelCommand_buy = "ShopPanelCommand_buy";
    static constexpr const char* ShopPanelCommand_pay = "ShopPanelCommand_pay";
    static constexpr const char* ShopPanelCommand_buy_shandow = "ShopPanelCommand_buy_shandow";
    // A purchase ended (bought, refused or failed): the mall takes taps again.
    static constexpr const char* ShopPanelCommand_buy_callBack = "ShopPanelCommand_buy_callBack";
};

}  // namespace me::controller::command::constant
