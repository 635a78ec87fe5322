/*
 * Describes the guild requests, from membership and donations to groups and guild fights, as one
 * list of member names and command codes. Inside Mod_Guild the list goes to ME_RPC_DESCRIPTORS,
 * which makes a member from each row, and all() in the source file then offers the same members by
 * name. Renaming a row therefore touches three places: the member here, and both the string and
 * the member in the table there.
 */
#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

// From guild_transferChair down, the constant is cmd_ plus the member name. Above it ten rows
// differ: nine only in the case of one letter, as guild_Quit with cmd_guild_quit, and
// guild_Dissmiss also in spelling, with cmd_guild_dismiss. A misspelt constant does not compile,
// but a wrong one that exists does, and the descriptor then carries another request's command. A
// row that loses its backslash ends the macro there, and the rows below it become stray code.
#define ME_RPC_MOD_GUILD(X)                                                            \
    X(guild_getList, CmdCode::cmd_guild_getList)                                       \
    X(guild_Apply, CmdCode::cmd_guild_apply)                                           \
    X(guild_Approve, CmdCode::cmd_guild_approve)                                       \
    X(guild_create, CmdCode::cmd_guild_create)                                         \
    X(guild_invite, CmdCode::cmd_guild_invite)                                         \
    X(guild_confimIn, CmdCode::cmd_guild_confimIn)                                     \
    X(guild_FireMember, CmdCode::cmd_guild_fireMember)                                 \
    X(guild_Dissmiss, CmdCode::cmd_guild_dismiss)                                      \
    X(guild_leaveMessage, CmdCode::cmd_guild_leaveMessage)                             \
    X(guild_donate, CmdCode::cmd_guild_donate)                                         \
    X(guild_lottery, CmdCode::cmd_guild_lottery)                                       \
    X(guild_waterTree, CmdCode::cmd_guild_waterTree)                                   \
    X(guild_GetJournal, CmdCode::cmd_guild_getJournal)                                 \
    X(guild_getRank, CmdCode::cmd_guild_getRank)                                       \
    X(guild_ModifyDeclare, CmdCode::cmd_guild_modifyDeclare)                           \
    X(guild_Quit, CmdCode::cmd_guild_quit)                                             \
    X(guild_GetApplyList, CmdCode::cmd_guild_getApplyList)                             \
    X(guild_GetUserGuildInfo, CmdCode::cmd_guild_getUserGuildInfo)                     \
    X(guild_GetGuildMembers, CmdCode::cmd_guild_getGuildMembers)                       \
    X(guild_searchGuildByID, CmdCode::cmd_guild_searchGuildByID)                       \
    X(guild_getMessageBoard, CmdCode::cmd_guild_getMessageBoard)                       \
    X(guild_transferChair, CmdCode::cmd_guild_transferChair)                           \
    X(guild_GetGuildInfo, CmdCode::cmd_guild_GetGuildInfo)                             \
    X(guild_SpeedUpDonateCoolingdown, CmdCode::cmd_guild_SpeedUpDonateCoolingdown)     \
    X(guild_GatherTree, CmdCode::cmd_guild_GatherTree)                                 \
    X(guild_ModifyGuildName, CmdCode::cmd_guild_ModifyGuildName)                       \
    X(guild_GetRecommendationData, CmdCode::cmd_guild_GetRecommendationData)           \
    X(guild_Recommend, CmdCode::cmd_guild_Recommend)                                   \
    X(guild_EnableQuickIn, CmdCode::cmd_guild_EnableQuickIn)                           \
    X(guild_QuickIn, CmdCode::cmd_guild_QuickIn)                                       \
    X(guild_LottertyMain, CmdCode::cmd_guild_LottertyMain)                             \
    X(guild_LottertyRefreshRewardItems, CmdCode::cmd_guild_LottertyRefreshRewardItems) \
    X(guild_setGuildViceChairMan, CmdCode::cmd_guild_setGuildViceChairMan)             \
    X(guild_watchFightHistory, CmdCode::cmd_guild_watchFightHistory)                   \
    X(guild_CreateGroup, CmdCode::cmd_guild_CreateGroup)                               \
    X(guild_JoinGroup, CmdCode::cmd_guild_JoinGroup)                                   \
    X(guild_QuitGroup, CmdCode::cmd_guild_QuitGroup)                                   \
    X(guild_unbind, CmdCode::cmd_guild_unbind)                                         \
    X(guild_fight_maininfo, CmdCode::cmd_guild_fight_maininfo)                         \
    X(guild_fight_bidreshole, CmdCode::cmd_guild_fight_bidreshole)                     \
    X(guild_fight_applyfight, CmdCode::cmd_guild_fight_applyfight)                     \
    X(guild_fight_watchguildfight, CmdCode::cmd_guild_fight_watchguildfight)           \
    X(guild_fight_getresreward, CmdCode::cmd_guild_fight_getresreward)                 \
    X(guild_fight_getfightinfo, CmdCode::cmd_guild_fight_getfightinfo)                 \
    X(guild_fight_useresreward, CmdCode::cmd_guild_fight_useresreward)

namespace me::rpc {

struct Mod_Guild {
    // ope_guild goes to the macro next to the list. The other module structs pass a name of their
    // own in this place, such as ope_fight or ope_build, so a struct copied from this one needs
    // both arguments changed.
    ME_RPC_DESCRIPTORS(ope_guild, ME_RPC_MOD_GUILD)
};

}  // namespace me::rpc
