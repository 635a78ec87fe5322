/*
 * Fills one shared alert with an amount and a picture, and keeps the caller's function until a
 * tap. show does the filling before it looks at whether the alert is up, so a call on an open
 * alert changes it in place and replaces the waiting function, which then does not run. onTap ends
 * the cycle.
 */
#include "me/view/panel/sneakFight/UIStealFoodResultAlert.h"

#include "URI.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/data/Json.h"

namespace me::view::panel::sneakFight {

using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIStealFoodResultAlert> UIStealFoodResultAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIStealFoodResultAlert>();
    return instance;
}

std::shared_ptr<UIStealFoodResultAlert> UIStealFoodResultAlert::show(
    const Value& amount, std::function<void()> closed, bool modal,
    platform::display::DisplayObjectContainer* parent) {
    auto alert = getInstance();
    alert->closed_ = std::move(closed);
    if (alert->itemName) alert->itemName->setText(platform::data::Json::stringify(amount));
    if (alert->holder) {
        // Without this, a second show would lay another bag over the first.
        alert->holder->removeAllChild();
        auto bag =
            osvan::core::components::Component::create<osvan::core::components::Image>(URI::picUrl() + kBag);
        bag->setScaleX(0.5);
        bag->setScaleY(0.5);
        // The picture is drawn 96 square: at half size it stands centred in the box.
        bag->setX((alert->holder->width() - 48) / 2);
        bag->setY((alert->holder->height() - 48) / 2);
        alert->holder->addChild(bag);
    }
    auto* layer = parent ? parent : osvan::core::structure::UIAlertStruct::instance().get();
    // An alert already up stays on its present layer; the parent and modal of this call then have
    // no effect.
    if (!alert->isShown()) alert->MyDialog::show(layer, modal);
    return alert;
}

void UIStealFoodResultAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIStealFoodResultAlert::onTap);
}

void UIStealFoodResultAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIStealFoodResultAlert::onTap);
}

void UIStealFoodResultAlert::onTap(MouseEvent&) {
    // Taken out before the call, so a function that shows the alert again can store a new one
    // without losing it here.
    auto closed = std::move(closed_);
    // A moved-from std::function has an unspecified content, so it is emptied explicitly.
    closed_ = nullptr;
    hide();
    if (closed) closed();
}

}  // namespace me::view::panel::sneakFight
