/*
 * Turns the gift shop's requests into panel steps or a purchase, chosen by the note's type. Show
 * and hide are resent under their own names for the mediator, while a buy goes to
 * ShopItemPurchase, which does all checking and booking.
 */
#include "me/controller/command/giftshop/CmdGiftShop.h"

#include <memory>

#include "App.h"
#include "me/controller/command/constant/ConstCmdGiftShop.h"
#include "me/controller/command/giftshop/ShopItemPurchase.h"
#include "me/view/mediator/giftshop/MediGiftShop.h"
#include "me/view/panel/giftshop/UIGiftshopWindown.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::giftshop {

using C = constant::ConstCmdGiftShop;
using me::view::mediator::giftshop::MediGiftShop;

void CmdGiftShop::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    if (type == C::GiftShopCommand_show) {
        // Registered before the resend, so the mediator is there to receive it; a repeated show
        // keeps the one already registered.
        if (f && !f->hasMediator(MediGiftShop::NAME))
            f->registerMediator(
                std::make_shared<MediGiftShop>(me::view::panel::giftshop::UIGiftshopWindown::getInstance()));
        sendNotification(note.withName(C::GiftShopCommand_show));
    } else if (type == C::GiftShopCommand_hide) {
        sendNotification(note.withName(C::GiftShopCommand_hide));
        // Removed last, since a mediator already gone would miss the hide.
        if (f) f->removeMediator(MediGiftShop::NAME);
    } else if (type == C::GiftShopCommand_buy) {
        const auto& body = note.getBody();
        // Anything but an array starting with a string is dropped silently.
        if (body.isArray() && body.size() > 0 && body[0].isString())
            ShopItemPurchase::buy(ShopItemPurchase::Shop::Gift, body[0].asString());
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::giftshop
