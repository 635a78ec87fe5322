#pragma once
// The gift shop's command and its request types; each string equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdGiftShop {
    static constexpr const char* GiftShopCommand = "GiftShopCommand";
    static constexpr const char* GiftShopCommand_show = "GiftShopCommand_show";
    static constexpr const char* GiftShopCommand_hide = "GiftShopCommand_hide";
    static constexpr const char* GiftShopCommand_buy = "GiftShopCommand_buy";
    static constexpr const char* GiftShopCommand_UpdataList = "GiftShopCommand_UpdataList";
};

}  // namespace me::controller::command::constant
