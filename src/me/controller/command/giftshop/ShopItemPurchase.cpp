/*
 * Buys one item at a time for the gift shop and the limit shop. buy runs the local checks, sends
 * the request to ShopProxy and books the result only when the server accepts: charge, count,
 * storage, then the note that updates the shop's list. Both shops share the running flag, so a
 * pending purchase in one also blocks the other.
 */
#include "me/controller/command/giftshop/ShopItemPurchase.h"

#include "App.h"
#include "me/constant/ConstPayType.h"
#include "me/controller/command/constant/ConstCmdGiftShop.h"
#include "me/controller/command/constant/ConstCmdLimitShop.h"
#include "me/controller/command/mall/ShopPurchase.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/ShopProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/giftshop/ShopItemList.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::giftshop {

using me::constant::ConstPayType;
using me::model::proxy::UserProxy;
using me::view::panel::giftshop::ShopItemList;
using platform::data::Value;

namespace {

// True from just before the request until either callback runs.
bool running = false;

// The user must exist, as it is dereferenced untested. The result refers into the user, so writing
// to it changes the stored counts; a value that is no object is first replaced by an empty one.
Value& purchasesOf(ShopItemPurchase::Shop shop) {
    auto& user = *UserProxy::getInstance().user();
    Value& dic = shop == ShopItemPurchase::Shop::Limit ? user.limitPayDic : user.giftShopPayDic;
    if (!dic.isObject()) dic = Value::object();
    return dic;
}

// The argument's position picks the currency: a Gem price of 30 becomes checkUser(0, 30), and Kixc
// goes fifth. Currencies not listed count as not affordable.
bool affords(ConstPayType pay, std::int32_t price) {
    auto& pays = me::model::proxy::PayProxy::getInstance();
    switch (pay) {
        case ConstPayType::Gold:
            return pays.checkUser(price);
        case ConstPayType::Gem:
            return pays.checkUser(0, price);
        case ConstPayType::Kixc:
            return pays.checkUser(0, 0, 0, 0, price);
        default:
            return false;
    }
}

}  // namespace

bool ShopItemPurchase::busy() {
    return running;
}

void ShopItemPurchase::buy(Shop shop, const std::string& itemId) {
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(itemId);
    const auto& user = UserProxy::getInstance().user();
    // An unknown item, a missing user or a pending purchase ends the call without a message.
    if (!item || !user || running) return;
    using me::view::panel::alert::useAlert::UIInfoTipAlert;
    // With a limitedNum of 3, a count of 2 still passes and becomes 3 on success; the next attempt
    // stops here.
    if (ShopItemList::boughtOf(purchasesOf(shop), item->id) >= item->limitedNum) {
        UIInfoTipAlert::show(ShopItemList::kLimitReached);
        return;
    }
    // Only the gift shop has locks; a text that is not empty means locked and is itself the
    // message.
    if (shop == Shop::Gift) {
        const std::string lock = ShopItemList::lockText(*item, user->giftShopPayNum);
        if (!lock.empty()) {
            UIInfoTipAlert::show(lock);
            return;
        }
    }
    const ConstPayType pay = item->payType();
    // Real-money items leave for the payment command before running is set; nothing is charged,
    // counted or stored here.
    if (pay == ConstPayType::RMB) {
        if (auto* hub = platform::mvc::Facade::current())
            hub->sendNotification(me::model::proxy::PayProxy::PayCommand, Value(), "PayCommand_callPay");
        return;
    }
    // Worked out once and captured, so the amount tested is the amount charged even if the shown
    // price changes meanwhile.
    const std::int32_t price = ShopItemList::shownPrice(*item);
    if (!affords(pay, price)) return;
    // Set only after the last early return; set sooner, a failed check would leave it true and
    // block later purchases.
    running = true;
    const auto done = [shop, item, pay, price](const Value&) {
        running = false;
        mall::ShopPurchase::charge(pay, price);
        auto& users = UserProxy::getInstance();
        Value& dic = purchasesOf(shop);
        dic.set(item->id, ShopItemList::boughtOf(dic, item->id) + 1);
        users.putGameItemInStore(item);
        users.setUser();
        me::module::map::effect::RewardCollect::showItem(*item);
        // Sent last, so that a list redrawn on this note reads the raised count.
        if (auto* hub = platform::mvc::Facade::current()) {
            if (shop == Shop::Limit)
                hub->sendNotification(constant::ConstCmdLimitShop::LimitShopCommand_UpdataList,
                                      Value::array());
            else
                hub->sendNotification(constant::ConstCmdGiftShop::GiftShopCommand_UpdataList, Value::array());
        }
    };
    // A refusal only frees the flag; balance, count and storage stay as they were.
    const auto refused = [](const Value&) { running = false; };
    auto& shops = me::model::proxy::ShopProxy::getInstance();
    if (shop == Shop::Limit)
        shops.BuyLimitShopItem(item->id, done, refused);
    else
        shops.BuyGiftShopItem(item->id, done, refused);
}

}  // namespace me::controller::command::giftshop
