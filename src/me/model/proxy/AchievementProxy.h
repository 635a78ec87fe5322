#pragma once
// The achievements: their table, the counts that replies push and the queue of level rises
// that become claimable rewards.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/AchievementVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class AchievementProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "AchievementProxy";
    static AchievementProxy& getInstance();

    void initGameAchieve(const platform::data::Value& table);
    const ConfigList<vo::AchievementVo>::List& achievementArr() const { return achievementArr_.list(); }
    // The row at position id - 1 of the sorted list; none outside it.
    std::shared_ptr<const vo::AchievementVo> getAchieveVoById(std::int32_t id) const;
    std::int32_t getAchieveLvByNUM(std::int32_t id, double count) const;

    // 6724 with [id, way, level]; the callback runs on success only.
    void getAchievementReward(const std::string& id, const std::string& way, const std::string& node,
                              std::function<void(const platform::data::Value&)> callback,
                              std::function<void(const platform::data::Value&)> onError = {});

    // Achievement id -> new count, as a reply pushes it.
    void achievementChangeEvent(const platform::data::Value& counts);
    // [{id, lv, olv}] of level rises; null does nothing. Every queued rise is recorded at once, the
    // fight achievement's only while the campaign is the fight mode (else they wait for the
    // battle's end).
    void achieveCompleteState(const platform::data::Value& entries);
    // Records the first queued rise in the player's unclaimed rewards; true when none was queued.
    bool checkGoalComplete();
    // Releases the held rises of the fight achievement and records every queued rise.
    void checkFightGoalComplete();
    // The queued rises of the logged-in account are dropped: before each login copy and at logout.
    void resetLoginState();

    std::size_t queued() const { return goalCompleteArray_.size() + fightGoalCompleteArray_.size(); }

  private:
    AchievementProxy();
    ConfigList<vo::AchievementVo> achievementArr_;
    std::deque<platform::data::Value> goalCompleteArray_;
    std::deque<platform::data::Value> fightGoalCompleteArray_;
};

}  // namespace me::model::proxy
