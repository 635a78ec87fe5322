/*
 * Backs the player record with spending counters, a server clock, allowance checks and lookups in
 * loosely typed data. Lowering gold, food or cash adds the difference to a counter and then asks a
 * callback in links() for a recount. The clock runs from ts_ and createTime, the server and local
 * side of one moment. The table in fields() ties names to members or setters, and resetLoginState
 * walks it to restore defaults. The callbacks are filled in at run time, so the methods here test
 * one before calling it.
 */
#include "me/model/vo/Player.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "fw/utils/kvb/KvbUtil.h"
#include "platform/data/Saturating.h"

namespace me::model::vo {

using platform::data::Saturating;
using platform::data::Value;

namespace {

// Upper bound for gold and food; it keeps infinity out of later subtractions, where infinity minus
// infinity would give NaN.
constexpr double kMaxReal = std::numeric_limits<double>::max();

// Loose equality with 0 of the original runtime: 0, false, "", "0", [] and the like.
bool looselyZero(const Value& v) {
    // NaN == 0 is false, so a NaN does not count as zero.
    if (v.isNumber() || v.isBool()) return v.toNumber() == 0;
    if (v.isString()) return v.toNumber() == 0;
    // An array is judged by its elements joined with commas. [] gives an empty text and [0] gives
    // "0", while [0,0] gives "0,0", which is no plain number.
    if (v.isArray()) {
        std::string joined;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) joined += ",";
            const Value& e = v[i];
            // A nested empty array adds no text, but its comma is already written. Null elements
            // are treated the same way.
            if (e.isArray() && e.size() == 0) continue;
            // A nested array is reduced to "0" or to "x", a text that is no number. So [[0]]
            // becomes "0" and counts as zero, while [[5]] becomes "x".
            if (!e.isNil()) joined += e.isArray() ? (looselyZero(e) ? "0" : "x") : e.toString();
        }
        return Value(joined).toNumber() == 0;
    }
    // Null and objects end here and are not zero, so callers must check for them separately.
    return false;
}

}  // namespace

// Restores defaults by name through fields(). A new member has to be added to that table to be
// reset by this loop; add its name to kKept as well if it must survive a login.
void Player::resetLoginState() {
    // The server clock is the first timestamp and the local second it came at: both stay.
    static constexpr std::string_view kKept[] = {"openid",  "pId", "zoneid", "zoneName",
                                                 "openkey", "pf",  "pfkey",  "msgId",
                                                 "sig",     "num", "ts",     "createTime"};
    // Supplies the defaults from the member initialisers in the class, so they are not written
    // down a second time here.
    const Player fresh;
    for (const auto& f : fields().fields()) {
        // Skipping "ts" matters even before the clock is set: setTs(NaN) would fix createTime at
        // that moment, and the first real timestamp would then count from too early a second.
        if (std::find(std::begin(kKept), std::end(kKept), f.name) == std::end(kKept))
            f.set(this, f.get(&fresh));
    }
    gold_ = fresh.gold_;
    food_ = fresh.food_;
    cash_ = fresh.cash_;
}

