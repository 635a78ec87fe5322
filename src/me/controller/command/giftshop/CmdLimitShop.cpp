/*
 * Routes the limit shop's requests by type, in the same way as CmdGiftShop but with its own names,
 * mediator and panel. Purchases of both shops meet in ShopItemPurchase, where the Shop value keeps
 * their counts and server calls apart.
 */
#include "me/controller/command/giftshop/CmdLimitShop.h"

#include <memory>

#include "App.h"
#include "me/controller/command/constant/ConstCmdLimitShop.h"
#include "me/controller/command/giftshop/ShopItemPurchase.h"
#include "me/view/mediator/giftshop/MediLimitShop.h"
#include "me/view/panel/giftshop/UILimitShopWindown.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::giftshop {

using C = constant::ConstCmdLimitShop;
using me::view::mediator::giftshop::MediLimitShop;

void CmdLimitShop::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    if (type == C::LimitShopCommand_show) {
        // Avoids a second mediator when show comes twice; without a facade the registration is
        // skipped.
        if (f && !f->hasMediator(MediLimitShop::NAME))
            f->registerMediator(std::make_shared<MediLimitShop>(
                me::view::panel::giftshop::UILimitShopWindown::getInstance()));
        sendNotification(note.withName(C::LimitShopCommand_show));
    } else if (type == C::LimitShopCommand_hide) {
        // Has to precede the removal, because the mediator is what this note is meant for.
        sendNotification(note.withName(C::LimitShopCommand_hide));
        if (f) f->removeMediator(MediLimitShop::NAME);
    } else if (type == C::LimitShopCommand_buy) {
        const auto& body = note.getBody();
        // The size is tested before body[0] is read, so an empty array ends here without a
        // purchase.
        if (body.isArray() && body.size() > 0 && body[0].isString())
            ShopItemPurchase::buy(ShopItemPurchase::Shop::Limit, body[0].asString());
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::giftshop
