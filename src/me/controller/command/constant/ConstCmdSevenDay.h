#pragma once
// The seven-day carnival's notification and its types; the mediator handles each under the same
// name.

namespace me::controller::command::constant {

struct ConstCmdSevenDay {
    static constexpr const char* ConstCmdSevenDay_ = "ConstCmdSevenDay";
    static constexpr const char* ConstCmdSevenDay_show = "ConstCmdSevenDay_show";
    static constexpr const char* ConstCmdSevenDay_hide = "ConstCmdSevenDay_hide";
    static constexpr const char* ConstCmdSevenDay_banjiaQG = "ConstCmdSevenDay_banjiaQG";
    static constexpr const char* ConstCmdSevenDay_logonGet = "ConstCmdSevenDay_logonGet";
    static constexpr const char* ConstCmdSevenDay_leijiGet = "ConstCmdSevenDay_leijiGet";
    static constexpr const char* ConstCmdSevenDay_OtherGet = "ConstCmdSevenDay_OtherGet";
};

}  // namespace me::controller::command::constant
