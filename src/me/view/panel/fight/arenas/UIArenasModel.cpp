/*
 * Turns a tap on a named child into a callback: the home button reports closing, an island picture
 * stores its number and reports it.
 */
#include "me/view/panel/fight/arenas/UIArenasModel.h"

#include "me/events/fight/EventFightArenasModel.h"
#include "me/view/panel/novice/UINovice.h"

namespace me::view::panel::fight::arenas {

using E = me::events::fight::EventFightArenasModel;
using me::view::panel::novice::UINovice;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIArenasModel> UIArenasModel::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIArenasModel>();
    return instance;
}

void UIArenasModel::afterShow() {
    ArenasUI::afterShow();
    setAlpha(1);
}

void UIArenasModel::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIArenasModel::onTap);
}

void UIArenasModel::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIArenasModel::onTap);
}

void UIArenasModel::onTap(MouseEvent& e) {
    // The name of the hit object alone counts; its parents are not searched.
    if (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target())) press(d->name());
}

void UIArenasModel::press(const std::string& control) {
    if (control == "btn_home") {
        runCallbackWith(E::Close_btn, Value::array());
        return;
    }
    // Exactly "img_" plus one digit from 1 to 9 passes, so "img_0" and "img_10" are dropped. The
    // subtraction below therefore yields 1 to 9, as "img_3" gives 3.
    if (control.size() != 5 || control.rfind("img_", 0) != 0 || control[4] < '1' || control[4] > '9') return;
    if (control == "img_1" && UINovice::num == UINovice::warfb3) UINovice::continuePlay();
    // Stored before the callback, so a receiver that asks selectedIsland gets the new number.
    _curentSelectLandID = control[4] - '0';
    runCallbackWith(E::selectIsLand_btn, Value::array({_curentSelectLandID}));
}

}  // namespace me::view::panel::fight::arenas
