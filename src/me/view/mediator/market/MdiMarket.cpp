/*
 * Keeps the market window in step with the market record and reports its clicks. A record arriving
 * by notification is wrapped in a fill function and stored in the panel, so data and showing are
 * separate steps: the show notification brings no record of its own and relies on one delivered
 * earlier. Clicks go out with the record the panel holds at that moment. Refusals and resizes act
 * on the panel directly.
 */
#include "me/view/mediator/market/MdiMarket.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdMarket.h"
#include "me/events/market/EventMarketPanel.h"
#include "me/view/panel/market/UIMarket.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::market {

using C = me::controller::command::constant::ConstCmdMarket;
using E = me::events::market::EventMarketPanel;
using me::view::panel::market::UIMarket;
using me::view::scene::SceneBody;

MdiMarket::MdiMarket(std::shared_ptr<UIMarket> panel) : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiMarket::listNotificationInterests() const {
    return {C::MarketCommand_callback,
            C::MarketCommand_show,
            C::MarketCommand_hide,
            C::MarketCommand_buy,
            C::MarketCommand_buy_failed,
            C::MarketCommand_take_failed,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

// Translates the panel's event name into a request type; a name outside the four known ones gives
// null and sends nothing. The values are passed on only when they are an array, otherwise an empty
// array takes their place.
void MdiMarket::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    const char* type = typeName == E::close_btn  ? C::MarketCommand_close
                       : typeName == E::ok_btn   ? C::MarketCommand_ok
                       : typeName == E::take_btn ? C::MarketCommand_take
                       : typeName == E::buy_btn  ? C::MarketCommand_buy
                                                 : nullptr;
    if (!type) return;
    auto body = std::make_shared<SceneBody>();
    if (panel_->vo()) body->records.push_back(panel_->vo());
    body->values = paras.isArray() ? paras : platform::data::Value::array();
    sendNotification(C::MarketCommand, body, type);
}

void MdiMarket::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIMarket& panel = *panel_;
    const auto body = note.bodyAs<SceneBody>();
    // The first load and the reply to a hire both bring a fresh record and need the same refill,
    // so they share this branch. A body without records leaves the earlier fill in place.
    if (name == C::MarketCommand_callback || name == C::MarketCommand_buy) {
        if (!body || body->records.empty()) return;
        const std::weak_ptr<UIMarket> weak = panel_;
        const auto record = body->records[0];
        // The record is captured by itself, so the fill can run after the notification is gone,
        // and the weak pointer keeps the panel from owning itself through its own callback.
        panel.showCallback = [weak, record] {
            if (auto self = weak.lock()) self->showInfo(record);
        };
        if (panel.isShown()) panel.showCallback();
    } else if (name == C::MarketCommand_show) {
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::MarketCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::MarketCommand_buy_failed) {
        panel.buyFailed();
    } else if (name == C::MarketCommand_take_failed) {
        panel.takeFailed();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        // A hidden panel is left alone on resize.
        if (panel.isShown()) panel.afterShow();
    }
}

}  // namespace me::view::mediator::market
