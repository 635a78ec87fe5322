/*
 * Turns a server reply into a raid record and answers questions about the current day from it.
 * from() starts with the defaults and overwrites the fields whose values it can read. The counting
 * methods compare the times in roblist with the local midnight from todayZerots(), and the buying
 * methods compare sneakLimit with the global parameters. Each question has two forms: the short
 * one fetches the server time or the parameters and passes them to the one that does the work.
 */
#include "me/model/vo/interact/SneakInfoModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "platform/runtime/DeviceClock.h"

namespace me::model::vo::interact {

using platform::data::Value;

namespace {

// Numbers sent as text count too; anything else keeps the default.
template <class T>
void readInt(const Value& info, const char* key, T& field) {
    const Value& v = info[key];
    if (!v.isNumber() && !v.isString()) return;
    const double d = v.toNumber();
    // std::clamp lets NaN through, and casting NaN to an integer is undefined, so a non-finite
    // number leaves the field as it was.
    if (!std::isfinite(d)) return;
    const double lo = static_cast<double>(std::numeric_limits<T>::min());
    const double hi = static_cast<double>(std::numeric_limits<T>::max());
    // Fractions are cut toward zero before the range is applied: for a 32-bit field -2.7 gives -2
    // and 3e9 gives 2147483647.
    field = static_cast<T>(std::clamp(std::trunc(d), lo, hi));
}

double serverNow() {
    return me::model::proxy::UserProxy::getInstance().user()->getNowServerTime();
}

// Until the proxy has its parameters, a default-constructed set stands in, so callers can hold the
// reference without a null check.
const GlobalParams& params() {
    static const GlobalParams none;
    const auto& p = me::model::proxy::GameProxy::getInstance().GlobalParam();
    return p ? *p : none;
}

}  // namespace

// The two lists are cloned, so the record does not share them with the reply; a value that is not
// an array leaves the empty default list.
SneakInfoModel SneakInfoModel::from(const Value& info) {
    SneakInfoModel m;
    if (!info.isObject()) return m;
    readInt(info, "playerlistts", m.playerlistts);
    readInt(info, "armyMaxCount", m.armyMaxCount);
    readInt(info, "sneakLimit", m.sneakLimit);
    readInt(info, "stealCount", m.stealCount);
    if (info["playerlist"].isArray()) m.playerlist = info["playerlist"].clone();
    if (info["roblist"].isArray()) m.roblist = info["roblist"].clone();
    m.guardarmy = armyOf(info["guardarmy"]);
    m.sneakarmy = armyOf(info["sneakarmy"]);
    return m;
}

// Takes the local time of day off the timestamp: at 14:30:05 local time it subtracts 50400 + 1800
// + 5 = 52205 seconds. A non-finite time gives 0.
std::int64_t SneakInfoModel::todayZerots(double now) {
    if (!std::isfinite(now)) return 0;
    const auto t = Value(std::floor(now)).toInt();
    const auto local = platform::runtime::DeviceClock::toLocal(t);
    return t - (static_cast<std::int64_t>(local.hours) * 3600 + local.minutes * 60 + local.seconds);
}

std::int32_t SneakInfoModel::TodaySneakCount() const {
    return TodaySneakCount(serverNow());
}

// A raid at exactly midnight counts as today's. There is no upper bound, so an entry later than
// `now` counts too.
std::int32_t SneakInfoModel::TodaySneakCount(double now) const {
    if (!roblist.isArray()) return 0;
    const double zero = static_cast<double>(todayZerots(now));
    std::int32_t n = 0;
    for (const auto& r : roblist.asArray())
        if (r["ts"].toNumber() >= zero) ++n;
    return n;
}

bool SneakInfoModel::checkHasSneakIntoSomePlayer(const Value& target) const {
    return checkHasSneakIntoSomePlayer(target, serverNow());
}

// Ids are compared as text, so the same id matches whether it came as a number or as a string.
bool SneakInfoModel::checkHasSneakIntoSomePlayer(const Value& target, double now) const {
    if (!roblist.isArray() || !target.isObject()) return false;
    const std::string oid = target["oid"].toString();
    const double zero = static_cast<double>(todayZerots(now));
    return std::any_of(roblist.asArray().begin(), roblist.asArray().end(), [&](const Value& r) {
        return r["oid"].toString() == oid && r["ts"].toNumber() >= zero;
    });
}

std::int32_t SneakInfoModel::buyAppendSneakCostCash() const {
    return buyAppendSneakCostCash(params());
}

// The price rises by 10 with each step of the limit: with 10 free raids, a limit of 10 costs 10
// and a limit of 12 costs 30.
std::int32_t SneakInfoModel::buyAppendSneakCostCash(const GlobalParams& p) const {
    return (sneakLimit - p.SneakInto_MaxCount_Free + 1) * 10;
}

bool SneakInfoModel::checkTodayCouldBuyAppendSneak() const {
    return checkTodayCouldBuyAppendSneak(params());
}

// With 10 free and 5 extra raids, limits up to 14 may still be raised; 15 may not.
bool SneakInfoModel::checkTodayCouldBuyAppendSneak(const GlobalParams& p) const {
    return sneakLimit < p.SneakInto_MaxCount_Free + p.SneakInto_CashAppendMaxCount;
}

Value SneakInfoModel::armyValue(const std::vector<Value>& army) {
    Value out = Value::array();
    for (const auto& v : army)
        out.push(v);
    return out;
}

// An unreadable entry becomes 0 instead of being dropped, so later entries keep their slots: 5,
// null, 7 gives 5, 0, 7.
std::vector<Value> SneakInfoModel::armyOf(const Value& army) {
    std::vector<Value> out;
    if (!army.isArray()) return out;
    for (const auto& v : army.asArray())
        out.push_back(v.isNumber() || v.isString() ? v : Value(0));
    return out;
}

}  // namespace me::model::vo::interact
