/*
 * Links the popup to the notification system through a single interest, and its handling does no
 * more than write the notification's name to the log.
 */
#include "me/view/mediator/danyao/MdiDanyaoLeveup.h"

#include "App.h"
#include "me/controller/command/constant/ConstCmdDanyaoLeveup.h"
#include "me/view/panel/danyao/UIDanyaoLeveup.h"

namespace me::view::mediator::danyao {

using C = me::controller::command::constant::ConstCmdDanyaoLeveup;

// The pointer moves straight into the base, since this class keeps no copy for itself.
MdiDanyaoLeveup::MdiDanyaoLeveup(std::shared_ptr<panel::danyao::UIDanyaoLeveup> panel)
    : MediatorBase(NAME, std::move(panel)) {}

std::vector<std::string> MdiDanyaoLeveup::listNotificationInterests() const {
    return {C::ConstDanyaoLeveup_hide};
}

void MdiDanyaoLeveup::handleNotification(const platform::mvc::Notification& note) {
    App::log().debug(NAME, note.getName());
}

}  // namespace me::view::mediator::danyao
