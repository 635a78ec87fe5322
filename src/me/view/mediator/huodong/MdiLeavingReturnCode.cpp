/*
 * Links the return-code window to its command in both directions. Window callbacks go out as
 * LeavingReturnCodeCommand with the wanted action in the notification type; answers come back
 * under their own names, which handleNotification turns into panel calls. A close callback does
 * not hide the window itself: that waits for the hide notification.
 */
#include "me/view/mediator/huodong/MdiLeavingReturnCode.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdLeavingReturnCode.h"
#include "me/events/huodong/EventLeavingReturnCode.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/huodong/UILeavingReturnCode.h"

namespace me::view::mediator::huodong {

using C = me::controller::command::constant::ConstCmdLeavingReturnCode;
using E = me::events::huodong::EventLeavingReturnCode;
using me::view::panel::huodong::UILeavingReturnCode;

// The base class is initialised before panel_, so it gets its copy of the pointer before the
// parameter is moved from.
MdiLeavingReturnCode::MdiLeavingReturnCode(std::shared_ptr<UILeavingReturnCode> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiLeavingReturnCode::listNotificationInterests() const {
    return {C::LeavingReturnCodeCommand_show, C::LeavingReturnCodeCommand_hide,
            C::LeavingReturnCodeCommand_sendCallback};
}

void MdiLeavingReturnCode::viewComponentCallback(const std::string& typeName,
                                                 const platform::data::Value& paras) {
    // The name only: the code it carries stays out of the log.
    App::log().debug(NAME, typeName);
    if (typeName == E::close)
        sendNotification(C::LeavingReturnCodeCommand, paras, C::LeavingReturnCodeCommand_close);
    else if (typeName == E::sendPsd)
        sendNotification(C::LeavingReturnCodeCommand, paras, C::LeavingReturnCodeCommand_send);
}

void MdiLeavingReturnCode::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::LeavingReturnCodeCommand_show) {
        showFilled(panel_);
    } else if (name == C::LeavingReturnCodeCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (name == C::LeavingReturnCodeCommand_sendCallback) {
        // A reply counts only while the window is shown and the body is an array that starts with
        // a string: ["abc"] passes "abc" on, while [], [5] or a bare string is dropped.
        const auto& body = note.getBody();
        if (panel_->isShown() && body.isArray() && body.size() > 0 && body[0].isString())
            panel_->saveCallBack(body[0].asString());
    }
}

}  // namespace me::view::mediator::huodong
