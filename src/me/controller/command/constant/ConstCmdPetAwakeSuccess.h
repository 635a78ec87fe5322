#pragma once
// The awakening success tip's notification and its types.

namespace me::controller::command::constant {

struct ConstCmdPetAwakeSuccess {
    static constexpr const char* NAME = "ConstCmdPetAwakeSuccess";
    static constexpr const char* ConstCmdPetAwakeSuccess_show = "ConstCmdPetAwakeSuccess_show";
    static constexpr const char* ConstCmdPetAwakeSuccess_hide = "ConstCmdPetAwakeSuccess_hide";
    static constexpr const char* ConstCmdPetAwakeSuccess_close = "ConstCmdPetAwakeSuccess_close";
};

}  // namespace me::controller::command::constant
