#pragma once
// The global tuning values of the configuration's "globalparam" table: one field per key, read
// with the record copy rules (ints from their text, a non-empty text counts as true), and the
// getters that test or decode them. JSON kept in text is decoded when asked for.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"

namespace me::model::vo {

class GlobalParams final {
  public:
    using Value = platform::data::Value;

    static const platform::data::RecordFields<GlobalParams>& fields();
    // A record from the table; keys the record does not declare are ignored.
    static GlobalParams fromTable(const Value& table);

    std::int32_t gameBetaTest = 0;
    std::string Charge_CloseChannels;
    std::int32_t CDKActive_IsOpen = 1;
    std::int32_t Active_OldPlayer_GetReturnreward_Open = 1;
    std::int32_t Daily_CumulRechargeGiftActive_IsOpen = 0;
    std::int32_t GuildBattle_GodCityISOPen = 0;
    std::int32_t Guild_IsVisible = 0;
    std::int32_t Guild_IsOpen = 0;
    std::int32_t Guild_FightPanle_Open = 0;
    std::int32_t Rank_Open = 1;
    std::int32_t MatchFight_Open = 1;
    std::int32_t KingFight_Open = 0;
    std::int32_t SuperKingFight_Open = 0;
    std::int32_t SaintTree_IsOpen = 0;
    std::int32_t BREV_GameAnnouncement_IsOpen = 0;
    bool FightPower_Button = false;
    bool Dragon_BreakThroughRate_IsOpen = false;
    std::int32_t Achievement_IsOpen = 0;
    std::int32_t Active_BindMobile = 0;
    std::int32_t GameAnnouncement_Img_IsOpen = 0;
    std::int32_t Tongtong_OnOffButton = 0;
    std::int32_t DuanWu_OnOffButton = 0;
    std::int32_t PetEggLottery_OnOffButton = 0;
    std::int32_t LotterEGG_ExtraEggRewards_Open = 0;
    std::int32_t Worship_IsOpen = 0;
    std::int32_t User_MaxLevel = 0;
    std::int32_t HomeLand_OpenLevel = 0;
    std::int32_t Guild_Join_LeastLevel = 0;
    std::int32_t Rank_Open_PlayerLevel = 0;
    std::int32_t MatchFight_Open_PlayerLevel = 0;
    std::int32_t KingFight_Open_PlayerLevel = 8;
    std::int32_t SaintTree_Open_PlayerLevel = 8;
    std::int32_t SneakInto_Open_PlayerLevel = 0;
    std::int32_t Auction_Open_PlayerLevel = 0;
    std::int32_t Dragon_Cultivation_LevelLimit = 0;
    std::int32_t Active_ZaMuTong_Start_TS = 0;
    std::int32_t Active_ZaMuTong_EndTS = 0;
    std::int32_t Active_ZhuanPan_Start_TS = 0;
    std::int32_t Active_ZhuanPan_End_TS = 0;
    std::int32_t Lotter_startTs = 0;
    std::int32_t Lotter_endTs = 0;
    std::int32_t LotterEGG_startTs = 0;
    std::int32_t LotterEGG_endTs = 0;
    std::int32_t Active_Duanwu_Start_TS = 0;
    std::int32_t Active_Duanwu_EndTS = 0;
    std::int32_t ExchangeCash_Start_TS = 0;
    std::int32_t ExchangeCash_End_TS = 0;
    std::int32_t Micropayments_Start_TS = 0;
    std::int32_t Micropayments_End_TS = 0;
    std::int32_t SuperDiscountActive_Start_TS = 0;
    std::int32_t SuperDiscountActive_End_TS = 0;
    std::int32_t Qiandao_Start_TS = 0;
    std::int32_t Qiandao_End_TS = 0;
    std::int32_t SevenDays_Start_TS = 0;
    std::int32_t SevenDays_End_TS = 0;
    std::int32_t Auction_StartTime = 0;
    std::int32_t Auction_EndTime = 0;
    std::int32_t SaintTree_StartHour = 17;
    std::int32_t SaintTree_EndHour = 22;
    std::int32_t Active_ZaMuTong_Cost = 0;
    std::string Active_ZhuanPan_Type;
    std::int32_t Active_ZhuanPan_Cost_CJ = 0;
    std::int32_t Active_ZhuanPan_Cost_DMR = 0;
    std::int32_t Active_ZhuanPan_FreeCount_CJ = 0;
    std::int32_t Active_ZhuanPan_FreeCount_DMR = 0;
    std::int32_t Active_ZhuanPan_CJ_AllCount = 0;
    std::int32_t Active_ZhuanPan_DMR_AllCount = 0;
    std::int32_t LotterCash_one = 0;
    std::int32_t LotterCash_five = 0;
    std::int32_t LotterCash_twenty = 0;
    std::int32_t LotterGold_one = 0;
    std::int32_t LotterGold_five = 0;
    std::int32_t LotterGold_twenty = 0;
    std::string LotterEGG_CostType;
    std::int32_t PetEggLottery_one = 0;
    std::int32_t PetEggLottery_two = 0;
    std::int32_t LotteryEgg_one_limit = 0;
    std::int32_t LotteryEgg_two_limit = 0;
    std::int32_t Active_Duanwu_refresh_CostCash = 0;
    std::int32_t Active_Duanwu_refresh_CostZongZi = 0;
    std::string Active_Duanwu_costZongZi_baseNum;
    std::string Active_Duanwu_costCash_baseNum;
    std::string Active_Duanwu_costTicket_baseNum;
    std::string Active_TongTong_Probability;
    std::string Active_Zhuanpan_Probability;
    std::string Active_DanDan_Probability;
    std::string Active_Hongbag_Probability;
    std::string Active_Choujiang_Probability;
    std::string FirstPay_ItemId;
    std::string Active_Newer7Gift;
    std::string Active_ReturnGift_Itemid;
    std::int32_t Active_Open_HolidayGiftActiveID = 0;
    std::string Retroactive_one;
    std::string Retroactive_two;
    std::string Retroactive_three;
    std::string Retroactive_four;
    std::int32_t Micropayments_LimitedItem_Price = 0;
    std::int32_t SuperDiscountActive_OriginalPrice = 0;
    std::int32_t Guild_Found_CostGold = 0;
    std::int32_t Guild_ModifyNameCostCashNum = 0;
    std::int32_t Guild_Recommendation_JoinGift_Id = 0;
    std::string Guild_Donate_ItemArr;
    std::int32_t Guild_Lotter_FreeCount_EveryDay = 0;
    std::int32_t Guild_Lotter_MaxCount_EveryDay = 0;
    std::int32_t Guild_LotterOnce_CostDonate = 0;
    std::int32_t Guild_Lotter_RefreshOnceCostCash = 0;
    std::int32_t Guild_GetBoxMaxCount_EveryDay_Villa = 0;
    std::int32_t Guild_GetBoxMaxCount_EveryDay_City = 0;
    std::int32_t Guild_GetBoxMaxCount_EveryDay_HolyCity = 0;
    std::int32_t Guild_WaterTree_MaxCount_EveryDay = 10;
    std::int32_t Guild_WaterTree_Max_Count = 0;
    std::int32_t Guild_WaterTree_Add_GuildContribute = 0;
    std::int32_t Guild_WaterTree_Add_GuildExp = 0;
    std::int32_t Guild_WaterTree_BearingFruits_Time = 0;
    std::int32_t GuildBattle_Bidding_MaxHistoryNum = 10;
    std::string Fight_MaxTeamNum;
    std::string BuyPoint;
    std::int32_t BuyCount_Max = 0;
    std::int32_t BuyPoint_Max = 0;
    std::int32_t Arenas_Count_Max = 0;
    std::int32_t Arenas_Recover1Count_Seconds = 0;
    std::int32_t ArenasNormalCountCost = 0;
    std::int32_t ArenasBigBossCountCost = 0;
    std::int32_t ArenasGateEveryDayChallengeMax = 0;
    std::int32_t Rank_New_ChallengeCostCash = 0;
    std::int32_t Rank_New_Daily_ChallengeBack_Times = 5;
    std::int32_t Rank_BeforeTwenty_Daily_ChallengeForward_Times = 30;
    std::int32_t Rank_AfterTwenty_Daily_ChallengeForward_Times = 10;
    std::int32_t Rank_Enter_CloseDate = 20;
    std::int32_t Match_Reward_Cash = 0;
    std::int32_t Match_Fresh_Time = 0;
    std::int32_t Match_Freeze_Time = 0;
    std::int32_t Match_Auto_Time = 0;
    std::string KingFight_OpenBuilding_Elements = "m,p,w,f,e,l,d,i,*";
    std::int32_t SneakInto_MaxCount_Free = 0;
    std::int32_t SneakInto_CashAppendMaxCount = 0;
    std::int32_t SneakInto_RefreshPlayers_CashNum = 0;
    std::string SneakInto_IncreaseTeamCount_CashNum;
    std::int32_t SneakIntoOnce_StealFood_MaxCount = 5;
    std::int32_t SneakInto_Farm_MaxCount = 15;
    std::int32_t SaintTree_Fighter_CoolingDownTs = 60;
    std::string SaintTree_ProducCash_Rate;
    std::string SilverBreed;
    std::string GoldBreed;
    std::string FastBreed_Num;
    std::int32_t Newer_FreeSpeedupBreedTimes = 0;
    std::int32_t Open_LuckBox_Value = 0;
    std::string Luck_Box;
    std::int32_t DragonCoin_LevelLimit = 0;
    std::string DragonEvolution_Two;
    std::string DragonEvolution_Three;
    std::string DragonEvolution_Two_costGold;
    std::string DragonEvolution_Three_costGold;
    std::int32_t getZumbraBlood = 0;
    std::int32_t Dragon_ChargeStar_CostCash = 0;
    std::string Dragon_ChargeStar_SuccessRate;
    std::string Dragon_ChargeStar_StrengthenRate;
    std::int32_t Dragon_ChargeStar_FailExp = 0;
    std::string illustrated_handbook_attributes_extra;
    std::string illustrated_handbook_star_extra;
    std::string Breed_Help;
    std::string InheritedRule;
    std::int32_t LianDanSuccess_GetExp = 1;
    std::int32_t LianDanFailure_GetExp = 1;
    std::string BaiHuaTai_MaxCount;
    std::string BaiHuaTai_CostGold;
    std::string MedicineMatch_Type;
    std::string PlantMatch_Type;
    std::string BreedMatch_Type;
    std::string MedicineGame_Point;
    std::string MedicineMatch_MaterialShop;
    std::string Medicine_Help;
    std::string Planting_Help;
    std::string BuildingMatch_Rule;
    std::string WorshipRewardGold;
    std::string BuildingMatch_BaseScore;
    std::string BuildingMatch_LinkBonus;
    std::string BuildingMatch_Pet;
    std::string BuildingMatch_PetBonus;
    std::int32_t Auction_Commission_Charge = 5;
    std::string Auction_SetSlefItem_GoldNUm;
    std::string Auction_SetSlefItem_FoodNUm;
    std::string Auction_SetSlefItem_CashNUm;
    std::string OfficialAuction_OpenDay;
    std::int32_t OfficialAuction_MaxHistoryNum = 0;
    std::string OfficialAuction_Tips;
    std::string GameAnnouncement_HtmlContent;
    std::string BREV_GameAnnouncement_HtmlContent;
    std::string BREV_GameAnnouncement_URL;
    std::string ondrel_GameAnnouncement_URL;
    std::string Lomba_GameAnnouncement_URL;
    std::int32_t SystemMessage_UserSnedToMyZone_Cost = 0;

