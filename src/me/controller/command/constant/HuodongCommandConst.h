/*
 * Gives senders and receivers one spelling of the hub's name and its show and hide types, matched
 * by text.
 */
#pragma once
// The contests hub's notification names.

namespace me::controller::command::constant {

struct HuodongCommandConst {
    static constexpr const char* ConstCmdHuodong = "ConstCmdHuodong";
    static constexpr const char* ConstCmdHuodong_show = "ConstCmdHuodong_show";
    static constexpr const char* ConstCmdHuodong_hide = "ConstCmdHuodong_hide";
};

}  // namespace me::controller::command::constant
