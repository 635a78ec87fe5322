#pragma once
// The blood-sacrifice panel's notification and its types; the mediator handles show, hide and
// extract (the panel's update after an accepted extraction) under the same names.

namespace me::controller::command::constant {

struct ConstCmdSacrificeBlood {
    static constexpr const char* CmdSacrificeBlood = "CmdSacrificeBlood";
    static constexpr const char* CmdSacrificeBlood_show = "CmdSacrificeBlood_show";
    static constexpr const char* CmdSacrificeBlood_hide = "CmdSacrificeBlood_hide";
    static constexpr const char* CmdSacrificeBlood_close = "CmdSacrificeBlood_close";
    static constexpr const char* CmdSacrificeBlood_extract = "CmdSacrificeBlood_extract";
    static constexpr const char* CmdSacrificeBlood_zumbraBloodStore = "CmdSacrificeBlood_zumbraBloodStore";
};

}  // namespace me::controller::command::constant
