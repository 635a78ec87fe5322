/*
 * Keeps the face in step with notifications and sends its fight and home taps on as
 * LeftDownUserFaceCommand requests. Each request carries the face's own values as its body, with
 * the type telling which button was tapped. No state is kept here besides the panel pointer, so
 * what the face displays is worked out by the face itself.
 */
#include "me/view/mediator/userface/MdiLeftDownFace.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdLeftDownFace.h"
#include "me/events/userface/EventLeftDownFace.h"
#include "me/view/panel/userface/UILeftDownFace.h"
#include "osvan/core/structure/UIContentStruct.h"

namespace me::view::mediator::userface {

using C = me::controller::command::constant::ConstCmdLeftDownFace;
using E = me::events::userface::EventLeftDownFace;
using me::view::panel::userface::UILeftDownFace;

MdiLeftDownFace::MdiLeftDownFace(std::shared_ptr<UILeftDownFace> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiLeftDownFace::listNotificationInterests() const {
    return {C::LeftDownUserFaceCommand_show, C::LeftDownUserFaceCommand_hide,
            C::LeftDownUserFaceCommand_visit_user_result,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiLeftDownFace::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UILeftDownFace& face = *panel_;
    if (name == C::LeftDownUserFaceCommand_show) {
        // No showCallback is set, as this show has no data to hand over. The false shows the face
        // without making it modal.
        face.show(osvan::core::structure::UIContentStruct::instance().get(), false);
    } else if (name == C::LeftDownUserFaceCommand_hide) {
        face.hide();
    } else if (name == C::LeftDownUserFaceCommand_visit_user_result) {
        // The note's body is not read: setUserState gets no argument and has to find the current
        // place on its own.
        face.setUserState();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        // The after-show step is repeated for the new size only while the face is up.
        if (face.isShown()) face.afterShow();
    }
}

void MdiLeftDownFace::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    // The log comes before the match, so a callback that leads to no request still leaves a trace.
    App::log().debug(NAME, typeName);
    if (typeName == E::fightBtn)
        sendNotification(C::LeftDownUserFaceCommand, paras, C::LeftDownUserFaceCommand_arenasFight);
    else if (typeName == E::homeBtn)
        sendNotification(C::LeftDownUserFaceCommand, paras, C::LeftDownUserFaceCommand_goHome);
}

}  // namespace me::view::mediator::userface
