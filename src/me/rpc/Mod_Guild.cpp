/*
 * Makes the guild descriptors reachable by a text name as well as by member. The header's list
 * creates the members, and all() copies them into pairs whose first half is the member name
 * written as a string. The table is filled on the first call and kept until the program exits.
 */
#include "me/rpc/Mod_Guild.h"

namespace me::rpc {

// Callers get a const reference to the one shared vector, so they can read it without copying but
// cannot add or change rows through it.
const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_Guild::all() {
    // The string and the member in a row are typed separately and the compiler does not compare
    // them, so make sure both halves agree when copying a row. Case is part of the name:
    // guild_getRank, but guild_GetJournal.
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"guild_getList", guild_getList},
        {"guild_Apply", guild_Apply},
        {"guild_Approve", guild_Approve},
        {"guild_create", guild_create},
        {"guild_invite", guild_invite},
        {"guild_confimIn", guild_confimIn},
        {"guild_FireMember", guild_FireMember},
        {"guild_Dissmiss", guild_Dissmiss},
        {"guild_leaveMessage", guild_leaveMessage},
        {"guild_donate", guild_donate},
        {"guild_lottery", guild_lottery},
        {"guild_waterTree", guild_waterTree},
        {"guild_GetJournal", guild_GetJournal},
        {"guild_getRank", guild_getRank},
        {"guild_ModifyDeclare", guild_ModifyDeclare},
        {"guild_Quit", guild_Quit},
        {"guild_GetApplyList", guild_GetApplyList},
        {"guild_GetUserGuildInfo", guild_GetUserGuildInfo},
        {"guild_GetGuildMembers", guild_GetGuildMembers},
        {"guild_searchGuildByID", guild_searchGuildByID},
        {"guild_getMessageBoard", guild_getMessageBoard},
        {"guild_transferChair", guild_transferChair},
        {"guild_GetGuildInfo", guild_GetGuildInfo},
        {"guild_SpeedUpDonateCoolingdown", guild_SpeedUpDonateCoolingdown},
        {"guild_GatherTree", guild_GatherTree},
        {"guild_ModifyGuildName", guild_ModifyGuildName},
        {"guild_GetRecommendationData", guild_GetRecommendationData},
        {"guild_Recommend", guild_Recommend},
        {"guild_EnableQuickIn", guild_EnableQuickIn},
        {"guild_QuickIn", guild_QuickIn},
        {"guild_LottertyMain", guild_LottertyMain},
        {"guild_LottertyRefreshRewardItems", guild_LottertyRefreshRewardItems},
        {"guild_setGuildViceChairMan", guild_setGuildViceChairMan},
        {"guild_watchFightHistory", guild_watchFightHistory},
        {"guild_CreateGroup", guild_CreateGroup},
        {"guild_JoinGroup", guild_JoinGroup},
        {"guild_QuitGroup", guild_QuitGroup},
        {"guild_unbind", guild_unbind},
        {"guild_fight_maininfo", guild_fight_maininfo},
        {"guild_fight_bidreshole", guild_fight_bidreshole},
        {"guild_fight_applyfight", guild_fight_applyfight},
        {"guild_fight_watchguildfight", guild_fight_watchguildfight},
        {"guild_fight_getresreward", guild_fight_getresreward},
        {"guild_fight_getfightinfo", guild_fight_getfightinfo},
        {"guild_fight_useresreward", guild_fight_useresreward},
    };
    return members;
}

}  // namespace me::rpc
