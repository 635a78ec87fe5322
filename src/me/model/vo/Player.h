#pragma once
// The record of one player. One instance is the live record of the logged-in player for the
// whole run; it also carries visited players, friend entries and assistants.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"

namespace me::model::vo {

struct PlayerAchieveVo {
    std::int32_t id = 0;
    std::int32_t num = 0;
};

class Player {
  public:
    using Value = platform::data::Value;

    // What the record asks of the feature models; the owners set these when they are made.
    struct Links {
        // ActivityProxy.initSevenDatsHasOkID13 / 14 / 16: recount a seven-day carnival task.
        std::function<void(int taskId)> recountSevenDayTask;
        // GlobalParams.Newer_FreeSpeedupBreedTimes (0 before the first configuration).
        std::function<std::int32_t()> freeSpeedupBreedTimes;
        // AchievementProxy.getAchieveLvByNUM.
        std::function<std::int32_t(std::int32_t id, std::int32_t num)> achieveLevel;
    };
    static Links& links();

    // Every field the record declares, for JSONUtil::toArray and typed AMF objects.
    static const platform::data::RecordFields<Player>& fields();

    // Identity and login state. Texts that can be "not yet set" are values (null until set).
    Value openid;
    std::string pId;
    std::string zoneid = "1";
    std::string zoneName;
    Value openkey, pf, pfkey;
    Value msgId;
    Value sig;
    std::int32_t num = 1;
    double createTime = std::numeric_limits<double>::quiet_NaN();
    std::string name;
    std::string profile_img;
    Value img_Arr;
    std::int32_t firstLogOn = 0;
    std::int32_t charge_amt = 0;

    // Resources.
    std::int32_t yuanbao = 0;
    std::int32_t honour = 0;
    std::int32_t SDConsumptionGold = 0, SDConsumptionFood = 0, SDConsumptionCash = 0;

    // Level, experience and guide.
    std::int32_t level = 0;
    std::int32_t xp = 0;
    std::int32_t maxXp = 0;
    std::int32_t completed_tutorial = 0;
    std::int32_t completed_yindaoSet = 0;
    std::int32_t triggerGuideIndex = 0, triggerGuideStep = 0;

    // Homeland and platform membership.
    std::string homeLandName;
    bool is_homeRegistered = false;
    std::int32_t CurrentHomeGrade = 0;
    bool AdmireVisit_SameLevel = false, AdmireVisit_Current = false, AdmireVisit_All = false;
    std::int32_t is_ambrel_vip = 0, is_ambrel_year_vip = 0, is_ambrel_high_vip = 0;
    std::int32_t ambrel_vip_level = 0;
    bool vipNewerGift = false, vipDayGift = false;

    // Breeding, masters, elixirs.
    std::int32_t speedupbreed = 0;
    std::int32_t fortunateValue = 0;
    std::int32_t continuousBreedCount = 0;
    std::int32_t breedRankDaily = 0, breedRankWeekly = 0;
    std::int32_t nurturingDivisionLevel = 0;
    double nurturingDivisionExp = 0;
    std::int32_t plantingDivisionLevel = 0;
    double plantingDivisionExp = 0;
    std::string fortunatePlant;
    std::int32_t liandanshiLevel = 0, liandanshiexp = 0;
    std::int32_t durabilitynow = 0;
    std::int32_t danluRepairCount = 0;
    std::int32_t yinhuataiCount = 0, jinhuataiCount = 0, yuhuataiCount = 0;
    std::int32_t danWangWorshipFirst = 0, danWangWorshipSecond = 0, danWangWorshipThird = 0;

    // Fights.
    std::int32_t beyondPoint = 0;
    std::int32_t buyPointCount = 0;
    // The server day buyPointCount was counted on; a later day has had no purchase yet.
    double buyPointCountDay = 0;
    std::int32_t BuyPhysicalPoint = 0, ConsumPhysicalPoint = 0;
    std::int32_t challengCountAdd = 0;
    std::int32_t ranking = 0;

