/*
 * Turns a configuration table into one typed parameter record and answers questions over it.
 * fields() ties the keys to the members, fromTable() takes the first row read, and the getters
 * work on the members from then on. Several members hold JSON text; their getters go through
 * decodeJson(), where malformed text is logged and reads as an empty object. Those getters parse
 * again at each call, except the one for BaiHuaTai_CostGold, which caches its decoded object.
 * IsOpenCharge() and forumUrl() compare plain text instead, with the channel as the deciding
 * input.
 */
#include "me/model/vo/GlobalParams.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "App.h"
#include "fw/utils/JSONUtil.h"
#include "me/model/vo/ConfigText.h"
#include "me/natxManager/NATXManager.h"

namespace me::model::vo {

using platform::data::Value;

namespace {

// Marks this class as the source in the log. decodeJson() adds a dot and the field's name, as in
// "me.model.vo::GlobalParams.BuyPoint", so an entry points to the broken cell; forumUrl() logs it
// alone.
constexpr const char* kReporter = "me.model.vo::GlobalParams";

// Takes the text by value, so the caller's string stays as it was and the copy is changed in
// place.
std::string lower(std::string s) {
    // std::tolower accepts only values of unsigned char and EOF. Where char is signed, a byte
    // above 127 would arrive as a negative number and the call would be undefined, so the lambda
    // takes each character as unsigned char first.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Keeps empty pieces, so there is one piece more than there are separators: "a-b" gives two and
// "a--b" three, the middle one empty. An empty text gives one empty piece, where
// ConfigText::split() gives none, so the two cannot be swapped freely. IsOpenCharge() depends on
// this exact count.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        // After a trailing separator `from` equals the length, which find() and substr() both
        // accept. For "a-" the second pass starts at 2, finds nothing, adds an empty last piece
        // and returns.
        const auto at = s.find(sep, from);
        out.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

// A member as text; absent gives no text.
std::string textOf(const Value& v) {
    // Nil is tested before the conversion, so the getters can pass a lookup straight in without
    // checking that the key exists. An empty result therefore stands both for a missing member and
    // for one whose text is empty.
    return v.isNil() ? std::string() : v.toString();
}

}  // namespace

// A new parameter needs its member in the class and an entry here under the key used by the table;
// the member alone is tied to nothing. The compiler checks the member's name but not the spelling
// of the key, so a mistyped key goes unnoticed when building.
const platform::data::RecordFields<GlobalParams>& GlobalParams::fields() {
    // The initialiser of a local static runs once, at the first call, even if several threads
    // arrive together. The entries hold keys and pointers to members rather than values, so this
    // one table serves all GlobalParams records, and the reference returned stays valid until the
    // program ends.
    static const auto t =
        platform::data::RecordFields<GlobalParams>()
            .add("gameBetaTest", &GlobalParams::gameBetaTest)
            .add("Charge_CloseChannels", &GlobalParams::Charge_CloseChannels)
            .add("CDKActive_IsOpen", &GlobalParams::CDKActive_IsOpen)
            .add("Active_OldPlayer_GetReturnreward_Open",
                 &GlobalParams::Active_OldPlayer_GetReturnreward_Open)
            .add("Daily_CumulRechargeGiftActive_IsOpen", &GlobalParams::Daily_CumulRechargeGiftActive_IsOpen)
            .add("GuildBattle_GodCityISOPen", &GlobalParams::GuildBattle_GodCityISOPen)
            .add("Guild_IsVisible", &GlobalParams::Guild_IsVisible)
            .add("Guild_IsOpen", &GlobalParams::Guild_IsOpen)
            .add("Guild_FightPanle_Open", &GlobalParams::Guild_FightPanle_Open)
            .add("Rank_Open", &GlobalParams::Rank_Open)
            .add("MatchFight_Open", &GlobalParams::MatchFight_Open)
            .add("KingFight_Open", &GlobalParams::KingFight_Open)
            .add("SuperKingFight_Open", &GlobalParams::SuperKingFight_Open)
            .add("SaintTree_IsOpen", &GlobalParams::SaintTree_IsOpen)
            .add("BREV_GameAnnouncement_IsOpen", &GlobalParams::BREV_GameAnnouncement_IsOpen)
            .add("FightPower_Button", &GlobalParams::FightPower_Button)
            .add("Dragon_BreakThroughRate_IsOpen", &GlobalParams::Dragon_BreakThroughRate_IsOpen)
            .add("Achievement_IsOpen", &GlobalParams::Achievement_IsOpen)
            .add("Active_BindMobile", &GlobalParams::Active_BindMobile)
            .add("GameAnnouncement_Img_IsOpen", &GlobalParams::GameAnnouncement_Img_IsOpen)
            .add("Tongtong_OnOffButton", &GlobalParams::Tongtong_OnOffButton)
            .add("DuanWu_OnOffButton", &GlobalParams::DuanWu_OnOffButton)
            .add("PetEggLottery_OnOffButton", &GlobalParams::PetEggLottery_OnOffButton)
            .add("LotterEGG_ExtraEggRewards_Open", &GlobalParams::LotterEGG_ExtraEggRewards_Open)
            .add("Worship_IsOpen", &GlobalParams::Worship_IsOpen)
            .add("User_MaxLevel", &GlobalParams::User_MaxLevel)
            .add("HomeLand_OpenLevel", &GlobalParams::HomeLand_OpenLevel)
            .add("Guild_Join_LeastLevel", &GlobalParams::Guild_Join_LeastLevel)
            .add("Rank_Open_PlayerLevel", &GlobalParams::Rank_Open_PlayerLevel)
            .add("MatchFight_Open_PlayerLevel", &GlobalParams::MatchFight_Open_PlayerLevel)
            .add("KingFight_Open_PlayerLevel", &GlobalParams::KingFight_Open_PlayerLevel)
            .add("SaintTree_Open_PlayerLevel", &GlobalParams::SaintTree_Open_PlayerLevel)
            .add("SneakInto_Open_PlayerLevel", &GlobalParams::SneakInto_Open_PlayerLevel)
            .add("Auction_Open_PlayerLevel", &GlobalParams::Auction_Open_PlayerLevel)
            .add("Dragon_Cultivation_LevelLimit", &GlobalParams::Dragon_Cultivation_LevelLimit)
            .add("Active_ZaMuTong_Start_TS", &GlobalParams::Active_ZaMuTong_Start_TS)
            .add("Active_ZaMuTong_EndTS", &GlobalParams::Active_ZaMuTong_EndTS)
            .add("Active_ZhuanPan_Start_TS", &GlobalParams::Active_ZhuanPan_Start_TS)
            .add("Active_ZhuanPan_End_TS", &GlobalParams::Active_ZhuanPan_End_TS)
            .add("Lotter_startTs", &GlobalParams::Lotter_startTs)
            .add("Lotter_endTs", &GlobalParams::Lotter_endTs)
            .add("LotterEGG_startTs", &GlobalParams::LotterEGG_startTs)
            .add("LotterEGG_endTs", &GlobalParams::LotterEGG_endTs)
            .add("Active_Duanwu_Start_TS", &GlobalParams::Active_Duanwu_Start_TS)
            .add("Active_Duanwu_EndTS", &GlobalParams::Active_Duanwu_EndTS)
            .add("ExchangeCash_Start_TS", &GlobalParams::ExchangeCash_Start_TS)
            .add("ExchangeCash_End_TS", &GlobalParams::ExchangeCash_End_TS)
            .add("Micropayments_Start_TS", &GlobalParams::Micropayments_Start_TS)
            .add("Micropayments_End_TS", &GlobalParams::Micropayments_End_TS)
            .add("SuperDiscountActive_Start_TS", &GlobalParams::SuperDiscountActive_Start_TS)
            .add("SuperDiscountActive_End_TS", &GlobalParams::SuperDiscountActive_End_TS)
            .add("Qiandao_Start_TS", &GlobalParams::Qiandao_Start_TS)
            .add("Qiandao_End_TS", &GlobalParams::Qiandao_End_TS)
            .add("SevenDays_Start_TS", &GlobalParams::SevenDays_Start_TS)
            .add("SevenDays_End_TS", &GlobalParams::SevenDays_End_TS)
            .add("Auction_StartTime", &GlobalParams::Auction_StartTime)
            .add("Auction_EndTime", &GlobalParams::Auction_EndTime)
            .add("SaintTree_StartHour", &GlobalParams::SaintTree_StartHour)
            .add("SaintTree_EndHour", &GlobalParams::SaintTree_EndHour)
            .add("Active_ZaMuTong_Cost", &GlobalParams::Active_ZaMuTong_Cost)
            .add("Active_ZhuanPan_Type", &GlobalParams::Active_ZhuanPan_Type)
            .add("Active_ZhuanPan_Cost_CJ", &GlobalParams::Active_ZhuanPan_Cost_CJ)
            .add("Active_ZhuanPan_Cost_DMR", &GlobalParams::Active_ZhuanPan_Cost_DMR)
            .add("Active_ZhuanPan_FreeCount_CJ", &GlobalParams::Active_ZhuanPan_FreeCount_CJ)
            .add("Active_ZhuanPan_FreeCount_DMR", &GlobalParams::Active_ZhuanPan_FreeCount_DMR)
            .add("Active_ZhuanPan_CJ_AllCount", &GlobalParams::Active_ZhuanPan_CJ_AllCount)
            .add("Active_ZhuanPan_DMR_AllCount", &GlobalParams::Active_ZhuanPan_DMR_AllCount)
            .add("LotterCash_one", &GlobalParams::LotterCash_one)
            .add("LotterCash_five", &GlobalParams::LotterCash_five)
            .add("LotterCash_twenty", &GlobalParams::LotterCash_twenty)
            .add("LotterGold_one", &GlobalParams::LotterGold_one)
            .add("LotterGold_five", &GlobalParams::LotterGold_five)
            .add("LotterGold_twenty", &GlobalParams::LotterGold_twenty)
            .add("LotterEGG_CostType", &GlobalParams::LotterEGG_CostType)
            .add("PetEggLottery_one", &GlobalParams::PetEggLottery_one)
            .add("PetEggLottery_two", &GlobalParams::PetEggLottery_two)
            .add("LotteryEgg_one_limit", &GlobalParams::LotteryEgg_one_limit)
            .add("LotteryEgg_two_limit", &GlobalParams::LotteryEgg_two_limit)
            .add("Active_Duanwu_refresh_CostCash", &GlobalParams::Active_Duanwu_refresh_CostCash)
            .add("Active_Duanwu_refresh_CostZongZi", &GlobalParams::Active_Duanwu_refresh_CostZongZi)
            .add("Active_Duanwu_costZongZi_baseNum", &GlobalParams::Active_Duanwu_costZongZi_baseNum)
            .add("Active_Duanwu_costCash_baseNum", &GlobalParams::Active_Duanwu_costCash_baseNum)
            .add("Active_Duanwu_costTicket_baseNum", &GlobalParams::Active_Duanwu_costTicket_baseNum)
            .add("Active_TongTong_Probability", &GlobalParams::Active_TongTong_Probability)
            .add("Active_Zhuanpan_Probability", &GlobalParams::Active_Zhuanpan_Probability)
            .add("Active_DanDan_Probability", &GlobalParams::Active_DanDan_Probability)
            .add("Active_Hongbag_Probability", &GlobalParams::Active_Hongbag_Probability)
            .add("Active_Choujiang_Probability", &GlobalParams::Active_Choujiang_Probability)
            .add("FirstPay_ItemId", &GlobalParams::FirstPay_ItemId)
            .add("Active_Newer7Gift", &GlobalParams::Active_Newer7Gift)
            .add("Active_ReturnGift_Itemid", &GlobalParams::Active_ReturnGift_Itemid)
            .add("Active_Open_HolidayGiftActiveID", &GlobalParams::Active_Open_HolidayGiftActiveID)
            .add("Retroactive_one", &GlobalParams::Retroactive_one)
            .add("Retroactive_two", &GlobalParams::Retroactive_two)
            .add("Retroactive_three", &GlobalParams::Retroactive_three)
            .add("Retroactive_four", &GlobalParams::Retroactive_four)
            .add("Micropayments_LimitedItem_Price", &GlobalParams::Micropayments_LimitedItem_Price)
            .add("SuperDiscountActive_OriginalPrice", &GlobalParams::SuperDiscountActive_OriginalPrice)
            .add("Guild_Found_CostGold", &GlobalParams::Guild_Found_CostGold)
            .add("Guild_ModifyNameCostCashNum", &GlobalParams::Guild_ModifyNameCostCashNum)
            .add("Guild_Recommendation_JoinGift_Id", &GlobalParams::Guild_Recommendation_JoinGift_Id)
            .add("Guild_Donate_ItemArr", &GlobalParams::Guild_Donate_ItemArr)
            .add("Guild_Lotter_FreeCount_EveryDay", &GlobalParams::Guild_Lotter_FreeCount_EveryDay)
            .add("Guild_Lotter_MaxCount_EveryDay", &GlobalParams::Guild_Lotter_MaxCount_EveryDay)
            .add("Guild_LotterOnce_CostDonate", &GlobalParams::Guild_LotterOnce_CostDonate)
            .add("Guild_Lotter_RefreshOnceCostCash", &GlobalParams::Guild_Lotter_RefreshOnceCostCash)
            .add("Guild_GetBoxMaxCount_EveryDay_Villa", &GlobalParams::Guild_GetBoxMaxCount_EveryDay_Villa)
            .add("Guild_GetBoxMaxCount_EveryDay_City", &GlobalParams::Guild_GetBoxMaxCount_EveryDay_City)
            .add("Guild_GetBoxMaxCount_EveryDay_HolyCity",
                 &GlobalParams::Guild_GetBoxMaxCount_EveryDay_HolyCity)
            .add("Guild_WaterTree_MaxCount_EveryDay", &GlobalParams::Guild_WaterTree_MaxCount_EveryDay)
            .add("Guild_WaterTree_Max_Count", &GlobalParams::Guild_WaterTree_Max_Count)
            .add("Guild_WaterTree_Add_GuildContribute", &GlobalParams::Guild_WaterTree_Add_GuildContribute)
            .add("Guild_WaterTree_Add_GuildExp", &GlobalParams::Guild_WaterTree_Add_GuildExp)
            .add("Guild_WaterTree_BearingFruits_Time", &GlobalParams::Guild_WaterTree_BearingFruits_Time)
            .add("GuildBattle_Bidding_MaxHistoryNum", &GlobalParams::GuildBattle_Bidding_MaxHistoryNum)
            .add("Fight_MaxTeamNum", &GlobalParams::Fight_MaxTeamNum)
            .add("BuyPoint", &GlobalParams::BuyPoint)
            .add("BuyCount_Max", &GlobalParams::BuyCount_Max)
            .add("BuyPoint_Max", &GlobalParams::BuyPoint_Max)
            .add("Arenas_Count_Max", &GlobalParams::Arenas_Count_Max)
            .add("Arenas_Recover1Count_Seconds", &GlobalParams::Arenas_Recover1Count_Seconds)
            .add("ArenasNormalCountCost", &GlobalParams::ArenasNormalCountCost)
            .add("ArenasBigBossCountCost", &GlobalParams::ArenasBigBossCountCost)
            .add("ArenasGateEveryDayChallengeMax", &GlobalParams::ArenasGateEveryDayChallengeMax)
            .add("Rank_New_ChallengeCostCash", &GlobalParams::Rank_New_ChallengeCostCash)
            .add("Rank_New_Daily_ChallengeBack_Times", &GlobalParams::Rank_New_Daily_ChallengeBack_Times)
            .add("Rank_BeforeTwenty_Daily_ChallengeForward_Times",
                 &GlobalParams::Rank_BeforeTwenty_Daily_ChallengeForward_Times)
            .add("Rank_AfterTwenty_Daily_ChallengeForward_Times",
                 &GlobalParams::Rank_AfterTwenty_Daily_ChallengeForward_Times)
            .add("Rank_Enter_CloseDate", &GlobalParams::Rank_Enter_CloseDate)
            .add("Match_Reward_Cash", &GlobalParams::Match_Reward_Cash)
            .add("Match_Fresh_Time", &GlobalParams::Match_Fresh_Time)
            .add("Match_Freeze_Time", &GlobalParams::Match_Freeze_Time)
            .add("Match_Auto_Time", &GlobalParams::Match_Auto_Time)
            .add("KingFight_OpenBuilding_Elements", &GlobalParams::KingFight_OpenBuilding_Elements)
            .add("SneakInto_MaxCount_Free", &GlobalParams::SneakInto_MaxCount_Free)
            .add("SneakInto_CashAppendMaxCount", &GlobalParams::SneakInto_CashAppendMaxCount)
            .add("SneakInto_RefreshPlayers_CashNum", &GlobalParams::SneakInto_RefreshPlayers_CashNum)
            .add("SneakInto_IncreaseTeamCount_CashNum", &GlobalParams::SneakInto_IncreaseTeamCount_CashNum)
            .add("SneakIntoOnce_StealFood_MaxCount", &GlobalParams::SneakIntoOnce_StealFood_MaxCount)
            .add("SneakInto_Farm_MaxCount", &GlobalParams::SneakInto_Farm_MaxCount)
            .add("SaintTree_Fighter_CoolingDownTs", &GlobalParams::SaintTree_Fighter_CoolingDownTs)
            .add("SaintTree_ProducCash_Rate", &GlobalParams::SaintTree_ProducCash_Rate)
            .add("SilverBreed", &GlobalParams::SilverBreed)
            .add("GoldBreed", &GlobalParams::GoldBreed)
            .add("FastBreed_Num", &GlobalParams::FastBreed_Num)
            .add("Newer_FreeSpeedupBreedTimes", &GlobalParams::Newer_FreeSpeedupBreedTimes)
            .add("Open_LuckBox_Value", &GlobalParams::Open_LuckBox_Value)
            .add("Luck_Box", &GlobalParams::Luck_Box)
            .add("DragonCoin_LevelLimit", &GlobalParams::DragonCoin_LevelLimit)
            .add("DragonEvolution_Two", &GlobalParams::DragonEvolution_Two)
            .add("DragonEvolution_Three", &GlobalParams::DragonEvolution_Three)
            .add("DragonEvolution_Two_costGold", &GlobalParams::DragonEvolution_Two_costGold)
            .add("DragonEvolution_Three_costGold", &GlobalParams::DragonEvolution_Three_costGold)
            .add("getZumbraBlood", &GlobalParams::getZumbraBlood)
            .add("Dragon_ChargeStar_CostCash", &GlobalParams::Dragon_ChargeStar_CostCash)
            .add("Dragon_ChargeStar_SuccessRate", &GlobalParams::Dragon_ChargeStar_SuccessRate)
            .add("Dragon_ChargeStar_StrengthenRate", &GlobalParams::Dragon_ChargeStar_StrengthenRate)
            .add("Dragon_ChargeStar_FailExp", &GlobalParams::Dragon_ChargeStar_FailExp)
            .add("illustrated_handbook_attributes_extra",
                 &GlobalParams::illustrated_handbook_attributes_extra)
            .add("illustrated_handbook_star_extra", &GlobalParams::illustrated_handbook_star_extra)
            .add("Breed_Help", &GlobalParams::Breed_Help)
            .add("InheritedRule", &GlobalParams::InheritedRule)
            .add("LianDanSuccess_GetExp", &GlobalParams::LianDanSuccess_GetExp)
            .add("LianDanFailure_GetExp", &GlobalParams::LianDanFailure_GetExp)
            .add("BaiHuaTai_MaxCount", &GlobalParams::BaiHuaTai_MaxCount)
            .add("BaiHuaTai_CostGold", &GlobalParams::BaiHuaTai_CostGold)
            .add("MedicineMatch_Type", &GlobalParams::MedicineMatch_Type)
            .add("PlantMatch_Type", &GlobalParams::PlantMatch_Type)
            .add("BreedMatch_Type", &GlobalParams::BreedMatch_Type)
            .add("MedicineGame_Point", &GlobalParams::MedicineGame_Point)
            .add("MedicineMatch_MaterialShop", &GlobalParams::MedicineMatch_MaterialShop)
            .add("Medicine_Help", &GlobalParams::Medicine_Help)
            .add("Planting_Help", &GlobalParams::Planting_Help)
            .add("BuildingMatch_Rule", &GlobalParams::BuildingMatch_Rule)
            .add("WorshipRewardGold", &GlobalParams::WorshipRewardGold)
            .add("BuildingMatch_BaseScore", &GlobalParams::BuildingMatch_BaseScore)
            .add("BuildingMatch_LinkBonus", &GlobalParams::BuildingMatch_LinkBonus)
            .add("BuildingMatch_Pet", &GlobalParams::BuildingMatch_Pet)
            .add("BuildingMatch_PetBonus", &GlobalParams::BuildingMatch_PetBonus)
            .add("Auction_Commission_Charge", &GlobalParams::Auction_Commission_Charge)
            .add("Auction_SetSlefItem_GoldNUm", &GlobalParams::Auction_SetSlefItem_GoldNUm)
            .add("Auction_SetSlefItem_FoodNUm", &GlobalParams::Auction_SetSlefItem_FoodNUm)
            .add("Auction_SetSlefItem_CashNUm", &GlobalParams::Auction_SetSlefItem_CashNUm)
            .add("OfficialAuction_OpenDay", &GlobalParams::OfficialAuction_OpenDay)
            .add("OfficialAuction_MaxHistoryNum", &GlobalParams::OfficialAuction_MaxHistoryNum)
            .add("OfficialAuction_Tips", &GlobalParams::OfficialAuction_Tips)
            .add("GameAnnouncement_HtmlContent", &GlobalParams::GameAnnouncement_HtmlContent)
            .add("BREV_GameAnnouncement_HtmlContent", &GlobalParams::BREV_GameAnnouncement_HtmlContent)
            .add("BREV_GameAnnouncement_URL", &GlobalParams::BREV_GameAnnouncement_URL)
            .add("ondrel_GameAnnouncement_URL", &GlobalParams::ondrel_GameAnnouncement_URL)
            .add("Lomba_GameAnnouncement_URL", &GlobalParams::Lomba_GameAnnouncement_URL)
            .add("SystemMessage_UserSnedToMyZone_Cost", &GlobalParams::SystemMessage_UserSnedToMyZone_Cost);
    return t;
}

// The parameters are a single record, so only the first row read is used and later ones are
// dropped. A table without rows gives a record with the members' default values, and the caller
// gets no sign that nothing was read.
GlobalParams GlobalParams::fromTable(const Value& table) {
    // Anything other than an object is replaced by an empty object, so toArray() is handed an
    // object in either case.
    auto rows = fw::utils::JSONUtil::toArray<GlobalParams>(table.isObject() ? table : Value::object());
    // The emptiness test has to come first, since front() on an empty vector is undefined. The row
    // is moved out because `rows` ends with this call, which avoids copying a record with this
    // many members.
    return rows.empty() ? GlobalParams() : std::move(rows.front());
}

// `field` serves the log only and does not select anything; the caller passes the matching member
// as `text`, so the two must be kept in step when a getter is copied or renamed. The result is an
// object in each case, so getters index it without checking its type. An empty text gives an empty
// object with no log entry.
Value GlobalParams::decodeJson(const std::string& field, const std::string& text) {
    return ConfigText::object(text, std::string(kReporter) + "." + field);
}

// Takes the channel from an openid written as two parts joined by a hyphen and looks for it in the
// closed list. With the list "fenwick,tallu", "42-Fenwick" gives the channel "fenwick", which
// matches the first entry, so the answer is false. "42-orla" matches neither entry and the answer
// is true.
bool GlobalParams::IsOpenCharge(const std::string& openid) const {
    const auto parts = split(openid, '-');
    // Without exactly one hyphen no channel can be told, and the answer is open before the list is
    // looked at: "42" gives one part and "4-2-fenwick" gives three.
    if (parts.size() != 2) return true;
    // Only the id's side is lowered. The list is compared as it stands, so its entries have to be
    // in lower case to match.
    const std::string channel = lower(parts[1]);
    // Entries count as written: "fenwick, tallu" closes fenwick alone.
    for (const auto& closed : split(Charge_CloseChannels, ','))
        if (closed == channel) return false;
    return true;
}

// Decodes BuyPoint anew at each call and hands the caller a value of its own. A caller that needs
// several entries should hold on to the result, since asking again repeats the parsing and, for
// malformed text, the log entry.
Value GlobalParams::BuyPowerList() const {
    return decodeJson("BuyPoint", BuyPoint);
}

// This getter and the next two each read one member of the same JSON object. With
// {"breedCount":3,"costCount":50,"costType":"c"} they give 3, 50 and "c". Malformed text is logged
// once for each of the three calls, because none of them keeps the decoded object.
std::int32_t GlobalParams::SilverBreedCount() const {
    return static_cast<std::int32_t>(decodeJson("SilverBreed", SilverBreed)["breedCount"].toInt());
}
std::int32_t GlobalParams::SilverBreedCost() const {
    // The amount means little without its unit, which is a separate member of the same object, so
    // a caller that shows or charges it has to ask SilverBreedCostType() too.
    return static_cast<std::int32_t>(decodeJson("SilverBreed", SilverBreed)["costCount"].toInt());
}
std::string GlobalParams::SilverBreedCostType() const {
    // Goes through textOf(), so a missing costType gives an empty text that callers should be
    // ready for.
    return textOf(decodeJson("SilverBreed", SilverBreed)["costType"]);
}
// Expects the same three members as SilverBreed but reads its own text. One of the two can be
// malformed while the other still gives its values, and the log entry names the one that failed.
std::int32_t GlobalParams::GoldBreedCount() const {
    return static_cast<std::int32_t>(decodeJson("GoldBreed", GoldBreed)["breedCount"].toInt());
}
std::int32_t GlobalParams::GoldBreedCost() const {
    return static_cast<std::int32_t>(decodeJson("GoldBreed", GoldBreed)["costCount"].toInt());
}
std::string GlobalParams::GoldBreedCostType() const {
    // The key costType has to be spelled as in the silver getter; both objects follow one layout,
    // so a change of key concerns both groups of getters.
    return textOf(decodeJson("GoldBreed", GoldBreed)["costType"]);
}

// The id is used as a member key of the decoded object, and the value comes back as text for the
// caller to convert. With {"12":"5"}, id "12" gives "5" and id "13" gives an empty text.
std::string GlobalParams::getdanwangPoint(const std::string& id) const {
    return textOf(decodeJson("MedicineGame_Point", MedicineGame_Point)[id]);
}

// Has three outcomes that callers must keep apart. With {"3":"1.5","4":"x"}, id "3" gives 1.5, id
// "4" gives 0 and id "5" gives not-a-number, which means that no bonus is set for the id. Test for
// that with std::isnan before adding, since it spreads through a sum and compares unequal even to
// itself.
double GlobalParams::getLiansuoCount(const std::string& id) const {
    // Held by value, because the decoded object is a temporary that ends with this statement and
    // nothing below may refer into it.
    const Value v = decodeJson("BuildingMatch_LinkBonus", BuildingMatch_LinkBonus)[id];
    // Absence has to be caught before the conversion: further down, whatever is not finite becomes
    // 0, and a missing bonus would look like one that counts nothing.
    if (v.isNil()) return std::numeric_limits<double>::quiet_NaN();
    // A bonus that does not read as a number counts nothing rather than poisoning the sum.
    const double d = v.toNumber();
    // isfinite() rejects infinities as well as not-a-number, so a value too large for a double
    // also counts 0.
    return std::isfinite(d) ? d : 0.0;
}

// Gives the text stored under the id in BuildingMatch_Pet, or an empty text when the id has no
// entry.
std::string GlobalParams::getLuckyPet(const std::string& id) const {
    return textOf(decodeJson("BuildingMatch_Pet", BuildingMatch_Pet)[id]);
}
// Looks in BuildingMatch_PetBonus, a text separate from the one behind getLuckyPet(). An id known
// there may have no entry here, so each result needs its own check for empty text.
std::string GlobalParams::getLuckyPetBonus(const std::string& id) const {
    return textOf(decodeJson("BuildingMatch_PetBonus", BuildingMatch_PetBonus)[id]);
}

// Reads one amount from BaiHuaTai_CostGold and keeps the decoded object for later calls, so asking
// for many ids in a row parses the text once.
std::int32_t GlobalParams::getBaiHuaTai_CostGoldArr(const std::string& id) const {
    // A null pointer means that nothing has been decoded yet. The object is built from the text as
    // it stands at the first call, so the member has to be set before that; a later change does
    // not reach the cache. Malformed text is cached too, as an empty object, so its log entry
    // appears once instead of at each call.
    if (!baiHuaTaiCost_)
        baiHuaTaiCost_ = std::make_shared<const Value>(decodeJson("BaiHuaTai_CostGold", BaiHuaTai_CostGold));
    // The pointer is set by now, either just above or by an earlier call, so it can be followed
    // without a test.
    return static_cast<std::int32_t>((*baiHuaTaiCost_)[id].toInt());
}

// Unlike the cost getter above, this one parses its text at each call, so it follows a change of
// BaiHuaTai_MaxCount at once.
std::int32_t GlobalParams::getBaiHuaTai_MaxCount(const std::string& id) const {
    return static_cast<std::int32_t>(decodeJson("BaiHuaTai_MaxCount", BaiHuaTai_MaxCount)[id].toInt());
}

// Chooses one of three configured addresses by channel. Names are compared exactly, so "brev"
// takes the first address while "Brev" falls through to the last, as does an empty or unknown
// channel. An empty result means that there is no page to open, and callers have to check for it.
std::string GlobalParams::forumUrl(const std::string& channel) const {
    const std::string& url = (channel == "brev" || channel == "pellow")  ? BREV_GameAnnouncement_URL
                             : (channel == "ondrel" || channel == "tbx") ? ondrel_GameAnnouncement_URL
                                                                         : Lomba_GameAnnouncement_URL;
    // An unset address is an ordinary case, so it leaves before the page check and no refusal is
    // logged for it.
    if (url.empty()) return {};
    // The address comes from configuration and has to pass NATXManager's check before a caller
    // gets it. A refused one is logged with its text, since to the caller it looks the same as an
    // unset one.
    if (!natxManager::NATXManager::isAllowedWebpage(url)) {
        App::log().error(kReporter, "forum address refused:", url);
        return {};
    }
    return url;
}

}  // namespace me::model::vo
