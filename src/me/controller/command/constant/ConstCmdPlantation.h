#pragma once
// The herb garden's notification and its types; the mediator handles show, hide, the end of a
// call and a call that did not go through under the same names.

namespace me::controller::command::constant {

struct ConstCmdPlantation {
    static constexpr const char* CmdPlantation = "CmdPlantation";
    static constexpr const char* CmdPlantation_show = "CmdPlantation_show";
    static constexpr const char* CmdPlantation_hide = "CmdPlantation_hide";
    static constexpr const char* CmdPlantation_plant = "CmdPlantation_plant";
    static constexpr const char* CmdPlantation_plantJiasu = "CmdPlantation_plantJiasu";
    static constexpr const char* CmdPlantation_plantshouhuo = "CmdPlantation_plantshouhuo";
    static constexpr const char* CmdPlantation_plantEnd = "CmdPlantation_plantEnd";
    // Refused, failed or answered without success: the plot takes taps again.
    static constexpr const char* CmdPlantation_plantFailed = "CmdPlantation_plantFailed";
};

}  // namespace me::controller::command::constant
