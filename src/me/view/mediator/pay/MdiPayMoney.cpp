/*
 * Opens and hides the recharge panel on notifications and turns its close button and chosen amount
 * into PayMoneyCommand requests. The two directions are separate: the constructor's hooks only
 * send, and handleNotification only drives the panel. Closing therefore takes effect when a hide
 * notification arrives, not at the click.
 */
#include "me/view/mediator/pay/MdiPayMoney.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdPayMoney.h"
#include "me/events/pay/EventPayMoney.h"
#include "me/view/panel/pay/UIPanelPayMoney.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::pay {

using C = me::controller::command::constant::ConstCmdPayMoney;
using E = me::events::pay::EventPayMoney;
using me::view::panel::pay::UIPanelPayMoney;
using platform::data::Value;

namespace {
void send(Value body, const char* type) {
    // Without a current facade the request is dropped silently.
    if (auto* f = platform::mvc::Facade::current())
        f->sendNotification(C::PayMoneyCommand, std::move(body), type);
}
}  // namespace

MdiPayMoney::MdiPayMoney(std::shared_ptr<UIPanelPayMoney> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {
    // The bindings stay on the panel after this mediator is gone: they need nothing of it.
    panel_->onClose = [] {
        App::log().debug(NAME, E::close_btn);
        send(Value::array(), C::PayMoneyCommand_close);
    };
    panel_->onAmount = [](std::int32_t yuan) {
        App::log().debug(NAME, E::ok_btn);
        // The amount travels as the only element of an array: choosing 30 sends [30] with the type
        // PayMoneyCommand_ok.
        send(Value::array({Value(yuan)}), C::PayMoneyCommand_ok);
    };
}

std::vector<std::string> MdiPayMoney::listNotificationInterests() const {
    return {C::PayMoneyCommand_show, C::PayMoneyCommand_hide};
}

void MdiPayMoney::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    UIPanelPayMoney& panel = *panel_;
    if (name == C::PayMoneyCommand_show) {
        // A panel already on screen is refilled at once. Otherwise the fill is left to
        // showCallback, set before show is called and holding the panel weakly because the panel
        // stores it.
        if (panel.isShown()) {
            panel.fillPanel();
        } else {
            std::weak_ptr<UIPanelPayMoney> weak = panel_;
            panel.showCallback = [weak] {
                if (auto self = weak.lock()) self->fillPanel();
            };
        }
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::PayMoneyCommand_hide) {
        if (panel.isShown()) panel.hide();
    }
}

}  // namespace me::view::mediator::pay
