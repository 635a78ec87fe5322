#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_Guild {
    static constexpr RequestDescriptor guild_getList{OpeCode::ope_guild, CmdCode::cmd_guild_getList};
    static constexpr RequestDescriptor guild_Apply{OpeCode::ope_guild, CmdCode::cmd_guild_apply};
    static constexpr RequestDescriptor guild_Approve{OpeCode::ope_guild, CmdCode::cmd_guild_approve};
    static constexpr RequestDescriptor guild_create{OpeCode::ope_guild, CmdCode::cmd_guild_create};
    static constexpr RequestDescriptor guild_invite{OpeCode::ope_guild, CmdCode::cmd_guild_invite};
    static constexpr RequestDescriptor guild_confimIn{OpeCode::ope_guild, CmdCode::cmd_guild_confimIn};
    static constexpr RequestDescriptor guild_FireMember{OpeCode::ope_guild, CmdCode::cmd_guild_fireMember};
    static constexpr RequestDescriptor guild_Dissmiss{OpeCode::ope_guild, CmdCode::cmd_guild_dismiss};
    static constexpr RequestDescriptor guild_leaveMessage{OpeCode::ope_guild,
                                                          CmdCode::cmd_guild_leaveMessage};
    static constexpr RequestDescriptor guild_donate{OpeCode::ope_guild, CmdCode::cmd_guild_donate};
    static constexpr RequestDescriptor guild_lottery{OpeCode::ope_guild, CmdCode::cmd_guild_lottery};
    static constexpr RequestDescriptor guild_waterTree{OpeCode::ope_guild, CmdCode::cmd_guild_waterTree};
    static constexpr RequestDescriptor guild_GetJournal{OpeCode::ope_guild, CmdCode::cmd_guild_getJournal};
    static constexpr RequestDescriptor guild_getRank{OpeCode::ope_guild, CmdCode::cmd_guild_getRank};
    static constexpr RequestDescriptor guild_ModifyDeclare{OpeCode::ope_guild,
                                                           CmdCode::cmd_guild_modifyDeclare};
    static constexpr RequestDescriptor guild_Quit{OpeCode::ope_guild, CmdCode::cmd_guild_quit};
    static constexpr RequestDescriptor guild_GetApplyList{OpeCode::ope_guild,
                                                          CmdCode::cmd_guild_getApplyList};
    static constexpr RequestDescriptor guild_GetUserGuildInfo{OpeCode::ope_guild,
                                                              CmdCode::cmd_guild_getUserGuildInfo};
    static constexpr RequestDescriptor guild_GetGuildMembers{OpeCode::ope_guild,
                                                             CmdCode::cmd_guild_getGuildMembers};
    static constexpr RequestDescriptor guild_searchGuildByID{OpeCode::ope_guild,
                                                             CmdCode::cmd_guild_searchGuildByID};
    static constexpr RequestDescriptor guild_getMessageBoard{OpeCode::ope_guild,
                                                             CmdCode::cmd_guild_getMessageBoard};
    static constexpr RequestDescriptor guild_transferChair{OpeCode::ope_guild,
                                                           CmdCode::cmd_guild_transferChair};
    static constexpr RequestDescriptor guild_GetGuildInfo{OpeCode::ope_guild,
                                                          CmdCode::cmd_guild_GetGuildInfo};
    static constexpr RequestDescriptor guild_SpeedUpDonateCoolingdown{
        OpeCode::ope_guild, CmdCode::cmd_guild_SpeedUpDonateCoolingdown};
    static constexpr RequestDescriptor guild_GatherTree{OpeCode::ope_guild, CmdCode::cmd_guild_GatherTree};
    static constexpr RequestDescriptor guild_ModifyGuildName{OpeCode::ope_guild,
                                                             CmdCode::cmd_guild_ModifyGuildName};
    static constexpr RequestDescriptor guild_GetRecommendationData{OpeCode::ope_guild,
                                                                   CmdCode::cmd_guild_GetRecommendationData};
    static constexpr RequestDescriptor guild_Recommend{OpeCode::ope_guild, CmdCode::cmd_guild_Recommend};
    static constexpr RequestDescriptor guild_EnableQuickIn{OpeCode::ope_guild,
                                                           CmdCode::cmd_guild_EnableQuickIn};
    static constexpr RequestDescriptor guild_QuickIn{OpeCode::ope_guild, CmdCode::cmd_guild_QuickIn};
    static constexpr RequestDescriptor guild_LottertyMain{OpeCode::ope_guild,
                                                          CmdCode::cmd_guild_LottertyMain};
    static constexpr RequestDescriptor guild_LottertyRefreshRewardItems{
        OpeCode::ope_guild, CmdCode::cmd_guild_LottertyRefreshRewardItems};
    static constexpr RequestDescriptor guild_setGuildViceChairMan{OpeCode::ope_guild,
                                                                  CmdCode::cmd_guild_setGuildViceChairMan};
    static constexpr RequestDescriptor guild_watchFightHistory{OpeCode::ope_guild,
                                                               CmdCode::cmd_guild_watchFightHistory};
    static constexpr RequestDescriptor guild_CreateGroup{OpeCode::ope_guild, CmdCode::cmd_guild_CreateGroup};
    static constexpr RequestDescriptor guild_JoinGroup{OpeCode::ope_guild, CmdCode::cmd_guild_JoinGroup};
    static constexpr RequestDescriptor guild_QuitGroup{OpeCode::ope_guild, CmdCode::cmd_guild_QuitGroup};
    static constexpr RequestDescriptor guild_unbind{OpeCode::ope_guild, CmdCode::cmd_guild_unbind};
    static constexpr RequestDescriptor guild_fight_maininfo{OpeCode::ope_guild,
                                                            CmdCode::cmd_guild_fight_maininfo};
    static constexpr RequestDescriptor guild_fight_bidreshole{OpeCode::ope_guild,
                                                              CmdCode::cmd_guild_fight_bidreshole};
    static constexpr RequestDescriptor guild_fight_applyfight{OpeCode::ope_guild,
                                                              CmdCode::cmd_guild_fight_applyfight};
    static constexpr RequestDescriptor guild_fight_watchguildfight{OpeCode::ope_guild,
                                                                   CmdCode::cmd_guild_fight_watchguildfight};
    static constexpr RequestDescriptor guild_fight_getresreward{OpeCode::ope_guild,
                                                                CmdCode::cmd_guild_fight_getresreward};
    static constexpr RequestDescriptor guild_fight_getfightinfo{OpeCode::ope_guild,
                                                                CmdCode::cmd_guild_fight_getfightinfo};
    static constexpr RequestDescriptor guild_fight_useresreward{OpeCode::ope_guild,
                                                                CmdCode::cmd_guild_fight_useresreward};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
