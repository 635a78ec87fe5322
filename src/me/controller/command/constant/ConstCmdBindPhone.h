/*
 * Supplies the base name and the suffixed types as plain C strings with no state or code behind
 * them. The members are pointers, so compare the text (strcmp or a string class); == on two const
 * char* compares addresses.
 */
#pragma once
// The phone binding's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdBindPhone {
    static constexpr const char* BindPhoneCommand = "BindPhoneCommand";
    static constexpr const char* BindPhoneCommand_show = "BindPhoneCommand_show";
    static constexpr const char* BindPhoneCommand_hide = "BindPhoneCommand_hide";
    static constexpr const char* BindPhoneCommand_close = "BindPhoneCommand_close";
    static constexpr const char* BindPhoneCommand_sendCode = "BindPhoneCommand_sendCode";
    static constexpr const char* BindPhoneCommand_bindPhone = "BindPhoneCommand_bindPhone";
    static constexpr const char* BindPhoneCommand_removeBind = "BindPhoneCommand_removeBind";
    // The suffix is sendCallback, not sendCode plus an ending, so it can't be built from the
    // request's name.
    static constexpr const char* BindPhoneCommand_sendCallback = "BindPhoneCommand_sendCallback";
};

}  // namespace me::controller::command::constant
