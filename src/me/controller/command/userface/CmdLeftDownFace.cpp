/*
 * Dispatches the left-down face's notifications by type. Show and hide are re-sent under the
 * type's own name with the mediator registered around them, the visit result is re-sent the same
 * way, and the remaining branches open the fight chooser or call the user proxy directly. Types
 * without a branch are ignored.
 */
#include "me/controller/command/userface/CmdLeftDownFace.h"

#include <memory>

#include "me/controller/command/constant/ConstCmdLeftDownFace.h"
#include "me/model/proxy/UserProxy.h"
#include "me/view/mediator/userface/MdiLeftDownFace.h"
#include "me/view/panel/userface/UILeftDownFace.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::userface {

using C = constant::ConstCmdLeftDownFace;
using me::view::mediator::userface::MdiLeftDownFace;
using platform::data::Value;

void CmdLeftDownFace::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::LeftDownUserFaceCommand_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiLeftDownFace::NAME))
            f->registerMediator(
                std::make_shared<MdiLeftDownFace>(me::view::panel::userface::UILeftDownFace::getInstance()));
        // Sent only after the registration above, so a first show already finds the mediator in
        // place; a repeated show reuses it.
        sendNotification(note.withName(C::LeftDownUserFaceCommand_show));
    } else if (type == C::LeftDownUserFaceCommand_hide) {
        // The hide goes out before the removal, while the mediator is still registered.
        sendNotification(note.withName(C::LeftDownUserFaceCommand_hide));
        if (auto* f = facade()) f->removeMediator(MdiLeftDownFace::NAME);
    } else if (type == C::LeftDownUserFaceCommand_arenasFight) {
        sendNotification("FightTypeCommand", Value(), "FightTypeCommand_show");
    } else if (type == C::LeftDownUserFaceCommand_goHome) {
        me::model::proxy::UserProxy::getInstance().go_home();
    } else if (type == C::LeftDownUserFaceCommand_visit_user_result) {
        sendNotification(note.withName(C::LeftDownUserFaceCommand_visit_user_result));
    }
}

}  // namespace me::controller::command::userface
