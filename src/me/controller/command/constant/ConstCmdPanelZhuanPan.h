/*
 * Names the turntable's messages as plain string constants, from opening the window to the result
 * of a draw.
 */
#pragma once
// The turntable's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdPanelZhuanPan {
    static constexpr const char* CmdPanelZhuanPan = "CmdPanelZhuanPan";
    static constexpr const char* CmdPanelZhuanPan_show = "CmdPanelZhuanPan_show";
    static constexpr const char* CmdPanelZhuanPan_hide = "CmdPanelZhuanPan_hide";
    static constexpr const char* CmdPanelZhuanPan_close = "CmdPanelZhuanPan_close";
    static constexpr const char* CmdPanelZhuanPan_choujiang = "CmdPanelZhuanPan_choujiang";
    // Member and string both have a d before the underscore, so a filter on "CmdPanelZhuanPan_"
    // does not match this type, while one on "CmdPanelZhuanPan" does. Refer to it through the
    // constant.
    static constexpr const char* CmdPanelZhuanPand_buyItem = "CmdPanelZhuanPand_buyItem";
    static constexpr const char* CmdPanelZhuanPan_buyGold = "CmdPanelZhuanPan_buyGold";
    static constexpr const char* CmdPanelZhuanPan_buyCash = "CmdPanelZhuanPan_buyCash";
    static constexpr const char* CmdPanelZhuanPan_updateUserInfo = "CmdPanelZhuanPan_updateUserInfo";
    // A string of its own keeps the answer apart from the choujiang request.
    static constexpr const char* CmdPanelZhuanPan_resultCallBack = "CmdPanelZhuanPan_resultCallBack";
};

}  // namespace me::controller::command::constant
