/*
 * Shows and hides the game help through the application facade, with the mediator present only
 * between the two. Close is turned into a hide request that comes back to this command.
 */
#include "me/controller/command/message/CmdGameHelp.h"

#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdGameHelp.h"
#include "me/view/mediator/message/MdiGameHelp.h"
#include "me/view/panel/message/UIGameHelp.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::message {

using C = constant::ConstCmdGameHelp;
using platform::data::Value;

void CmdGameHelp::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto& f = me::ApplicationFacade::getInstance();
    using me::view::mediator::message::MdiGameHelp;
    if (type == C::GameHelpCommand_show) {
        // A repeated show keeps the mediator already registered and only sends the body on again.
        if (!f.hasMediator(MdiGameHelp::NAME))
            f.registerMediator(
                std::make_shared<MdiGameHelp>(me::view::panel::message::UIGameHelp::getInstance()));
        f.sendNotification(C::GameHelpCommand_show, note.getBody());
    } else if (type == C::GameHelpCommand_close) {
        f.sendNotification(C::GameHelpCommand, Value(), C::GameHelpCommand_hide);
    } else if (type == C::GameHelpCommand_hide) {
        f.sendNotification(C::GameHelpCommand_hide, note.getBody());
        // The mediator goes last, since it must still be registered to hear the hide just sent.
        f.removeMediator(MdiGameHelp::NAME);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::message
