/*
 * Opens and closes the game announcement and passes control to the next step of the start-up
 * chain. Show registers the mediator if needed before sending the request on, while hide sends it
 * on and then removes the mediator. Close and the activity request share one ending, which comes
 * back here as a hide.
 */
#include "me/controller/command/message/CmdGameAnnouncement.h"

#include <memory>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdGameAnnouncement.h"
#include "me/view/mediator/message/MdiGameAnnouncement.h"
#include "me/view/panel/message/UIGameAnnouncement.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::message {

using C = constant::ConstCmdGameAnnouncement;
using me::view::mediator::message::MdiGameAnnouncement;
using platform::data::Value;

void CmdGameAnnouncement::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    // The hide goes first, so the window is told to go before the login bonus check can open the
    // next one.
    const auto close = [this] {
        sendNotification(C::GameAnnouncementCommand, Value::array(), C::GameAnnouncementCommand_hide);
        sendNotification(AppInitCommandConstant::NAME, Value(),
                         AppInitCommandConstant::AppInitCommand_CheckLoginBouns);
    };
    if (type == C::GameAnnouncementCommand_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiGameAnnouncement::NAME))
            f->registerMediator(std::make_shared<MdiGameAnnouncement>(
                me::view::panel::message::UIGameAnnouncement::getInstance()));
        sendNotification(note.withName(C::GameAnnouncementCommand_show));
    } else if (type == C::GameAnnouncementCommand_hide) {
        sendNotification(note.withName(C::GameAnnouncementCommand_hide));
        if (auto* f = facade()) f->removeMediator(MdiGameAnnouncement::NAME);
    } else if (type == C::GameAnnouncementCommand_close) {
        close();
    } else if (type == C::GameAnnouncementCommand_Active) {
        // The activity panel is asked for before this window closes and the login bonus check
        // runs.
        sendNotification("PanelActiveCommand", Value(), "PanelActiveCommand_show");
        close();
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::message
