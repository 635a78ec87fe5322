/*
 * Keeps the main and daily goal tables, sends the reward claims and passes pushed goal state on to
 * the player's record. The tables are loaded from the configuration and read by id, while the
 * player's progress lives in `UserProxy` and is not stored here.
 */
#include "me/model/proxy/GoalsProxy.h"

#include "App.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/rpc/Mod_Goals.h"

namespace me::model::proxy {

using platform::data::Value;

namespace {
// Scans the list in order, so the first row with the id wins. The caller gets a copy of its own,
// which a later load of the table does not touch; a null result must be checked for.
std::shared_ptr<const vo::GoalsVo> copyOf(const ConfigList<vo::GoalsVo>::List& list, const std::string& id,
                                          const char* missing) {
    for (const auto& r : list)
        if (r->id == id) return std::make_shared<const vo::GoalsVo>(*r);
    App::log().error(GoalsProxy::NAME, missing + id);
    return nullptr;
}
}  // namespace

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

std::shared_ptr<const vo::GoalsVo> GoalsProxy::getGoalsById(const std::string& id) const {
    return copyOf(goals_.list(), id, "没有找到的任务常量数据,目标id：");
}

std::shared_ptr<const vo::GoalsVo> GoalsProxy::getGoalsDailyGoalById(const std::string& id) const {
    return copyOf(goalsDaily_.list(), id, "没有找到每日任务常量数据,目标id：");
}

void GoalsProxy::getGoalsReward(const std::string& id, Callback callback, Callback onError) {
    ServiceProxy::instance().runCall(rpc::Mod_Goals::get_goals_reward, Value::array({Value(id)}),
                                     std::move(callback), std::move(onError));
}

void GoalsProxy::getDailyGoalsReward(const std::string& id, Callback callback, Callback onError) {
    ServiceProxy::instance().runCall(rpc::Mod_Goals::get_dailygoals_reward, Value::array({Value(id)}),
                                     std::move(callback), std::move(onError));
}

// The state is stored before the two notifications go out. They carry no body, so a receiver has
// to read the goal lists from the player's record, and sent first they could make it draw the old
// lists.
void GoalsProxy::goalChangeEvent(const Value& state) {
    goalResetState(state);
    sendNotification("LeftUserfaceCommand", Value(), "LeftUserfaceCommand_callBack");
    sendNotification("PlayerOperateCommand", Value(), "CmdPlayerOperateFace_emailOrTaskChanged_callback");
}

void GoalsProxy::goalResetState(const Value& state) {
    UserProxy::getInstance().resetGoalsInfo(state);
}

}  // namespace me::model::proxy
