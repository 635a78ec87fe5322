/*
 * Gates the tip's two buttons by the rival handed in and reports taps and hiding through one
 * stored callback. fill has to come first, because without a callback press does nothing. A click
 * runs from onTap through press, which passes on an event name together with the stored rival.
 */
#include "me/view/panel/fight/match/UIMatchTipAlert.h"

#include "me/events/fight/EventMatchScene.h"

namespace me::view::panel::fight::match {

using E = me::events::fight::EventMatchScene;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIMatchTipAlert> UIMatchTipAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIMatchTipAlert>();
    return instance;
}

void UIMatchTipAlert::fill(const Value& rival, bool frozen, Callback callback) {
    _userVo = rival;
    callback_ = std::move(callback);
    // Either reason alone switches fighting off: a rival with ko set stays off even when frozen is
    // false. Visiting stays on in both cases.
    const bool off = rival["ko"].toBoolean() || frozen;
    if (fightBtn) {
        fightBtn->setDisabled(off);
        fightBtn->setMouseEnabled(!off);
    }
    if (visitBtn) {
        visitBtn->setDisabled(false);
        visitBtn->setMouseEnabled(true);
    }
}

void UIMatchTipAlert::press(const std::string& button) {
    if (!callback_) return;
    if (button == "fightBtn" && fightBtn && !fightBtn->disabled())
        callback_(E::fight_btn, _userVo);
    else if (button == "visitBtn")
        callback_(E::visit_btn, _userVo);
}

void UIMatchTipAlert::hide() {
    // The layer gets its mouse input back first, while parent() still gives the layer the tip was
    // shown on.
    if (auto* layer = parent()) {
        layer->setMouseEnabled(true);
        layer->setMouseChildren(true);
    }
    liansaiTipUI::hide();
    if (callback_) callback_(E::closeMatchTip, _userVo);
}

void UIMatchTipAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIMatchTipAlert::onTap);
}

void UIMatchTipAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIMatchTipAlert::onTap);
}

void UIMatchTipAlert::onTap(MouseEvent& e) {
    // The climb starts at the innermost object hit, so a tap on something inside a button counts
    // as that button.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "fightBtn" || d->name() == "visitBtn") {
            press(d->name());
            return;
        }
}

}  // namespace me::view::panel::fight::match
