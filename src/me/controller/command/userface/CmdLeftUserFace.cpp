/*
 * Dispatches the left face's notifications by type. Show, hide and the refresh are re-sent under
 * the type's own name for the mediator's side, whereas the button branches address other commands
 * and leave this face as it is. Nothing is kept between calls except the mediator held by the
 * facade.
 */
#include "me/controller/command/userface/CmdLeftUserFace.h"

#include <memory>

#include "me/controller/command/constant/ConstCmdLeftUserface.h"
#include "me/controller/command/userface/CmdPlayerOperateFace.h"
#include "me/view/mediator/userface/MdiLeftUserface.h"
#include "me/view/panel/userface/UILeftUserface.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::userface {

using C = constant::ConstCmdLeftUserface;
using me::view::mediator::userface::MdiLeftUserface;
using platform::data::Value;

void CmdLeftUserFace::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::LeftUserfaceCommand_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiLeftUserface::NAME))
            f->registerMediator(
                std::make_shared<MdiLeftUserface>(me::view::panel::userface::UILeftUserface::getInstance()));
        // Unlike hide and the refresh, show sends an empty value, so whatever body the request
        // carried is dropped here.
        sendNotification(C::LeftUserfaceCommand_show, Value());
    } else if (type == C::LeftUserfaceCommand_hide) {
        sendNotification(note.withName(C::LeftUserfaceCommand_hide));
        if (auto* f = facade()) f->removeMediator(MdiLeftUserface::NAME);
    } else if (type == C::LeftUserfaceCommand_close) {
        // Addressed to this command's own name with the hide type, so it comes back to the hide
        // branch above and the mediator is removed in that one place.
        sendNotification(C::LeftUserfaceCommand, Value::array(), C::LeftUserfaceCommand_hide);
    } else if (type == C::LeftUserfaceCommand_callBack) {
        sendNotification(note.withName(C::LeftUserfaceCommand_callBack));
    } else if (type == C::LeftUserfaceCommand_showGoalList) {
        sendNotification("GoalsListCommand", Value(), "GoalsListCommand_show");
    } else if (type == C::LeftUserfaceCommand_email) {
        // The mail body is built by the operation bar's command, which keeps the window's input
        // the same from both entrances.
        sendNotification("EmailCommand", CmdPlayerOperateFace::mailBody(), "EmailCommand_show");
    } else if (type == C::LeftUserfaceCommand_activity) {
        sendNotification("PanelActiveCommand", Value(), "PanelActiveCommand_show");
    } else if (type == C::LeftUserfaceCommand_Achieve) {
        sendNotification("GameAchievementCommand", Value(), "GameAchievementCommand_show");
    } else if (type == C::LeftUserfaceCommand_Help) {
        sendNotification("GameHelpCommand", Value(), "GameHelpCommand_show");
    }
}

}  // namespace me::controller::command::userface
