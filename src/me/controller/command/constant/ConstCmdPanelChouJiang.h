#pragma once
// The daily lottery's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdPanelChouJiang {
    static constexpr const char* PanelChouJiangCommand = "PanelChouJiangCommand";
    static constexpr const char* PanelChouJiangCommand_show = "PanelChouJiangCommand_show";
    static constexpr const char* PanelChouJiangCommand_hide = "PanelChouJiangCommand_hide";
    static constexpr const char* PanelChouJiangCommand_close = "PanelChouJiangCommand_close";
    static constexpr const char* PanelChouJiangCommand_choujiang = "PanelChouJiangCommand_choujiang";
    static constexpr const char* PanelChouJiangCommand_buyItem = "PanelChouJiangCommand_buyItem";
    static constexpr const char* PanelChouJiangCommand_shop = "PanelChouJiangCommand_shop";
    static constexpr const char* PanelChouJiangCommand_lotterCallBack =
        "PanelChouJiangCommand_lotterCallBack";
    static constexpr const char* PanelChouJiangCommand_updateUserInfo =
        "PanelChouJiangCommand_updateUserInfo";
    // A draw that ended without a result list (refused, failed, empty): the window takes input again.
    static constexpr const char* PanelChouJiangCommand_drawEnded = "PanelChouJiangCommand_drawEnded";
};

}  // namespace me::controller::command::constant
