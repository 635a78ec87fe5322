#pragma once
// The cultivation map's notification and its types; the mediator handles show, hide and refresh
// under the same names.

namespace me::controller::command::constant {

struct ConstCmdPetCultivate {
    static constexpr const char* CmdPetCultivate = "CmdPetCultivate";
    static constexpr const char* CmdPetCultivate_show = "CmdPetCultivate_show";
    static constexpr const char* CmdPetCultivate_hide = "CmdPetCultivate_hide";
    static constexpr const char* CmdPetCultivate_refresh = "CmdPetCultivate_refresh";
    static constexpr const char* CmdPetCultivate_soarBtn = "CmdPetCultivate_soarBtn";
    static constexpr const char* CmdPetCultivate_nodeBtn = "CmdPetCultivate_nodeBtn";
};

}  // namespace me::controller::command::constant
