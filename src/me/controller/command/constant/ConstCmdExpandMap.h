#pragma once
// The territory-expansion panel's notification and its types; the mediator handles show and hide
// under the same names. The scene sends ConstCmdExpand_show with [parcel] for a guardian's tap.

namespace me::controller::command::constant {

struct ConstCmdExpandMap {
    static constexpr const char* ConstCmdExpand = "ConstCmdExpand";
    static constexpr const char* ConstCmdExpand_show = "ConstCmdExpand_show";
    static constexpr const char* ConstCmdExpand_hide = "ConstCmdExpand_hide";
    static constexpr const char* ConstCmdExpand_close_btn = "ConstCmdExpand_close_btn";
    static constexpr const char* ConstCmdExpand_buy_shandow = "ConstCmdExpand_buy_shandow";
};

}  // namespace me::controller::command::constant
