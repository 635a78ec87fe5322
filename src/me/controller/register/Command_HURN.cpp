/*
 * Registers a large, mixed group of commands with the facade, from login, mail and shops to
 * guilds, auctions, king fights and pet training. Everything sits in one static table whose rows
 * pair a notification name with a command class name, a subsystem number and, where one is given,
 * a factory that makes the command. One call then passes the whole table to RegistrationTable. The
 * includes above the table serve its factories: a row with a factory needs the full definition of
 * its command class, while a row without one needs no include.
 */
#include "me/controller/register/Command_HURN.h"

#include "me/ApplicationFacade.h"
#include "me/controller/command/Home/CmdHome.h"
#include "me/controller/command/Home/CmdHomePointGain.h"
#include "me/controller/command/Home/CmdHomeRank.h"
#include "me/controller/command/active/CmdDanwangsai.h"
#include "me/controller/command/active/CmdGameAchievement.h"
#include "me/controller/command/active/CmdHuodong.h"
#include "me/controller/command/active/CmdJianzhusai.h"
#include "me/controller/command/active/CmdPanelActive.h"
#include "me/controller/command/auction/CmdAuctionRule.h"
#include "me/controller/command/auction/CmdAuctionSelect.h"
#include "me/controller/command/auction/CmdOfficialAuction.h"
#include "me/controller/command/auction/CmdPlayerAuction.h"
#include "me/controller/command/auction/CmdPlayerAuctionSettingItem.h"
#include "me/controller/command/danyao/CmdBaihuatai.h"
#include "me/controller/command/danyao/CmdBaihuataiReward.h"
#include "me/controller/command/danyao/CmdDanfurnace.h"
#include "me/controller/command/danyao/CmdDanluLeveup.h"
#include "me/controller/command/danyao/CmdDanyaoChoose.h"
#include "me/controller/command/danyao/CmdDanyaoLeveup.h"
#include "me/controller/command/farm/CmdFarmyijianzhongzhi.h"
#include "me/controller/command/fight/CmdArenasModel.h"
#include "me/controller/command/fight/CmdArenasResult.h"
#include "me/controller/command/fight/CmdFightBuyPower.h"
#include "me/controller/command/fight/CmdFightConfigPetList.h"
#include "me/controller/command/fight/CmdFightConfigTeam1.h"
#include "me/controller/command/fight/CmdMatchResult.h"
#include "me/controller/command/fight/CmdMatchScene.h"
#include "me/controller/command/fight/CmdRankHonourShop.h"
#include "me/controller/command/fight/CmdRankResult.h"
#include "me/controller/command/fight/CmdRankRule.h"
#include "me/controller/command/fight/CmdRankScene.h"
#include "me/controller/command/fight/CmdStrengthShop.h"
#include "me/controller/command/giftshop/CmdGiftShop.h"
#include "me/controller/command/giftshop/CmdLimitShop.h"
#include "me/controller/command/guild/CmdEditGuildName.h"
#include "me/controller/command/guild/CmdFoundGuild.h"
#include "me/controller/command/guild/CmdHallGuild.h"
#include "me/controller/command/guild/CmdListGuild.h"
#include "me/controller/command/guild/CmdManaApplyGuild.h"
#include "me/controller/command/guild/CmdMapGuild.h"
#include "me/controller/command/guild/CmdNoteGuild.h"
#include "me/controller/command/guild/CmdRankGuild.h"
#include "me/controller/command/guild/CmdRmdGuild.h"
#include "me/controller/command/guildBattle/CmdGuildActivity.h"
#include "me/controller/command/guildBattle/CmdGuildBattle.h"
#include "me/controller/command/guildBattle/CmdGuildBattleBidding.h"
#include "me/controller/command/guildBattle/CmdGuildBattleFight.h"
#include "me/controller/command/guildBattle/CmdGuildBattleRule.h"
#include "me/controller/command/guildBattle/CmdGuildBattleScene.h"
#include "me/controller/command/guildBattle/CmdGuildDonate.h"
#include "me/controller/command/guildBattle/CmdGuildFightHistory.h"
#include "me/controller/command/guildBattle/CmdGuildLotter.h"
#include "me/controller/command/guildBattle/CmdGuildPlant.h"
#include "me/controller/command/huodong/CmdActionItemView.h"
#include "me/controller/command/huodong/CmdDuanwuFestivalLotter.h"
#include "me/controller/command/huodong/CmdFristRechargeAction.h"
#include "me/controller/command/huodong/CmdLeavingReturnCode.h"
#include "me/controller/command/huodong/CmdNewPlayersContinueLoginBouns.h"
#include "me/controller/command/huodong/CmdOldPlayerReturnAction.h"
#include "me/controller/command/huodong/CmdPanelChouJiang.h"
#include "me/controller/command/huodong/CmdPanelChouJiangPetEgg.h"
#include "me/controller/command/huodong/CmdPanelZhuanPan.h"
#include "me/controller/command/huodong/CmdSevenDay.h"
#include "me/controller/command/kingFight/CmdGraphicalKingFightResult.h"
#include "me/controller/command/kingFight/CmdKingFightConfig.h"
#include "me/controller/command/kingFight/CmdKingFightMain.h"
#include "me/controller/command/kingFight/CmdKingFightRecord.h"
#include "me/controller/command/kingFight/CmdKingFightResult.h"
#include "me/controller/command/kingFight/CmdKingFightRule.h"
#include "me/controller/command/kingFight/CmdKingFightSign.h"
#include "me/controller/command/kingFight/superking/CmdSuperKingFightMain.h"
#include "me/controller/command/kingFight/superking/CmdSuperKingFightRule.h"
#include "me/controller/command/login/CmdGameLogin.h"
#include "me/controller/command/login/CmdGameRegisterNewUser.h"
#include "me/controller/command/mall/CmdBuildShop.h"
#include "me/controller/command/map/CmdBindPhone.h"
#include "me/controller/command/map/CmdGameSetting.h"
#include "me/controller/command/map/CmdPetAwake.h"
#include "me/controller/command/map/CmdPetAwakeSuccess.h"
#include "me/controller/command/map/CmdPetRecover.h"
#include "me/controller/command/map/CmdPetStrengthen.h"
#include "me/controller/command/map/CmdQuickBreed.h"
#include "me/controller/command/map/CmdSacrificeBlood.h"
#include "me/controller/command/message/CmdBREVForumAnnouncement.h"
#include "me/controller/command/message/CmdEmail.h"
#include "me/controller/command/message/CmdGameAnnouncement.h"
#include "me/controller/command/message/CmdGameHelp.h"
#include "me/controller/command/message/CmdNotification.h"
#include "me/controller/command/message/CmdUserSendSysMessage.h"
#include "me/controller/command/pay/PayMoneyCommand.h"
#include "me/controller/command/plantRank/CmdPlantRank.h"
#include "me/controller/command/plantation/CmdPlantation.h"
#include "me/controller/command/qiandao/CmdSignIn.h"
#include "me/controller/command/shengshu/CmdHollyTreeMain.h"
#include "me/controller/command/shengshu/CmdHollyTreeOperate.h"
#include "me/controller/command/shengshu/CmdHollyTreeRule.h"
#include "me/controller/command/slipFight/CmdInteractConfigFightTeam.h"
#include "me/controller/command/slipFight/CmdInteractFightType.h"
#include "me/controller/command/slipFight/CmdInteractUnlockFightTeam.h"
#include "me/controller/command/slipFight/CmdSneakBeFound.h"
#include "me/controller/command/slipFight/CmdSneakFightResult.h"
#include "me/controller/command/slipFight/CmdSneakRule.h"
#include "me/controller/command/slipFight/CmdSneakScene.h"
#include "me/controller/command/userface/CmdItemGetAway.h"
#include "me/controller/command/userface/LvlUpOpenBuildCommand.h"
#include "me/controller/command/xiulian/CmdPetCultivate.h"
#include "me/controller/command/xiulian/CmdPetInjection.h"
#include "me/controller/command/xiulian/CmdPetScene.h"
#include "me/controller/command/xiulian/CmdPetSoaring.h"
#include "me/controller/register/RegistrationTable.h"

