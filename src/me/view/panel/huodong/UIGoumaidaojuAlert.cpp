/*
 * Works out a ticket's price and currency icon from its item record, fills one shared popup with
 * them and shows it on the alert layer. The price is computed once per show and kept in price_, so
 * price() and the label agree until the next show. Taps go from onTap() to tapOn() by button name,
 * and the purchase itself is left to the caller's callback.
 */
#include "me/view/panel/huodong/UIGoumaidaojuAlert.h"

#include "App.h"
#include "me/constant/ConstPayType.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

using me::constant::ConstPayType;
using osvan::core::components::Component;
using platform::events::MouseEvent;

std::shared_ptr<UIGoumaidaojuAlert> UIGoumaidaojuAlert::getInstance() {
    static const auto instance = Component::create<UIGoumaidaojuAlert>();
    return instance;
}

UIGoumaidaojuAlert::~UIGoumaidaojuAlert() {
    // App is told to drop the jobs registered under this object, since none may run on it once it
    // is destroyed.
    App::clearJobsOf(this);
}

std::shared_ptr<UIGoumaidaojuAlert> UIGoumaidaojuAlert::show(std::int32_t ticket, std::int32_t needbuy,
                                                             std::function<void()> ok_callback) {
    const auto& popup = getInstance();
    popup->ticket_ = ticket;
    popup->count_ = needbuy;
    popup->callback_ = std::move(ok_callback);
    // Items are looked up by text id, so ticket 1201 is sought as "1201"; an id with no item gives
    // an empty name and a price of 0.
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(std::to_string(ticket));
    if (popup->lbl_itemName) popup->lbl_itemName->setText(item ? item->name : std::string());
    if (popup->lbl_buyNum) popup->lbl_buyNum->setText(std::to_string(needbuy));
    // Invalid matches none of the branches below, which is why they can use item without testing
    // it again.
    const ConstPayType pay = item ? item->payType() : ConstPayType::Invalid;
    // Stays -1 when no currency matches, which leaves the icon alone.
    int frame = -1;
    popup->price_ = 0;
    if (pay == ConstPayType::Gold) {
        // With needbuy 10 and a unit price of 200 the price is 2000, shown with icon frame 2.
        popup->price_ = needbuy * item->getGold();
        frame = 2;
    } else if (pay == ConstPayType::Gem) {
        popup->price_ = needbuy * item->getGem();
        frame = 0;
    } else if (pay == ConstPayType::Kixc) {
        popup->price_ = needbuy * item->getKixc();
        frame = 4;
    }
    // Any other currency shows 0 and keeps the icon; OK then meets the purchase's own warning.
    if (popup->clip_price && frame >= 0) popup->clip_price->setIndex(frame);
    if (popup->lbl_price) popup->lbl_price->setText(std::to_string(popup->price_));
    if (popup->itemBox)
        for (int i = 0; i < popup->itemBox->numChildren(); ++i) {
            auto child = popup->itemBox->getChildAt(i);
            // Children of itemBox are named after ticket ids; the matching one is made visible and
            // the others are hidden, so the last ticket's picture does not stay up.
            const bool mine = child->name() == std::to_string(ticket);
            child->setVisible(mine);
            auto box = std::dynamic_pointer_cast<osvan::core::components::Box>(child);
            // A picture is made only for a box that is still empty. The box keeps it when hidden,
            // so showing the same ticket again does not stack a second one on top.
            if (mine && box && item && box->numChildren() == 0) {
                auto picture = Component::create<osvan::core::components::Image>(item->picUrl());
                // The picture is stretched to the box, whatever its own size.
                picture->setWidth(box->width());
                picture->setHeight(box->height());
                box->addChild(picture);
            }
        }
    popup->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    return popup;
}

void UIGoumaidaojuAlert::tapOn(const std::string& name) {
    if (name == "okBtn") {
        // Runs from a copy, because the callback may call show() and overwrite callback_ while it
        // is still executing.
        auto callback = callback_;
        if (callback) callback();
        hide();
    } else if (name == "cancelBtn" || name == "closed_btn") {
        hide();
    }
}

void UIGoumaidaojuAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIGoumaidaojuAlert::onTap);
}

void UIGoumaidaojuAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIGoumaidaojuAlert::onTap);
}

void UIGoumaidaojuAlert::onTap(MouseEvent& e) {
    // Climbs from the touched object to the popup, and the innermost known button name wins.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "okBtn" || d->name() == "cancelBtn" || d->name() == "closed_btn")
            return tapOn(d->name());
}

}  // namespace me::view::panel::huodong
