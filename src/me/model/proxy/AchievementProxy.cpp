#include "me/model/proxy/AchievementProxy.h"

namespace me::model::proxy {

AchievementProxy& AchievementProxy::getInstance() {
    static AchievementProxy p;
    return p;
}

void AchievementProxy::achievementChangeEvent(const platform::data::Value& counts) {
    counts_ = counts;
}

}  // namespace me::model::proxy
