#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_Interact {
    static constexpr RequestDescriptor interact_sendrequest{OpeCode::ope_interact,
                                                            CmdCode::cmd_interact_sendrequest};
    static constexpr RequestDescriptor interact_sendgift{OpeCode::ope_interact,
                                                         CmdCode::cmd_interact_sendgift};
    static constexpr RequestDescriptor interact_acceptmsg{OpeCode::ope_interact,
                                                          CmdCode::cmd_interact_acceptmsg};
    static constexpr RequestDescriptor interact_ignoremsg{OpeCode::ope_interact,
                                                          CmdCode::cmd_interact_ignoremsg};
    static constexpr RequestDescriptor interact_acceptinvitegift{OpeCode::ope_interact,
                                                                 CmdCode::cmd_interact_acceptinvitegift};
    static constexpr RequestDescriptor interact_getinteractioninfo{OpeCode::ope_interact,
                                                                   CmdCode::cmd_interact_getinteractinfo};
    static constexpr RequestDescriptor interact_getmessagequeue{OpeCode::ope_interact,
                                                                CmdCode::cmd_interact_getmessagequeue};
    static constexpr RequestDescriptor interact_getbuildfriendinfo{OpeCode::ope_interact,
                                                                   CmdCode::cmd_interact_getbuildfriendinfo};
    static constexpr RequestDescriptor interact_getinvitefriendlist{
        OpeCode::ope_interact, CmdCode::cmd_interact_getinvitefriendlist};
    static constexpr RequestDescriptor interact_sendinvite{OpeCode::ope_interact,
                                                           CmdCode::cmd_interact_sendinvite};
    static constexpr RequestDescriptor interact_sendshare{OpeCode::ope_interact,
                                                          CmdCode::cmd_interact_sendshare};
    static constexpr RequestDescriptor interact_acceptmarketgift{OpeCode::ope_interact,
                                                                 CmdCode::cmd_interact_acceptmarketgift};
    static constexpr RequestDescriptor interact_beginmarketcollect{OpeCode::ope_interact,
                                                                   CmdCode::cmd_interact_beginmarketcollect};
    static constexpr RequestDescriptor interact_getinvitegift{OpeCode::ope_interact,
                                                              CmdCode::cmd_interact_getinvitegift};
    static constexpr RequestDescriptor interact_getinvitesucceedgift{
        OpeCode::ope_interact, CmdCode::cmd_interact_getinvitesucceedgift};
    static constexpr RequestDescriptor interact_getVisitMessageQueue{
        OpeCode::ope_interact, CmdCode::cmd_interact_getVisitMessageQueue};
    static constexpr RequestDescriptor interact_sendcallback{OpeCode::ope_interact,
                                                             CmdCode::cmd_interact_sendcallback};
    static constexpr RequestDescriptor interact_sendpk{OpeCode::ope_interact, CmdCode::cmd_interact_sendpk};
    static constexpr RequestDescriptor interact_sendshow{OpeCode::ope_interact,
                                                         CmdCode::cmd_interact_sendshow};
    static constexpr RequestDescriptor interact_getmailqueue{OpeCode::ope_interact,
                                                             CmdCode::cmd_interact_getmailqueue};
    static constexpr RequestDescriptor interact_receivemail{OpeCode::ope_interact,
                                                            CmdCode::cmd_interact_receivemail};
    static constexpr RequestDescriptor interact_deletemail{OpeCode::ope_interact,
                                                           CmdCode::cmd_interact_deletemail};
    static constexpr RequestDescriptor interact_getcallbackgift{OpeCode::ope_interact,
                                                                CmdCode::cmd_interact_getcallbackgift};
    static constexpr RequestDescriptor interact_SneakInto_main{OpeCode::ope_interact,
                                                               CmdCode::cmd_interact_sneakinto_main};
    static constexpr RequestDescriptor interact_SneakInto_refreshPlayerList{
        OpeCode::ope_interact, CmdCode::cmd_interact_sneakinto_refreshPlayerList};
    static constexpr RequestDescriptor interact_SneakInto_updateSneakArmy{
        OpeCode::ope_interact, CmdCode::cmd_interact_sneakinto_updateSneakArmy};
    static constexpr RequestDescriptor interact_SneakInto_updateGuardArmy{
        OpeCode::ope_interact, CmdCode::cmd_interact_sneakinto_updateGuardArmy};
    static constexpr RequestDescriptor interact_SneakInto_sneakInto{
        OpeCode::ope_interact, CmdCode::cmd_interact_sneakinto_sneakinto};
    static constexpr RequestDescriptor interact_SneakInto_stealfood{
        OpeCode::ope_interact, CmdCode::cmd_interact_sneakinto_stealfood};
    static constexpr RequestDescriptor interact_SneakInto_buySneakCount{
        OpeCode::ope_interact, CmdCode::cmd_interact_sneakinto_buySneakCount};
    static constexpr RequestDescriptor interact_SneakInto_buyArmyCount{
        OpeCode::ope_interact, CmdCode::cmd_interact_sneakinto_buyArmyCount};
    static constexpr RequestDescriptor interact_SneakInto_normalFight{
        OpeCode::ope_interact, CmdCode::cmd_interact_sneakinto_normalFight};
    static constexpr RequestDescriptor interact_SneakInto_getRobberMessage{
        OpeCode::ope_interact, CmdCode::cmd_interact_sneakinto_getRobberMessage};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
