#pragma once
// The player's achievements. For now it takes the achievement counts that replies push.

#include "me/model/proxy/ProxyBase.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class AchievementProxy : public ProxyBase {
  public:
    static AchievementProxy& getInstance();

    // Achievement id -> count.
    void achievementChangeEvent(const platform::data::Value& counts);
    const platform::data::Value& lastCounts() const { return counts_; }

    // The logged-out account's state goes; the next login brings its own.
    void resetForLogout() { counts_ = platform::data::Value(); }

  private:
    AchievementProxy() : ProxyBase("AchievementProxy") {}
    platform::data::Value counts_;
};

}  // namespace me::model::proxy
