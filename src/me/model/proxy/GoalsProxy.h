#pragma once
// The goal tables (main and daily goals), the two reward claims and the goal state that replies
// push. A claim's callback runs only on success, before the same reply's pushed state is taken in.

#include <functional>
#include <memory>
#include <string>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/GoalsVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class GoalsProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "GoalsProxy";
    using Callback = std::function<void(const platform::data::Value&)>;
    static GoalsProxy& getInstance();

    void initGoals(const platform::data::Value& table);
    void initGoalsDaily(const platform::data::Value& table);
    const ConfigList<vo::GoalsVo>::List& goalsArr() const { return goals_.list(); }
    const ConfigList<vo::GoalsVo>::List& goalsDailyArr() const { return goalsDaily_.list(); }
    // A fresh record of the row; none, with the error line, for an id the table lacks.
    std::shared_ptr<const vo::GoalsVo> getGoalsById(const std::string& id) const;
    std::shared_ptr<const vo::GoalsVo> getGoalsDailyGoalById(const std::string& id) const;

    // 7501 and 7502 with [goal id].
    void getGoalsReward(const std::string& id, Callback callback, Callback onError = {});
    void getDailyGoalsReward(const std::string& id, Callback callback, Callback onError = {});

    // Takes in a pushed goal state and has the left and the operation face refresh their goal marks.
    void goalChangeEvent(const platform::data::Value& state);
    // Replaces the player's goal lists (ingGoals, dailyGoals, finishGoals) only.
    void goalResetState(const platform::data::Value& state);

  private:
    GoalsProxy() : ProxyBase(NAME) {}
    ConfigList<vo::GoalsVo> goals_;
    ConfigList<vo::GoalsVo> goalsDaily_;
};

}  // namespace me::model::proxy
