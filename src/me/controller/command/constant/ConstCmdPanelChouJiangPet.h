/*
 * Supplies the strings that mark messages as belonging to the egg lottery and say which step is
 * meant, with no state or logic.
 */
#pragma once
// The egg lottery's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdPanelChouJiangPet {
    // The underscore sits inside the base name, so cutting a type at its first underscore gives
    // "PanelChouJiang", not this string. It also keeps these types apart from the daily lottery's,
    // which begin with "PanelChouJiangCommand".
    static constexpr const char* PanelChouJiang_PetEggCommand = "PanelChouJiang_PetEggCommand";
    static constexpr const char* PanelChouJiang_PetEggCommand_show = "PanelChouJiang_PetEggCommand_show";
    static constexpr const char* PanelChouJiang_PetEggCommand_hide = "PanelChouJiang_PetEggCommand_hide";
    static constexpr const char* PanelChouJiang_PetEggCommand_close = "PanelChouJiang_PetEggCommand_close";
    static constexpr const char* PanelChouJiang_PetEggCommand_choujiang =
        "PanelChouJiang_PetEggCommand_choujiang";
    static constexpr const char* PanelChouJiang_PetEggCommand_look = "PanelChouJiang_PetEggCommand_look";
    // Case counts here: the turntable's similar type ends in buyCash, this one in BuyCash.
    static constexpr const char* PanelChouJiang_PetEggCommand_BuyCash =
        "PanelChouJiang_PetEggCommand_BuyCash";
    static constexpr const char* PanelChouJiang_PetEggCommand_BuyTicket =
        "PanelChouJiang_PetEggCommand_BuyTicket";
    static constexpr const char* PanelChouJiang_PetEggCommand_updateUserInfo =
        "PanelChouJiang_PetEggCommand_updateUserInfo";
};

}  // namespace me::controller::command::constant
