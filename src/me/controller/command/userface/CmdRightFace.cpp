/*
 * Dispatches the right face's notifications by type. Show, hide, the refill and the seven-day
 * count are re-sent under the type's own name, with the mediator registered before show and
 * removed after hide. The welfare branches open other commands' windows, and the returning
 * player's one first looks at the user's record.
 */
#include "me/controller/command/userface/CmdRightFace.h"

#include <memory>

#include "me/controller/command/constant/ConstCmdRightFace.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/mediator/userface/MdiRightFace.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/userface/UIRightFace.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::userface {

using C = constant::ConstCmdRightFace;
using me::view::mediator::userface::MdiRightFace;
using platform::data::Value;

void CmdRightFace::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::CmdRightFace_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiRightFace::NAME))
            f->registerMediator(
                std::make_shared<MdiRightFace>(me::view::panel::userface::UIRightFace::getInstance()));
        // A repeated show skips the registration but is still sent on, so the face is asked to
        // show again without a second mediator.
        sendNotification(note.withName(C::CmdRightFace_show));
    } else if (type == C::CmdRightFace_hide) {
        sendNotification(note.withName(C::CmdRightFace_hide));
        if (auto* f = facade()) f->removeMediator(MdiRightFace::NAME);
    } else if (type == C::CmdRightFace_callBack || type == C::CmdRightFace_sevenDayGetNum) {
        sendNotification(note.withName(type));
    } else if (type == C::CmdRightFace_firstPayGift) {
        sendNotification("FristRechargeActionCommand", Value(), "FristRechargeActionCommand_show");
    } else if (type == C::CmdRightFace_playerSignIn) {
        sendNotification("CmdSignIn", Value(), "CmdSignIn_show");
    } else if (type == C::CmdRightFace_oldPlayerReturn) {
        // A value of 1 means the return reward was already taken: a popup says so and the window
        // stays closed. Other values open it. The user is dereferenced unchecked, so one must be
        // loaded by then.
        if (me::model::proxy::UserProxy::getInstance().user()->returnreward == 1) {
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(
                "您当前已经领取过回归奖励，不能重复进行领取！");
            return;
        }
        sendNotification("OldPlayerReturnActionCommand", Value(), "OldPlayerReturnActionCommand_show");
    }
}

}  // namespace me::controller::command::userface
