/*
 * Links the level notice panel to the notification system in both directions. Notifications named
 * in the interest list drive the panel directly. Callbacks from the panel go out under the one
 * name NoticeCommand, with the wanted action as the notification type. The close callback
 * therefore does not hide the panel itself: it sends a hide request, and the panel hides when a
 * notification named NoticeCommand_hide arrives.
 */
#include "me/view/mediator/message/MdiNotice.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdNotice.h"
#include "me/events/message/EventNotice.h"
#include "me/view/panel/message/UIPanelNotice.h"

namespace me::view::mediator::message {

using C = me::controller::command::constant::ConstCmdNotice;
using E = me::events::message::EventNotice;
using me::view::panel::message::UIPanelNotice;

// The base is initialised before the member, so it receives its copy of the pointer before panel
// is moved from.
MdiNotice::MdiNotice(std::shared_ptr<UIPanelNotice> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiNotice::listNotificationInterests() const {
    return {C::NoticeCommand_show, C::NoticeCommand_callBack, C::NoticeCommand_ExecuteCmd,
            C::NoticeCommand_hide, C::NoticeCommand_close};
}

void MdiNotice::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    const auto& body = note.getBody();
    // Only the first two elements count: a body of [4, 6] calls receiveNotice(4, 6), and further
    // elements are ignored.
    if (name == C::NoticeCommand_show) {
        // A body that names no levels queues nothing.
        if (body.isArray() && body.size() >= 2)
            panel_->receiveNotice(static_cast<std::int32_t>(body[0].toInt()),
                                  static_cast<std::int32_t>(body[1].toInt()));
    } else if (name == C::NoticeCommand_callBack) {
        panel_->refreshPanel();
    } else if (name == C::NoticeCommand_ExecuteCmd) {
        panel_->setExecuteCmdState(body.toBoolean());
    } else if (name == C::NoticeCommand_hide) {
        panel_->hide();
    }
}

void MdiNotice::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::lvUP_cmd) {
        // Arguments of [7] send 7 as the body; with no arguments the request still goes out,
        // carrying an empty Value.
        const auto level = paras.isArray() && paras.size() > 0 ? paras[0] : platform::data::Value();
        sendNotification(C::NoticeCommand, level, C::NoticeCommand_lvUP);
    } else if (typeName == E::close_cmd) {
        sendNotification(C::NoticeCommand, platform::data::Value::array(), C::NoticeCommand_hide);
    }
}

}  // namespace me::view::mediator::message
