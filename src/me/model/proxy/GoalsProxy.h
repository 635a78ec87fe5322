#pragma once
// The player's goals. For now it takes the goal state that replies push.

#include "me/model/proxy/ProxyBase.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class GoalsProxy : public ProxyBase {
  public:
    static GoalsProxy& getInstance();

    // Replaces the goal lists (ingGoals, dailyGoals, finishGoals) with the pushed state.
    void goalChangeEvent(const platform::data::Value& state);
    const platform::data::Value& goalState() const { return state_; }

    // The logged-out account's state goes; the next login brings its own.
    void resetForLogout() { state_ = platform::data::Value(); }

  private:
    GoalsProxy() : ProxyBase("GoalsProxy") {}
    platform::data::Value state_;
};

}  // namespace me::model::proxy
