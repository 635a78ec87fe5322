/*
 * Shows one reward in a shared popup and hands control back to the caller on a tap. show stores
 * the callback, refills the name and picture, puts the popup on its layer and restarts the growing
 * tween; onTap then hides it and runs the callback. As there is one instance, a second show
 * replaces the item and callback of the first.
 */
#include "me/view/panel/qiandao/UIGetSigninReward.h"

#include "App.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Ease.h"

namespace me::view::panel::qiandao {

using osvan::core::components::Component;
using osvan::core::components::Image;
using platform::events::MouseEvent;

std::shared_ptr<UIGetSigninReward> UIGetSigninReward::getInstance() {
    static const auto instance = Component::create<UIGetSigninReward>();
    return instance;
}

UIGetSigninReward::~UIGetSigninReward() {
    App::clearJobsOf(this);
}

std::shared_ptr<UIGetSigninReward> UIGetSigninReward::show(
    const Item& item, std::function<void()> callback, bool modal,
    platform::display::DisplayObjectContainer* parent) {
    const auto& popup = getInstance();
    popup->callback_ = std::move(callback);
    if (popup->itemName) popup->itemName->setText(item ? item->name : std::string());
    if (popup->holder) {
        // Emptied in each case, so an item without a picture does not keep the last one's.
        popup->holder->removeAllChild();
        if (item && !item->itemImg.empty()) {
            auto picture = Component::create<Image>(item->picUrl());
            picture->setWidth(40);
            picture->setHeight(36);
            picture->setX((popup->holder->width() - 40) / 2);
            picture->setY((popup->holder->height() - 36) / 2);
            popup->holder->addChild(picture);
        }
    }
    if (!parent) parent = osvan::core::structure::UIAlertStruct::instance().get();
    popup->MyDialog::show(parent, modal);
    if (auto place = popup->showPlace) {
        auto& tweens = App::tween().tweens();
        // A tween left from an earlier show would go on writing the same scale and position
        // against the new one.
        tweens.killTweensOf(place.get());
        place->setScaleX(0);
        place->setScaleY(0);
        // Position and scale move together: while the scale goes from 0 to 1 the place shifts 41
        // left and 49 up, so it opens outwards rather than from its corner.
        place->setX(kStartX);
        place->setY(kStartY);
        platform::tween::TweenVars vars;
        vars.ease = &platform::tween::Ease::elasticOut;
        platform::tween::DisplayTween::to(tweens, place, kGrowSeconds,
                                          {{"scaleX", 1.0}, {"scaleY", 1.0}, {"x", kEndX}, {"y", kEndY}},
                                          std::move(vars));
    }
    return popup;
}

void UIGetSigninReward::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIGetSigninReward::onTap);
}

void UIGetSigninReward::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIGetSigninReward::onTap);
}

void UIGetSigninReward::onTap(MouseEvent&) {
    // The callback is taken out before hide and run last, so it may show this popup again with a
    // new callback that nothing here then clears. A further tap finds none and runs nothing.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    hide();
    if (callback) callback();
}

}  // namespace me::view::panel::qiandao
