#pragma once
// The goal tables (main and daily goals) and the goal state that replies push.

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/GoalsVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class GoalsProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "GoalsProxy";
    static GoalsProxy& getInstance();

    void initGoals(const platform::data::Value& table);
    void initGoalsDaily(const platform::data::Value& table);
    const ConfigList<vo::GoalsVo>::List& goalsArr() const { return goals_.list(); }
    const ConfigList<vo::GoalsVo>::List& goalsDailyArr() const { return goalsDaily_.list(); }
    std::shared_ptr<const vo::GoalsVo> getGoalsById(const std::string& id) const {
        return goals_.byId(id, NAME);
    }
    std::shared_ptr<const vo::GoalsVo> getGoalsDailyGoalById(const std::string& id) const {
        return goalsDaily_.byId(id, NAME);
    }

    // Replaces the player's goal lists (ingGoals, dailyGoals, finishGoals) with the pushed state and
    // has the left and the operation face refresh their goal marks.
    void goalChangeEvent(const platform::data::Value& state);

  private:
    GoalsProxy() : ProxyBase(NAME) {}
    ConfigList<vo::GoalsVo> goals_;
    ConfigList<vo::GoalsVo> goalsDaily_;
};

}  // namespace me::model::proxy
