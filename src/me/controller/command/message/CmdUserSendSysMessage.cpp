/*
 * Runs the window for paid broadcasts and the sending of one text. A send works out the fee,
 * checks it against the player, hands the text to the server and, in the success callback, takes
 * the fee and asks for a refill of the window. The callbacks use singletons and copied values
 * only, so they do not need this command to be alive.
 */
#include "me/controller/command/message/CmdUserSendSysMessage.h"

#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdUserSendSysMessage.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/SysMessageProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/rpc/ErrCode.h"
#include "me/view/mediator/message/MdiUserSendSysMessage.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/message/UIPanelUserSendSysMessage.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::message {

using C = constant::ConstCmdUserSendSysMessage;
using me::view::mediator::message::MdiUserSendSysMessage;
using platform::data::Value;

void CmdUserSendSysMessage::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::CmdUserSendSysMessage_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiUserSendSysMessage::NAME))
            f->registerMediator(std::make_shared<MdiUserSendSysMessage>(
                me::view::panel::message::UIPanelUserSendSysMessage::getInstance()));
        sendNotification(note.withName(C::CmdUserSendSysMessage_show));
    } else if (type == C::CmdUserSendSysMessage_hide || type == C::CmdUserSendSysMessage_back) {
        sendNotification(note.withName(type));
    } else if (type == C::CmdUserSendSysMessage_note) {
        const Value& body = note.getBody();
        const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
        // Without global parameters the fee is 0.
        const std::int32_t fee = params ? params->SystemMessage_UserSnedToMyZone_Cost : 0;
        // A failed check ends the request here, before the server sees the text.
        if (!me::model::proxy::PayProxy::getInstance().checkUser(0, 0, 0, 0, fee)) return;
        me::model::proxy::SysMessageProxy::getInstance().userSnedSysMessage(
            body[0].toString(), me::model::vo::ConfigText::toInt(body[1]),
            [fee](const Value&) {
                // The fee was copied when the text was sent, so the amount taken is the amount
                // checked: a fee of 20 changes "y" by -20.
                me::model::proxy::UserProxy::getInstance().changeUserInfo("y", -fee);
                me::ApplicationFacade::getInstance().sendNotification(C::CmdUserSendSysMessage, Value(),
                                                                      C::CmdUserSendSysMessage_back);
            },
            [](const Value& reply) {
                // The reply is tested to be an object before its code is read; other errors bring
                // up no message from here.
                if (reply.isObject() && reply["err"].toInt() == me::rpc::ErrCode::err_msg_sensword)
                    me::view::panel::alert::useAlert::UIInfoMsgAlert::show(
                        me::view::panel::message::UIPanelUserSendSysMessage::kBanned);
            });
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::message
