/*
 * Defines the descriptors for one group of requests from a single list of rows. The list macro
 * holds data only and makes no code until ME_RPC_DESCRIPTORS expands it inside the struct, where
 * each row becomes a member. That macro and the CmdCode constants arrive through
 * RequestDescriptor.h, the only include. The source file repeats the member names by hand for
 * all(), so a new row here needs one there as well.
 */
#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

#define ME_RPC_MOD_ACTIVE(X)                                                                 \
    X(active_getpacket, CmdCode::cmd_active_getpacket)                                       \
    X(active_drawonlinegift, CmdCode::cmd_active_drawonlinegift)                             \
    X(active_getlottery, CmdCode::cmd_active_getlottery)                                     \
    X(active_getlottery2, CmdCode::cmd_active_getlottery2)                                   \
    X(active_checkin, CmdCode::cmd_active_checkin)                                           \
    X(active_getcheckingift, CmdCode::cmd_active_getcheckingift)                             \
    X(active_NewerGuideCompleteGift, CmdCode::cmd_active_NewerGuideCompleteGift)             \
    X(active_getlottery3, CmdCode::cmd_active_getlottery3)                                   \
    X(active_getlottery4, CmdCode::cmd_active_getlottery4)                                   \
    X(active_lottery_makeupCards, CmdCode::cmd_active_lottery_makeupCards)                   \
    X(active_Lottery_turnOverCard, CmdCode::cmd_active_Lottery_turnOverCard)                 \
    X(active_LeavingReturnCode, CmdCode::cmd_active_LeavingReturnCode)                       \
    X(active_NewPlayersContinueLoginBouns, CmdCode::cmd_active_getNewerContinuous7Gift)      \
    X(active_drawGiftWithCode, CmdCode::cmd_active_drawGiftWithCode)                         \
    X(active_rechargeGiftMain, CmdCode::cmd_active_rechargeGiftMain)                         \
    X(active_rechargeGiftReward, CmdCode::cmd_active_rechargeGiftReward)                     \
    X(active_DuanwuLottery_main, CmdCode::cmd_active_DuanwuLottery_main)                     \
    X(active_DuanwuLottery_getLvReward, CmdCode::cmd_active_DuanwuLottery_getLvReward)       \
    X(active_returnReward_get, CmdCode::cmd_active_getReturnCodeReward)                      \
    X(active_dailyRechargeGiftMain, CmdCode::cmd_active_dailyRechargeGiftMain)               \
    X(active_dailyRechargeGiftReward, CmdCode::cmd_active_dailyRechargeGiftReward)           \
    X(active_getlottery5, CmdCode::cmd_active_getlottery5)                                   \
    X(active_everydaySignIn, CmdCode::cmd_active_everyDaySignIn)                             \
    X(active_everydayRetroActive, CmdCode::cmd_active_everyDayRetroactive)                   \
    X(active_SevendayLonginActive, CmdCode::cmd_active_SevenDayLoginactive)                  \
    X(active_SevendayLeijiJine, CmdCode::cmd_active_SevenDayLeijiJine)                       \
    X(active_SevendayLeijiActive, CmdCode::cmd_active_SevenDayLeijiactive)                   \
    X(active_SevendayRetroActive, CmdCode::cmd_active_SevenDayRetroactive)                   \
    X(active_SevendayOtherget, CmdCode::cmd_active_SevenDayOtherGet)                         \
    X(active_DuanwuLottery_getCurrentRank, CmdCode::cmd_active_DuanwuLottery_getCurrentRank) \
    X(active_DuanwuLottery_getLastRank, CmdCode::cmd_active_DuanwuLottery_getLastRank)       \
    X(active_Dandan_mainjiemian, CmdCode::cmd_active_Dandan_mainjiemian)                     \
    X(active_DuihuanFYSReward, CmdCode::cmd_active_duihuanfuyuanshi)                         \
    X(active_Dandan_buyTicket, CmdCode::cmd_active_danBuyTicket)                             \
    X(active_BuyTikets, CmdCode::cmd_active_lottery_new_buyTicket)

namespace me::rpc {

struct Mod_Active {
    // The list is passed by its bare name: a function-like macro without parentheses is left
    // unexpanded, so ME_RPC_DESCRIPTORS can supply its own X. The declaration of all() also comes
    // from here, as the struct has no other contents.
    ME_RPC_DESCRIPTORS(ope_active, ME_RPC_MOD_ACTIVE)
};

}  // namespace me::rpc
