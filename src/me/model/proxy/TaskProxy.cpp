#include "me/model/proxy/TaskProxy.h"

namespace me::model::proxy {

using platform::data::Value;

TaskProxy& TaskProxy::getInstance() {
    static TaskProxy p;
    return p;
}

void TaskProxy::initBuildReward(const Value& table) {
    buildRewardArr_.load(table);
}

}  // namespace me::model::proxy
