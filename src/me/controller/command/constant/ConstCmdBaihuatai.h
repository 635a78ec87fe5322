/*
 * Gives code that sends or handles these notifications one set of compile-time strings, so a
 * mistyped constant fails to compile.
 */
#pragma once
// The flower platforms' notification names.

namespace me::controller::command::constant {

struct ConstCmdBaihuatai {
    static constexpr const char* ConstBaihuatai = "ConstBaihuatai";
    static constexpr const char* ConstBaihuatai_show = "ConstBaihuatai_show";
    static constexpr const char* ConstBaihuatai_hide = "ConstBaihuatai_hide";
    // The j is lower case here but a capital in ConstBaihuatai_JiaoguanEnd, and a string
    // comparison tells them apart.
    static constexpr const char* ConstBaihuatai_jiaoguanClick = "ConstBaihuatai_jiaoguanClick";
    static constexpr const char* ConstBaihuatai_infoboxClick = "ConstBaihuatai_infoboxClick";
    static constexpr const char* ConstBaihuatai_JiaoguanEnd = "ConstBaihuatai_JiaoguanEnd";
};

}  // namespace me::controller::command::constant
