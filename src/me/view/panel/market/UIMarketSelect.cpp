/*
 * Turns taps on two run buttons and a close button into callbacks with empty arguments. The
 * disabled state of the run buttons is itself the lock: onClick sets it, locked reads it, and
 * unlock or setVo clears it. Taps and press both reach onClick through the listeners, so
 * registListeners has to run first.
 */
#include "me/view/panel/market/UIMarketSelect.h"

#include "me/events/market/EventMarketSelectPanel.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::market {

using me::events::market::EventMarketSelectPanel;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIMarketSelect> UIMarketSelect::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIMarketSelect>();
    return instance;
}

// A new record also frees buttons that an earlier start left locked.
void UIMarketSelect::setVo(const Record& vo) {
    vo_ = vo;
    unlock();
}

void UIMarketSelect::unlock() {
    for (const auto& b : {foodBtn, moneyBtn})
        if (b) b->setDisabled(false);
}

bool UIMarketSelect::locked() const {
    return (foodBtn && foodBtn->disabled()) || (moneyBtn && moneyBtn->disabled());
}

void UIMarketSelect::registListeners() {
    for (const auto& b : {foodBtn, moneyBtn, closeButt})
        if (b) b->addEventListener(MouseEvent::CLICK, this, &UIMarketSelect::onClick);
}

void UIMarketSelect::distroyListeners() {
    for (const auto& b : {foodBtn, moneyBtn, closeButt})
        if (b) b->removeEventListener(MouseEvent::CLICK, this, &UIMarketSelect::onClick);
}

// Sends a click event instead of calling onClick, so the record and lock checks there apply as
// they do for a pointer.
void UIMarketSelect::press(const std::string& control) {
    for (const auto& b : {foodBtn, moneyBtn, closeButt})
        if (b && b->name() == control && !b->disabled()) b->dispatchEvent(MouseEvent(MouseEvent::CLICK));
}

void UIMarketSelect::onClick(MouseEvent& e) {
    // The current target is the button that holds the listener, even if the click began on a child
    // inside it.
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.currentTarget());
    if (!target) return;
    // Leaving without a choice starts nothing; a start already asked for goes on.
    if (closeButt && target == closeButt.get()) {
        runCallbackWith(EventMarketSelectPanel::close_btn, Value::array());
        return;
    }
    if (!vo_ || locked()) return;
    const bool food = foodBtn && target == foodBtn.get();
    if (!food && !(moneyBtn && target == moneyBtn.get())) return;
    // Locking comes before the callback, so an answer that calls unlock during it leaves the
    // buttons free.
    for (const auto& b : {foodBtn, moneyBtn})
        if (b) b->setDisabled(true);
    runCallbackWith(food ? EventMarketSelectPanel::food_btn : EventMarketSelectPanel::money_btn,
                    Value::array());
}

}  // namespace me::view::panel::market
