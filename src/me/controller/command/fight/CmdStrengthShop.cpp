/*
 * Sells entries of the strength shop and handles the panel's show, hide and close itself, without
 * PanelSteps. The OK request checks the entry, buys it by server call and, on success, stores the
 * goods, charges the price, hides the shop and sends word to the arenas command. Close only sends
 * the hide request, and hide notifies before it removes the mediator.
 */
#include "me/controller/command/fight/CmdStrengthShop.h"

#include "App.h"
#include "me/controller/command/fight/ConstCmdArenasScene.h"
#include "me/controller/command/fight/ConstCmdStrengthShop.h"
#include "me/controller/command/mall/ShopPurchase.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/mediator/fight/MdiStrengthShop.h"
#include "me/view/panel/fight/arenas/UIStrengthShop.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::fight {

using C = ConstCmdStrengthShop;
using me::view::mediator::fight::MdiStrengthShop;
using platform::data::Value;

bool CmdStrengthShop::affords(const me::model::vo::map::Model_Gameitem& item) {
    // Only the diamond price is tested here; any other price is the server's to refuse.
    return me::model::proxy::PayProxy::getInstance().checkUser(0, item.getGem());
}

void CmdStrengthShop::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    if (type == C::StrengthShopCommand_show) {
        if (f && !f->hasMediator(MdiStrengthShop::NAME))
            f->registerMediator(std::make_shared<MdiStrengthShop>(
                me::view::panel::fight::arenas::UIStrengthShop::getInstance()));
        sendNotification(C::StrengthShopCommand_show, note.getBody());
    } else if (type == C::StrengthShopCommand_hide) {
        sendNotification(C::StrengthShopCommand_hide, note.getBody());
        if (f) f->removeMediator(MdiStrengthShop::NAME);
    } else if (type == C::StrengthShopCommand_close) {
        sendNotification(C::StrengthShopCommand, Value::array(), C::StrengthShopCommand_hide);
    } else if (type == C::StrengthShopCommand_OK) {
        const auto item =
            me::model::proxy::BuildProxy::getInstance().getGameitemById(note.getBody()[0].toString());
        // The null test has to come first, as the later ones read the item; affords comes last, so
        // the user's diamonds are looked at only for an entry this shop sells.
        if (!item || item->type != "1" || item->shopFist != "8" || !affords(*item)) return;
        // The callback keeps the facade pointer rather than this command, so it does not need the
        // command object when the answer comes.
        me::model::proxy::PayProxy::getInstance().mBuyItem(
            static_cast<std::int32_t>(item->payType()), item->id, [f, item](const Value&) {
                me::model::proxy::UserProxy::getInstance().putGameItemInStore(item);
                // Charged only in the success callback, so a refused purchase takes nothing
                // locally.
                me::controller::command::mall::ShopPurchase::charge(item->payType(), item->costPrice());
                // Goods and charge are settled by now; without a facade only the two notifications
                // are left out.
                if (!f) return;
                f->sendNotification(C::StrengthShopCommand, Value::array(), C::StrengthShopCommand_hide);
                f->sendNotification(ConstCmdArenasScene::ArenasSceneCommand, Value::array(),
                                    ConstCmdArenasScene::ArenasSceneCommand_BuyStrength_callBack);
            });
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::fight
