/*
 * Keeps the fight state in public fields and turns each fight action into an argument array for
 * ServiceProxy, whose order is part of the call. No call writes its reply into the fields; the
 * caller does that, for stamina through takeStaminaReply. An army is a list of pet indexes with 0
 * for an empty slot, resolved through the map held by UserProxy. The league cooldowns are stored
 * as end times on the server clock and turned into seconds left when read.
 */
#include "me/model/proxy/FightProxy.h"

#include <algorithm>
#include <cmath>

#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/rpc/Mod_Fight.h"
#include "platform/data/Saturating.h"

namespace me::model::proxy {

using platform::data::Saturating;
using platform::data::Value;
using rpc::Mod_Fight;

namespace {

// The same onFailed is passed for both failure handlers of runCall, so a caller hears of a refusal
// and of a failed call in one way. It is copied twice rather than moved, because both places need
// it.
void call(const rpc::RequestDescriptor& desc, Value args, FightProxy::Callback callback,
          FightProxy::Callback onFailed = {}) {
    ServiceProxy::instance().runCall(desc, std::move(args), std::move(callback), onFailed, onFailed);
}

// Anything but an array gives an empty army. Zeros are kept, so each pet stays in the slot it had
// on the server.
FightProxy::Army armyOf(const Value& v) {
    FightProxy::Army army;
    if (v.isArray())
        for (const Value& slot : v.asArray())
            army.push_back(static_cast<std::int32_t>(slot.toInt()));
    return army;
}

// Null stands for an empty slot as well as for an index that the player's own map does not
// resolve. The map is used without a check, so it has to exist before a slot other than 0 is
// looked up.
std::shared_ptr<vo::PetVo> ownPet(std::int32_t index) {
    if (index == 0) return nullptr;
    return UserProxy::getInstance().map->getDragonByIndex(index);
}

}  // namespace

FightProxy& FightProxy::getInstance() {
    static FightProxy instance;
    return instance;
}

void FightProxy::initPrivateState(const Value& state) {
    // The armies are replaced whole, and the two timestamps below are stored as they come, since
    // the server already sends end times. Passing them through the setters would add the current
    // time a second time.
    _fightDragonArr = armyOf(state["armyList"]);
    _expansionFight = armyOf(state["expansionFight"]);
    _matchCount = static_cast<std::int32_t>(state["matchCount"].toInt());
    _matchUnfreezeTs = state["matchUnfreezeTs"].toInt();
    _matchRefreshTs = state["matchRefreshTs"].toInt();
}

// The armies and league counters are left alone here, as initPrivateState overwrites them.
void FightProxy::resetLoginState() {
    _talluList = Value::array();
    _autoRefresh = 0;
}

namespace {
// Rounds up, so a cooldown shows 1 until it has really ended: end 100 at time 97.2 leaves 2.8 and
// gives 3. A passed end gives 0, and so does a time that is not a number, because the comparison
// is then false.
std::int64_t leftOf(std::int64_t end, double now) {
    const double left = static_cast<double>(end) - now;
    return left > 0 ? Value(std::ceil(left)).toInt() : 0;
}
// Rounds the time down to match the rounding up in leftOf: 3 seconds from 97.2 end at 97 + 3 =
// 100, which reads back as 3 at once. Negative seconds count as 0, the sum saturates instead of
// overflowing, and a time that is not finite stores 0.
std::int64_t endOf(std::int64_t seconds, double now) {
    return std::isfinite(now)
               ? Saturating::add(Value(std::floor(now)).toInt(), std::max<std::int64_t>(seconds, 0))
               : 0;
}
}  // namespace

std::int64_t FightProxy::matchUnfreezeTs(double now) const {
    return leftOf(_matchUnfreezeTs, now);
}

void FightProxy::setMatchUnfreezeTs(std::int64_t seconds, double now) {
    _matchUnfreezeTs = endOf(seconds, now);
}

std::int64_t FightProxy::matchRefreshTs(double now) const {
    return leftOf(_matchRefreshTs, now);
}

void FightProxy::setMatchRefreshTs(std::int64_t seconds, double now) {
    _matchRefreshTs = endOf(seconds, now);
}

// Writes empty slots as 0 too, so the position of each pet in the team survives the trip; armyOf
// is the reverse.
Value FightProxy::armyValue(const Army& army) {
    Value v = Value::array();
    for (std::int32_t slot : army)
        v.asArray().push_back(Value(slot));
    return v;
}

bool FightProxy::isWin(const Value& result) {
    // A string has to be exactly "1"; it is not parsed as a number, so "01" is no win.
    if (result.isString()) return result.asString() == "1";
    return result.isNumber() && result.toNumber() == 1;
}

void FightProxy::arenasFight(const Army& army, std::int32_t gateId, Callback callback, Callback onFailed) {
    call(Mod_Fight::fight_arenasfight, Value::array({armyValue(army), gateId}), std::move(callback),
         std::move(onFailed));
}

void FightProxy::AllFightResult(std::int32_t gateId, const Army& army, const Value& fightAct,
                                std::int32_t fightResult, std::int32_t liveNum, Callback callback,
                                Callback onFailed) {
    // The gate comes before the army here, while arenasFight sends the army first. The arguments
    // carry no names, so the two orders must not be aligned.
    call(Mod_Fight::fight_fightResult,
         Value::array({gateId, armyValue(army), fightAct, fightResult, liveNum}), std::move(callback),
         std::move(onFailed));
}

void FightProxy::arenasSweepFight(const Army& army, std::int32_t gateId, const std::string& stoneId,
                                  std::int32_t count, Callback callback, Callback onFailed) {
    call(Mod_Fight::fight_arenasSweepFight, Value::array({armyValue(army), gateId, stoneId, count}),
         std::move(callback), std::move(onFailed));
}

// Measures the regular stamina before and after the reply is stored and adds the drop in bought
// points. With 5 bought and 3 regular before, and 2 bought and 1 regular after, the result is (5 -
// 2) + 3 - 1 = 5. A user must be logged in, as the user record is used without a check.
std::int32_t FightProxy::takeStaminaReply(const Value& reply) {
    auto& user = *UserProxy::getInstance().user();
    const auto params = GameProxy::getInstance().GlobalParam();
    const auto regular = [&] {
        // Missing or non-positive parameters make both readings 0, so the regular part cancels out
        // of the result.
        if (!params || params->Arenas_Recover1Count_Seconds <= 0 || params->Arenas_Count_Max <= 0) return 0;
        return dragRace.DayLeftPhysicalPoint(user.getNowServerTime(), params->Arenas_Recover1Count_Seconds,
                                             params->Arenas_Count_Max);
    };
    // Has to be read before takeArenasTs below stores the new timestamp, or the difference would
    // be lost.
    const std::int32_t before = regular();
    std::int32_t spent = 0;
    if (reply.has("beyondPoint")) {
        const auto now = static_cast<std::int32_t>(reply["beyondPoint"].toInt());
        spent = user.beyondPoint - now;
        user.beyondPoint = now;
    } else {
        user.beyondPoint = 0;
    }
    dragRace.takeArenasTs(reply);
    return spent + before - regular();
}

void FightProxy::arenasBuyPower(std::int32_t cashCount, Callback callback, Callback onFailed) {
    call(Mod_Fight::fight_arenasbuypower, Value::array({cashCount}), std::move(callback),
         std::move(onFailed));
}

void FightProxy::expansionFight(const Army& army, std::int32_t mapID, std::int32_t isLandID,
                                std::int32_t shadowID, Callback callback, Callback onFailed) {
    call(Mod_Fight::fight_expansionfight, Value::array({armyValue(army), mapID, isLandID, shadowID}),
         std::move(callback), std::move(onFailed));
}

void FightProxy::expansionFightResult(const Army& army, const Value& fightAct, std::int32_t fightResult,
                                      std::int32_t mapID, std::int32_t isLandID, std::int32_t shadowID,
                                      Callback callback, Callback onFailed) {
    call(Mod_Fight::fight_expansionResult,
         Value::array({armyValue(army), fightAct, fightResult, mapID, isLandID, shadowID}),
         std::move(callback), std::move(onFailed));
}

void FightProxy::updateArmy(const Army& army, Callback callback, Callback onFailed) {
    call(Mod_Fight::fight_updatearmy, Value::array({armyValue(army)}), std::move(callback),
         std::move(onFailed));
}

void FightProxy::updateRankArmy(const Army& army, Callback callback, Callback onFailed) {
    call(Mod_Fight::fight_rank_updatearmy, Value::array({armyValue(army)}), std::move(callback),
         std::move(onFailed));
}

void FightProxy::updateExpansionArmy(const Army& army, Callback callback, Callback onFailed) {
    call(Mod_Fight::fight_expansion_updatearmy, Value::array({armyValue(army)}), std::move(callback),
         std::move(onFailed));
}

void FightProxy::matchFight(const Army& army, std::int32_t index, Callback callback, Callback onFailed) {
    call(Mod_Fight::fight_matchfight, Value::array({armyValue(army), index}), std::move(callback),
         std::move(onFailed));
}

void FightProxy::matchRefresh(std::int32_t type, Callback callback, Callback onFailed) {
    call(Mod_Fight::fight_matchrefresh, Value::array({type}), std::move(callback), std::move(onFailed));
}

// Passes no failure handler, so a caller waiting on the reply is not told when the call is refused
// or fails.
void FightProxy::rankFight(const std::string& id, std::int32_t rank, Callback callback) {
    call(Mod_Fight::fight_rankfight, Value::array({id, rank}), std::move(callback));
}

void FightProxy::rankMain(Callback callback) {
    call(Mod_Fight::fight_rankmain, Value::array(), std::move(callback));
}

void FightProxy::rankMsgQueue(Callback callback) {
    // The callback gets the queue itself and not the whole reply, in reversed order: 1, 2, 3
    // arrives as 3, 2, 1. A missing or malformed queue arrives as an empty array, so the callback
    // can iterate without a check.
    call(Mod_Fight::fight_rankmsgqueue, Value::array(), [callback = std::move(callback)](const Value& r) {
        Value queue = r["rankMsgQueue"];
        if (queue.isArray())
            std::reverse(queue.asArray().begin(), queue.asArray().end());
        else
            queue = Value::array();
        if (callback) callback(queue);
    });
}

void FightProxy::kingFightMainInfo(Callback callback, Callback errorCallBack) {
    ServiceProxy::instance().runCall(Mod_Fight::kingFight_main, Value::array(), std::move(callback),
                                     errorCallBack, errorCallBack);
}

void FightProxy::kingFightEnroll(const Army& army, Callback callback) {
    call(Mod_Fight::kingFight_enroll, Value::array({armyValue(army)}), std::move(callback));
}

void FightProxy::queryKingFight(std::int32_t starIndex, std::int32_t endIndex, Callback callback) {
    call(Mod_Fight::kingFight_quryResult, Value::array({starIndex, endIndex}), std::move(callback));
}

void FightProxy::kingFightWatch(Callback callback) {
    call(Mod_Fight::kingFight_watch, Value::array(), std::move(callback));
}

void FightProxy::kingFightHistory(Callback callback) {
    call(Mod_Fight::kingFight_history, Value::array(), std::move(callback));
}

void FightProxy::kingFightQueryByDay(std::int32_t day, Callback callback) {
    call(Mod_Fight::fight_king_queryByDay, Value::array({day}), std::move(callback));
}

void FightProxy::superKingFightMainInfo(Callback callback, Callback errorCallBack) {
    ServiceProxy::instance().runCall(Mod_Fight::superKingFight_main, Value::array(), std::move(callback),
                                     errorCallBack, errorCallBack);
}

void FightProxy::superKingFightWatch(Callback callback) {
    call(Mod_Fight::superKingFight_watch, Value::array(), std::move(callback));
}

void FightProxy::superKingFightHistory(Callback callback) {
    call(Mod_Fight::superKingFight_history, Value::array(), std::move(callback));
}

void FightProxy::superKingFightGetReward(Callback callback) {
    call(Mod_Fight::superKingFight_reward, Value::array(), std::move(callback));
}

void FightProxy::saintTreeMain(Callback callback, Callback onFailed) {
    call(Mod_Fight::saintTree_main, Value::array(), std::move(callback), std::move(onFailed));
}

void FightProxy::saintTreeGoFight(const std::string& treeType, Callback callback) {
    call(Mod_Fight::saintTree_fight, Value::array({treeType}), std::move(callback));
}

// Clears a slot instead of removing it, so the other pets keep their positions: 12, 0, 30 with pet
// 30 gone becomes 12, 0, 0 and still gives true. The loop does not stop at the first pet found,
// because the later slots need clearing too. The change stays in _fightDragonArr and is not sent
// to the server.
bool FightProxy::checkFightDragonArr() {
    bool any = false;
    for (std::int32_t& slot : _fightDragonArr) {
        if (slot != 0 && !ownPet(slot)) slot = 0;
        any = any || slot != 0;
    }
    return any;
}

// Looks for two different indexes whose pets share an id. An index is not compared with itself,
// and empty or unresolved slots are passed over. A null team gives false.
bool FightProxy::checkHasTheSamePet(const Army* team) const {
    if (!team) return false;
    for (std::int32_t a : *team) {
        auto pa = ownPet(a);
        if (!pa) continue;
        for (std::int32_t b : *team) {
            if (b == a) continue;
            auto pb = ownPet(b);
            if (pb && pb->id == pa->id) return true;
        }
    }
    return false;
}

// Sums in 64 bits and clamps at the end, so a very strong army gives INT32_MAX instead of
// wrapping. Unlike caluArmyTotalPwrNew it neither sets the home score on the pets nor divides by
// ten, so the two results are not comparable.
std::int32_t FightProxy::caluArmyTotalPwr(const Army& army) const {
    std::int64_t sum = 0;
    for (std::int32_t slot : army)
        if (auto pet = ownPet(slot)) sum += std::int64_t(pet->getAtk()) + pet->getHP() + pet->getDef();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
}

double FightProxy::caluArmyTotalPwrNew() const {
    auto& users = UserProxy::getInstance();
    const bool home = UserProxy::getUserState() == UserProxy::IN_HOME;
    Army army;
    // Army, map and home score must come from the same player, because an index means nothing in
    // another player's map. A visitor army that is not an array leaves the team empty, which gives
    // 0.
    if (home) {
        army = _fightDragonArr;
    } else if (users.visitorArmy.isArray()) {
        for (const auto& slot : users.visitorArmy.asArray())
            army.push_back(static_cast<std::int32_t>(slot.toInt()));
    }
    const auto& map = home ? users.map : users.visitorMap;
    const std::int32_t homePoint =
        home ? (users.user() ? users.user()->CurrentHomeGrade : 0) : users.visitorHomePoint;
    if (!map) return 0;
    std::int64_t sum = 0;
    for (std::int32_t slot : army) {
        auto pet = slot == 0 ? nullptr : map->getDragonByIndex(slot);
        if (!pet) continue;
        // The home bonus in the pet's stats follows the island's home score.
        pet->currHomePoint = homePoint;
        // Read only after the home score is set, since the stats depend on it. The score stays on
        // the pet after this method returns.
        sum += std::int64_t(pet->getAtk()) + pet->getHP() + pet->getDef();
    }
    // The fraction is kept for the callers to round: a sum of 1234 gives 123.4, shown as 124.
    return static_cast<double>(sum) / 10;
}

}  // namespace me::model::proxy
