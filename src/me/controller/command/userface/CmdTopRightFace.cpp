/*
 * Turns requests about the resource face into notifications, choosing by the note's type. Show and
 * hide bracket the mediator's life: registered before the show is sent, removed after the hide.
 * The two refreshes go out under their type as name with the body untouched, while shop and pay
 * become requests to other commands.
 */
#include "me/controller/command/userface/CmdTopRightFace.h"

#include "me/controller/command/constant/ConstCmdTopRightFace.h"
#include "me/module/map/effect/TweenEffectUtil.h"
#include "me/view/mediator/userface/MdiTopRightFace.h"
#include "me/view/panel/userface/UITopRightFace.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::userface {

using C = constant::ConstCmdTopRightFace;
using me::view::mediator::userface::MdiTopRightFace;
using platform::data::Value;

void CmdTopRightFace::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::UserFaceTopRightCommand_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiTopRightFace::NAME))
            f->registerMediator(
                std::make_shared<MdiTopRightFace>(me::view::panel::userface::UITopRightFace::getInstance()));
        // Set on each show, even when the mediator is already there. UserHeadInfoCommand stores
        // the same function on its own show, so the order in which the two faces appear does not
        // matter.
        me::module::map::effect::TweenEffectUtil::counterPoint =
            &me::view::panel::userface::UITopRightFace::counterPointOf;
        sendNotification(note.withName(C::UserFaceTopRightCommand_show));
    } else if (type == C::UserFaceTopRightCommand_hide) {
        sendNotification(note.withName(C::UserFaceTopRightCommand_hide));
        if (auto* f = facade()) f->removeMediator(MdiTopRightFace::NAME);
    } else if (type == C::UserFaceTopRightCommand_shop) {
        const Value& body = note.getBody();
        // The first body entry picks the counter; a body that is no array, or an empty one, gives
        // an empty Value. A body of ["x"] thus sends [5, "x"], and a note without a body still
        // opens tab 5.
        const Value letter = body.isArray() && body.size() > 0 ? body[0] : Value();
        sendNotification("ShopPanelCommand", Value::array({Value(kTreasureTab), letter}),
                         "ShopPanelCommand_back");
    } else if (type == C::UserFaceTopRightCommand_pay) {
        sendNotification("PayCommand", Value(), "PayCommand_callPay");
    } else if (type == C::UserFaceTopRightCommand_player_back) {
        sendNotification(note.withName(C::UserFaceTopRightCommand_player_back));
    } else if (type == C::UserHeadInfoCommand_stealCountChanged_back) {
        sendNotification(note.withName(C::UserHeadInfoCommand_stealCountChanged_back));
    }
}

}  // namespace me::controller::command::userface
