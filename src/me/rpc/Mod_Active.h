#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_Active {
    static constexpr RequestDescriptor active_getpacket{OpeCode::ope_active, CmdCode::cmd_active_getpacket};
    static constexpr RequestDescriptor active_drawonlinegift{OpeCode::ope_active,
                                                             CmdCode::cmd_active_drawonlinegift};
    static constexpr RequestDescriptor active_getlottery{OpeCode::ope_active, CmdCode::cmd_active_getlottery};
    static constexpr RequestDescriptor active_getlottery2{OpeCode::ope_active,
                                                          CmdCode::cmd_active_getlottery2};
    static constexpr RequestDescriptor active_checkin{OpeCode::ope_active, CmdCode::cmd_active_checkin};
    static constexpr RequestDescriptor active_getcheckingift{OpeCode::ope_active,
                                                             CmdCode::cmd_active_getcheckingift};
    static constexpr RequestDescriptor active_NewerGuideCompleteGift{
        OpeCode::ope_active, CmdCode::cmd_active_NewerGuideCompleteGift};
    static constexpr RequestDescriptor active_getlottery3{OpeCode::ope_active,
                                                          CmdCode::cmd_active_getlottery3};
    static constexpr RequestDescriptor active_getlottery4{OpeCode::ope_active,
                                                          CmdCode::cmd_active_getlottery4};
    static constexpr RequestDescriptor active_lottery_makeupCards{OpeCode::ope_active,
                                                                  CmdCode::cmd_active_lottery_makeupCards};
    static constexpr RequestDescriptor active_Lottery_turnOverCard{OpeCode::ope_active,
                                                                   CmdCode::cmd_active_Lottery_turnOverCard};
    static constexpr RequestDescriptor active_LeavingReturnCode{OpeCode::ope_active,
                                                                CmdCode::cmd_active_LeavingReturnCode};
    static constexpr RequestDescriptor active_NewPlayersContinueLoginBouns{
        OpeCode::ope_active, CmdCode::cmd_active_getNewerContinuous7Gift};
    static constexpr RequestDescriptor active_drawGiftWithCode{OpeCode::ope_active,
                                                               CmdCode::cmd_active_drawGiftWithCode};
    static constexpr RequestDescriptor active_rechargeGiftMain{OpeCode::ope_active,
                                                               CmdCode::cmd_active_rechargeGiftMain};
    static constexpr RequestDescriptor active_rechargeGiftReward{OpeCode::ope_active,
                                                                 CmdCode::cmd_active_rechargeGiftReward};
    static constexpr RequestDescriptor active_DuanwuLottery_main{OpeCode::ope_active,
                                                                 CmdCode::cmd_active_DuanwuLottery_main};
    static constexpr RequestDescriptor active_DuanwuLottery_getLvReward{
        OpeCode::ope_active, CmdCode::cmd_active_DuanwuLottery_getLvReward};
    static constexpr RequestDescriptor active_returnReward_get{OpeCode::ope_active,
                                                               CmdCode::cmd_active_getReturnCodeReward};
    static constexpr RequestDescriptor active_dailyRechargeGiftMain{
        OpeCode::ope_active, CmdCode::cmd_active_dailyRechargeGiftMain};
    static constexpr RequestDescriptor active_dailyRechargeGiftReward{
        OpeCode::ope_active, CmdCode::cmd_active_dailyRechargeGiftReward};
    static constexpr RequestDescriptor active_getlottery5{OpeCode::ope_active,
                                                          CmdCode::cmd_active_getlottery5};
    static constexpr RequestDescriptor active_everydaySignIn{OpeCode::ope_active,
                                                             CmdCode::cmd_active_everyDaySignIn};
    static constexpr RequestDescriptor active_everydayRetroActive{OpeCode::ope_active,
                                                                  CmdCode::cmd_active_everyDayRetroactive};
    static constexpr RequestDescriptor active_SevendayLonginActive{OpeCode::ope_active,
                                                                   CmdCode::cmd_active_SevenDayLoginactive};
    static constexpr RequestDescriptor active_SevendayLeijiJine{OpeCode::ope_active,
                                                                CmdCode::cmd_active_SevenDayLeijiJine};
    static constexpr RequestDescriptor active_SevendayLeijiActive{OpeCode::ope_active,
                                                                  CmdCode::cmd_active_SevenDayLeijiactive};
    static constexpr RequestDescriptor active_SevendayRetroActive{OpeCode::ope_active,
                                                                  CmdCode::cmd_active_SevenDayRetroactive};
    static constexpr RequestDescriptor active_SevendayOtherget{OpeCode::ope_active,
                                                               CmdCode::cmd_active_SevenDayOtherGet};
    static constexpr RequestDescriptor active_DuanwuLottery_getCurrentRank{
        OpeCode::ope_active, CmdCode::cmd_active_DuanwuLottery_getCurrentRank};
    static constexpr RequestDescriptor active_DuanwuLottery_getLastRank{
        OpeCode::ope_active, CmdCode::cmd_active_DuanwuLottery_getLastRank};
    static constexpr RequestDescriptor active_Dandan_mainjiemian{OpeCode::ope_active,
                                                                 CmdCode::cmd_active_Dandan_mainjiemian};
    static constexpr RequestDescriptor active_DuihuanFYSReward{OpeCode::ope_active,
                                                               CmdCode::cmd_active_duihuanfuyuanshi};
    static constexpr RequestDescriptor active_Dandan_buyTicket{OpeCode::ope_active,
                                                               CmdCode::cmd_active_danBuyTicket};
    static constexpr RequestDescriptor active_BuyTikets{OpeCode::ope_active,
                                                        CmdCode::cmd_active_lottery_new_buyTicket};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
