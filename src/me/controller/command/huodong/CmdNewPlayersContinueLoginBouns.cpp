/*
 * Runs the newcomer login gift from its window to the credit of a claimed day. execute chooses by
 * the notification's type: show and hide manage the mediator, close goes through hide before it
 * opens an announcement, and getbouns hands the day and item id to claim. When the claim is
 * accepted, the item and the day go into the player's data and a popup follows. The popup's
 * callback sends close, which leads back into execute.
 */
#include "me/controller/command/huodong/CmdNewPlayersContinueLoginBouns.h"

#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdBREVForumAnnouncement.h"
#include "me/controller/command/constant/ConstCmdGameAnnouncement.h"
#include "me/controller/command/constant/ConstCmdNewPlayersContinueLoginBouns.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/view/mediator/huodong/MdiNewPlayersContinueLoginBouns.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/huodong/UIPanelNewPlayersContinueLoginBouns.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::huodong {

using C = constant::ConstCmdNewPlayersContinueLoginBouns;
using me::model::proxy::UserProxy;
using me::view::mediator::huodong::MdiNewPlayersContinueLoginBouns;
using me::view::panel::huodong::UIPanelNewPlayersContinueLoginBouns;
using platform::data::Value;

void CmdNewPlayersContinueLoginBouns::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::NewPlayersContinueLoginBounsCommand_show) {
        auto* f = facade();
        // The mediator is registered once: a second show while it is still there reuses it and
        // just sends the notice again.
        if (f && !f->hasMediator(MdiNewPlayersContinueLoginBouns::NAME))
            f->registerMediator(std::make_shared<MdiNewPlayersContinueLoginBouns>(
                UIPanelNewPlayersContinueLoginBouns::getInstance()));
        // The mediator has to be registered by now, or it would miss this notice. The notice
        // carries the type as its name, unlike the request that came in.
        sendNotification(note.withName(C::NewPlayersContinueLoginBounsCommand_show));
    } else if (type == C::NewPlayersContinueLoginBounsCommand_hide) {
        // The order is the reverse of show: the notice goes out while the mediator can still hear
        // it, and the mediator is removed afterwards.
        sendNotification(note.withName(C::NewPlayersContinueLoginBounsCommand_hide));
        if (auto* f = facade()) f->removeMediator(MdiNewPlayersContinueLoginBouns::NAME);
    } else if (type == C::NewPlayersContinueLoginBounsCommand_close) {
        // Hiding is asked for through the command's own notification, so the removal of the
        // mediator stays in the hide branch alone.
        sendNotification(C::NewPlayersContinueLoginBounsCommand, Value::array(),
                         C::NewPlayersContinueLoginBounsCommand_hide);
        const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
        // Without global parameters the game announcement is chosen, the same as when the forum
        // announcement is switched off.
        if (params && params->IsOpenForumAnnouncement()) {
            using F = constant::ConstCmdBREVForumAnnouncement;
            sendNotification(F::BREVForumAnnouncementCommand, Value(), F::BREVForumAnnouncementCommand_show);
        } else {
            using G = constant::ConstCmdGameAnnouncement;
            sendNotification(G::GameAnnouncementCommand, Value(), G::GameAnnouncementCommand_show);
        }
    } else if (type == C::NewPlayersContinueLoginBounsCommand_getbouns) {
        const Value& body = note.getBody();
        // The item id may arrive as a string or as another value such as a number; claim takes
        // text, so the latter is converted.
        claim(me::model::vo::ConfigText::toInt(body[0]),
              body[1].isString() ? body[1].asString() : body[1].toString());
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

void CmdNewPlayersContinueLoginBouns::claim(std::int32_t day, const std::string& itemId) {
    // Both handlers work without this command: day and item id are copied in, and the proxies, the
    // window and the facade are fetched again through their singletons.
    me::model::proxy::ActivityProxy::getInstance().getNewPlayersContinueLoginBouns(
        day,
        [day, itemId](const Value&) {
            auto& users = UserProxy::getInstance();
            // An id that BuildProxy does not know puts nothing in the store, but the day is still
            // recorded below.
            if (auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(itemId))
                users.putGameItemInStore(item);
            // Taken by reference, so the push changes the player's record and not a copy.
            auto& gifted = users.user()->new7Gifted;
            // A record that holds no list yet starts with an empty one: a first claim on day 3
            // leaves [3], and a later one on day 4 leaves [3, 4].
            if (!gifted.isArray()) gifted = Value::array();
            gifted.push(Value(day));
            // Close is sent from the popup's callback and not straight away, so the announcement
            // that close opens does not come up over the greeting.
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kGreetingPopup, [](const std::string&) {
                me::ApplicationFacade::getInstance().sendNotification(
                    C::NewPlayersContinueLoginBounsCommand, Value::array(),
                    C::NewPlayersContinueLoginBounsCommand_close);
            });
        },
        [](const Value&) { UIPanelNewPlayersContinueLoginBouns::getInstance()->claimRefused(); });
}

}  // namespace me::controller::command::huodong
