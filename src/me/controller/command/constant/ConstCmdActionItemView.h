#pragma once
// The prize viewer's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdActionItemView {
    static constexpr const char* PanelActionItemViewCommand = "PanelActionItemViewCommand";
    static constexpr const char* PanelActionItemViewCommand_show = "PanelActionItemViewCommand_show";
    static constexpr const char* PanelActionItemViewCommand_hide = "PanelActionItemViewCommand_hide";
    static constexpr const char* PanelActionItemViewCommand_close = "PanelActionItemViewCommand_close";
};

}  // namespace me::controller::command::constant
