/*
 * Passes the success tip's show and hide on to its mediator and turns a close into a hide request
 * to the same command name, so the removal is done in one place.
 */
#include "me/controller/command/map/CmdPetAwakeSuccess.h"

#include <memory>

#include "me/controller/command/constant/ConstCmdPetAwakeSuccess.h"
#include "me/view/mediator/map/MdiPetAwakeSuccess.h"
#include "me/view/panel/map/UIPetAwakeSuccessTip.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::map {

using C = constant::ConstCmdPetAwakeSuccess;
using me::view::mediator::map::MdiPetAwakeSuccess;

void CmdPetAwakeSuccess::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    if (type == C::ConstCmdPetAwakeSuccess_show) {
        // Registered once, and before the show is sent on, so that the mediator can hear it.
        if (f && !f->hasMediator(MdiPetAwakeSuccess::NAME))
            f->registerMediator(std::make_shared<MdiPetAwakeSuccess>(
                me::view::panel::map::UIPetAwakeSuccessTip::getInstance()));
        sendNotification(note.withName(C::ConstCmdPetAwakeSuccess_show));
    } else if (type == C::ConstCmdPetAwakeSuccess_hide) {
        sendNotification(note.withName(C::ConstCmdPetAwakeSuccess_hide));
        // Comes after the notification, which the mediator must still receive.
        if (f) f->removeMediator(MdiPetAwakeSuccess::NAME);
    } else if (type == C::ConstCmdPetAwakeSuccess_close) {
        if (f) f->sendNotification(C::NAME, platform::data::Value(), C::ConstCmdPetAwakeSuccess_hide);
    }
}

}  // namespace me::controller::command::map
