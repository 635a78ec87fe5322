/*
 * Drives the lottery window from notifications and sends its button presses out as
 * PanelChouJiangCommand requests. A draw uses both directions: the choujiang callback leaves as a
 * request, lotterCallBack brings the result to the panel, and drawEnded unblocks it. Requests
 * carry their action in the notification type, while incoming messages are told apart by name.
 */
#include "me/view/mediator/huodong/MdiPanelChouJiang.h"

#include "me/view/mediator/ShowFilled.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdPanelChouJiang.h"
#include "me/events/huodong/EventPanelChouJiange.h"
#include "me/view/panel/huodong/UIPanelChouJiang.h"

namespace me::view::mediator::huodong {

using C = me::controller::command::constant::ConstCmdPanelChouJiang;
using E = me::events::huodong::EventPanelChouJiange;
using me::view::panel::huodong::UIPanelChouJiang;

MdiPanelChouJiang::MdiPanelChouJiang(std::shared_ptr<UIPanelChouJiang> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiPanelChouJiang::listNotificationInterests() const {
    return {C::PanelChouJiangCommand_show,
            C::PanelChouJiangCommand_hide,
            C::PanelChouJiangCommand_close,
            C::PanelChouJiangCommand_lotterCallBack,
            C::PanelChouJiangCommand_updateUserInfo,
            C::PanelChouJiangCommand_drawEnded,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiPanelChouJiang::viewComponentCallback(const std::string& typeName,
                                              const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The names are compared by content, one after another; a callback outside these four sends
    // nothing.
    if (typeName == E::close)
        sendNotification(C::PanelChouJiangCommand, paras, C::PanelChouJiangCommand_close);
    else if (typeName == E::choujiang)
        sendNotification(C::PanelChouJiangCommand, paras, C::PanelChouJiangCommand_choujiang);
    else if (typeName == E::shop)
        sendNotification(C::PanelChouJiangCommand, paras, C::PanelChouJiangCommand_shop);
    else if (typeName == E::buyItem)
        sendNotification(C::PanelChouJiangCommand, paras, C::PanelChouJiangCommand_buyItem);
}

void MdiPanelChouJiang::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPanelChouJiang& panel = *panel_;
    if (name == C::PanelChouJiangCommand_show) {
        showFilled(panel_);
    } else if (name == C::PanelChouJiangCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::PanelChouJiangCommand_lotterCallBack) {
        // The first body element is the result. An empty array replaces it when the body is no
        // array or has no elements, so the panel's callback still runs: [[a, b]] hands over [a,
        // b], and [] hands over [].
        const auto& body = note.getBody();
        panel.showGainItemCallBack(body.isArray() && body.size() > 0 ? body[0]
                                                                     : platform::data::Value::array());
    } else if (name == C::PanelChouJiangCommand_updateUserInfo) {
        // Only an open window is refreshed; a hidden one is filled at its next show.
        if (panel.isShown()) panel.initShowUserInfo();
    } else if (name == C::PanelChouJiangCommand_drawEnded) {
        // Not tied to isShown, so the panel is unblocked even when the window was hidden before
        // the draw ended.
        panel.unblock();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::huodong
