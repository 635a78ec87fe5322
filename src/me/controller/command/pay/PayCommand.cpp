/*
 * Turns a reported shortage into a question or a warning, and a confirmed question into a request
 * for the shop panel. The path takes two passes: an accepted gold, diamond or food question sends
 * PayCommand again with the resource letter, and that second run of execute opens the shop. The
 * yuanbao question and the direct recharge request meet in callPay, which checks its conditions
 * before it asks for the recharge panel.
 */
#include "me/controller/command/pay/PayCommand.h"

#include "App.h"
#include "AppConfig.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/controller/command/PendingCommand.h"
#include "me/controller/command/constant/ConstCmdShop.h"
#include "me/controller/command/constant/PayCommandConst.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::pay {

using C = constant::PayCommandConst;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
using platform::data::Value;

namespace {
// Needs no command instance, so popup callbacks can use it after the handler is gone; without a
// current facade the message is dropped.
void send(const char* name, Value body, const char* type) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body), type);
}
}  // namespace

void PayCommand::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::PayCommand_gold_not_enough) {
        askFor("g", kGoldQuery);
    } else if (type == C::PayCommand_cash_not_enough) {
        askFor("c", kCashQuery);
    } else if (type == C::PayCommand_food_not_enough) {
        askFor("f", kFoodQuery);
    } else if (type == C::PayCommand_honor_not_enough) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kHonourWarning);
    } else if (type == C::PayCommand_yuanbao_not_enough) {
        UIQuerryMsgPopup::show(kYuanbaoQuery, [](const std::string& button) {
            if (button == UIQuerryMsgPopup::okBtn) callPay();
        });
    } else if (type == C::PayCommand_callPay) {
        callPay();
    } else if (type == C::PayCommand_Account_not_enoughProperty) {
        const Value& body = note.getBody();
        // A body without a first element gives an empty Value, and the shop request still carries
        // two entries.
        const Value letter = body.isArray() && body.size() > 0 ? body[0] : Value();
        send(constant::ConstCmdShop::ShopPanelCommand,
             Value::array({Value(me::constant::ConstMainTypeShop::Treasure), letter}),
             constant::ConstCmdShop::ShopPanelCommand_back);
    }
}

void PayCommand::askFor(const char* letter, const char* question) {
    resTypeCost = letter;
    // The answer may come after this handler is gone: it keeps its own copy of the letter.
    const std::string kept = resTypeCost;
    // Any button other than OK ends the matter. With "g" kept, OK sends the array ["g"], which
    // execute reads back as the shelf's letter.
    UIQuerryMsgPopup::show(question, [kept](const std::string& button) {
        if (button != UIQuerryMsgPopup::okBtn) return;
        send(C::PayCommand, Value::array({Value(kept)}), C::PayCommand_Account_not_enoughProperty);
    });
}

void PayCommand::callPay() {
    if (AppConfig::GuestTestOnline) {
        UIInfoMsgAlert::show(kGuestClosed);
        return;
    }
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    // The channel check applies only when both the parameters and the user are present; if either
    // is null, the request goes on.
    if (params && user && !params->IsOpenCharge(user->openid.toString())) {
        UIInfoMsgAlert::show(kChannelClosed);
        return;
    }
    auto* f = platform::mvc::Facade::current();
    if (!f) return;
    // This condition decides only about the log line; the request below is sent either way.
    if (!f->hasCommand(C::PayMoneyCommand) || PendingCommand::stands(C::PayMoneyCommand))
        App::log().info("PayCommand", C::PayMoneyCommand_show);
    f->sendNotification(C::PayMoneyCommand, Value::array(), C::PayMoneyCommand_show);
}

}  // namespace me::controller::command::pay
