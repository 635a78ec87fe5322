/*
 * Shows and hides the build shop and hands its purchases on. The buy button leaves this screen for
 * the main shop, while a click on a card goes to ShopPurchase with the Build mall. Close and buy
 * do not remove the mediator themselves but send this command its hide type, which keeps the
 * clean-up in one branch.
 */
#include "me/controller/command/mall/CmdBuildShop.h"

#include "me/constant/ConstMainTypeShop.h"
#include "me/controller/command/constant/ConstCmdBuildShop.h"
#include "me/controller/command/constant/ConstCmdShop.h"
#include "me/controller/command/mall/CmdShop.h"
#include "me/controller/command/mall/ShopPurchase.h"
#include "me/view/mediator/mall/BuildShopMediator.h"
#include "me/view/panel/mall/UIBuildMall.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::mall {

using C = constant::ConstCmdBuildShop;
using me::view::mediator::mall::BuildShopMediator;
using platform::data::Value;

void CmdBuildShop::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    if (type == C::BuildShopPanelCommand_show) {
        // Registers the mediator just once and before the note is passed on, so that the mediator
        // can receive it.
        if (f && !f->hasMediator(BuildShopMediator::NAME))
            f->registerMediator(
                std::make_shared<BuildShopMediator>(me::view::panel::mall::UIBuildMall::getInstance()));
        sendNotification(note.withName(C::BuildShopPanelCommand_show));
    } else if (type == C::BuildShopPanelCommand_hide) {
        // The hide note goes out first, while the mediator is still registered to hear it.
        sendNotification(note.withName(C::BuildShopPanelCommand_hide));
        if (f) f->removeMediator(BuildShopMediator::NAME);
    } else if (type == C::BuildShopPanelCommand_buy_callBack) {
        sendNotification(note.withName(C::BuildShopPanelCommand_buy_callBack));
    } else if (type == C::BuildShopPanelCommand_close_btn) {
        sendNotification(C::BuildShopPanelCommand, Value::array(), C::BuildShopPanelCommand_hide);
    } else if (type == C::BuildShopPanelCommand_buy_btn) {
        const Value& body = note.getBody();
        // A missing letter becomes a default Value, so the list sent below still has two elements.
        const Value letter = body.isArray() && body.size() > 0 ? body[0] : Value();
        // This screen is hidden before the shop is called. A body of ["A"] then reaches the shop
        // as [Treasure, "A"].
        sendNotification(C::BuildShopPanelCommand, Value::array(), C::BuildShopPanelCommand_hide);
        sendNotification(constant::ConstCmdShop::ShopPanelCommand,
                         Value::array({Value(me::constant::ConstMainTypeShop::Treasure), letter}),
                         constant::ConstCmdShop::ShopPanelCommand_back);
    } else if (type == C::BuildShopPanelCommand_card_click) {
        // The item is read from the note by CmdShop::itemOf, so a card's note must have the form
        // that function expects.
        ShopPurchase::cardClick(CmdShop::itemOf(note), ShopPurchase::Mall::Build);
    }
}

}  // namespace me::controller::command::mall
