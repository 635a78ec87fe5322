#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_Player {
    static constexpr RequestDescriptor get_zone_list{OpeCode::ope_player, CmdCode::cmd_user_getzonelist};
    static constexpr RequestDescriptor get_player_info{OpeCode::ope_player, CmdCode::cmd_user_loginuserinfo};
    static constexpr RequestDescriptor get_game_cfg{OpeCode::ope_player, CmdCode::cmd_user_gameconstinfo};
    static constexpr RequestDescriptor get_contidays_gift{OpeCode::ope_player,
                                                          CmdCode::cmd_user_acceptcontidaysgift};
    static constexpr RequestDescriptor set_tutorial_completed{OpeCode::ope_player,
                                                              CmdCode::cmd_user_settutorialcompleted};
    static constexpr RequestDescriptor user_getPlayerLoginInfoBySerialNum{
        OpeCode::ope_player, CmdCode::cmd_user_getPlayerLoginInfoBySerialNum};
    static constexpr RequestDescriptor RegisterNewRole{OpeCode::ope_player,
                                                       CmdCode::cmd_user_RegisterNewRole};
    static constexpr RequestDescriptor ChangeUserName{OpeCode::ope_player, CmdCode::cmd_user_ChangeUserName};
    static constexpr RequestDescriptor ChangeUserHeadImg{OpeCode::ope_player,
                                                         CmdCode::cmd_user_ChangeUserHeadImg};
    static constexpr RequestDescriptor set_trigger_guideindex{OpeCode::ope_player,
                                                              CmdCode::cmd_user_TriggerGuideIndex};
    static constexpr RequestDescriptor set_trigger_guidestep{OpeCode::ope_player,
                                                             CmdCode::cmd_user_TriggerGuideStep};
    static constexpr RequestDescriptor BindMobileGetValicode{OpeCode::ope_player,
                                                             CmdCode::cmd_user_bindmobile_getValicode};
    static constexpr RequestDescriptor BindMobileVerify{OpeCode::ope_player,
                                                        CmdCode::cmd_user_bindmobile_Verify};
    static constexpr RequestDescriptor BindMobileUnbind{OpeCode::ope_player,
                                                        CmdCode::cmd_user_bindmobile_unbind};
    static constexpr RequestDescriptor UnRegister_and_deleteAccountData{
        OpeCode::ope_player, CmdCode::cmd_user_unregister_and_deleteAccountData};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
