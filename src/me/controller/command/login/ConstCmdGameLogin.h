/*
 * Fixes the strings that CmdGameLogin compares with a note's type. It passes show, hide and
 * updateZoneList on as notification names, while the other types start a call or another step.
 */
#pragma once
// The login screen's notification and its types; each type is also sent as a notification name.

namespace me::controller::command::login {

struct ConstCmdGameLogin {
    static constexpr const char* NAME = "GameLoginCommand";
    static constexpr const char* show = "GameLoginCommand_show";
    // Becomes hide in the command, so a listener for the closing screen should wait for hide.
    static constexpr const char* close = "GameLoginCommand_close";
    static constexpr const char* hide = "GameLoginCommand_hide";
    static constexpr const char* pfLogin = "GameLoginCommand_pfLogin";
    static constexpr const char* pfLoginSucceed_callBack = "GameLoginCommand_pfLoginSucceed_callBack";
    // Leads back to the zone list: the command sends itself getZoneList with the same body.
    static constexpr const char* back = "GameLoginCommand_back";
    static constexpr const char* getZoneList = "GameLoginCommand_getZoneList";
    static constexpr const char* updateZoneList = "GameLoginCommand_updateZoneList";
    static constexpr const char* enterZone = "GameLoginCommand_enterZone";
    static constexpr const char* changeAccount = "GameLoginCommand_changeAccount";
};

}  // namespace me::controller::command::login
