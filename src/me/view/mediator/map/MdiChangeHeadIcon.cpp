/*
 * Passes notifications to the head-icon window and its confirmation back to the command. Showing
 * is delegated to the shared showFilled helper, so no fill callback is set up here, and a resize
 * is not among the subscribed notifications.
 */
#include "me/view/mediator/map/MdiChangeHeadIcon.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdChangeHeadIcon.h"
#include "me/events/map/EventChangeHeadIcon.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/map/UIPanelChangeHeadIcon.h"

namespace me::view::mediator::map {

using C = me::controller::command::constant::ConstCmdChangeHeadIcon;
using E = me::events::map::EventChangeHeadIcon;
using me::view::panel::map::UIPanelChangeHeadIcon;

// The base takes its copy of the pointer first, then the parameter is moved into the member.
MdiChangeHeadIcon::MdiChangeHeadIcon(std::shared_ptr<UIPanelChangeHeadIcon> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiChangeHeadIcon::listNotificationInterests() const {
    return {C::CmdChangeHeadIcon_show, C::CmdChangeHeadIcon_hide};
}

void MdiChangeHeadIcon::viewComponentCallback(const std::string& typeName,
                                              const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Only the OK tap becomes a request, with the panel's parameters passed through as they are;
    // other callbacks are just logged.
    if (typeName == E::ok_btn) sendNotification(C::CmdChangeHeadIcon, paras, C::CmdChangeHeadIcon_ok);
}

void MdiChangeHeadIcon::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::CmdChangeHeadIcon_show) {
        showFilled(panel_);
    } else if (name == C::CmdChangeHeadIcon_hide) {
        // A hide for a window that is not up is ignored.
        if (panel_->isShown()) panel_->hide();
    }
}

}  // namespace me::view::mediator::map
