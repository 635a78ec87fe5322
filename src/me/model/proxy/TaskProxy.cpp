#include "me/model/proxy/TaskProxy.h"

#include <cmath>

#include "me/constant/BuildRewardIdConst.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/rpc/Mod_Player.h"

namespace me::model::proxy {

using platform::data::Value;

TaskProxy& TaskProxy::getInstance() {
    static TaskProxy p;
    return p;
}

void TaskProxy::initBuildReward(const Value& table) {
    buildRewardArr_.load(table);
}

TaskProxy::MarketShare TaskProxy::getMarketRewardParam() const {
    MarketShare share;
    for (const auto& row : buildRewardArr_.list()) {
        if (!row || row->id != MarketGift) continue;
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
    for (const auto& row : buildRewardArr_.list()) {
        if (!row || row->id != constant::BuildRewardIdConst::LoginGift) continue;
        std::vector<std::string> ids = vo::ConfigText::split(row->tag, ',');
        if (ids.empty()) {
            const Value items = vo::ConfigText::object(row->content, "BuildRewardVo");
            for (const auto& [key, value] : items.asObject().members())
                ids.push_back(key.str());
        }
        for (const auto& id : ids)
            if (auto item = BuildProxy::getInstance().getGameitemById(id)) out.push_back(std::move(item));
        break;
    }
    return out;
}

void TaskProxy::updateGuidStep(std::int32_t step, std::function<void(const Value&)> callback) {
    ServiceProxy::instance().runCall(rpc::Mod_Player::set_tutorial_completed,
                                     Value::array({Value(std::to_string(step))}),
                                     [callback = std::move(callback)](const Value& reply) {
                                         if (callback) callback(reply);
                                     });
}

}  // namespace me::model::proxy
