/*
 * Works out rewards from the configuration's reward rows and sends the guide progress to the
 * server. initBuildReward has to run first: it loads the rows, from which tagItems fills the two
 * cached item lists, while the market share and the login gifts are worked out anew at each call.
 * Both of these follow item ids from a row into BuildProxy's catalog, so that has to be loaded as
 * well. The three saves go through one helper and keep nothing locally.
 */
#include "me/model/proxy/TaskProxy.h"

#include <cmath>

#include "App.h"
#include "me/constant/BuildRewardIdConst.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/rpc/Mod_Player.h"

namespace me::model::proxy {

using constant::BuildRewardIdConst;
using platform::data::Value;

TaskProxy& TaskProxy::getInstance() {
    static TaskProxy p;
    return p;
}

void TaskProxy::initBuildReward(const Value& table) {
    buildRewardArr_.load(table);
    // A later configuration may hold other activity items: the lists follow each load.
    superDiscountItems_ = tagItems(BuildRewardIdConst::SuperDiscountActive);
    cheapItems_ = tagItems(BuildRewardIdConst::CheapPacket);
}

std::shared_ptr<const vo::BuildRewardVo> TaskProxy::getBuildRewardById(const std::string& id) const {
    for (const auto& row : buildRewardArr_.list())
        if (row && row->id == id) return row;
    App::log().error("TaskProxy", "没有找到的目标,目标id：" + id);
    return nullptr;
}

// A row with an empty tag gives a list of one empty string; only a missing row gives an empty
// list.
std::vector<std::string> TaskProxy::tagItems(const char* rowId) const {
    for (const auto& row : buildRewardArr_.list())
        if (row && row->id == rowId)
            return row->tag.empty() ? std::vector<std::string>{""} : vo::ConfigText::split(row->tag, ',');
    return {};
}

// The keys of the gift row's content are item ids, and each item's own content names the amounts.
// Later items overwrite earlier ones, nothing is added up: gold 100 followed by gold 200 ends as
// 200. An amount that is not finite leaves the value reached so far.
TaskProxy::MarketShare TaskProxy::getMarketRewardParam() const {
    MarketShare share;
    for (const auto& row : buildRewardArr_.list()) {
        if (!row || row->id != BuildRewardIdConst::MarketGift) continue;
        const Value items = vo::ConfigText::object(row->content, "BuildRewardVo");
        if (!items.isObject()) break;
        for (const auto& id : items.asObject().keys()) {
            const auto item = BuildProxy::getInstance().getGameitemById(id);
            if (!item) continue;
            const Value content = vo::ConfigText::object(item->content, "Model_Gameitem");
            const double food = vo::ConfigText::numberOf(content, "3");
            const double gold = vo::ConfigText::numberOf(content, "1");
            if (std::isfinite(food)) share.f = food;
            if (std::isfinite(gold)) share.g = gold;
        }
        break;
    }
    return share;
}

std::vector<std::shared_ptr<vo::map::Model_Gameitem>> TaskProxy::getLoginBonus() const {
    std::vector<std::shared_ptr<vo::map::Model_Gameitem>> out;
    const auto row = getBuildRewardById(BuildRewardIdConst::LoginGift);
    if (!row) return out;
    const Value content = vo::ConfigText::object(row->content, "BuildRewardVo");
    const auto keys = content.isObject() ? content.asObject().keys() : std::vector<std::string>{};
    for (const auto& day : vo::ConfigText::split(row->tag, ',')) {
        const std::int32_t id = vo::ConfigText::toInt(day);
        std::shared_ptr<vo::map::Model_Gameitem> item;
        for (const auto& key : keys) {
            // Both sides are compared as numbers, so a difference in spelling does not matter; the
            // catalog is then asked with the key's own text.
            if (vo::ConfigText::toInt(key) != id) continue;
            item = BuildProxy::getInstance().getGameitemById(key);
            break;
        }
        if (!item) App::log().error("TaskProxy", "login gift of day", out.size() + 1, "missing:", day);
        out.push_back(std::move(item));
    }
    return out;
}

namespace {
// The wrapper lets callers leave the callback out, since calling an empty std::function would
// throw.
void save(const rpc::RequestDescriptor& desc, std::int32_t value, TaskProxy::Callback callback) {
    ServiceProxy::instance().runCall(desc, Value::array({Value(std::to_string(value))}),
                                     [callback = std::move(callback)](const Value& reply) {
                                         if (callback) callback(reply);
                                     });
}
}  // namespace

void TaskProxy::updateGuidStep(std::int32_t step, Callback callback) {
    save(rpc::Mod_Player::set_tutorial_completed, step, std::move(callback));
}

void TaskProxy::upDataTriggerGuideIndex(std::int32_t value, Callback callback) {
    save(rpc::Mod_Player::set_trigger_guideindex, value, std::move(callback));
}

void TaskProxy::upDataTriggerGuideStep(std::int32_t value, Callback callback) {
    save(rpc::Mod_Player::set_trigger_guidestep, value, std::move(callback));
}

}  // namespace me::model::proxy
