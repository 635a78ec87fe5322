/*
 * Asks for the last confirmation before the account is deleted, then sends the request and starts
 * the logout. One click listener on the whole dialog serves both buttons, and onTap() tells them
 * apart by name. The logout notification is sent from the request's callback, so it does not go
 * out before the proxy has called back.
 */
#include "me/view/panel/map/UIQuedingzhuxiaoAlert.h"

#include "me/ApplicationFacade.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/model/proxy/UserProxy.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::map {

using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIQuedingzhuxiaoAlert> UIQuedingzhuxiaoAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIQuedingzhuxiaoAlert>();
    return instance;
}

void UIQuedingzhuxiaoAlert::show(bool modal, platform::display::DisplayObjectContainer* parent) {
    // The qualified call is needed because the static show() of this class hides the inherited
    // one.
    getInstance()->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(),
                                  modal);
}

void UIQuedingzhuxiaoAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIQuedingzhuxiaoAlert::onTap);
}

void UIQuedingzhuxiaoAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIQuedingzhuxiaoAlert::onTap);
}

void UIQuedingzhuxiaoAlert::onTap(MouseEvent& e) {
    using me::view::panel::plantRank::PopupTap;
    if (PopupTap::on(*this, e, "sureCancelBtn")) {
        hide();
    } else if (PopupTap::on(*this, e, "sureOkBtn")) {
        // The dialog is hidden before the request goes out, so its OK button is gone while the
        // request is pending. The callback captures nothing and therefore does not depend on the
        // dialog.
        hide();
        me::model::proxy::UserProxy::getInstance().UnRegisterAndDeleteAccountData([](const Value&) {
            using Init = me::controller::command::AppInitCommandConstant;
            me::ApplicationFacade::getInstance().sendNotification(Init::NAME, Value::array({Value(false)}),
                                                                  Init::AppInitCommand_NATXLogOut);
        });
    }
}

}  // namespace me::view::panel::map
