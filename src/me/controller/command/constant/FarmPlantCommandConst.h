#pragma once
// The crop choice's notification and its types; the mediator handles show and hide under the
// same names. The menu's plant card sends FarmPlantCommand_show with [farm, 7], the quick-plant
// icon with [farm].

namespace me::controller::command::constant {

struct FarmPlantCommandConst {
    static constexpr const char* FarmPlantCommand = "FarmPlantCommand";
    static constexpr const char* FarmPlantCommand_show = "FarmPlantCommand_show";
    static constexpr const char* FarmPlantCommand_hide = "FarmPlantCommand_hide";
    static constexpr const char* FarmPlantCommand_close = "FarmPlantCommand_close";
    static constexpr const char* FarmPlantCommand_plant = "FarmPlantCommand_plant";
};

}  // namespace me::controller::command::constant
