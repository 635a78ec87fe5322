/*
 * Shows the consent popup and turns its clicks into actions. One shared instance serves all
 * showings, so callback_ belongs to the latest show and is used up by the first agreement.
 */
#include "me/view/panel/login/UIYinsizhengceAlert.h"

#include "me/natxManager/NATXManager.h"
#include "me/view/panel/login/UIGamePolicyViewAlert.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::login {

std::shared_ptr<UIYinsizhengceAlert> UIYinsizhengceAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIYinsizhengceAlert>();
    return instance;
}

std::shared_ptr<UIYinsizhengceAlert> UIYinsizhengceAlert::show(
    Callback callback, bool modal, platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    // Replaces whatever an earlier show left behind; a show without a callback clears it.
    p->callback_ = std::move(callback);
    // Qualified because the static show of this class hides the inherited one.
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal);
    return p;
}

void UIYinsizhengceAlert::registListeners() {
    addEventListener(platform::events::MouseEvent::CLICK, this, &UIYinsizhengceAlert::onClick);
}

void UIYinsizhengceAlert::distroyListeners() {
    removeEventListener(platform::events::MouseEvent::CLICK, this, &UIYinsizhengceAlert::onClick);
}

void UIYinsizhengceAlert::onClick(platform::events::Event& e) {
    auto* node = dynamic_cast<platform::display::DisplayObject*>(e.target());
    // Climbs from the clicked object to the popup, so a click on a button's inner part counts for
    // the button.
    const auto within = [&](const auto& control) {
        for (auto* n = node; n && n != this; n = n->parent())
            if (control && n == control.get()) return true;
        return false;
    };
    if (within(yonghuxieyiBtn)) {
        UIGamePolicyViewAlert::show(UIGamePolicyViewAlert::kAgreement);
    } else if (within(yinsiBtn)) {
        UIGamePolicyViewAlert::show(UIGamePolicyViewAlert::kPrivacy);
    } else if (within(cancelBtn)) {
        me::natxManager::NATXManager::getInstance().forceExitGame();
    } else if (within(okBtn)) {
        // The callback may show the popup again with a new one: take it first.
        auto callback = std::move(callback_);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly. hide()
        // then comes before the call: the other way round it would close a popup that the callback
        // has just shown again.
        callback_ = {};
        hide();
        if (callback) callback();
    }
}

}  // namespace me::view::panel::login
