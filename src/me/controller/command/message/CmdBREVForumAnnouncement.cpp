/*
 * Handles the forum announcement's show, hide, close and link requests. Show and hide manage the
 * mediator around a notification sent under the type's own name. Close leads on to the game
 * announcement, and the link request builds a page address from the player's id and opens it.
 */
#include "me/controller/command/message/CmdBREVForumAnnouncement.h"

#include <memory>

#include "App.h"
#include "me/controller/command/constant/ConstCmdBREVForumAnnouncement.h"
#include "me/controller/command/constant/ConstCmdGameAnnouncement.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/natxManager/NATXManager.h"
#include "me/view/mediator/message/MdiBREVForumAnnouncement.h"
#include "me/view/panel/message/UIBREVForumAnnouncement.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::message {

using C = constant::ConstCmdBREVForumAnnouncement;
using me::view::mediator::message::MdiBREVForumAnnouncement;
using me::view::panel::message::UIBREVForumAnnouncement;
using platform::data::Value;

void CmdBREVForumAnnouncement::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::BREVForumAnnouncementCommand_show) {
        auto* f = facade();
        // Registers only when absent, and before the show below, so that the mediator can take
        // part in it.
        if (f && !f->hasMediator(MdiBREVForumAnnouncement::NAME))
            f->registerMediator(
                std::make_shared<MdiBREVForumAnnouncement>(UIBREVForumAnnouncement::getInstance()));
        sendNotification(note.withName(C::BREVForumAnnouncementCommand_show));
    } else if (type == C::BREVForumAnnouncementCommand_hide) {
        // Sent while the mediator is still registered; the removal has to come second.
        sendNotification(note.withName(C::BREVForumAnnouncementCommand_hide));
        if (auto* f = facade()) f->removeMediator(MdiBREVForumAnnouncement::NAME);
    } else if (type == C::BREVForumAnnouncementCommand_close) {
        // Closing goes through this command's own hide type, so the removal of the mediator stays
        // in one branch. The game announcement is requested only after that.
        sendNotification(C::BREVForumAnnouncementCommand, Value::array(),
                         C::BREVForumAnnouncementCommand_hide);
        using G = constant::ConstCmdGameAnnouncement;
        sendNotification(G::GameAnnouncementCommand, Value(), G::GameAnnouncementCommand_show);
    } else if (type == C::BREVForumAnnouncementCommand_Goto) {
        // The id is a loosely typed value; anything but a string is passed on as an empty text
        // instead of being converted.
        const auto& id = me::model::proxy::UserProxy::getInstance().user()->openid;
        const std::string url =
            UIBREVForumAnnouncement::forumPageFor(id.isString() ? id.asString() : std::string());
        // An empty address means there is no page to open, and the request ends without effect.
        if (!url.empty()) me::natxManager::NATXManager::getInstance().openWebpage(url);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::message
