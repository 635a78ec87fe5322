#pragma once
// The notification of the building operation menu and its request types; the mediator handles
// the types of the same names.

namespace me::controller::command::constant {

struct ConstCmdBuildOpeFace {
    static constexpr const char* BuildOpeMenuCommand = "BuildOpeMenuCommand";
    static constexpr const char* BuildOpeMenuCommand_show = "BuildOpeMenuCommand_show";
    static constexpr const char* BuildOpeMenuCommand_hide = "BuildOpeMenuCommand_hide";
    static constexpr const char* BuildOpeMenuCommand_item_click = "BuildOpeMenuCommand_item_click";
    static constexpr const char* BuildOpeMenuCommand_no_item_click = "BuildOpeMenuCommand_no_item_click";
    static constexpr const char* BuildOpeMenuCommand_card_click = "BuildOpeMenuCommand_card_click";
    static constexpr const char* BuildOpeMenuCommand_no_item_down = "BuildOpeMenuCommand_no_item_down";
    static constexpr const char* BuildOpeMenuCommand_refreshCardView = "BuildOpeMenuCommand_refreshCardView";
    static constexpr const char* BuildOpeMenuCommand_itemClick_stealItem =
        "BuildOpeMenuCommand_itemClick_stealItem";
};

}  // namespace me::controller::command::constant