namespace me::controller::register_ {

// The notification name cannot be worked out from the class name, so look it up in the row.
// CmdHome uses the same text for both, RankCommand leads to CmdRankScene, ConstDanfurnace to
// CmdDanfurnace, and LvlupOpenBuildCommand differs from LvlUpOpenBuildCommand by one capital.
// These are string literals, so the compiler does not notice when a sender and a row disagree;
// change both sides together. FightSelectDragonCommand1 is a separate entry from the
// FightSelectDragonCommand registered in Command_DMR, with its own class, CmdFightConfigTeam1, so
// the final digit matters.
void Command_HURN::register_(ApplicationFacade& facade) {
    // Notification name, command class, subsystem; a factory joins a row when its command is built.
    static const RegistrationTable::CommandRow commands[] = {
        {"RankHonourShopCommand", "CmdRankHonourShop", 13,
         platform::mvc::Command::factory<command::fight::CmdRankHonourShop>()},
        {"RankCommand", "CmdRankScene", 13, platform::mvc::Command::factory<command::fight::CmdRankScene>()},
        {"RankResultCommand", "CmdRankResult", 13,
         platform::mvc::Command::factory<command::fight::CmdRankResult>()},
        {"EmailCommand", "CmdEmail", 25, platform::mvc::Command::factory<command::message::CmdEmail>()},
        {"ArenasResultCommand", "CmdArenasResult", 13,
         platform::mvc::Command::factory<command::fight::CmdArenasResult>()},
        {"FightArenasModelCommand", "CmdArenasModel", 13,
         platform::mvc::Command::factory<command::fight::CmdArenasModel>()},
        {"PanelActiveCommand", "CmdPanelActive", 22,
         platform::mvc::Command::factory<command::active::CmdPanelActive>()},
        {"LvlupOpenBuildCommand", "LvlUpOpenBuildCommand", 8,
         platform::mvc::Command::factory<command::userface::LvlUpOpenBuildCommand>()},
        {"PanelChouJiangCommand", "CmdPanelChouJiang", 23,
         platform::mvc::Command::factory<command::huodong::CmdPanelChouJiang>()},
        {"GameSettingCommand", "CmdGameSetting", 25,
         platform::mvc::Command::factory<command::map::CmdGameSetting>()},
        {"FightConfigPetListCommand", "CmdFightConfigPetList", 13,
         platform::mvc::Command::factory<command::fight::CmdFightConfigPetList>()},
        {"GameAchievementCommand", "CmdGameAchievement", 15,
         platform::mvc::Command::factory<command::active::CmdGameAchievement>()},
        {"MatchSceneCommand", "CmdMatchScene", 13,
         platform::mvc::Command::factory<command::fight::CmdMatchScene>()},
        {"MatchResultCommand", "CmdMatchResult", 13,
         platform::mvc::Command::factory<command::fight::CmdMatchResult>()},
        {"PanelChouJiang_PetEggCommand", "CmdPanelChouJiangPetEgg", 23,
         platform::mvc::Command::factory<command::huodong::CmdPanelChouJiangPetEgg>()},
        {"GameLoginCommand", "CmdGameLogin", 1,
         platform::mvc::Command::factory<command::login::CmdGameLogin>()},
        {"ConstCmdAchievement", "CmdAchievement", 15},
        {"NoticeCommand", "CmdNotification", 25,
         platform::mvc::Command::factory<command::message::CmdNotification>()},
        {"StrengthShopCommand", "CmdStrengthShop", 13,
         platform::mvc::Command::factory<command::fight::CmdStrengthShop>()},
        {"GameHelpCommand", "CmdGameHelp", 25,
         platform::mvc::Command::factory<command::message::CmdGameHelp>()},
        {"GameAnnouncementCommand", "CmdGameAnnouncement", 25,
         platform::mvc::Command::factory<command::message::CmdGameAnnouncement>()},
        {"PanelActionItemViewCommand", "CmdActionItemView", 23,
         platform::mvc::Command::factory<command::huodong::CmdActionItemView>()},
        {"FightSelectDragonCommand1", "CmdFightConfigTeam1", 13,
         platform::mvc::Command::factory<command::fight::CmdFightConfigTeam1>()},
        {"KingFightCommand_Main", "CmdKingFightMain", 19,
         platform::mvc::Command::factory<command::kingFight::CmdKingFightMain>()},
        {"KingFightCommand_Sign", "CmdKingFightSign", 19,
         platform::mvc::Command::factory<command::kingFight::CmdKingFightSign>()},
        {"KingFightCommand_Record", "CmdKingFightRecord", 19,
         platform::mvc::Command::factory<command::kingFight::CmdKingFightRecord>()},
        {"KingFightCommand_QueryFightResult", "CmdKingFightResult", 19,
         platform::mvc::Command::factory<command::kingFight::CmdKingFightResult>()},
        {"KingFightCommand_Rule", "CmdKingFightRule", 19,
         platform::mvc::Command::factory<command::kingFight::CmdKingFightRule>()},
        {"KingFightCommand_Config", "CmdKingFightConfig", 19,
         platform::mvc::Command::factory<command::kingFight::CmdKingFightConfig>()},
        {"GraphicalKingFightResultCommand", "CmdGraphicalKingFightResult", 19,
         platform::mvc::Command::factory<command::kingFight::CmdGraphicalKingFightResult>()},
        {"FristRechargeActionCommand", "CmdFristRechargeAction", 24,
         platform::mvc::Command::factory<command::huodong::CmdFristRechargeAction>()},
        {"InteractFightTypeCommand", "CmdInteractFightType", 13,
         platform::mvc::Command::factory<command::slipFight::CmdInteractFightType>()},
        {"InteractConfigFightTeamCommand", "CmdInteractConfigFightTeam", 13,
         platform::mvc::Command::factory<command::slipFight::CmdInteractConfigFightTeam>()},
        {"InteractUnlockFightTeamCommand", "CmdInteractUnlockFightTeam", 13,
         platform::mvc::Command::factory<command::slipFight::CmdInteractUnlockFightTeam>()},
        {"SneakRuleCommand", "CmdSneakRule", 13,
         platform::mvc::Command::factory<command::slipFight::CmdSneakRule>()},
        {"SneakSceneCommand", "CmdSneakScene", 13,
         platform::mvc::Command::factory<command::slipFight::CmdSneakScene>()},
        {"SneakFightResultCommand", "CmdSneakFightResult", 13,
         platform::mvc::Command::factory<command::slipFight::CmdSneakFightResult>()},
        {"SneakBeFoundCommand", "CmdSneakBeFound", 13,
         platform::mvc::Command::factory<command::slipFight::CmdSneakBeFound>()},
        {"DuanwuFestivalLotterCommand", "CmdDuanwuFestivalLotter", 23,
         platform::mvc::Command::factory<command::huodong::CmdDuanwuFestivalLotter>()},
        {"CmdPanelZhuanPan", "CmdPanelZhuanPan", 23,
         platform::mvc::Command::factory<command::huodong::CmdPanelZhuanPan>()},
        {"CmdFightBuyPower", "CmdFightBuyPower", 13,
         platform::mvc::Command::factory<command::fight::CmdFightBuyPower>()},
        {"RegisterNewUserCommand", "CmdGameRegisterNewUser", 1,
         platform::mvc::Command::factory<command::login::CmdGameRegisterNewUser>()},
        {"LeavingReturnCodeCommand", "CmdLeavingReturnCode", 24,
         platform::mvc::Command::factory<command::huodong::CmdLeavingReturnCode>()},
        {"AuctionSelectCommand", "CmdAuctionSelect", 20,
         platform::mvc::Command::factory<command::auction::CmdAuctionSelect>()},
        {"OfficialAuctionCommand", "CmdOfficialAuction", 20,
         platform::mvc::Command::factory<command::auction::CmdOfficialAuction>()},
        {"PlayerAuctionCommand", "CmdPlayerAuction", 20,
         platform::mvc::Command::factory<command::auction::CmdPlayerAuction>()},
        {"PlayerAuctionSettingItemCommand", "CmdPlayerAuctionSettingItem", 20,
         platform::mvc::Command::factory<command::auction::CmdPlayerAuctionSettingItem>()},
        {"AuctionRuleCommand", "CmdAuctionRule", 20,
         platform::mvc::Command::factory<command::auction::CmdAuctionRule>()},
        {"NewPlayersContinueLoginBounsCommand", "CmdNewPlayersContinueLoginBouns", 24,
         platform::mvc::Command::factory<command::huodong::CmdNewPlayersContinueLoginBouns>()},
        {"RankRuleCommand", "CmdRankRule", 13,
         platform::mvc::Command::factory<command::fight::CmdRankRule>()},
        {"ConstCmdPetStrengthen", "CmdPetStrengthen", 14,
         platform::mvc::Command::factory<command::map::CmdPetStrengthen>()},
        {"ConstCmdPetRecover", "CmdPetRecover", 14,
         platform::mvc::Command::factory<command::map::CmdPetRecover>()},
        {"PayMoneyCommand", "PayMoneyCommand", 21,
         platform::mvc::Command::factory<command::pay::PayMoneyCommand>()},
        {"OldPlayerReturnActionCommand", "CmdOldPlayerReturnAction", 24,
         platform::mvc::Command::factory<command::huodong::CmdOldPlayerReturnAction>()},
        {"BREVForumAnnouncementCommand", "CmdBREVForumAnnouncement", 25,
         platform::mvc::Command::factory<command::message::CmdBREVForumAnnouncement>()},
        {"SuperKingFightMainCommand", "CmdSuperKingFightMain", 19,
         platform::mvc::Command::factory<command::kingFight::superking::CmdSuperKingFightMain>()},
        {"SuperKingFightRecordCommand", "CmdSuperKingFightRecord", 19},
        {"SuperKingFightRuleCommand", "CmdSuperKingFightRule", 19,
         platform::mvc::Command::factory<command::kingFight::superking::CmdSuperKingFightRule>()},
        {"GuildDonateCommand", "CmdGuildDonate", 18,
         platform::mvc::Command::factory<command::guildBattle::CmdGuildDonate>()},
        {"GuildActivityCommand", "CmdGuildActivity", 18,
         platform::mvc::Command::factory<command::guildBattle::CmdGuildActivity>()},
        {"GuildLotterCommand", "CmdGuildLotter", 18,
         platform::mvc::Command::factory<command::guildBattle::CmdGuildLotter>()},
        {"GuildPlantCommand", "CmdGuildPlant", 18,
         platform::mvc::Command::factory<command::guildBattle::CmdGuildPlant>()},
        {"CmdEditGuildName", "CmdEditGuildName", 17,
         platform::mvc::Command::factory<command::guild::CmdEditGuildName>()},
        {"GuildBattleCommand", "CmdGuildBattle", 18,
         platform::mvc::Command::factory<command::guildBattle::CmdGuildBattle>()},
        {"GuildBattleSceneCommand", "CmdGuildBattleScene", 18,
         platform::mvc::Command::factory<command::guildBattle::CmdGuildBattleScene>()},
        {"GuildBattleBiddingCommand", "CmdGuildBattleBidding", 18,
         platform::mvc::Command::factory<command::guildBattle::CmdGuildBattleBidding>()},
        {"GuildBattleFightCommand", "CmdGuildBattleFight", 18,
         platform::mvc::Command::factory<command::guildBattle::CmdGuildBattleFight>()},
        {"GuildBattleRuleCommand", "CmdGuildBattleRule", 18,
         platform::mvc::Command::factory<command::guildBattle::CmdGuildBattleRule>()},
        {"GuildFightHistoryCommand", "CmdGuildFightHistory", 18,
         platform::mvc::Command::factory<command::guildBattle::CmdGuildFightHistory>()},
        {"CmdMapGuild", "CmdMapGuild", 17, platform::mvc::Command::factory<command::guild::CmdMapGuild>()},
        {"CmdListGuild", "CmdListGuild", 17, platform::mvc::Command::factory<command::guild::CmdListGuild>()},
        {"CmdFoundGuild", "CmdFoundGuild", 17,
         platform::mvc::Command::factory<command::guild::CmdFoundGuild>()},
        {"CmdManaApplyGuild", "CmdManaApplyGuild", 17,
         platform::mvc::Command::factory<command::guild::CmdManaApplyGuild>()},
        {"CmdRankGuild", "CmdRankGuild", 17, platform::mvc::Command::factory<command::guild::CmdRankGuild>()},
        {"CmdNoteGuild", "CmdNoteGuild", 17, platform::mvc::Command::factory<command::guild::CmdNoteGuild>()},
        {"CmdHallGuild", "CmdHallGuild", 17, platform::mvc::Command::factory<command::guild::CmdHallGuild>()},
        {"CmdRmdGuild", "CmdRmdGuild", 17, platform::mvc::Command::factory<command::guild::CmdRmdGuild>()},
        {"CmdUserSendSysMessage", "CmdUserSendSysMessage", 25,
         platform::mvc::Command::factory<command::message::CmdUserSendSysMessage>()},
        {"HollyTreeMainCommand", "CmdHollyTreeMain", 18,
         platform::mvc::Command::factory<command::shengshu::CmdHollyTreeMain>()},
        {"HollyTreeRuleCommand", "CmdHollyTreeRule", 18,
         platform::mvc::Command::factory<command::shengshu::CmdHollyTreeRule>()},
        {"HollyTreeOperateCommand", "CmdHollyTreeOperate", 18,
         platform::mvc::Command::factory<command::shengshu::CmdHollyTreeOperate>()},
        {"CmdSignIn", "CmdSignIn", 24, platform::mvc::Command::factory<command::qiandao::CmdSignIn>()},
        {"ConstCmdSevenDay", "CmdSevenDay", 24,
         platform::mvc::Command::factory<command::huodong::CmdSevenDay>()},
        {"QuickBreedCommand", "CmdQuickBreed", 9,
         platform::mvc::Command::factory<command::map::CmdQuickBreed>()},
        {"BuildShopPanelCommand", "CmdBuildShop", 21,
         platform::mvc::Command::factory<command::mall::CmdBuildShop>()},
        {"CmdPetScene", "CmdPetScene", 16, platform::mvc::Command::factory<command::xiulian::CmdPetScene>()},
        {"CmdPetCultivate", "CmdPetCultivate", 16,
         platform::mvc::Command::factory<command::xiulian::CmdPetCultivate>()},
        {"ConstCmdPetAwake", "CmdPetAwake", 10, platform::mvc::Command::factory<command::map::CmdPetAwake>()},
        {"ConstCmdPetAwakeSuccess", "CmdPetAwakeSuccess", 10,
         platform::mvc::Command::factory<command::map::CmdPetAwakeSuccess>()},
        {"CmdPetInjection", "CmdPetInjection", 16,
         platform::mvc::Command::factory<command::xiulian::CmdPetInjection>()},
        {"ConstCmdPetSoar", "CmdPetSoaring", 16,
         platform::mvc::Command::factory<command::xiulian::CmdPetSoaring>()},
        {"ConstDanfurnace", "CmdDanfurnace", 16,
         platform::mvc::Command::factory<command::danyao::CmdDanfurnace>()},
        {"ConstDanluLeveup", "CmdDanluLeveup", 16,
         platform::mvc::Command::factory<command::danyao::CmdDanluLeveup>()},
        {"ConstDanyaoLeveup", "CmdDanyaoLeveup", 16,
         platform::mvc::Command::factory<command::danyao::CmdDanyaoLeveup>()},
        {"ConstDanyaoChoose", "CmdDanyaoChoose", 16,
         platform::mvc::Command::factory<command::danyao::CmdDanyaoChoose>()},
        {"ConstBaihuatai", "CmdBaihuatai", 16,
         platform::mvc::Command::factory<command::danyao::CmdBaihuatai>()},
        {"ConstBaihuataiReward", "CmdBaihuataiReward", 16,
         platform::mvc::Command::factory<command::danyao::CmdBaihuataiReward>()},
        {"CmdHome", "CmdHome", 14, platform::mvc::Command::factory<command::Home::CmdHome>()},
        {"CmdHomePointGain", "CmdHomePointGain", 14,
         platform::mvc::Command::factory<command::Home::CmdHomePointGain>()},
        {"CmdHomeRank", "CmdHomeRank", 14, platform::mvc::Command::factory<command::Home::CmdHomeRank>()},
        {"CmdItemGetAway", "CmdItemGetAway", 16,
         platform::mvc::Command::factory<command::userface::CmdItemGetAway>()},
        {"CmdFarmyijianzhongzhi", "CmdFarmyijianzhongzhi", 11,
         platform::mvc::Command::factory<command::farm::CmdFarmyijianzhongzhi>()},
        {"CmdPlantation", "CmdPlantation", 11,
         platform::mvc::Command::factory<command::plantation::CmdPlantation>()},
        {"CmdSacrificeBlood", "CmdSacrificeBlood", 10,
         platform::mvc::Command::factory<command::map::CmdSacrificeBlood>()},
        {"PlantRankCommand", "CmdPlantRank", 11,
         platform::mvc::Command::factory<command::plantRank::CmdPlantRank>()},
        {"ConstDangwangsai", "CmdDanwangsai", 22,
         platform::mvc::Command::factory<command::active::CmdDanwangsai>()},
        {"ConstJianzhusai", "CmdJianzhusai", 22,
         platform::mvc::Command::factory<command::active::CmdJianzhusai>()},
        {"ConstCmdHuodong", "CmdHuodong", 22, platform::mvc::Command::factory<command::active::CmdHuodong>()},
        {"GiftShopCommand", "CmdGiftShop", 21,
         platform::mvc::Command::factory<command::giftshop::CmdGiftShop>()},
        {"LimitShopCommand", "CmdLimitShop", 21,
         platform::mvc::Command::factory<command::giftshop::CmdLimitShop>()},
        {"BindPhoneCommand", "CmdBindPhone", 25,
         platform::mvc::Command::factory<command::map::CmdBindPhone>()},
    };
    // Two of the rows handed over here stop after the subsystem number: ConstCmdAchievement (15)
    // and SuperKingFightRecordCommand (19). To give such a row a command, include the class's
    // header and add its factory as the fourth entry. The subsystem number follows neither row
    // order nor source folder: the first rows run 13, 13, 13, 25, and of the commands in the map
    // folder CmdQuickBreed carries 9, CmdPetAwake 10, CmdPetRecover 14 and CmdGameSetting 25. Set
    // it for each new row by hand. The header states the row count, so adding or removing a row
    // means updating that number too.
    RegistrationTable::registerCommands(facade, commands);
}

}  // namespace me::controller::register_
