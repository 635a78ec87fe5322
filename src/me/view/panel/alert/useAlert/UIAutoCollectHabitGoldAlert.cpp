/*
 * Runs the gold round over a list of habitats: show() hands the list to startRun() of the base
 * class, and collect() sends one request for a building that qualifies. The reply is written into
 * the building, which hands the gold over, and the amount it returns goes into gold_, which
 * summary() prints. The single instance is shared by all callers, so a run's total lives in it.
 */
#include "me/view/panel/alert/useAlert/UIAutoCollectHabitGoldAlert.h"

#include <cmath>

#include "App.h"
#include "me/constant/CategoryIdConst.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/data/Saturating.h"
#include "platform/data/Value.h"

namespace me::view::panel::alert::useAlert {

using me::model::vo::map::GameMapItem;
using platform::data::Saturating;
using platform::data::Value;

std::shared_ptr<UIAutoCollectHabitGoldAlert> UIAutoCollectHabitGoldAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIAutoCollectHabitGoldAlert>();
    return instance;
}

std::shared_ptr<UIAutoCollectHabitGoldAlert> UIAutoCollectHabitGoldAlert::show(
    const Buildings& list, std::function<void()> callback, bool modal,
    platform::display::DisplayObjectContainer* layer) {
    auto alert = getInstance();
    alert->startRun(list, std::move(callback), modal,
                    layer ? layer : osvan::core::structure::UIAlertStruct::instance().get());
    return alert;
}

// Returns false without sending a request when the building has no record, is no habitat or is in
// a state other than 0 or 1. After true, the outcome arrives later through done or fail.
bool UIAutoCollectHabitGoldAlert::collect(GameMapItem& building) {
    const auto& r = building.itemBuild();
    if (!r || r->categoryId != me::constant::CategoryIdConst::Habitat ||
        (building.state != 0 && building.state != 1))
        return false;
    // Held weakly because the building may be gone when the reply arrives; that case counts as a
    // failure. The raw this is fine, as the static instance keeps the alert alive.
    const std::weak_ptr<GameMapItem> weak =
        std::static_pointer_cast<GameMapItem>(building.shared_from_this());
    auto done = this->done();
    auto fail = this->fail();
    me::model::proxy::BuildProxy::getInstance().collectHabitatGoldOf(
        building,
        [this, weak, done, fail](const Value& reply) {
            auto b = weak.lock();
            if (!b || !reply.isObject() || !reply["planGold"].isNumber()) {
                App::log().error("UIAutoCollectHabitGoldAlert", "collect reply without planGold");
                fail();
                return;
            }
            b->currentConins = reply["planGold"].toNumber();
            const double handed = b->chargeMoney();
            // Counts what chargeMoney() returned, not planGold, and only its whole part: 100 plus
            // 12.7 gives 112. A NaN or infinite amount is left out, since it would spoil the total
            // for good.
            if (std::isfinite(handed)) gold_ = Saturating::add(gold_, std::trunc(handed));
            done();
        },
        [fail](const Value&) { fail(); });
    return true;
}

std::string UIAutoCollectHabitGoldAlert::progressText(std::size_t number) const {
    return "欢迎使用一键收取金币功能，当前正在收取第" + std::to_string(number) + "个栖息地......";
}

// The total is a double; converting it to an integer first keeps std::to_string from printing
// decimals such as 112.000000.
std::string UIAutoCollectHabitGoldAlert::summary() const {
    return "收集金币操作完成，本次一共收取了" + std::to_string(platform::data::Value(gold_).toInt()) +
           "金币！";
}

}  // namespace me::view::panel::alert::useAlert