    // Switches: on exactly when the field equals 1.
    bool GameBetaTest() const { return gameBetaTest == 1; }
    bool IsVisibleGuild() const { return Guild_IsVisible == 1; }
    bool IsOpenGuild() const { return Guild_IsOpen == 1; }
    bool ISOpenMatch() const { return MatchFight_Open == 1; }
    bool ISOpenRank() const { return Rank_Open == 1; }
    bool ISOpenKingRank() const { return KingFight_Open == 1; }
    bool ISOpenSuperKingFight() const { return SuperKingFight_Open == 1; }
    bool ISOpenSaintTree() const { return SaintTree_IsOpen == 1; }
    bool IsOpenForumAnnouncement() const { return BREV_GameAnnouncement_IsOpen == 1; }
    bool IsOpen_OldPlayerGetReturnreward_Active() const { return Active_OldPlayer_GetReturnreward_Open == 1; }
    bool IsOpen_GodCityGuildBattle() const { return GuildBattle_GodCityISOPen == 1; }
    bool IsOpen_CDKActive() const { return CDKActive_IsOpen == 1; }
    bool IsOpen_DailyCumulRechargeGiftActive() const { return Daily_CumulRechargeGiftActive_IsOpen == 1; }

    // Whether the player of this openid ("account-channel") may recharge.
    bool IsOpenCharge(const std::string& openid) const;

    Value BuyPowerList() const;
    std::int32_t SilverBreedCount() const;
    std::int32_t SilverBreedCost() const;
    std::string SilverBreedCostType() const;
    std::int32_t GoldBreedCount() const;
    std::int32_t GoldBreedCost() const;
    std::string GoldBreedCostType() const;

    std::string getdanwangPoint(const std::string& id) const;
    // The chain bonus as a fraction; NaN for a chain length the map lacks, 0 for one that does not
    // read as a number.
    double getLiansuoCount(const std::string& id) const;
    std::string getLuckyPet(const std::string& id) const;
    std::string getLuckyPetBonus(const std::string& id) const;
    std::int32_t getBaiHuaTai_CostGoldArr(const std::string& id) const;
    std::int32_t getBaiHuaTai_MaxCount(const std::string& id) const;

    // The forum page for a channel, only when it is an https address on a host of the build;
    // empty otherwise.
    std::string forumUrl(const std::string& channel) const;

    // JSON kept in text: an object, or an empty one for empty or unreadable text (which is logged).
    static Value decodeJson(const std::string& field, const std::string& text);

  private:
    mutable std::shared_ptr<const Value> baiHuaTaiCost_;
};

}  // namespace me::model::vo
