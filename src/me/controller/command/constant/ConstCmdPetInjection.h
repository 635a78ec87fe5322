#pragma once
// The qi-injection panel's notification and its types; the mediator handles show, hide and
// usedanyao (the refill after a single injection) under the same names.

namespace me::controller::command::constant {

struct ConstCmdPetInjection {
    static constexpr const char* CmdPetInjection = "CmdPetInjection";
    static constexpr const char* CmdPetInjection_show = "CmdPetInjection_show";
    static constexpr const char* CmdPetInjection_hide = "CmdPetInjection_hide";
    static constexpr const char* CmdPetInjection_close = "CmdPetInjection_close";
    static constexpr const char* CmdPetInjection_usedanyao = "CmdPetInjection_usedanyao";
    static constexpr const char* CmdPetInjection_huoqudanyao = "CmdPetInjection_huoqudanyao";
    static constexpr const char* CmdPetInjection_callback = "CmdPetInjection_callback";
    static constexpr const char* CmdPetInjection_breakThrough = "CmdPetInjection_breakThrough";
};

}  // namespace me::controller::command::constant
