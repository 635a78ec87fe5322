#pragma once
// The fight module's model: the current fight mode, the armies, the league counters and the
// arena campaign record, and every server call of the fight module. Replies reach the callbacks
// unchanged (only the ladder's message queue is reversed); a refused or failed call never does,
// except where an onFailed is given, so a caller that waits on the reply can close.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "me/model/proxy/ProxyBase.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/vo/DragRace.h"

namespace me::model::proxy {

class FightProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "FightProxy";
    using Callback = ServiceProxy::Callback;
    using Army = std::vector<std::int32_t>;

    static constexpr const char* onRace = "onRace";
    static constexpr const char* onExpansion = "onExpansion";
    static constexpr const char* onMatch = "onMatch";
    static constexpr const char* onRank = "onRank";
    static constexpr const char* onWatchKingFight = "onWatchKingFight";
    static constexpr const char* onWatchGuildBattle = "onWatchGuildBattle";
    static constexpr const char* onSneak_NormalFight = "onSneak_NormalFight";
    static constexpr const char* onSneak_StealBeArrest = "onSneak_StealBeArrest";
    static constexpr const char* onAttackSaintTree = "onAttackSaintTree";

    static FightProxy& getInstance();

    std::string _currentMode = onRace;
    Army _fightDragonArr;
    Army _expansionFight;
    std::int32_t _matchCount = 0;
    std::int64_t _matchUnfreezeTs = 0, _matchRefreshTs = 0, _autoRefresh = 0;
    platform::data::Value _talluList = platform::data::Value::array();
    vo::DragRace dragRace;

    // The five league and army values of the private state (login, return home); the freeze and
    // the refresh cooldown come as their end times on the server clock.
    void initPrivateState(const platform::data::Value& state);
    // What lives for one login only: the cached rival list and the last automatic refresh.
    void resetLoginState();
    // Seconds left of the league freeze and of the manual-refresh cooldown at the server time now;
    // the setters take seconds from now and keep the end.
    std::int64_t matchUnfreezeTs(double now) const;
    void setMatchUnfreezeTs(std::int64_t seconds, double now);
    std::int64_t matchRefreshTs(double now) const;
    void setMatchRefreshTs(std::int64_t seconds, double now);
    static platform::data::Value armyValue(const Army& army);
    // Whether the outcome of a battle record's `fightLogic.result` says the player won (1 or "1").
    static bool isWin(const platform::data::Value& result);

    // Stores the stamina fields of a reply (bought points, absent meaning 0, and the timestamp) and
    // gives the stamina they spent: bought and regular together, negative for a gain.
    std::int32_t takeStaminaReply(const platform::data::Value& reply);

    // Server calls. onFailed runs after the central handling of a refusal or a failed call.
    void arenasFight(const Army& army, std::int32_t gateId, Callback callback, Callback onFailed = {});
    void AllFightResult(std::int32_t gateId, const Army& army, const platform::data::Value& fightAct,
                        std::int32_t fightResult, std::int32_t liveNum, Callback callback,
                        Callback onFailed = {});
    void arenasSweepFight(const Army& army, std::int32_t gateId, const std::string& stoneId,
                          std::int32_t count, Callback callback, Callback onFailed = {});
    void arenasBuyPower(std::int32_t cashCount, Callback callback, Callback onFailed = {});
    void expansionFight(const Army& army, std::int32_t mapID, std::int32_t isLandID, std::int32_t shadowID,
                        Callback callback, Callback onFailed = {});
    void expansionFightResult(const Army& army, const platform::data::Value& fightAct,
                              std::int32_t fightResult, std::int32_t mapID, std::int32_t isLandID,
                              std::int32_t shadowID, Callback callback, Callback onFailed = {});
    void updateArmy(const Army& army, Callback callback = {}, Callback onFailed = {});
    void updateRankArmy(const Army& army, Callback callback, Callback onFailed = {});
    void updateExpansionArmy(const Army& army, Callback callback, Callback onFailed = {});
    // A league match against the rival at its position from 1 in _talluList.
    void matchFight(const Army& army, std::int32_t index, Callback callback, Callback onFailed = {});
    void matchRefresh(std::int32_t type, Callback callback, Callback onFailed = {});
    void rankFight(const std::string& id, std::int32_t rank, Callback callback);
    void rankMain(Callback callback);
    void rankMsgQueue(Callback callback);
    void kingFightMainInfo(Callback callback, Callback errorCallBack = {});
    void kingFightEnroll(const Army& army, Callback callback);
    void queryKingFight(std::int32_t starIndex, std::int32_t endIndex, Callback callback);
    void kingFightWatch(Callback callback);
    void kingFightHistory(Callback callback);
    void kingFightQueryByDay(std::int32_t day, Callback callback);
    void superKingFightMainInfo(Callback callback, Callback errorCallBack = {});
    void superKingFightWatch(Callback callback);
    void superKingFightHistory(Callback callback);
    void superKingFightGetReward(Callback callback);
    void saintTreeMain(Callback callback, Callback onFailed = {});
    void saintTreeGoFight(const std::string& treeType, Callback callback);

    // Whether the normal army can fight; clears the slots whose pet is gone.
    bool checkFightDragonArr();
    bool checkHasTheSamePet(const Army* team) const;
    std::int32_t caluArmyTotalPwr(const Army& army) const;
    // The fight power shown to the player (rounded up by its callers): the army's attack, hit points
    // and defence with the island's home bonus, over ten. The visited player's while visiting.
    double caluArmyTotalPwrNew() const;

  private:
    FightProxy() : ProxyBase(NAME) {}
};

}  // namespace me::model::proxy
