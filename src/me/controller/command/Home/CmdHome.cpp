/*
 * Routes the homeland panel's notifications by type. Show puts a mediator over the one panel and
 * then passes the request on; the other types open the rename and level panels, fetch the ranking
 * or lead to the point guide. Callbacks that may run later send through a free function, because
 * the command that set them up may be gone by then.
 */
#include "me/controller/command/Home/CmdHome.h"

#include "App.h"
#include "me/controller/command/Home/ConstCmdHome.h"
#include "me/controller/command/Home/ConstCmdHomePointGain.h"
#include "me/controller/command/Home/ConstCmdHomeRank.h"
#include "me/model/proxy/HomeProxy.h"
#include "me/view/mediator/Home/MdiHome.h"
#include "me/view/panel/Home/UIPanelHome.h"
#include "me/view/panel/Home/UIPanelHomeLevel.h"
#include "me/view/panel/Home/UIPanelHomeName.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::Home {

using C = ConstCmdHome;
using platform::data::Value;

namespace {
// Goes through the current facade instead of a command, and sends nothing when there is none.
void send(const char* name, const Value& body, const char* type) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, body, type);
}
}  // namespace

void CmdHome::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::CmdHome_show) {
        // A second show finds the mediator in place and only passes the notification on.
        auto* f = facade();
        if (f && !f->hasMediator(view::mediator::Home::MdiHome::NAME))
            f->registerMediator(std::make_shared<view::mediator::Home::MdiHome>(
                view::panel::Home::UIPanelHome::getInstance()));
        sendNotification(note.withName(C::CmdHome_show));
    } else if (type == C::CmdHome_hide) {
        // The mediator has to hear the hide before it is removed, so this order must stay.
        sendNotification(note.withName(C::CmdHome_hide));
        if (auto* f = facade()) f->removeMediator(view::mediator::Home::MdiHome::NAME);
    } else if (type == C::CmdHome_close) {
        sendNotification(note.withName(C::CmdHome_close));
    } else if (type == C::CmdHome_ChangeHomeName) {
        view::panel::Home::UIPanelHomeName::show(view::panel::Home::UIPanelHomeName::ChangeName,
                                                 [] { send(C::CmdHome, Value(), C::CmdHome_show); });
    } else if (type == C::CmdHome_HomeLevelShow) {
        view::panel::Home::UIPanelHomeLevel::show();
    } else if (type == C::CmdHome_HomeRank) {
        // The rank panel is requested from the reply, with the result wrapped in a one-element
        // list.
        model::proxy::HomeProxy::getInstance().SameLevelRank([](const Value& result) {
            send(ConstCmdHomeRank::CmdHomeRank, Value::array({result}), ConstCmdHomeRank::CmdHomeRank_show);
        });
    } else if (type == C::CmdHome_PetBtn || type == C::CmdHome_BuildBtn) {
        sendNotification(ConstCmdHomePointGain::CmdHomePointGain, note.getBody(),
                         ConstCmdHomePointGain::CmdHomePointGain_show);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::Home
