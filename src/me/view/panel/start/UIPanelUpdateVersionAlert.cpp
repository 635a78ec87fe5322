/*
 * Turns the server's reply into an alert with two, one or no buttons and answers their taps. show
 * stores a copy of the reply in showCallback, which hands it to fillPanel to set the buttons, the
 * text and the address. From then on the buttons' visibility serves as the state: pressUpdate and
 * pressClose go by what is shown, and a hidden close button tells pressUpdate that the update is
 * forced.
 */
#include "me/view/panel/start/UIPanelUpdateVersionAlert.h"

#include "me/natxManager/NATXManager.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UISystemMsgStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::start {

using platform::events::MouseEvent;

std::shared_ptr<UIPanelUpdateVersionAlert> UIPanelUpdateVersionAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelUpdateVersionAlert>();
    return instance;
}

std::shared_ptr<UIPanelUpdateVersionAlert> UIPanelUpdateVersionAlert::show(
    const platform::data::Value& reply, std::function<void()> callback, bool ismodal,
    platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    p->callback_ = std::move(callback);
    // showCallback is stored in the alert itself, so a shared pointer captured there would make
    // the alert own itself. The reply is copied because the caller's object may be gone when the
    // callback runs.
    std::weak_ptr<UIPanelUpdateVersionAlert> weak = p;
    const platform::data::Value copy = reply;
    p->showCallback = [weak, copy] {
        if (auto self = weak.lock()) self->fillPanel(copy);
    };
    p->MyDialog::show(parent ? parent : osvan::core::structure::UISystemMsgStruct::instance().get(), ismodal,
                      0.5);
    return p;
}

void UIPanelUpdateVersionAlert::fillPanel(const platform::data::Value& reply) {
    const platform::data::Value type = reply.isObject() ? reply.get("updateType") : platform::data::Value();
    // A number or a string is accepted; a value of another type becomes -1, which shows neither
    // button.
    const double t = type.isNumber() || type.isString() ? type.toNumber() : -1;
    // 1 offers the update beside a close button; 0 forces it, alone in the middle.
    const bool offersUpdate = t == 1 || t == 0;
    if (restartBtn) {
        restartBtn->setVisible(offersUpdate);
        // Placed anew at each fill, since the shared alert may still have the position from an
        // earlier reply.
        restartBtn->setCenterDivX(t == 1 ? -0.25 : 0);
    }
    if (closeBtn) {
        closeBtn->setVisible(t == 1);
        closeBtn->setCenterDivX(0.25);
    }
    // Text and address become empty when their field is not a string, so nothing of an earlier
    // reply stays.
    const platform::data::Value info = reply.isObject() ? reply.get("updateInfo") : platform::data::Value();
    if (content) content->setText(info.isString() ? info.asString() : std::string());
    const platform::data::Value url = reply.isObject() ? reply.get("updateUrl") : platform::data::Value();
    updateUrl_ = url.isString() ? url.asString() : std::string();
}

bool UIPanelUpdateVersionAlert::updateShown() const {
    return restartBtn && restartBtn->visible();
}

bool UIPanelUpdateVersionAlert::closeShown() const {
    return closeBtn && closeBtn->visible();
}

void UIPanelUpdateVersionAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelUpdateVersionAlert::onTap);
}

void UIPanelUpdateVersionAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelUpdateVersionAlert::onTap);
}

void UIPanelUpdateVersionAlert::onTap(MouseEvent& e) {
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.target());
    if (!target) return;
    // The name of the target itself decides; its parents are not searched, so a child of a button
    // that became the target would not count.
    if (target->name() == "restartBtn")
        pressUpdate();
    else if (target->name() == "closeBtn")
        closePanel();
}

void UIPanelUpdateVersionAlert::pressUpdate() {
    // pressUpdate can be called without a tap, so a button hidden for this reply has to be ruled
    // out here.
    if (!updateShown()) return;
    // The alert stays for another tap; an address the build will not open says so. A forced
    // update has no close button then to leave by: the prompt's OK ends the client instead.
    auto& natx = me::natxManager::NATXManager::getInstance();
    if (natx.openWebpage(updateUrl_)) return;
    me::view::panel::alert::useAlert::UIWarnMsgPopup::Callback exit;
    // For an optional update exit stays empty, as the alert can still be left by its close button.
    if (!closeShown())
        exit = [](const std::string&) { me::natxManager::NATXManager::getInstance().forceExitGame(); };
    me::view::panel::alert::useAlert::UIWarnMsgPopup::show(
        kAddressRefused, std::move(exit), true, osvan::core::structure::UISystemMsgStruct::instance().get());
}

void UIPanelUpdateVersionAlert::closePanel() {
    if (!isShown()) return;
    // The copy lets the callback call show, which replaces callback_, while it is still running.
    // The alert is still up at this moment.
    if (auto cb = callback_) cb();
    hide();
}

}  // namespace me::view::panel::start
