/*
 * Builds the ladder state from a reply and answers what is asked around a challenge: whether the
 * ladder is open, whether the team is usable, how many runs the day allows and what is still to
 * pay. The team checks look up the current map through UserProxy, so their answer can change while
 * the record does not. The day rules are static and work from the arguments alone.
 */
#include "me/model/vo/DragRank.h"

#include <algorithm>

#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "platform/runtime/DeviceClock.h"

namespace me::model::vo {

using platform::data::Value;
using platform::runtime::DeviceClock;

namespace {
std::int32_t toInt(const Value& v) {
    return static_cast<std::int32_t>(v.toInt());
}
}  // namespace

std::shared_ptr<DragRank> DragRank::fromMainReply(const Value& reply) {
    // The key's presence alone decides, whatever its value, so callers must expect a null pointer.
    if (!reply.isObject() || reply.has("isNewRankUser")) return nullptr;
    auto r = std::make_shared<DragRank>();
    if (reply.has("topList")) r->topList = reply["topList"];
    if (reply.has("seekList")) r->seekList = reply["seekList"];
    struct Field {
        const char* key;
        std::int32_t DragRank::*member;
    };
    // Ties reply keys to int members; a key the reply lacks leaves its member at 0.
    static const Field fields[] = {
        {"ranking", &DragRank::ranking},
        {"rankSucNum", &DragRank::rankSucNum},
        {"rankSucCount", &DragRank::rankSucCount},
        {"rankFailCount", &DragRank::rankFailCount},
        {"rankMaxSucNum", &DragRank::rankMaxSucNum},
        {"rankCash", &DragRank::rankCash},
        {"rankTodayChallengeTimes", &DragRank::rankTodayChallengeTimes},
        {"rankTodayChallengeBackTimes", &DragRank::rankTodayChallengeBackTimes},
        {"rankTodayChallengeFowardTimes", &DragRank::rankTodayChallengeFowardTimes}};
    for (const auto& f : fields)
        if (reply.has(f.key)) (*r).*f.member = toInt(reply[f.key]);
    if (reply["rankArmyList"].isArray())
        for (const auto& v : reply["rankArmyList"].asArray())
            r->rankArmyList.push_back(toInt(v));
    return r;
}

bool DragRank::isLocked() const {
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    return std::any_of(rankArmyList.begin(), rankArmyList.end(), [&](std::int32_t index) {
        // Index 0 is an empty slot; without a map, a filled slot counts as locked.
        return index != 0 && !(map && map->getDragonByIndex(index));
    });
}

bool DragRank::checkRankArmyNeedConfig() const {
    if (isLocked()) return false;
    // An empty team list also passes, as all_of is true over no elements.
    return std::all_of(rankArmyList.begin(), rankArmyList.end(), [](std::int32_t i) { return i == 0; });
}

bool DragRank::isVacant(const Value& entry) {
    const Value& oid = entry["oid"];
    return oid.isNil() || oid.toString().empty() || oid.toString() == "NO";
}

bool DragRank::chekRankIsOpen(const GlobalParams& params, std::int64_t serverNow) {
    if (!params.ISOpenRank()) return false;
    const auto t = DeviceClock::toLocal(serverNow);
    const int second = t.hours * 3600 + t.minutes * 60 + t.seconds;
    return second >= 12 * 3600 && second < 23 * 3600;
}

std::int32_t DragRank::CurrDayChallengeForwardTimes(const GlobalParams& params, std::int64_t serverNow) {
    // The close date itself still has the earlier allowance: with 20, day 20 takes the first count
    // and day 21 the other.
    return DeviceClock::toLocal(serverNow).day > params.Rank_Enter_CloseDate
               ? params.Rank_AfterTwenty_Daily_ChallengeForward_Times
               : params.Rank_BeforeTwenty_Daily_ChallengeForward_Times;
}

std::int32_t DragRank::CurrDayChallengeBackTimes(const GlobalParams& params) {
    return params.Rank_New_Daily_ChallengeBack_Times;
}

std::int32_t DragRank::cashShortfall(const GlobalParams& params) const {
    // With a cost of 10, rankCash 4 leaves 6, 15 leaves 0, and -3 counts as 0 and leaves 10.
    return std::max(0, params.Rank_New_ChallengeCostCash - std::max(0, rankCash));
}

}  // namespace me::model::vo
