/*
 * Opens, refills and hides the broadcast window on notifications, and forwards its two clicks as
 * requests. Both clicks leave under the name CmdUserSendSysMessage and differ in their type, with
 * the callback's arguments passed on unchanged. A close click does not hide the window here; that
 * happens when the hide notification comes back in.
 */
#include "me/view/mediator/message/MdiUserSendSysMessage.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdUserSendSysMessage.h"
#include "me/events/message/EventUserSendSysMessage.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/message/UIPanelUserSendSysMessage.h"

namespace me::view::mediator::message {

using C = me::controller::command::constant::ConstCmdUserSendSysMessage;
using E = me::events::message::EventUserSendSysMessage;
using me::view::panel::message::UIPanelUserSendSysMessage;

MdiUserSendSysMessage::MdiUserSendSysMessage(std::shared_ptr<UIPanelUserSendSysMessage> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiUserSendSysMessage::listNotificationInterests() const {
    return {C::CmdUserSendSysMessage_show, C::CmdUserSendSysMessage_hide, C::CmdUserSendSysMessage_back};
}

void MdiUserSendSysMessage::viewComponentCallback(const std::string& typeName,
                                                  const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Callback names other than these two are logged and go no further.
    if (typeName == E::close_click)
        sendNotification(C::CmdUserSendSysMessage, paras, C::CmdUserSendSysMessage_hide);
    else if (typeName == E::note_click)
        sendNotification(C::CmdUserSendSysMessage, paras, C::CmdUserSendSysMessage_note);
}

void MdiUserSendSysMessage::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    UIPanelUserSendSysMessage& panel = *panel_;
    if (name == C::CmdUserSendSysMessage_show) {
        // Opening and filling are both left to showFilled, which takes the shared pointer rather
        // than the reference used by the other branches.
        showFilled(panel_);
    } else if (name == C::CmdUserSendSysMessage_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::CmdUserSendSysMessage_back) {
        // A reply can arrive after the player has closed the window, so the refill runs only while
        // it is shown; the next show goes through showFilled again.
        if (panel.isShown()) panel.fillPanel();
    }
}

}  // namespace me::view::mediator::message
