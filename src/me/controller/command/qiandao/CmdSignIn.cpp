/*
 * Handles the sign-in panel, the daily reward and the make-up sign-in. A make-up runs in two
 * steps: the first request only asks the player, and OK sends the command again with the
 * confirming type, which calls ActivityProxy. Replies and failures both end in a refresh request
 * that comes back through execute and is passed on as a notification of its own name.
 */
#include "me/controller/command/qiandao/CmdSignIn.h"

#include "App.h"
#include "me/constant/ResTypeConst.h"
#include "me/controller/command/constant/ConstCmdSignIn.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/view/mediator/qiandao/MdiSignIn.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/qiandao/UISignIn.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::qiandao {

using C = constant::ConstCmdSignIn;
using me::model::proxy::ActivityProxy;
using me::view::mediator::qiandao::MdiSignIn;
using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
using platform::data::Value;

namespace {

// Works through the current facade instead of a command instance, as the callbacks here may run
// after their command has ended.
void send(const char* name, Value body, const char* type = "") {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body), type);
}

// The reply's notification, then the refresh; a failure only refreshes.
void replied(const char* type, const Value& body) {
    send(type, body);
    send(C::CmdSignIn, Value(), C::CmdSignIn_refresh);
}

void failed(const Value&) {
    send(C::CmdSignIn, Value(), C::CmdSignIn_refresh);
}

// Reads the day from the first element: [3] gives 3, while a body that is no array or is empty
// gives 0, which is still passed on to the proxy.
std::int32_t dayOf(const Value& body) {
    return body.isArray() && body.size() > 0 ? static_cast<std::int32_t>(body[0].toInt()) : 0;
}

}  // namespace

void CmdSignIn::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    auto& activity = ActivityProxy::getInstance();
    if (type == C::CmdSignIn_show) {
        auto* f = facade();
        // A second show reuses the registered mediator; the notification follows the registration
        // so that the mediator can receive it.
        if (f && !f->hasMediator(MdiSignIn::NAME))
            f->registerMediator(
                std::make_shared<MdiSignIn>(me::view::panel::qiandao::UISignIn::getInstance()));
        sendNotification(note.withName(C::CmdSignIn_show));
    } else if (type == C::CmdSignIn_hide) {
        sendNotification(note.withName(C::CmdSignIn_hide));
        if (auto* f = facade()) f->removeMediator(MdiSignIn::NAME);
    } else if (type == C::CmdSignIn_close) {
        sendNotification(C::CmdSignIn, Value(), C::CmdSignIn_hide);
    } else if (type == C::CmdSignIn_qiandao) {
        // body refers into the notification, which need not outlive this call, so the callback
        // takes its own copy and sends it on with the reply's notification.
        const Value kept = body;
        activity.getEveryDaySignInReward(
            dayOf(body), [kept](const Value&) { replied(C::CmdSignIn_qiandao, kept); }, &failed);
    } else if (type == C::CmdSignIn_buqian) {
        const Value kept = body;
        UIQuerryMsgPopup::show("亲,您确定要进行补签吗?", [kept](const std::string& button) {
            if (button != UIQuerryMsgPopup::okBtn) return;
            // The buttons are turned off before the confirmed request leaves; cancelling returns
            // earlier and leaves them as they were.
            me::view::panel::qiandao::UISignIn::getInstance()->turnOffBtn();
            send(C::CmdSignIn, kept, C::CmdSignIn_confirmRetroactive);
        });
    } else if (type == C::CmdSignIn_confirmRetroactive) {
        const Value kept = body;
        // Reached after the player's OK; the day is read from the same body that the question was
        // raised with.
        activity.getEveryDayRetroActiveReward(
            dayOf(body), [kept](const Value&) { replied(C::CmdSignIn_confirmRetroactive, kept); }, &failed);
    } else if (type == C::CmdSignIn_lackCash) {
        UIQuerryMsgPopup::show("没有足够的钻石,要取得更多的钻石吗?", [](const std::string& button) {
            if (button != UIQuerryMsgPopup::okBtn) return;
            // The shop opens on its diamonds shelf.
            send("PayCommand", Value::array({Value(me::constant::ResTypeConst::Cash)}),
                 "PayCommand_Account_not_enoughProperty");
            // The sign-in panel is hidden only after the shop request has been sent, and stays
            // open when the player declines.
            send(C::CmdSignIn, Value(), C::CmdSignIn_hide);
        });
    } else if (type == C::CmdSignIn_refresh) {
        // Arrives as a type of this command and leaves as a notification name, which is what
        // listeners subscribe to.
        sendNotification(note.withName(C::CmdSignIn_refresh));
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::qiandao
