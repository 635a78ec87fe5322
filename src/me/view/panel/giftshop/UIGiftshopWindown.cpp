/*
 * Turns one holiday-gift record into the panel: fillPanel keeps the record, writes its dates and
 * the recharge total, then splits its id text and passes the resulting items to the shared list to
 * be drawn. The user is looked up afresh on each call, and a missing user shows as a total of 0
 * with no purchases.
 */
#include "me/view/panel/giftshop/UIGiftshopWindown.h"

#include <string_view>

#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/signin/ServerDate.h"
#include "me/view/panel/dialogs/UIRecharPayItemAlert.h"

namespace me::view::panel::giftshop {

using me::model::proxy::UserProxy;
using platform::data::Value;

std::shared_ptr<UIGiftshopWindown> UIGiftshopWindown::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIGiftshopWindown>();
    return instance;
}

void UIGiftshopWindown::initialize() {
    ShopItemList::initialize();
    if (titleTxt) titleTxt->setText("节日礼包");
}

// Reads the text byte by byte and starts a new id at either kind of comma; spaces are dropped
// wherever they stand. "12, 15，，7" yields 12, 15 and 7: the gap between the two wide commas makes
// an empty id, which the erase at the end removes.
std::vector<std::string> UIGiftshopWindown::idsOf(const std::string& cont) {
    static constexpr std::string_view kWideComma = "，";
    std::vector<std::string> ids(1);
    for (std::size_t i = 0; i < cont.size();) {
        if (cont.compare(i, kWideComma.size(), kWideComma) == 0 || cont[i] == ',') {
            ids.emplace_back();
            i += cont[i] == ',' ? 1 : kWideComma.size();
            continue;
        }
        if (cont[i] != ' ') ids.back() += cont[i];
        ++i;
    }
    std::erase_if(ids, [](const std::string& id) { return id.empty(); });
    return ids;
}

std::string UIGiftshopWindown::dateText(double seconds) {
    const auto d = me::model::vo::signin::ServerDate::of(seconds);
    return std::to_string(d.year) + "年" + std::to_string(d.month) + "月" + std::to_string(d.day) + "日";
}

const Value& UIGiftshopWindown::purchases() const {
    // The result is a reference, so the case without a user needs an object that outlives the
    // call.
    static const Value none = Value::object();
    const auto& user = UserProxy::getInstance().user();
    return user ? user->giftShopPayDic : none;
}

const char* UIGiftshopWindown::buyType() const {
    return me::view::panel::dialogs::UIRecharPayItemAlert::GiftShop;
}

void UIGiftshopWindown::fillPanel(const Value& record) {
    record_ = record.isObject() ? record : Value::object();
    using me::model::vo::ConfigText;
    const auto start = ConfigText::toInt(record_.get("starTime"));
    const auto end = ConfigText::toInt(record_.get("endTime"));
    if (tipsText) tipsText->setText("活动时间：" + dateText(start) + "--" + dateText(end));
    const auto& user = UserProxy::getInstance().user();
    if (giftPayText) {
        giftPayText->setVisible(true);
        giftPayText->setText("活动期间累计充值：" + std::to_string(user ? user->giftShopPayNum : 0) + "元");
    }
    // A cont that is missing or not text becomes an empty string, which gives no ids and so an
    // empty list.
    const Value cont = record_.get("cont");
    redraw(itemsOf(idsOf(cont.isString() ? cont.asString() : std::string())));
}

}  // namespace me::view::panel::giftshop
