#pragma once
// The soaring panel's notification and its types; the mediator handles show and hide under the
// same names.

namespace me::controller::command::constant {

struct ConstCmdPetSoar {
    static constexpr const char* NAME = "ConstCmdPetSoar";
    static constexpr const char* ConstCmdPetSoar_show = "ConstCmdPetSoar_show";
    static constexpr const char* ConstCmdPetSoar_hide = "ConstCmdPetSoar_hide";
    static constexpr const char* ConstCmdPetSoar_close = "ConstCmdPetSoar_close";
    static constexpr const char* ConstCmdPetSoar_huoqudanyao = "ConstCmdPetSoar_huoqudanyao";
    static constexpr const char* ConstCmdPetSoar_callback = "ConstCmdPetSoar_callback";
};

}  // namespace me::controller::command::constant
