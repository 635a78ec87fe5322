/*
 * One shared dialog takes all its clicks through a single listener, which picks the action from
 * the name of the button that was hit.
 */
#include "me/view/panel/map/UIZhuxiaozhanghaoAlert.h"

#include "me/view/panel/map/UIQuedingzhuxiaoAlert.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::map {

using platform::events::MouseEvent;

std::shared_ptr<UIZhuxiaozhanghaoAlert> UIZhuxiaozhanghaoAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIZhuxiaozhanghaoAlert>();
    return instance;
}

void UIZhuxiaozhanghaoAlert::show(bool modal, platform::display::DisplayObjectContainer* parent) {
    // The static show hides the inherited one, so the base call has to be qualified.
    getInstance()->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(),
                                  modal);
}

void UIZhuxiaozhanghaoAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIZhuxiaozhanghaoAlert::onTap);
}

void UIZhuxiaozhanghaoAlert::distroyListeners() {
    // The same event, object and method as in registListeners have to be named here, or the
    // listener would stay registered.
    removeEventListener(MouseEvent::CLICK, this, &UIZhuxiaozhanghaoAlert::onTap);
}

void UIZhuxiaozhanghaoAlert::onTap(MouseEvent& e) {
    using me::view::panel::plantRank::PopupTap;
    if (PopupTap::on(*this, e, "cancelBtn"))
        hide();
    else if (PopupTap::on(*this, e, "okBtn"))
        UIQuedingzhuxiaoAlert::show(false);
}

}  // namespace me::view::panel::map