// The table is built once, on the first call, and shared by all players. The names are the keys by
// which outside data reaches the members, so renaming one changes what is read and written.
const platform::data::RecordFields<Player>& Player::fields() {
    static const auto t = [] {
        platform::data::RecordFields<Player> f;
        f.add("openid", &Player::openid);
        f.add("pId", &Player::pId);
        f.add("zoneid", &Player::zoneid);
        f.add("zoneName", &Player::zoneName);
        f.add("openkey", &Player::openkey);
        f.add("pf", &Player::pf);
        f.add("pfkey", &Player::pfkey);
        f.add("msgId", &Player::msgId);
        f.add("sig", &Player::sig);
        f.add("num", &Player::num);
        // A plain member, unlike "ts": a write under this name replaces the local second the clock
        // counts from, and the server time shifts with it.
        f.add("createTime", &Player::createTime);
        f.add("name", &Player::name);
        f.add("profile_img", &Player::profile_img);
        f.add("img_Arr", &Player::img_Arr);
        f.add("firstLogOn", &Player::firstLogOn);
        f.add("charge_amt", &Player::charge_amt);
        f.add("yuanbao", &Player::yuanbao);
        f.add("honour", &Player::honour);
        f.add("SDConsumptionGold", &Player::SDConsumptionGold);
        f.add("SDConsumptionFood", &Player::SDConsumptionFood);
        f.add("SDConsumptionCash", &Player::SDConsumptionCash);
        f.add("level", &Player::level);
        f.add("xp", &Player::xp);
        f.add("maxXp", &Player::maxXp);
        f.add("completed_tutorial", &Player::completed_tutorial);
        f.add("completed_yindaoSet", &Player::completed_yindaoSet);
        f.add("triggerGuideIndex", &Player::triggerGuideIndex);
        f.add("triggerGuideStep", &Player::triggerGuideStep);
        f.add("homeLandName", &Player::homeLandName);
        f.add("is_homeRegistered", &Player::is_homeRegistered);
        f.add("CurrentHomeGrade", &Player::CurrentHomeGrade);
        f.add("AdmireVisit_SameLevel", &Player::AdmireVisit_SameLevel);
        f.add("AdmireVisit_Current", &Player::AdmireVisit_Current);
        f.add("AdmireVisit_All", &Player::AdmireVisit_All);
        f.add("is_ambrel_vip", &Player::is_ambrel_vip);
        f.add("is_ambrel_year_vip", &Player::is_ambrel_year_vip);
        f.add("is_ambrel_high_vip", &Player::is_ambrel_high_vip);
        f.add("ambrel_vip_level", &Player::ambrel_vip_level);
        f.add("vipNewerGift", &Player::vipNewerGift);
        f.add("vipDayGift", &Player::vipDayGift);
        f.add("speedupbreed", &Player::speedupbreed);
        f.add("fortunateValue", &Player::fortunateValue);
        f.add("continuousBreedCount", &Player::continuousBreedCount);
        f.add("breedRankDaily", &Player::breedRankDaily);
        f.add("breedRankWeekly", &Player::breedRankWeekly);
        f.add("nurturingDivisionLevel", &Player::nurturingDivisionLevel);
        f.add("nurturingDivisionExp", &Player::nurturingDivisionExp);
        f.add("plantingDivisionLevel", &Player::plantingDivisionLevel);
        f.add("plantingDivisionExp", &Player::plantingDivisionExp);
        f.add("fortunatePlant", &Player::fortunatePlant);
        f.add("liandanshiLevel", &Player::liandanshiLevel);
        f.add("liandanshiexp", &Player::liandanshiexp);
        f.add("durabilitynow", &Player::durabilitynow);
        f.add("danluRepairCount", &Player::danluRepairCount);
        f.add("yinhuataiCount", &Player::yinhuataiCount);
        f.add("jinhuataiCount", &Player::jinhuataiCount);
        f.add("yuhuataiCount", &Player::yuhuataiCount);
        f.add("danWangWorshipFirst", &Player::danWangWorshipFirst);
        f.add("danWangWorshipSecond", &Player::danWangWorshipSecond);
        f.add("danWangWorshipThird", &Player::danWangWorshipThird);
        f.add("beyondPoint", &Player::beyondPoint);
        f.add("buyPointCount", &Player::buyPointCount);
        f.add("BuyPhysicalPoint", &Player::BuyPhysicalPoint);
        f.add("ConsumPhysicalPoint", &Player::ConsumPhysicalPoint);
        f.add("challengCountAdd", &Player::challengCountAdd);
        f.add("ranking", &Player::ranking);
        f.add("ChujiCount", &Player::ChujiCount);
        f.add("GaojiCount", &Player::GaojiCount);
        f.add("allCount_chuji", &Player::allCount_chuji);
        f.add("allCount_gaoji", &Player::allCount_gaoji);
        f.add("lotteryCountEver", &Player::lotteryCountEver);
        f.add("lotteryCount2Ever", &Player::lotteryCount2Ever);
        f.add("lotteryDailyCountEver", &Player::lotteryDailyCountEver);
        f.add("lotteryDailyCount2Ever", &Player::lotteryDailyCount2Ever);
        f.add("lotteryDan1FreeCount", &Player::lotteryDan1FreeCount);
        f.add("lotteryDan2FreeCount", &Player::lotteryDan2FreeCount);
        f.add("goals", &Player::goals);
        f.add("goalsDaily", &Player::goalsDaily);
        f.add("finishGoals", &Player::finishGoals);
        f.add("achievement", &Player::achievement);
        f.add("privateNumList", &Player::privateNumList);
        f.add("newer7Gift", &Player::newer7Gift);
        f.add("new7Gifted", &Player::new7Gifted);
        f.add("contiDayGifts", &Player::contiDayGifts);
        f.add("firstPayGift", &Player::firstPayGift);
        f.add("myFirstPayGiftState", &Player::myFirstPayGiftState);
        f.add("returnreward", &Player::returnreward);
        f.add("returncode", &Player::returncode);
        f.add("totalDays", &Player::totalDays);
        f.add("halfBuyArr", &Player::halfBuyArr);
        f.add("newSevenGifted", &Player::newSevenGifted);
        f.add("leijiArr", &Player::leijiArr);
        f.add("sevenDaysCostRewardGetted", &Player::sevenDaysCostRewardGetted);
        f.add("sevenDaysProgressBar", &Player::sevenDaysProgressBar);
        f.add("activeList", &Player::activeList);
        f.add("costRewardGetted", &Player::costRewardGetted);
        f.add("dailyRechargeGift", &Player::dailyRechargeGift);
        f.add("showRecharPay", &Player::showRecharPay);
        f.add("recharPayData", &Player::recharPayData);
        f.add("lastLimitRefreshTime", &Player::lastLimitRefreshTime);
        f.add("limitPayDic", &Player::limitPayDic);
        f.add("limitShopCache", &Player::limitShopCache);
        f.add("giftShopPayDic", &Player::giftShopPayDic);
        f.add("giftShopPayNum", &Player::giftShopPayNum);
        f.add("invitedToday", &Player::invitedToday);
        f.add("todayCallBackOldFriendsCount", &Player::todayCallBackOldFriendsCount);
        f.add("visitCount", &Player::visitCount);
        f.add("gift", &Player::gift);
        f.add("upDateNameTs", &Player::upDateNameTs);
        f.add("lastUseAutoCollectGoldTs", &Player::lastUseAutoCollectGoldTs);
        f.add("hasBindMoblieReward", &Player::hasBindMoblieReward);
        f.add("IsBindMobile", &Player::IsBindMobile);
        f.add("buildChain", &Player::buildChain);
        f.add("buildChainConst", &Player::buildChainConst);
        f.add("luckyPet", &Player::luckyPet);
        f.add("version", &Player::version);
        f.add("default_map", &Player::default_map);
        f.add("mailnum", &Player::mailnum);
        f.add("pvpIsle", &Player::pvpIsle);
        f.add("pvpLevelChange", &Player::pvpLevelChange);
        f.add("dragmatch", &Player::dragmatch);
        // The accessor entries go through the setters, so a lower gold value written by name
        // counts as spending, just like a direct setGold call.
        f.accessor<double>("gold", &Player::gold, &Player::setGold);
        f.accessor<double>("food", &Player::food, &Player::setFood);
        f.accessor<std::int32_t>("cash", &Player::cash, &Player::setCash);
        f.accessor<double>("ts", &Player::ts, &Player::setTs);
        // There is no member behind this name: the number lives inside dragmatch, which is also in
        // the table as a whole.
        f.accessor<std::int32_t>("pvpLevel", &Player::pvpLevel, &Player::setPvpLevel);
        return f;
    }();
    return t;
}

