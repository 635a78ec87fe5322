/*
 * Provides the stamina shop's command name and its types as constants.
 */
#pragma once
// The stamina shop's notification and its types.

namespace me::controller::command::fight {

struct ConstCmdStrengthShop {
    static constexpr const char* StrengthShopCommand = "StrengthShopCommand";
    static constexpr const char* StrengthShopCommand_show = "StrengthShopCommand_show";
    static constexpr const char* StrengthShopCommand_hide = "StrengthShopCommand_hide";
    static constexpr const char* StrengthShopCommand_close = "StrengthShopCommand_close";
    // OK is in capitals here, while sets such as ConstCmdArenasDetail end in a lower-case ok; the
    // two spellings do not compare equal.
    static constexpr const char* StrengthShopCommand_OK = "StrengthShopCommand_OK";
};

}  // namespace me::controller::command::fight
