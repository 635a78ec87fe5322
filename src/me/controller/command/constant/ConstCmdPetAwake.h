#pragma once
// The awakening panel's notification and its types; the mediator handles show, hide and refresh
// under the same names.

namespace me::controller::command::constant {

struct ConstCmdPetAwake {
    static constexpr const char* NAME = "ConstCmdPetAwake";
    static constexpr const char* ConstCmdPetAwake_show = "ConstCmdPetAwake_show";
    static constexpr const char* ConstCmdPetAwake_hide = "ConstCmdPetAwake_hide";
    static constexpr const char* ConstCmdPetAwake_close = "ConstCmdPetAwake_close";
    static constexpr const char* ConstCmdPetAwake_awake = "ConstCmdPetAwake_awake";
    static constexpr const char* ConstCmdPetAwake_refresh = "ConstCmdPetAwake_refresh";
};

}  // namespace me::controller::command::constant