// One set of callbacks serves every Player, visited players and friends included. Being a local
// static, it exists by the time the first caller asks for it, whatever the start-up order.
Player::Links& Player::links() {
    static Links l;
    return l;
}

double Player::localSeconds() {
    // Rounds to the nearest second instead of cutting off: 12600 gives 13 and 12400 gives 12.
    return std::round(fw::utils::kvb::KvbUtil::timestamp() * 0.001);
}

double Player::clampResource(double v) {
    // NaN means the amount is not known yet, and it must stay distinguishable from 0.
    if (std::isnan(v)) return v;
    // Spending more than is held leaves nothing, not the largest number.
    if (v < 0) return 0;
    // Among doubles only positive infinity is above this limit.
    if (v > kMaxReal) return kMaxReal;
    return v;
}

// Going from 500 to 380 adds 120 to the counter. Going from 500 to -20 is first clamped to 0 and
// adds 500, so no more is counted than was held.
void Player::setGold(double v) {
    v = clampResource(v);
    // False while gold_ is still NaN, so the first amount that arrives is not taken for spending.
    // A rise is not counted either.
    if (gold_ > v) {
        SDConsumptionGold = Saturating::add(SDConsumptionGold, gold_ - v);
        // Runs before gold_ is stored: the callback sees the new counter but still the old gold().
        if (links().recountSevenDayTask) links().recountSevenDayTask(13);
    }
    gold_ = v;
}

