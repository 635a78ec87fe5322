/*
 * Runs the sell screen's requests, with the listing itself handled by putUp. That method checks
 * the input and the commission first, sends the goods to the server, and changes the local
 * holdings only in the reply callback: the commission, then either a lettered resource or pet eggs
 * from the store. The popup's callback then sends the close request, which hides this screen and
 * shows the player auction again.
 */
#include "me/controller/command/auction/CmdPlayerAuctionSettingItem.h"

#include "me/constant/ConstMainTypeShop.h"
#include "me/constant/ItemIdRange.h"
#include "me/controller/command/auction/ConstCmdPlayerAuction.h"
#include "me/controller/command/auction/ConstCmdPlayerAuctionSettingItem.h"
#include "me/controller/command/constant/ConstCmdShop.h"
#include "me/controller/command/constant/PayCommandConst.h"
#include "me/model/proxy/AuctionProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/GlobalParams.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/auction/UIPanelPlayerAuctionSettingItem.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::auction {

using C = ConstCmdPlayerAuctionSettingItem;
using me::model::proxy::UserProxy;
using platform::data::Value;

// The letter is the key that changeUserInfo takes for that resource. An empty result tells putUp
// that the goods aren't one of these resources, and it goes on to the egg case.
std::string CmdPlayerAuctionSettingItem::letterOf(const std::string& goodsId) {
    if (goodsId == "1") return "g";
    if (goodsId == "3") return "f";
    if (goodsId == "2") return "c";
    return {};
}

void CmdPlayerAuctionSettingItem::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::PlayerAuctionSettingItemCommand_show) {
        showPanel(C::PlayerAuctionSettingItemCommand_show, note.getBody());
    } else if (type == C::PlayerAuctionSettingItemCommand_hide) {
        hidePanel(C::PlayerAuctionSettingItemCommand_hide, note.getBody());
    } else if (type == C::PlayerAuctionSettingItemCommand_close) {
        // Hide goes first, so the sell screen is asked to leave before the player auction is
        // shown.
        sendNotification(C::PlayerAuctionSettingItemCommand, Value(),
                         C::PlayerAuctionSettingItemCommand_hide);
        sendNotification(ConstCmdPlayerAuction::PlayerAuctionCommand, Value(),
                         ConstCmdPlayerAuction::PlayerAuctionCommand_show);
    } else if (type == C::PlayerAuctionSettingItemCommand_pay) {
        sendNotification(constant::PayCommandConst::PayCommand, Value(),
                         constant::PayCommandConst::PayCommand_callPay);
    } else if (type == C::PlayerAuctionSettingItemCommand_shop) {
        const auto& body = note.getBody();
        // A body without a letter opens the shop with "g".
        const Value letter = body.isArray() && body.size() > 0 ? body[0] : Value("g");
        sendNotification(constant::ConstCmdShop::ShopPanelCommand,
                         Value::array({Value(me::constant::ConstMainTypeShop::Treasure), letter}),
                         constant::ConstCmdShop::ShopPanelCommand_back);
    } else if (type == C::PlayerAuctionSettingItemCommand_setting) {
        putUp(note.getBody());
    }
}

void CmdPlayerAuctionSettingItem::putUp(const Value& body) {
    // Expected is [contents, price, kind], with contents an object holding itemid and num; a body
    // of another shape ends here silently.
    if (!body.isArray() || body.size() < 3 || !body[0].isObject()) return;
    const Value contents = body[0];
    const auto price = static_cast<std::int32_t>(body[1].toInt());
    const auto kind = static_cast<int>(body[2].toInt());
    // An itemid that isn't a string becomes empty and is turned away by the check below.
    const std::string goodsId =
        contents.get("itemid").isString() ? contents.get("itemid").asString() : std::string();
    // The test below is written as !(num >= 1), so a NaN is refused along with numbers under 1.
    const double num = contents.get("num").toNumber();
    // Nothing of 0 and no start price below 1 goes up.
    if (goodsId.empty() || !(num >= 1) || price < 1) return;
    const std::int32_t charge = me::model::proxy::GameProxy::getInstance().params().Auction_Commission_Charge;
    // The commission is checked before anything is sent; a false result ends the listing with no
    // goods taken.
    if (!me::model::proxy::PayProxy::getInstance().checkUser(0, 0, 0, 0, charge)) return;
    auto* f = facade();
    me::model::proxy::AuctionProxy::getInstance().sendPlayerAuctionItem(
        contents, price, [f, charge, goodsId, num, kind](const Value&) {
            auto& users = UserProxy::getInstance();
            if (charge > 0) users.changeUserInfo("y", -charge);
            const std::string letter = letterOf(goodsId);
            if (!letter.empty()) {
                // For goods "3" with num 50 this is changeUserInfo("f", -50).
                users.changeUserInfo(letter, -num);
            } else if (kind == me::view::panel::auction::UIPanelPlayerAuctionSettingItem::Eggs &&
                       me::constant::ItemIdRange::isPet(me::model::vo::ConfigText::toInt(goodsId))) {
                // Reached only for the Eggs kind with an id in the pet range; if the lookup finds
                // no such egg, nothing is removed.
                if (const auto egg = users.map->getStorePetEggMapItemById(goodsId))
                    users.map->removeFromStore(me::model::vo::map::DragMap::StoreEgg, *egg,
                                               me::model::vo::ConfigText::toInt(Value(num)));
            }
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kDone, [f](const std::string&) {
                if (f)
                    f->sendNotification(C::PlayerAuctionSettingItemCommand, Value(),
                                        C::PlayerAuctionSettingItemCommand_close);
            });
        });
}

}  // namespace me::controller::command::auction
