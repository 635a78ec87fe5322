/*
 * Stands between the game announcement window and its command. Close and activate clicks leave as
 * requests that carry the panel's parameters, and the window changes only in answer to
 * notifications: one fills and shows it, one hides it, and a resize runs its afterShow step again.
 */
#include "me/view/mediator/message/MdiGameAnnouncement.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdGameAnnouncement.h"
#include "me/events/message/EventGameAnnouncement.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/message/UIGameAnnouncement.h"

namespace me::view::mediator::message {

using C = me::controller::command::constant::ConstCmdGameAnnouncement;
using E = me::events::message::EventGameAnnouncement;
using me::view::panel::message::UIGameAnnouncement;

MdiGameAnnouncement::MdiGameAnnouncement(std::shared_ptr<UIGameAnnouncement> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiGameAnnouncement::listNotificationInterests() const {
    return {C::GameAnnouncementCommand_show, C::GameAnnouncementCommand_hide,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

// The request's type tells the command which button was clicked, since the name is the same for
// both. An event name that matches neither button is logged and goes no further.
void MdiGameAnnouncement::viewComponentCallback(const std::string& typeName,
                                                const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::close_btn)
        sendNotification(C::GameAnnouncementCommand, paras, C::GameAnnouncementCommand_close);
    else if (typeName == E::active_btn)
        sendNotification(C::GameAnnouncementCommand, paras, C::GameAnnouncementCommand_Active);
}

void MdiGameAnnouncement::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    UIGameAnnouncement& panel = *panel_;
    if (name == C::GameAnnouncementCommand_show) {
        // Filling and showing are left to the shared helper, so this class sets no showCallback
        // itself.
        showFilled(panel_);
    } else if (name == C::GameAnnouncementCommand_hide) {
        // A repeated hide does nothing once the panel is off screen.
        if (panel.isShown()) panel.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::message