// Follows the same steps as setGold, with its own counter and task number; a change to the order
// or the clamping belongs in both.
void Player::setFood(double v) {
    v = clampResource(v);
    if (food_ > v) {
        SDConsumptionFood = Saturating::add(SDConsumptionFood, food_ - v);
        if (links().recountSevenDayTask) links().recountSevenDayTask(16);
    }
    food_ = v;
}

// Unlike gold and food, cash is not clamped, so a negative amount is stored as it comes.
void Player::setCash(std::int32_t v) {
    if (cash_ > v) {
        // The subtraction is done in double because the difference of two 32-bit numbers can
        // exceed 32 bits: 2000000000 - (-2000000000) is 4000000000.
        SDConsumptionCash = Saturating::add(SDConsumptionCash, static_cast<double>(cash_) - v);
        if (links().recountSevenDayTask) links().recountSevenDayTask(14);
    }
    cash_ = v;
}

void Player::setTs(double v) {
    // "Already set" means not NaN, so a first timestamp of 0 also counts and blocks later ones.
    if (!std::isnan(ts_)) return;
    ts_ = v;
    // A createTime that was filled earlier is kept, and the clock then counts from that second.
    if (std::isnan(createTime)) createTime = localSeconds();
}

std::int32_t Player::pvpLevel() const {
    return static_cast<std::int32_t>(dragmatch.isObject() ? dragmatch["pvpLevel"].toInt() : 0);
}

void Player::setPvpLevel(std::int32_t v) {
    // A value that is not an object is replaced as a whole. In an existing object only this one
    // key changes.
    if (!dragmatch.isObject()) dragmatch = Value::object();
    dragmatch.set("pvpLevel", v);
}

double Player::getNowServerTime() const {
    // With ts_ 1000000 taken at local second 500, local second 560 gives 1000060. Only the local
    // difference enters, so a local clock that is off by a constant amount does no harm.
    return ts_ + (localSeconds() - createTime);
}

double Player::getNowServerDay() const {
    // Adds 8 hours in seconds, then divides by the seconds of a day. Time 57599 still gives day 0;
    // 57600 becomes 86400 and gives day 1.
    return std::floor((getNowServerTime() + 28800) / 86400);
}

namespace {
// Rounds down, also below zero: 7.9 gives 7 and -0.5 gives -1.
std::int64_t wholeOrZero(double v) {
    const double f = std::floor(v);
    // 2^62: far past any clock, and well inside the integer's range.
    constexpr double kLimit = 4611686018427387904.0;
    // NaN fails both comparisons and so takes the 0 branch; infinities fail one of them. The cast
    // is reached only with a value that fits.
    return f > -kLimit && f < kLimit ? static_cast<std::int64_t>(f) : 0;
}
}  // namespace

std::int64_t Player::nowServerSeconds() const {
    return wholeOrZero(getNowServerTime());
}

std::int64_t Player::nowServerDayNumber() const {
    // The day is already rounded down, so here the helper only guards the cast.
    return wholeOrZero(getNowServerDay());
}

