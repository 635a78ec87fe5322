#pragma once
// The pet scene's notification and the types the feed panel uses.

namespace me::controller::command::constant {

struct ConstCmdPetScene {
    static constexpr const char* CmdPetScene = "CmdPetScene";
    static constexpr const char* CmdPetScene_show = "CmdPetScene_show";
    static constexpr const char* CmdPetScene_weiyang = "CmdPetScene_weiyang";
    static constexpr const char* CmdPetScent_xiulian = "CmdPetScent_xiulian";
    static constexpr const char* CmdPetScene_close = "CmdPetScene_close";
    static constexpr const char* CmdPetScene_hide = "CmdPetScene_hide";
};

}  // namespace me::controller::command::constant
