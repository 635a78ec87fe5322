/*
 * Fills one shared purchase popup from a ticket type and the current game parameters, then shows
 * it modally on the alert layer. Clicks are reduced to a button name by onTap() and acted on in
 * tapOn(), which can also be called directly with such a name.
 */
#include "me/view/panel/huodong/UIChoudanBuyTicket1.h"

#include "me/model/proxy/GameProxy.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

using osvan::core::components::Component;
using platform::events::MouseEvent;

std::shared_ptr<UIChoudanBuyTicket1> UIChoudanBuyTicket1::getInstance() {
    static const auto instance = Component::create<UIChoudanBuyTicket1>();
    return instance;
}

std::shared_ptr<UIChoudanBuyTicket1> UIChoudanBuyTicket1::show(std::int32_t ticketType,
                                                               std::function<void()> ok_callback) {
    const auto& popup = getInstance();
    const auto& p = me::model::proxy::GameProxy::getInstance().params();
    // Only 1 and 2 are known; another value leaves picture, name, price and callback as the last
    // valid show set them.
    if (ticketType != 1 && ticketType != 2) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kUnknownType);
    } else {
        // Frames count from 0, so type 1 takes frame 0 and type 2 takes frame 1.
        if (popup->clip_ticket) popup->clip_ticket->setFrame(ticketType - 1);
        if (popup->lbl_ticketName) popup->lbl_ticketName->setText(ticketType == 1 ? "银蛋" : "金蛋");
        // The price is read from the parameters at each show, so a changed value appears the next
        // time the popup opens.
        if (popup->lbl_num)
            popup->lbl_num->setText(
                std::to_string(ticketType == 1 ? p.PetEggLottery_one : p.PetEggLottery_two));
        popup->callback_ = std::move(ok_callback);
    }
    popup->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    return popup;
}

void UIChoudanBuyTicket1::tapOn(const std::string& name) {
    // A tap that comes when the popup is not shown must not run the purchase.
    if (!isShown()) return;
    if (name == "okBtn") {
        // The copy keeps the function alive while it runs, even if it calls show() and so replaces
        // callback_.
        const auto callback = callback_;
        if (callback) callback();
        hide();
    } else if (name == "cancelBtn" || name == "closed_btn") {
        hide();
    }
}

void UIChoudanBuyTicket1::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIChoudanBuyTicket1::onTap);
}

void UIChoudanBuyTicket1::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIChoudanBuyTicket1::onTap);
}

void UIChoudanBuyTicket1::onTap(MouseEvent& e) {
    // Climbs from the touched object, which may lie inside a button, and stops at the first known
    // name.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "okBtn" || d->name() == "cancelBtn" || d->name() == "closed_btn")
            return tapOn(d->name());
}

}  // namespace me::view::panel::huodong
