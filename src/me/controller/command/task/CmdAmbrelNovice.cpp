/*
 * Branches on the notification type to open or close the newcomer gift panel, to ask for the
 * membership page, or to claim the gift. Closing in any form ends in the hide branch, which is the
 * one place that removes the mediator. Claiming reads the platform keys from the user record in
 * UserProxy and hands them to PayProxy.
 */
#include "me/controller/command/task/CmdAmbrelNovice.h"

#include <memory>
#include <string>

#include "App.h"
#include "me/controller/command/task/ConstCmdAmbrelNovice.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/mediator/task/MdiAmbrelNovice.h"
#include "me/view/panel/task/UIAmbrelNovice.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::task {

using C = ConstCmdAmbrelNovice;
using platform::data::Value;

namespace {
// The fallback is used for values that are not strings; an empty string counts as a string and is
// returned as it is.
std::string text(const Value& v, const std::string& otherwise = {}) {
    return v.isString() ? v.asString() : otherwise;
}
}  // namespace

void CmdAmbrelNovice::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    using me::view::mediator::task::MdiAmbrelNovice;
    if (type == C::AmbrelNoviceCommand_show) {
        // Showing twice keeps the mediator that is already registered. It must be in place before
        // the next send, or the panel's mediator would miss the show.
        if (f && !f->hasMediator(MdiAmbrelNovice::NAME))
            f->registerMediator(
                std::make_shared<MdiAmbrelNovice>(me::view::panel::task::UIAmbrelNovice::getInstance()));
        sendNotification(note.withName(C::AmbrelNoviceCommand_show));
    } else if (type == C::AmbrelNoviceCommand_hide) {
        // The mediator is removed after the send, so it still receives the hide.
        sendNotification(note.withName(C::AmbrelNoviceCommand_hide));
        if (f) f->removeMediator(MdiAmbrelNovice::NAME);
    } else if (type == C::AmbrelNoviceCommand_close || type == C::AmbrelNoviceCommand_cancel) {
        // Sends the command's own notification again with the hide type, so the removal above is
        // not repeated here.
        sendNotification(C::AmbrelNoviceCommand, Value::array(), C::AmbrelNoviceCommand_hide);
    } else if (type == C::AmbrelNoviceCommand_open || type == C::AmbrelNoviceCommand_replenish) {
        me::model::proxy::PayProxy::getInstance().openAmbrelVip();
    } else if (type == C::AmbrelNoviceCommand_pull) {
        sendNotification(C::AmbrelNoviceCommand, Value::array(), C::AmbrelNoviceCommand_hide);
        auto& users = me::model::proxy::UserProxy::getInstance();
        const auto& user = users.user();
        // The keys the login keeps; the platform's own pf when the record has none.
        me::model::proxy::PayProxy::getInstance().getAmbrelNewerGift(
            text(user->openkey), text(user->pf, users.loginPf()), text(user->pfkey));
    } else {
        // An unknown type is logged and otherwise has no effect.
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::task
