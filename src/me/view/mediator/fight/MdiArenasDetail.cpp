/*
 * Shows the detail of one gate and reports the player's choice there. The gate number comes in as
 * the show's body, is kept in showCallback and reaches the panel through initArenas. Panel events
 * go out under the single name ArenasDetailCommand, told apart by type; the mediator itself keeps
 * no gate between calls.
 */
#include "me/view/mediator/fight/MdiArenasDetail.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/fight/ConstCmdArenasDetail.h"
#include "me/events/fight/EventArenas.h"
#include "me/view/panel/fight/arenas/UIArenasDetail.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::fight {

using C = me::controller::command::fight::ConstCmdArenasDetail;
using E = me::events::fight::EventArenas;
using me::view::panel::fight::arenas::UIArenasDetail;

MdiArenasDetail::MdiArenasDetail(std::shared_ptr<UIArenasDetail> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiArenasDetail::listNotificationInterests() const {
    return {C::ArenasDetailCommand_show, C::ArenasDetailCommand_hide, C::ArenasDetailCommand_close,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiArenasDetail::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The event name picks the type and paras pass through untouched: saodang_btn leaves as
    // ArenasDetailCommand with the type ArenasDetailCommand_saodang. An event that matches none of
    // the three is only logged.
    if (typeName == E::OK_btn)
        sendNotification(C::ArenasDetailCommand, paras, C::ArenasDetailCommand_ok);
    else if (typeName == E::close_btn)
        sendNotification(C::ArenasDetailCommand, paras, C::ArenasDetailCommand_close);
    else if (typeName == E::saodang_btn)
        sendNotification(C::ArenasDetailCommand, paras, C::ArenasDetailCommand_saodang);
}

void MdiArenasDetail::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIArenasDetail& panel = *panel_;
    if (name == C::ArenasDetailCommand_show) {
        // The body is the number itself, not an array holding it, and has to fit in 32 bits.
        const auto gate = static_cast<std::int32_t>(note.getBody().toInt());
        // The show runs it, once, whether or not the panel is already up.
        std::weak_ptr<UIArenasDetail> weak = panel_;
        // The gate is captured by value, so each show replaces the callback with one for its own
        // gate.
        panel.showCallback = [weak, gate] {
            if (auto self = weak.lock()) self->initArenas(gate);
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::ArenasDetailCommand_hide) {
        // A hide that arrives while the panel is down does nothing.
        if (panel.isShown()) panel.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::fight
