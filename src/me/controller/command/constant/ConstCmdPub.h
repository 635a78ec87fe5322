#pragma once
// The tavern's notification names. The building menu sends them; no command is registered under
// "PubCommand", so they change nothing. The two _accept values lack that ending.

namespace me::controller::command::constant {

struct ConstCmdPub {
    static constexpr const char* PubCommand = "PubCommand";
    static constexpr const char* PubCommand_show = "PubCommand_show";
    static constexpr const char* PubCommand_callback = "PubCommand_callback";
    static constexpr const char* PubCommand_hide = "PubCommand_hide";
    static constexpr const char* PubCommand_close = "PubCommand_close";
    static constexpr const char* PubCommand_turnLeft_accept = "PubCommand_turnLeft";
    static constexpr const char* PubCommand_turnRight_accept = "PubCommand_turnRight";
    static constexpr const char* PubCommand_ok = "PubCommand_ok";
    static constexpr const char* PubCommand_take = "PubCommand_take";
    static constexpr const char* PubCommand_turnLeft_send = "PubCommand_turnLeft_send";
    static constexpr const char* PubCommand_turnRight_send = "PubCommand_turnRight_send";
};

}  // namespace me::controller::command::constant