    // Lotteries.
    std::int32_t ChujiCount = 0, GaojiCount = 0;
    std::int32_t allCount_chuji = 0, allCount_gaoji = 0;
    std::int32_t lotteryCountEver = 0, lotteryCount2Ever = 0;
    std::int32_t lotteryDailyCountEver = 0, lotteryDailyCount2Ever = 0;
    std::int32_t lotteryDan1FreeCount = 0, lotteryDan2FreeCount = 0;

    // Goals and achievements.
    Value goals, goalsDaily, finishGoals, achievement, privateNumList;

    // Welfare events, activities and shops.
    std::int32_t newer7Gift = 0;
    Value new7Gifted, contiDayGifts;
    bool firstPayGift = false;
    std::int32_t myFirstPayGiftState = 0;
    std::int32_t returnreward = 0;
    Value returncode;
    std::int32_t totalDays = 0;
    Value halfBuyArr, newSevenGifted, leijiArr;
    Value sevenDaysCostRewardGetted;
    std::int32_t sevenDaysProgressBar = 0;
    Value activeList = Value::array();
    Value costRewardGetted = Value::array();
    Value dailyRechargeGift;
    std::int32_t showRecharPay = 0;
    Value recharPayData;
    std::int32_t lastLimitRefreshTime = 0;
    Value limitPayDic, limitShopCache;
    Value giftShopPayDic;
    std::int32_t giftShopPayNum = 0;

    // Social and account.
    Value invitedToday;
    std::int32_t todayCallBackOldFriendsCount = 0;
    std::int32_t visitCount = 0;
    bool gift = false;
    double upDateNameTs = 0;
    std::int32_t lastUseAutoCollectGoldTs = 0;
    bool hasBindMoblieReward = false, IsBindMobile = false;
    Value buildChain, buildChainConst, luckyPet;

    // Stored by the login copy, read nowhere.
    std::string version;
    std::int32_t default_map = 0, mailnum = 0, pvpIsle = 0, pvpLevelChange = 0;
    Value dragmatch = Value::object();

    // Every field that a login copies back to its default: identity, zone, the call state and the
    // server clock stay. Runs before each login copy and at logout.
    void resetLoginState();

    // Accessors with behaviour.
    double gold() const { return gold_; }
    void setGold(double v);
    double food() const { return food_; }
    void setFood(double v);
    std::int32_t cash() const { return cash_; }
    void setCash(std::int32_t v);
    double ts() const { return ts_; }
    // Keeps only the first timestamp, and anchors the clock to the local second it arrived.
    void setTs(double v);
    std::int32_t pvpLevel() const;
    void setPvpLevel(std::int32_t v);

    // Server clock: the first timestamp plus the local whole seconds since; NaN before it.
    double getNowServerTime() const;
    // Day number of the server at UTC+8.
    double getNowServerDay() const;
    // The same as whole numbers, 0 while the server's time is unknown (a NaN or out-of-range
    // time cast to an integer is undefined).
    std::int64_t nowServerSeconds() const;
    std::int64_t nowServerDayNumber() const;

    bool hasEnoughSpeedCnt(std::int32_t needCnt = 1) const;
    bool hasEnoughFreeBreedCnt(std::int32_t needCnt = 1) const;
    std::int32_t lastSpeedCnt() const;
    void clearSpeedupbreedCnt();
    std::string getPfName() const;
    bool IsPrivilegeSetPassword() const { return charge_amt >= 10; }
    Value dailyRechargeGetRewardsArr() const;
    // None when the player has no entry for the id.
    std::optional<PlayerAchieveVo> getPlayerAchieveInfo(std::int32_t id) const;
    Value getAchievrAward(std::int32_t id, std::int32_t num) const;

  private:
    static double localSeconds();
    // Below 0 becomes 0; above the largest finite real becomes the largest finite real.
    static double clampResource(double v);

    double gold_ = std::numeric_limits<double>::quiet_NaN();
    double food_ = std::numeric_limits<double>::quiet_NaN();
    std::int32_t cash_ = 0;
    double ts_ = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace me::model::vo
