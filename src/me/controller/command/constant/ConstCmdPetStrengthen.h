/*
 * Provides the strings for star-up's requests and their answers, as constants without state.
 */
#pragma once
// Star-up's notification names: the command's own and its actions; each name is its member's.

namespace me::controller::command::constant {

struct ConstCmdPetStrengthen {
    // The trailing underscore is in the member's name only; the string has none. A static data
    // member cannot be named like its class, so the bare name is not available here.
    static constexpr const char* ConstCmdPetStrengthen_ = "ConstCmdPetStrengthen";
    static constexpr const char* ConstCmdPetStrengthen_show = "ConstCmdPetStrengthen_show";
    static constexpr const char* ConstCmdPetStrengthen_hide = "ConstCmdPetStrengthen_hide";
    static constexpr const char* ConstCmdPetStrengthen_close = "ConstCmdPetStrengthen_close";
    static constexpr const char* ConstCmdPetStrengthen_Strengthen = "ConstCmdPetStrengthen_Strengthen";
    static constexpr const char* ConstCmdPetStrengthen_Strengthen_Back =
        "ConstCmdPetStrengthen_Strengthen_Back";
    static constexpr const char* ConstCmdPetStrengthen_Shop = "ConstCmdPetStrengthen_Shop";
    static constexpr const char* ConstCmdPetStrengthen_openStar = "ConstCmdPetStrengthen_openStar";
    // The capital O matters: adding "_Back" to the openStar request gives "openStar_Back", which
    // does not match this string, whereas the same step on Strengthen does give its answer's
    // string.
    static constexpr const char* ConstCmdPetStrengthen_OpenStar_Back = "ConstCmdPetStrengthen_OpenStar_Back";
    static constexpr const char* ConstCmdPetStrengthen_StrengthenUserInfo =
        "ConstCmdPetStrengthen_StrengthenUserInfo";
};

}  // namespace me::controller::command::constant
