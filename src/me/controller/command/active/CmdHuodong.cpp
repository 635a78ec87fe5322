/*
 * Translates a show or hide request into a notification the hub's mediator receives by name,
 * keeping that mediator registered just from show to hide.
 */
#include "me/controller/command/active/CmdHuodong.h"

#include "App.h"
#include "me/controller/command/constant/HuodongCommandConst.h"
#include "me/view/mediator/active/MdiHuodong.h"
#include "me/view/panel/active/UIHuodong.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::active {

using C = constant::HuodongCommandConst;
using me::view::mediator::active::MdiHuodong;

void CmdHuodong::execute(const platform::mvc::Notification& note) {
    auto* f = facade();
    if (!f) return;
    const std::string& type = note.getType();
    if (type == C::ConstCmdHuodong_show) {
        // Repeated shows reuse the registered mediator, and it must exist before the show is
        // re-sent or the show finds no receiver.
        if (!f->hasMediator(MdiHuodong::NAME))
            f->registerMediator(
                std::make_shared<MdiHuodong>(me::view::panel::active::UIHuodong::getInstance()));
        sendNotification(note.withName(C::ConstCmdHuodong_show));
    } else if (type == C::ConstCmdHuodong_hide) {
        // Re-sent before the removal, so the mediator still gets the hide.
        sendNotification(note.withName(C::ConstCmdHuodong_hide));
        f->removeMediator(MdiHuodong::NAME);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::active
