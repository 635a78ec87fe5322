#pragma once
// The mail box's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdEmail {
    static constexpr const char* EmailCommand = "EmailCommand";
    static constexpr const char* EmailCommand_show = "EmailCommand_show";
    static constexpr const char* EmailCommand_close = "EmailCommand_close";
    static constexpr const char* EmailCommand_hide = "EmailCommand_hide";
    static constexpr const char* EmailCommand_gift = "EmailCommand_gift";
    static constexpr const char* EmailCommand_getEmailGift = "EmailCommand_getEmailGift";
    static constexpr const char* EmailCommand_accept = "EmailCommand_accept";
    static constexpr const char* EmailCommand_sneak = "EmailCommand_sneak";
};

}  // namespace me::controller::command::constant
