#pragma once
// The registration screen's notification and its types; each type is also sent as a name.

namespace me::controller::command::login {

struct ConstCmdRegisterNewUser {
    static constexpr const char* NAME = "RegisterNewUserCommand";
    static constexpr const char* show = "RegisterNewUserCommand_show";
    static constexpr const char* register_ = "RegisterNewUserCommand_register";
    static constexpr const char* okName = "RegisterNewUserCommand_okName";
    static constexpr const char* errorName = "RegisterNewUserCommand_errorName";
    // The server refused the name for a banned word (its own list, which may differ from ours).
    static constexpr const char* sensitiveName = "RegisterNewUserCommand_sensitiveName";
    static constexpr const char* hide = "RegisterNewUserCommand_hide";
};

}  // namespace me::controller::command::login
