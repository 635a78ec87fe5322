/*
 * Keeps the achievement table and turns pushed level rises into rewards waiting on the player. A
 * push is sorted into two queues, fight rises and the rest; checkGoalComplete takes one entry from
 * the general queue, writes its rewards into the user's privateNumList and notifies the operation
 * bar. Fight rises reach that queue only through checkFightGoalComplete. Rewards are looked up by
 * table row, so the table has to be loaded before pushes arrive.
 */
#include "me/model/proxy/AchievementProxy.h"

#include "me/constant/ConstTypeAchievement.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/rpc/Mod_Achievement.h"

namespace me::model::proxy {

using platform::data::Value;

namespace {
// The fight achievement's rises wait until the player is back from a battle of another mode.
const std::string kFightAchievement = std::to_string(me::constant::ConstTypeAchievement::Fight);
}  // namespace

AchievementProxy::AchievementProxy() : ProxyBase(NAME) {
    // Lets the player object ask for levels through a link. Capturing this is sound for the
    // getInstance() object, a function-local static that lives until program exit.
    vo::Player::links().achieveLevel = [this](std::int32_t id, std::int32_t num) {
        return getAchieveLvByNUM(id, num);
    };
}

AchievementProxy& AchievementProxy::getInstance() {
    static AchievementProxy p;
    return p;
}

void AchievementProxy::initGameAchieve(const Value& table) {
    achievementArr_.load(table);
}

std::shared_ptr<const vo::AchievementVo> AchievementProxy::getAchieveVoById(std::int32_t id) const {
    const auto& list = achievementArr_.list();
    // Ids are 1-based positions: id 3 reads index 2, so the list must run in id order without
    // gaps. Anything outside it gives null.
    if (id < 1 || static_cast<std::size_t>(id) > list.size()) return nullptr;
    return list[static_cast<std::size_t>(id) - 1];
}

std::int32_t AchievementProxy::getAchieveLvByNUM(std::int32_t id, double count) const {
    const auto row = getAchieveVoById(id);
    return row ? row->getLvlByValue(count) : 0;
}

void AchievementProxy::getAchievementReward(const std::string& id, const std::string& way,
                                            const std::string& node,
                                            std::function<void(const Value&)> callback,
                                            std::function<void(const Value&)> onError) {
    ServiceProxy::instance().runCall(rpc::Mod_Achievement::get_achievement_reward,
                                     Value::array({Value(id), Value(way), Value(node)}), std::move(callback),
                                     std::move(onError));
}

void AchievementProxy::achievementChangeEvent(const Value& counts) {
    UserProxy::getInstance().resetAchievementInfo(counts);
}

void AchievementProxy::achieveCompleteState(const Value& entries) {
    // A push that is not an array does not advance the queue either.
    if (!entries.isArray()) return;
    for (const auto& e : entries.asArray())
        (e["id"].toString() == kFightAchievement ? fightGoalCompleteArray_ : goalCompleteArray_).push_back(e);
    // One rise a push, taken from the head of the queue; the others wait for the next push.
    checkGoalComplete();
    if (FightProxy::getInstance()._currentMode == FightProxy::onRace) checkFightGoalComplete();
}

// Returns true only when nothing was waiting, false after taking one entry.
bool AchievementProxy::checkGoalComplete() {
    if (goalCompleteArray_.empty()) return true;
    const Value entry = goalCompleteArray_.front();
    goalCompleteArray_.pop_front();
    const std::string id = entry["id"].toString();
    const auto row = getAchieveVoById(vo::ConfigText::toInt(entry["id"]));
    auto& user = *UserProxy::getInstance().user();
    if (!user.privateNumList.isObject()) user.privateNumList = Value::object();
    if (!user.privateNumList[id].isObject()) user.privateNumList[id] = Value::object();
    // Covers each level gained: olv 2 and lv 4 fill keys "3" and "4". An unknown id stores empty
    // values.
    for (std::int32_t k = vo::ConfigText::toInt(entry["olv"]) + 1; k <= vo::ConfigText::toInt(entry["lv"]);
         ++k)
        user.privateNumList[id][std::to_string(k)] = row ? Value(row->rewardOfLevel(k)) : Value();
    sendNotification("PlayerOperateCommand", Value(), "CmdPlayerOperateFace_emailOrTaskChanged_callback");
    return false;
}

void AchievementProxy::checkFightGoalComplete() {
    if (fightGoalCompleteArray_.empty()) return;
    for (auto& e : fightGoalCompleteArray_)
        goalCompleteArray_.push_back(std::move(e));
    // The loop moved the entries out but left their slots, so the queue must be emptied.
    fightGoalCompleteArray_.clear();
    checkGoalComplete();
}

void AchievementProxy::resetLoginState() {
    goalCompleteArray_.clear();
    fightGoalCompleteArray_.clear();
}

}  // namespace me::model::proxy
