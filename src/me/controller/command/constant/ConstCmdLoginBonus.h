#pragma once
// The login bonus's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdLoginBonus {
    static constexpr const char* LoginBonusCmd = "LoginBonusCmd";
    static constexpr const char* LoginBonusCmd_show = "LoginBonusCmd_show";
    static constexpr const char* LoginBonusCmd_back = "LoginBonusCmd_back";
    static constexpr const char* LoginBonusCmd_OK = "LoginBonusCmd_OK";
    static constexpr const char* LoginBonusCmd_getBouns_callBack = "LoginBonusCmd_getBouns_callBack";
    static constexpr const char* LoginBonusCmd_hide = "LoginBonusCmd_hide";
};

}  // namespace me::controller::command::constant
