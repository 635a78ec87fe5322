/*
 * Runs the recharge panel's life cycle and passes a chosen amount to the channel's payment call.
 * Close and a valid payment both send this command again with the hide type, so the panel is taken
 * down in one place.
 */
#include "me/controller/command/pay/PayMoneyCommand.h"

#include <climits>

#include "me/controller/command/constant/ConstCmdPayMoney.h"
#include "me/natxManager/NATXManager.h"
#include "me/view/mediator/pay/MdiPayMoney.h"
#include "me/view/panel/alert/useAlert/AutoSynchronizationPaymentAlert.h"
#include "me/view/panel/pay/UIPanelPayMoney.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::pay {

using C = constant::ConstCmdPayMoney;
using me::view::mediator::pay::MdiPayMoney;
using platform::data::Value;

void PayMoneyCommand::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::PayMoneyCommand_show) {
        auto* f = facade();
        // The mediator is registered before the show notification goes out, so it is there to
        // receive it, and a repeated show does not register a second one.
        if (f && !f->hasMediator(MdiPayMoney::NAME))
            f->registerMediator(
                std::make_shared<MdiPayMoney>(me::view::panel::pay::UIPanelPayMoney::getInstance()));
        sendNotification(note.withName(C::PayMoneyCommand_show));
    } else if (type == C::PayMoneyCommand_hide) {
        sendNotification(note.withName(C::PayMoneyCommand_hide));
        if (auto* f = facade()) f->removeMediator(MdiPayMoney::NAME);
    } else if (type == C::PayMoneyCommand_close) {
        sendNotification(C::PayMoneyCommand, Value::array(), C::PayMoneyCommand_hide);
    } else if (type == C::PayMoneyCommand_ok) {
        const Value& body = note.getBody();
        const std::int64_t yuan = body.isArray() && body.size() > 0 ? body[0].toInt() : 0;
        // Checked in 64 bits, before the narrowing cast. The upper bound keeps ten times the
        // amount within int32: 214748364 passes, 214748365 is refused. A missing amount counts as
        // 0 and leaves the panel open.
        if (yuan <= 0 || yuan > INT32_MAX / 10) return;
        sendNotification(C::PayMoneyCommand, Value::array(), C::PayMoneyCommand_hide);
        const auto amount = static_cast<std::int32_t>(yuan);
        // The callback holds only a copy of the amount, so it does not depend on this command
        // still existing.
        me::natxManager::NATXManager::getInstance().CorlexChargeIngameCurrency(
            amount, [amount](const std::string&, const std::string&) {
                me::view::panel::alert::useAlert::AutoSynchronizationPaymentAlert::show(kSyncSeconds,
                                                                                        kSyncText, amount);
            });
    }
}

}  // namespace me::controller::command::pay
