/*
 * Relays the close and claim callbacks of the returning-player window as command requests, and
 * applies show and hide notifications to the window. Handling a callback changes nothing on the
 * panel: the request goes out, and the window is hidden when a hide notification arrives.
 */
#include "me/view/mediator/huodong/MdiOldPlayerReturnAction.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdOldPlayerReturnAction.h"
#include "me/events/huodong/EventOldPlayerReturnAction.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/huodong/UIPanelOldPlayerReturnAction.h"

namespace me::view::mediator::huodong {

using C = me::controller::command::constant::ConstCmdOldPlayerReturnAction;
using E = me::events::huodong::EventOldPlayerReturnAction;
using me::view::panel::huodong::UIPanelOldPlayerReturnAction;

MdiOldPlayerReturnAction::MdiOldPlayerReturnAction(std::shared_ptr<UIPanelOldPlayerReturnAction> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiOldPlayerReturnAction::listNotificationInterests() const {
    // Close and getReward are types of outgoing requests, so they are not listed. A claim has no
    // answer branch in handleNotification; the window is filled afresh at its next show.
    return {C::OldPlayerReturnActionCommand_show, C::OldPlayerReturnActionCommand_hide};
}

void MdiOldPlayerReturnAction::viewComponentCallback(const std::string& typeName,
                                                     const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::close)
        sendNotification(C::OldPlayerReturnActionCommand, paras, C::OldPlayerReturnActionCommand_close);
    else if (typeName == E::getReward)
        sendNotification(C::OldPlayerReturnActionCommand, paras, C::OldPlayerReturnActionCommand_getReward);
}

void MdiOldPlayerReturnAction::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::OldPlayerReturnActionCommand_show) {
        // Show is not tested against isShown, so a show for a window that is already open goes
        // through showFilled again.
        showFilled(panel_);
    } else if (name == C::OldPlayerReturnActionCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    }
}

}  // namespace me::view::mediator::huodong
