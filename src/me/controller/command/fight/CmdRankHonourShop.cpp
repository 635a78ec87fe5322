/*
 * Sells entries of the honour shop and leaves the panel's own steps to PanelSteps. A purchase runs
 * in stages: buy checks the entry, the exchange call goes out, and its success callback books the
 * result and sends buy_callBack to the command, which execute passes on as a notification of that
 * name. No honour or goods change before that callback.
 */
#include "me/controller/command/fight/CmdRankHonourShop.h"

#include "App.h"
#include "me/controller/command/fight/ConstCmdRankHonourShop.h"
#include "me/controller/command/fight/PanelSteps.h"
#include "me/controller/command/mall/ShopPurchase.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/ShopProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/view/mediator/fight/MdiRankHonourShop.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/fight/rank/UIRankHonourShop.h"
#include "platform/data/Saturating.h"

namespace me::controller::command::fight {

using C = ConstCmdRankHonourShop;
using me::model::proxy::UserProxy;
using platform::data::Saturating;
using platform::data::Value;

void CmdRankHonourShop::execute(const platform::mvc::Notification& note) {
    static constexpr PanelSteps steps{C::RankHonourShopCommand, C::RankHonourShopCommand_show,
                                      C::RankHonourShopCommand_hide, C::RankHonourShopCommand_close};
    if (steps.run<me::view::mediator::fight::MdiRankHonourShop,
                  me::view::panel::fight::rank::UIRankHonourShop>(facade(), note))
        return;
    const std::string& type = note.getType();
    if (type == C::RankHonourShopCommand_buy)
        buy(note.getBody()[0].toString());
    else if (type == C::RankHonourShopCommand_buy_callBack)
        sendNotification(C::RankHonourShopCommand_buy_callBack, note.getBody());
    else
        App::log().debug(this, "unknown type:", type);
}

void CmdRankHonourShop::buy(const std::string& itemId) {
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(itemId);
    if (!item) return;
    const std::int32_t price = item->getHornor();
    // Honour is the third amount; the first two are zero, so the check rests on the honour price
    // alone.
    if (!me::model::proxy::PayProxy::getInstance().checkUser(0, 0, price)) return;
    // Only entries with type 1 and shopFist 7 can be bought here; others are dropped before a
    // request goes out.
    if (item->type != "1" || item->shopFist != "7") return;
    me::model::proxy::ShopProxy::getInstance().exchangeitem(item->id, [item, price](const Value&) {
        auto& users = UserProxy::getInstance();
        // The price was captured when the request was made, so the amount taken is the one
        // checkUser passed.
        users.user()->honour = Saturating::sub(users.user()->honour, price);
        // Runs after the subtraction, so the user already holds the reduced honour.
        users.setUser();
        users.putGameItemInStore(item);
        if (auto* hub = platform::mvc::Facade::current())
            hub->sendNotification(C::RankHonourShopCommand, Value(), C::RankHonourShopCommand_buy_callBack);
        // The contents are stored already; the flight only shows them.
        me::module::map::effect::RewardCollect::showItem(*item, [item] {
            // An empty text means there is nothing to announce, and no message opens after the
            // flight.
            const std::string text = me::controller::command::mall::ShopPurchase::exchangedText(*item);
            if (!text.empty()) me::view::panel::alert::useAlert::UIWarnMsgPopup::show(text);
        });
    });
}

}  // namespace me::controller::command::fight
