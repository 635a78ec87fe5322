/*
 * Passes clicks from the forum announcement window on as requests and obeys the show, hide and
 * resize notifications. A click does not close the window by itself: it only sends a request, and
 * the panel goes away when a hide notification comes in.
 */
#include "me/view/mediator/message/MdiBREVForumAnnouncement.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdBREVForumAnnouncement.h"
#include "me/events/message/EventBREVForumAnnouncement.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/message/UIBREVForumAnnouncement.h"

namespace me::view::mediator::message {

using C = me::controller::command::constant::ConstCmdBREVForumAnnouncement;
using E = me::events::message::EventBREVForumAnnouncement;
using me::view::panel::message::UIBREVForumAnnouncement;

// The base class is initialised first and takes a copy of the pointer, so the move into panel_
// must stay in the member's initialiser.
MdiBREVForumAnnouncement::MdiBREVForumAnnouncement(std::shared_ptr<UIBREVForumAnnouncement> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiBREVForumAnnouncement::listNotificationInterests() const {
    return {C::BREVForumAnnouncementCommand_show, C::BREVForumAnnouncementCommand_hide,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

// Both buttons send the same notification name and differ only in the type; the panel's parameters
// go along unchanged, and other event names are just logged.
void MdiBREVForumAnnouncement::viewComponentCallback(const std::string& typeName,
                                                     const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::close_btn)
        sendNotification(C::BREVForumAnnouncementCommand, paras, C::BREVForumAnnouncementCommand_close);
    else if (typeName == E::goto_btn)
        sendNotification(C::BREVForumAnnouncementCommand, paras, C::BREVForumAnnouncementCommand_Goto);
}

void MdiBREVForumAnnouncement::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    UIBREVForumAnnouncement& panel = *panel_;
    if (name == C::BREVForumAnnouncementCommand_show) {
        // Takes the shared pointer rather than the reference, and does the filling and the showing
        // in one call.
        showFilled(panel_);
    } else if (name == C::BREVForumAnnouncementCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::message