bool Player::hasEnoughSpeedCnt(std::int32_t needCnt) const {
    // Level 20 still qualifies and level 21 does not, however much of the allowance is left.
    return level <= 20 && hasEnoughFreeBreedCnt(needCnt);
}

bool Player::hasEnoughFreeBreedCnt(std::int32_t needCnt) const {
    // Without the callback the allowance is 0, so a request for one or more is refused.
    const std::int32_t allowance = links().freeSpeedupBreedTimes ? links().freeSpeedupBreedTimes() : 0;
    // The same as used + needed <= allowance. With 3 used of 5, needing 2 gives 4 < 5 and passes;
    // needing 3 gives 5 < 5 and fails.
    return speedupbreed + needCnt - 1 < allowance;
}

std::int32_t Player::lastSpeedCnt() const {
    // Does not look at the level, and turns negative when more was used than the allowance now
    // grants.
    return (links().freeSpeedupBreedTimes ? links().freeSpeedupBreedTimes() : 0) - speedupbreed;
}

void Player::clearSpeedupbreedCnt() {
    // Marks the whole allowance as used instead of setting the count back to 0, so lastSpeedCnt()
    // then gives 0.
    speedupbreed = links().freeSpeedupBreedTimes ? links().freeSpeedupBreedTimes() : 0;
}

std::string Player::getPfName() const {
    // The id is null until it is set, and asString() is meant for text only.
    if (!openid.isString()) return "";
    const std::string& id = openid.asString();
    const auto dash = id.find('-');
    // Exactly one dash is required: "123-Web" gives "web", while "123" and "1-2-web" give an empty
    // text.
    if (dash == std::string::npos || id.find('-', dash + 1) != std::string::npos) return "";
    std::string pf = id.substr(dash + 1);
    // Lowers only the letters A to Z, independent of the locale; other bytes pass unchanged.
    for (char& c : pf)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return pf;
}

Value Player::dailyRechargeGetRewardsArr() const {
    // What is stored under the key is returned unchecked, so it need not be an array. The empty
    // array covers only a missing record or key.
    if (dailyRechargeGift.isObject() && dailyRechargeGift.has("rewardGettedArr"))
        return dailyRechargeGift["rewardGettedArr"];
    return Value::array();
}

// Accepts the achievements as a list or as an object. In both shapes the id inside the entry
// decides, the object's key is ignored, and the first match wins.
std::optional<PlayerAchieveVo> Player::getPlayerAchieveInfo(std::int32_t id) const {
    if (!achievement.isObject() && !achievement.isArray()) return std::nullopt;
    auto check = [&](const Value& e) -> std::optional<PlayerAchieveVo> {
        if (!e.isObject()) return std::nullopt;
        PlayerAchieveVo vo{static_cast<std::int32_t>(e["id"].toInt()),
                           static_cast<std::int32_t>(e["num"].toInt())};
        if (vo.id == id) return vo;
        return std::nullopt;
    };
    if (achievement.isArray()) {
        for (const auto& e : achievement.asArray())
            if (auto vo = check(e)) return vo;
    } else {
        for (const auto& [key, e] : achievement.asObject().members())
            if (auto vo = check(e)) return vo;
    }
    return std::nullopt;
}

// Gives the entry of the lowest level that has one, as an object with that level as its single
// key, or null.
Value Player::getAchievrAward(std::int32_t id, std::int32_t count) const {
    if (looselyZero(privateNumList)) return Value::null();
    if (!privateNumList.isObject()) return Value::null();
    const Value& entry = privateNumList[std::to_string(id)];
    if (entry.isNil()) return Value::null();
    // Without the callback the level is 0, the loop below does not run and the answer is null.
    const std::int32_t lv = links().achieveLevel ? links().achieveLevel(id, count) : 0;
    for (std::int32_t i = 1; i <= lv; ++i) {
        const std::string key = std::to_string(i);
        // With level 3 and entries under "2" and "3", step 1 finds nothing and step 2 returns only
        // the entry under "2".
        if (entry.isObject() && !entry[key].isNil()) return Value::object({{key, entry[key]}});
    }
    return Value::null();
}

}  // namespace me::model::vo
