/*
 * Defines the operations of module code 1 from a single list. The list takes a macro and applies
 * it to each name and command code, which lets ME_RPC_DESCRIPTORS produce the constants and the
 * table from the same lines.
 */
#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

// A name may appear only once, because it becomes a static member of the struct and a repeat would
// not compile. Two names with the same command code would compile without complaint, so a copied
// line needs its second argument checked by eye.
#define ME_RPC_MOD_PLAYER(X)                                                               \
    X(get_zone_list, CmdCode::cmd_user_getzonelist)                                        \
    X(get_player_info, CmdCode::cmd_user_loginuserinfo)                                    \
    X(get_game_cfg, CmdCode::cmd_user_gameconstinfo)                                       \
    X(get_contidays_gift, CmdCode::cmd_user_acceptcontidaysgift)                           \
    X(set_tutorial_completed, CmdCode::cmd_user_settutorialcompleted)                      \
    X(user_getPlayerLoginInfoBySerialNum, CmdCode::cmd_user_getPlayerLoginInfoBySerialNum) \
    X(RegisterNewRole, CmdCode::cmd_user_RegisterNewRole)                                  \
    X(ChangeUserName, CmdCode::cmd_user_ChangeUserName)                                    \
    X(ChangeUserHeadImg, CmdCode::cmd_user_ChangeUserHeadImg)                              \
    X(set_trigger_guideindex, CmdCode::cmd_user_TriggerGuideIndex)                         \
    X(set_trigger_guidestep, CmdCode::cmd_user_TriggerGuideStep)                           \
    X(BindMobileGetValicode, CmdCode::cmd_user_bindmobile_getValicode)                     \
    X(BindMobileVerify, CmdCode::cmd_user_bindmobile_Verify)                               \
    X(BindMobileUnbind, CmdCode::cmd_user_bindmobile_unbind)                               \
    X(UnRegister_and_deleteAccountData, CmdCode::cmd_user_unregister_and_deleteAccountData)

namespace me::rpc {

struct Mod_Player {
    // The generated members are static, so they are used as Mod_Player::get_zone_list, without an
    // object.
    ME_RPC_DESCRIPTORS(ope_player, ME_RPC_MOD_PLAYER)
};

}  // namespace me::rpc
