/*
 * Connects the window for choosing a market run with the command that starts it. The record is
 * handed to the panel as soon as it arrives, shown or not, and the panel is then the only place it
 * is kept: each click reads it back from there for the request. A refused start comes back as the
 * failed notification, which unlocks the panel so that the player can choose again.
 */
#include "me/view/mediator/market/MdiMarketSelect.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdMarketSelect.h"
#include "me/events/market/EventMarketSelectPanel.h"
#include "me/view/panel/market/UIMarketSelect.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::market {

using C = me::controller::command::constant::ConstCmdMarketSelect;
using E = me::events::market::EventMarketSelectPanel;
using me::view::panel::market::UIMarketSelect;
using me::view::scene::SceneBody;

MdiMarketSelect::MdiMarketSelect(std::shared_ptr<UIMarketSelect> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiMarketSelect::listNotificationInterests() const {
    return {C::MarketSelectCommand_callback, C::MarketSelectCommand_show, C::MarketSelectCommand_hide,
            C::MarketSelectCommand_failed,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

// The event's parameters are ignored, because the chosen type and the panel's record make up the
// whole request. An unknown event name ends in a null type and sends nothing.
void MdiMarketSelect::viewComponentCallback(const std::string& typeName, const platform::data::Value&) {
    App::log().debug(NAME, typeName);
    const char* type = typeName == E::food_btn    ? C::MarketSelectCommand_food
                       : typeName == E::money_btn ? C::MarketSelectCommand_money
                       : typeName == E::close_btn ? C::MarketSelectCommand_close
                                                  : nullptr;
    if (!type) return;
    auto body = std::make_shared<SceneBody>();
    // Without a record the request still goes out, with an empty records list, so a close click
    // works before any record has arrived.
    if (panel_->vo()) body->records.push_back(panel_->vo());
    sendNotification(C::MarketSelectCommand, body, type);
}

void MdiMarketSelect::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIMarketSelect& panel = *panel_;
    if (name == C::MarketSelectCommand_callback) {
        const auto body = note.bodyAs<SceneBody>();
        // The record is set at once and no showCallback is used, so a callback sent before the
        // show notification is already in place when the panel opens. A body that is missing or
        // has no records keeps the old one.
        if (body && !body->records.empty()) panel.setVo(body->records[0]);
    } else if (name == C::MarketSelectCommand_show) {
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::MarketSelectCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::MarketSelectCommand_failed) {
        panel.unlock();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        if (panel.isShown()) panel.afterShow();
    }
}

}  // namespace me::view::mediator::market
