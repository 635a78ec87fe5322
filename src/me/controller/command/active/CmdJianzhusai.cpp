/*
 * Opens and closes the building contest window by re-sending each request under its type as the
 * name, with the mediator registered for the time between.
 */
#include "me/controller/command/active/CmdJianzhusai.h"

#include "App.h"
#include "me/controller/command/constant/ConstCmdJianzhusai.h"
#include "me/view/mediator/active/MdiJianzhusai.h"
#include "me/view/panel/active/UIjianzhusai.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::active {

using C = constant::ConstCmdJianzhusai;
using me::view::mediator::active::MdiJianzhusai;

void CmdJianzhusai::execute(const platform::mvc::Notification& note) {
    auto* f = facade();
    if (!f) return;
    const std::string& type = note.getType();
    if (type == C::ConstJianzhusai_show) {
        // Registration has to precede the re-sent show, and the check keeps a repeated show from
        // registering a second mediator.
        if (!f->hasMediator(MdiJianzhusai::NAME))
            f->registerMediator(
                std::make_shared<MdiJianzhusai>(me::view::panel::active::UIjianzhusai::getInstance()));
        sendNotification(note.withName(C::ConstJianzhusai_show));
    } else if (type == C::ConstJianzhusai_hide) {
        // The hide goes out first; once removed, the mediator could no longer act on it.
        sendNotification(note.withName(C::ConstJianzhusai_hide));
        f->removeMediator(MdiJianzhusai::NAME);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::active
