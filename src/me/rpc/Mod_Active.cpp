/*
 * Lists the Mod_Active descriptors by name, so that code can walk them or find one at run time.
 * The descriptors themselves come from the list macro in the header; this table copies them into
 * pairs of name and descriptor. The rows are typed by hand in the header's order, so the two lists
 * have to be changed together.
 */
#include "me/rpc/Mod_Active.h"

namespace me::rpc {

// Repeated calls give the same vector, which lives until static objects are destroyed at exit. The
// names are C strings: compare their text, since == on two const char* compares addresses.
const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_Active::all() {
    // Built on the first call, with the language keeping two threads from building it at once. A
    // row naming an undeclared member fails to compile, but a header row left out here still
    // compiles and is just absent from the table.
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"active_getpacket", active_getpacket},
        {"active_drawonlinegift", active_drawonlinegift},
        {"active_getlottery", active_getlottery},
        {"active_getlottery2", active_getlottery2},
        {"active_checkin", active_checkin},
        {"active_getcheckingift", active_getcheckingift},
        {"active_NewerGuideCompleteGift", active_NewerGuideCompleteGift},
        {"active_getlottery3", active_getlottery3},
        {"active_getlottery4", active_getlottery4},
        {"active_lottery_makeupCards", active_lottery_makeupCards},
        {"active_Lottery_turnOverCard", active_Lottery_turnOverCard},
        {"active_LeavingReturnCode", active_LeavingReturnCode},
        {"active_NewPlayersContinueLoginBouns", active_NewPlayersContinueLoginBouns},
        {"active_drawGiftWithCode", active_drawGiftWithCode},
        {"active_rechargeGiftMain", active_rechargeGiftMain},
        {"active_rechargeGiftReward", active_rechargeGiftReward},
        {"active_DuanwuLottery_main", active_DuanwuLottery_main},
        {"active_DuanwuLottery_getLvReward", active_DuanwuLottery_getLvReward},
        {"active_returnReward_get", active_returnReward_get},
        {"active_dailyRechargeGiftMain", active_dailyRechargeGiftMain},
        {"active_dailyRechargeGiftReward", active_dailyRechargeGiftReward},
        {"active_getlottery5", active_getlottery5},
        {"active_everydaySignIn", active_everydaySignIn},
        {"active_everydayRetroActive", active_everydayRetroActive},
        {"active_SevendayLonginActive", active_SevendayLonginActive},
        {"active_SevendayLeijiJine", active_SevendayLeijiJine},
        {"active_SevendayLeijiActive", active_SevendayLeijiActive},
        {"active_SevendayRetroActive", active_SevendayRetroActive},
        {"active_SevendayOtherget", active_SevendayOtherget},
        {"active_DuanwuLottery_getCurrentRank", active_DuanwuLottery_getCurrentRank},
        {"active_DuanwuLottery_getLastRank", active_DuanwuLottery_getLastRank},
        {"active_Dandan_mainjiemian", active_Dandan_mainjiemian},
        {"active_DuihuanFYSReward", active_DuihuanFYSReward},
        {"active_Dandan_buyTicket", active_Dandan_buyTicket},
        {"active_BuyTikets", active_BuyTikets},
    };
    return members;
}

}  // namespace me::rpc
