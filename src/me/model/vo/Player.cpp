#include "me/model/vo/Player.h"

#include <cmath>

#include "fw/utils/kvb/KvbUtil.h"

namespace me::model::vo {

using platform::data::Value;

namespace {

constexpr double kMaxReal = std::numeric_limits<double>::max();

// Adds to a 32-bit counter with the wrap of the original runtime's int.
std::int32_t addWrapped(std::int32_t counter, double amount) {
    double d = std::trunc(static_cast<double>(counter) + amount);
    if (!std::isfinite(d)) return 0;
    d = std::fmod(d, 4294967296.0);
    if (d < 0) d += 4294967296.0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(d));
}

// Loose equality with 0 of the original runtime: 0, false, "", "0", [] and the like.
bool looselyZero(const Value& v) {
    if (v.isNumber() || v.isBool()) return v.toNumber() == 0;
    if (v.isString()) return v.toNumber() == 0;
    if (v.isArray()) {
        std::string joined;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) joined += ",";
            const Value& e = v[i];
            if (e.isArray() && e.size() == 0) continue;
            if (!e.isNil()) joined += e.isArray() ? (looselyZero(e) ? "0" : "x") : e.toString();
        }
        return Value(joined).toNumber() == 0;
    }
    return false;
}

}  // namespace

Player::Links& Player::links() {
    static Links l;
    return l;
}

double Player::localSeconds() { return std::round(fw::utils::kvb::KvbUtil::timestamp() * 0.001); }

double Player::clampResource(double v) {
    if (std::isnan(v)) return v;
    if (v < 0 || v > kMaxReal) return kMaxReal;
    return v;
}

void Player::setGold(double v) {
    v = clampResource(v);
    if (gold_ > v) {
        SDConsumptionGold = addWrapped(SDConsumptionGold, gold_ - v);
        if (links().recountSevenDayTask) links().recountSevenDayTask(13);
    }
    gold_ = v;
}

void Player::setFood(double v) {
    v = clampResource(v);
    if (food_ > v) {
        SDConsumptionFood = addWrapped(SDConsumptionFood, food_ - v);
        if (links().recountSevenDayTask) links().recountSevenDayTask(16);
    }
    food_ = v;
}

void Player::setCash(std::int32_t v) {
    if (cash_ > v) {
        SDConsumptionCash = addWrapped(SDConsumptionCash, static_cast<double>(cash_) - v);
        if (links().recountSevenDayTask) links().recountSevenDayTask(14);
    }
    cash_ = v;
}

void Player::setTs(double v) {
    if (!std::isnan(ts_)) return;
    ts_ = v;
    if (std::isnan(createTime)) createTime = localSeconds();
}

std::int32_t Player::pvpLevel() const {
    return static_cast<std::int32_t>(dragmatch.isObject() ? dragmatch["pvpLevel"].toInt() : 0);
}

void Player::setPvpLevel(std::int32_t v) {
    if (!dragmatch.isObject()) dragmatch = Value::object();
    dragmatch.set("pvpLevel", v);
}

double Player::getNowServerTime() const { return ts_ + (localSeconds() - createTime); }

double Player::getNowServerDay() const { return std::floor((getNowServerTime() + 28800) / 86400); }

bool Player::hasEnoughSpeedCnt(std::int32_t needCnt) const { return level <= 20 && hasEnoughFreeBreedCnt(needCnt); }

bool Player::hasEnoughFreeBreedCnt(std::int32_t needCnt) const {
    const std::int32_t allowance = links().freeSpeedupBreedTimes ? links().freeSpeedupBreedTimes() : 0;
    return speedupbreed + needCnt - 1 < allowance;
}

std::int32_t Player::lastSpeedCnt() const {
    return (links().freeSpeedupBreedTimes ? links().freeSpeedupBreedTimes() : 0) - speedupbreed;
}

void Player::clearSpeedupbreedCnt() {
    speedupbreed = links().freeSpeedupBreedTimes ? links().freeSpeedupBreedTimes() : 0;
}

std::string Player::getPfName() const {
    if (!openid.isString()) return "";
    const std::string& id = openid.asString();
    const auto dash = id.find('-');
    if (dash == std::string::npos || id.find('-', dash + 1) != std::string::npos) return "";
    std::string pf = id.substr(dash + 1);
    for (char& c : pf)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return pf;
}

Value Player::dailyRechargeGetRewardsArr() const {
    if (dailyRechargeGift.isObject() && dailyRechargeGift.has("rewardGettedArr"))
        return dailyRechargeGift["rewardGettedArr"];
    return Value::array();
}

std::optional<PlayerAchieveVo> Player::getPlayerAchieveInfo(std::int32_t id) const {
    if (!achievement.isObject() && !achievement.isArray()) return std::nullopt;
    auto check = [&](const Value& e) -> std::optional<PlayerAchieveVo> {
        if (!e.isObject()) return std::nullopt;
        PlayerAchieveVo vo{static_cast<std::int32_t>(e["id"].toInt()), static_cast<std::int32_t>(e["num"].toInt())};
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

Value Player::getAchievrAward(std::int32_t id, std::int32_t count) const {
    if (looselyZero(privateNumList)) return Value::null();
    if (!privateNumList.isObject()) return Value::null();
    const Value& entry = privateNumList[std::to_string(id)];
    if (entry.isNil()) return Value::null();
    const std::int32_t lv = links().achieveLevel ? links().achieveLevel(id, count) : 0;
    for (std::int32_t i = 1; i <= lv; ++i) {
        const std::string key = std::to_string(i);
        if (entry.isObject() && !entry[key].isNil()) return Value::object({{key, entry[key]}});
    }
    return Value::null();
}

}  // namespace me::model::vo
