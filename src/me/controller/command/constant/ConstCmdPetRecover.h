#pragma once
// Star restore's notification names: the command's own and its actions; each name is its member's.

namespace me::controller::command::constant {

struct ConstCmdPetRecover {
    static constexpr const char* ConstCmdPetRecover_ = "ConstCmdPetRecover";
    static constexpr const char* ConstCmdPetRecover_show = "ConstCmdPetRecover_show";
    static constexpr const char* ConstCmdPetRecover_hide = "ConstCmdPetRecover_hide";
    static constexpr const char* ConstCmdPetRecover_close = "ConstCmdPetRecover_close";
    static constexpr const char* ConstCmdPetRecover_Shop = "ConstCmdPetRecover_Shop";
    static constexpr const char* ConstCmdPetRecover_useProtectedStone =
        "ConstCmdPetRecover_useProtectedStone";
    static constexpr const char* ConstCmdPetRecover_RecoverStarSucc_Back =
        "ConstCmdPetRecover_RecoverStarSucc_Back";
};

}  // namespace me::controller::command::constant
