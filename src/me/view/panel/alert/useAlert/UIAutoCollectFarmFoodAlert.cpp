/*
 * Supplies the farm-specific steps of the one-by-one collecting run: which buildings qualify, the
 * food request, the totals and the texts. Each reply updates the building and the totals, then
 * lets the base class move on to the next farm.
 */
#include "me/view/panel/alert/useAlert/UIAutoCollectFarmFoodAlert.h"

#include <algorithm>

#include "me/constant/GroupTypeConst.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/data/Saturating.h"

namespace me::view::panel::alert::useAlert {

using me::model::vo::ConfigText;
using me::model::vo::map::GameMapItem;
using platform::data::Saturating;
using platform::data::Value;

std::shared_ptr<UIAutoCollectFarmFoodAlert> UIAutoCollectFarmFoodAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIAutoCollectFarmFoodAlert>();
    return instance;
}

std::shared_ptr<UIAutoCollectFarmFoodAlert> UIAutoCollectFarmFoodAlert::show(
    const Buildings& list, std::function<void()> callback, bool modal,
    platform::display::DisplayObjectContainer* layer) {
    // An empty list ends here with a warning and a null result; the callback is not called.
    if (list.empty()) {
        UIWarnMsgPopup::show("没有可收获的农场！");
        return nullptr;
    }
    auto alert = getInstance();
    // If no building qualifies, the run finishes inside this call and the alert is already hidden
    // on return.
    alert->startRun(list, std::move(callback), modal,
                    layer ? layer : osvan::core::structure::UIAlertStruct::instance().get());
    return alert;
}

bool UIAutoCollectFarmFoodAlert::collect(GameMapItem& building) {
    const auto& r = building.itemBuild();
    // Checked when the building's turn comes, as its state may have changed since the list was
    // made.
    if (!r || r->groupType != me::constant::GroupTypeConst::Farm || building.state != 6) return false;
    // The building may be gone by the time the reply arrives; its food still counts in the totals.
    const std::weak_ptr<GameMapItem> weak =
        std::static_pointer_cast<GameMapItem>(building.shared_from_this());
    // Taken before the request so that both carry the current run's number.
    auto done = this->done();
    auto fail = this->fail();
    me::model::proxy::BuildProxy::getInstance().collectFood(
        r->index,
        [this, weak, done](const Value& reply) {
            // Exactly what the reply says: a reply of 0 food gives 0, not the crop's yield.
            const std::int32_t food = reply.isObject() ? std::max(ConfigText::toInt(reply["foodNum"]), 0) : 0;
            const std::int32_t fruits = reply.isObject() ? std::max(ConfigText::toInt(reply["count"]), 0) : 0;
            // The state is checked again because it may have changed while the request was out.
            if (auto b = weak.lock(); b && b->state == 6) b->chargeFood(food);
            // Saturating sums stop at the type's limit instead of wrapping round.
            food_ = Saturating::add(food_, food);
            fruits_ = Saturating::add(fruits_, fruits);
            // Comes after the totals, because for the last farm it leads straight to the summary.
            done();
        },
        [fail](const Value&) { fail(); });
    return true;
}

std::string UIAutoCollectFarmFoodAlert::progressText(std::size_t number) const {
    return "欢迎使用一键收取食物功能，当前正在收取第" + std::to_string(number) + "个农场......";
}

std::string UIAutoCollectFarmFoodAlert::summary() const {
    std::string text = "收集食物操作完成，本次一共收取了" + std::to_string(food_) + "食物！";
    // Fruits are named only when some came: 120 food and no fruits gives the food sentence alone.
    if (fruits_ != 0) text += std::to_string(fruits_) + "个仙灵果";
    return text;
}

}  // namespace me::view::panel::alert::useAlert
