/*
 * Turns the phone window's buttons into UserProxy requests and brings the results back as
 * notifications. A finished binding or unbinding sends BindPhoneCommand again with the
 * sendCallback type, and that branch relays it to the window's mediator. The reply handlers
 * capture nothing and look up the facade and the proxy afresh, so they do not depend on this
 * command object still existing.
 */
#include "me/controller/command/map/CmdBindPhone.h"

#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdBindPhone.h"
#include "me/controller/command/constant/ConstCmdPlayerHeadInfo.h"
#include "me/model/proxy/UserProxy.h"
#include "me/view/mediator/map/MdiBuidPhone.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/map/UIBindUserPhone.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::map {

using C = constant::ConstCmdBindPhone;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using me::view::panel::map::UIBindUserPhone;
using platform::data::Value;

namespace {
// Reads one field of the body as text; a missing field or a body that is no array gives an empty
// string, so short bodies never index out of range.
std::string text(const Value& body, std::size_t i) {
    return body.isArray() && body.size() > i ? body[i].toString() : std::string();
}
}  // namespace

void CmdBindPhone::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto& f = me::ApplicationFacade::getInstance();
    const Value& body = note.getBody();
    auto& users = me::model::proxy::UserProxy::getInstance();
    using me::view::mediator::map::MdiBuidPhone;
    if (type == C::BindPhoneCommand_show) {
        // The window is a shared instance, so a second show reuses the mediator already registered
        // and only relays the body again.
        if (!f.hasMediator(MdiBuidPhone::NAME))
            f.registerMediator(std::make_shared<MdiBuidPhone>(UIBindUserPhone::getInstance()));
        f.sendNotification(C::BindPhoneCommand_show, body);
    } else if (type == C::BindPhoneCommand_hide) {
        // Relayed while the mediator is still registered; after the removal it could no longer
        // pass the hide on to the window.
        f.sendNotification(C::BindPhoneCommand_hide, body);
        f.removeMediator(MdiBuidPhone::NAME);
    } else if (type == C::BindPhoneCommand_close) {
        // Goes through the command and not straight to the window, so that the hide branch also
        // removes the mediator.
        f.sendNotification(C::BindPhoneCommand, Value::array(), C::BindPhoneCommand_hide);
    } else if (type == C::BindPhoneCommand_sendCode) {
        // The reply is not read and nothing shows on success.
        users.BindMobileGetValiCode(text(body, 0), [](const Value&) {});
    } else if (type == C::BindPhoneCommand_bindPhone) {
        users.BindMobileVerifyVCode(text(body, 0), text(body, 1), [](const Value&, double gained) {
            auto& fc = me::ApplicationFacade::getInstance();
            auto& proxy = me::model::proxy::UserProxy::getInstance();
            UIInfoMsgAlert::show(UIBindUserPhone::boundToast(gained));
            // The balance was set in place: only the faces are told, no user change goes out.
            if (gained > 0) {
                using H = constant::ConstCmdPlayerHeadInfo;
                fc.sendNotification(H::UserHeadInfoCommand, proxy.user(), H::UserHeadInfoCommand_player_back);
            }
            // The body tells the window the new state: 1 after a binding, 0 after an unbinding. It
            // is sent whether or not a reward was gained.
            fc.sendNotification(C::BindPhoneCommand, Value::array({Value(1)}),
                                C::BindPhoneCommand_sendCallback);
        });
    } else if (type == C::BindPhoneCommand_removeBind) {
        users.BindMobileUnbind([](const Value&) {
            UIInfoMsgAlert::show("手机号解绑成功！");
            me::ApplicationFacade::getInstance().sendNotification(
                C::BindPhoneCommand, Value::array({Value(0)}), C::BindPhoneCommand_sendCallback);
        });
    } else if (type == C::BindPhoneCommand_sendCallback) {
        f.sendNotification(C::BindPhoneCommand_sendCallback, body);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::map
