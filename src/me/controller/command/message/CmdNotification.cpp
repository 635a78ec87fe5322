/*
 * Routes the level notices: shows and queue steps are sent on to the mediator, and a new level
 * opens the level-up popup. Close is turned into a hide, which sends itself on and then removes
 * the mediator.
 */
#include "me/controller/command/message/CmdNotification.h"

#include <memory>

#include "me/controller/command/constant/ConstCmdNotice.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/mediator/message/MdiNotice.h"
#include "me/view/panel/message/UIPanelNotice.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::message {

using C = constant::ConstCmdNotice;
using me::view::mediator::message::MdiNotice;
using platform::data::Value;

void CmdNotification::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::NoticeCommand_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiNotice::NAME))
            f->registerMediator(
                std::make_shared<MdiNotice>(me::view::panel::message::UIPanelNotice::getInstance()));
        sendNotification(note.withName(C::NoticeCommand_show));
    } else if (type == C::NoticeCommand_callBack || type == C::NoticeCommand_ExecuteCmd) {
        sendNotification(note.withName(type));
    } else if (type == C::NoticeCommand_lvUP) {
        // A nonzero completed_tutorial drops the request whole: the queue is not told and no popup
        // opens.
        if (me::model::proxy::UserProxy::getInstance().user()->completed_tutorial != 0) return;
        // Comes back through this command and on to the mediator before the popup is asked for.
        sendNotification(C::NoticeCommand, Value(true), C::NoticeCommand_ExecuteCmd);
        // The level itself, or the first of a list.
        const Value& body = note.getBody();
        // A body of [12, 13] opens the popup for 12; an empty list passes on an empty value.
        const Value level = body.isArray() ? (body.size() > 0 ? body[0] : Value()) : body;
        sendNotification("LvlupCommand", Value::array({level}), "LvlupCommand_show");
    } else if (type == C::NoticeCommand_hide) {
        sendNotification(note.withName(C::NoticeCommand_hide));
        if (auto* f = facade()) f->removeMediator(MdiNotice::NAME);
    } else if (type == C::NoticeCommand_close) {
        sendNotification(C::NoticeCommand, Value(), C::NoticeCommand_hide);
    }
}

}  // namespace me::controller::command::message
