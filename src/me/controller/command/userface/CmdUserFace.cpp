/*
 * Translates each scene request into one for the operation bar or the left-down face by looking
 * its type up in a fixed table. Nothing is registered or remembered here.
 */
#include "me/controller/command/userface/CmdUserFace.h"

#include "me/controller/command/constant/ConstCmdUserFace.h"

namespace me::controller::command::userface {

using C = constant::ConstCmdUserFace;

void CmdUserFace::execute(const platform::mvc::Notification& note) {
    struct Route {
        const char* type;
        const char* name;
        const char* to;
    };
    static const Route routes[] = {
        {C::UserFaceCommand_show, "PlayerOperateCommand", "CmdPlayerOperateFace_appear"},
        {C::UserFaceCommand_hide, "PlayerOperateCommand", "CmdPlayerOperateFace_disappear"},
        {C::UserFaceCommand_close, "PlayerOperateCommand", "PlayerOperateCommand_hide"},
        {C::UserFaceCommand_closeLeftDownFace, "LeftDownUserFaceCommand", "LeftDownUserFaceCommand_hide"},
        {C::UserFaceCommand_showLeftDownFace, "LeftDownUserFaceCommand", "LeftDownUserFaceCommand_show"},
    };
    // Types are compared as text, and the loop does not stop at a match, so a type listed in two
    // rows would be sent to both targets. A type without a row sends nothing.
    for (const auto& r : routes)
        if (note.getType() == r.type) sendNotification(note.withName(r.name, r.to));
}

}  // namespace me::controller::command::userface
