#pragma once
// The planting contest panel's notification and its types; the mediator handles show and hide
// under the same names. The contests hub sends PlantRankCommand_show with no body.

namespace me::controller::command::constant {

struct PlantRankCommandConst {
    static constexpr const char* PlantRankCommand = "PlantRankCommand";
    static constexpr const char* PlantRankCommand_show = "PlantRankCommand_show";
    static constexpr const char* PlantRankCommand_hide = "PlantRankCommand_hide";
    static constexpr const char* PlantRankCommand_close_btn = "PlantRankCommand_close_btn";
};

}  // namespace me::controller::command::constant
