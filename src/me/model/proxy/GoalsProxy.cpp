#include "me/model/proxy/GoalsProxy.h"

#include "me/model/proxy/UserProxy.h"

namespace me::model::proxy {

using platform::data::Value;

GoalsProxy& GoalsProxy::getInstance() {
    static GoalsProxy p;
    return p;
}

void GoalsProxy::initGoals(const Value& table) {
    goals_.load(table);
}

void GoalsProxy::initGoalsDaily(const Value& table) {
    goalsDaily_.load(table);
}

void GoalsProxy::goalChangeEvent(const Value& state) {
    UserProxy::getInstance().resetGoalsInfo(state);
    sendNotification("LeftUserfaceCommand", Value(), "LeftUserfaceCommand_callBack");
    sendNotification("PlayerOperateCommand", Value(), "CmdPlayerOperateFace_emailOrTaskChanged_callback");
}

}  // namespace me::model::proxy
