/*
 * Sells gift packs and limited items, for real money or for game currency. fillPanel stores the
 * item, lays out either a description or a list of contents, and works out the price and the
 * remaining count. press later compares that same price with the player's balance before reporting
 * through BuyDialogReport. The caller sets its callback after each fill, and hiding clears it.
 */
#include "me/view/panel/dialogs/UIRecharPayItemAlert.h"

#include <cmath>

#include "me/constant/ConstPayType.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/MapItem.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/pack/TappedButton.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/events/UIEvent.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::dialogs {

using me::constant::ConstPayType;
using me::model::vo::ConfigText;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::events::MouseEvent;

namespace {
constexpr double kTallest = 170, kContentSize = 45, kContentAt = 2;

std::int32_t boughtCount(const platform::data::Value& dic, const std::string& id) {
    // An id that was never bought has no entry and counts as 0.
    return dic.isObject() && dic.has(id) ? ConfigText::toInt(dic[id]) : 0;
}
}  // namespace

std::shared_ptr<UIRecharPayItemAlert> UIRecharPayItemAlert::getInstance() {
    static const auto instance = Component::create<UIRecharPayItemAlert>();
    return instance;
}

// disNum is in tenths of the full price and the result is rounded up: 99 at 8 gives 79.2, so 80.
// Real-money items and items whose discount is 0 keep the full price.
std::int32_t UIRecharPayItemAlert::priceOf(const me::model::vo::map::Model_Gameitem& item) {
    const std::int32_t full = item.costPrice();
    if (item.payType() == ConstPayType::RMB || ConfigText::toInt(item.discount) == 0) return full;
    return static_cast<std::int32_t>(
        std::ceil(static_cast<double>(full) * ConfigText::toInt(item.disNum) / 10.0));
}

void UIRecharPayItemAlert::fillPanel(const Item& item, const std::string& buyType) {
    takeItem(item);
    buyType_ = buyType;
    if (constList) {
        // Any running movement is stopped before the rows go, and both happen even for a null
        // item.
        constList->stopTween();
        constList->setArray({});
    }
    if (!item) return;
    const auto contents = item->getItems();
    // A single content is described by the item's own text; from two on, the contents are listed.
    const bool list = contents.size() >= 2;
    if (constList) constList->setVisible(list);
    if (itemDesTxt) itemDesTxt->setVisible(!list);
    if (itemDesTf) itemDesTf->setText(list ? "购买该礼包可获得以下物品：" : "商品简介：");
    if (itemDesTxt) itemDesTxt->setText(item->itemdescribe);
    if (list && constList) {
        // The contents are captured by copy, so cells drawn after this method returns still find
        // them. The rows themselves carry only positions.
        constList->renderHandler = Handler::make([contents](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int index = Handler::arg<int>(a, 1);
            if (!cell || index < 0 || static_cast<std::size_t>(index) >= contents.size()) return;
            const auto& content = contents[static_cast<std::size_t>(index)];
            auto box = std::dynamic_pointer_cast<Box>(cell->getChildByName("giftBox1"));
            if (!box) return;
            if (auto holderBox = std::dynamic_pointer_cast<Box>(box->getChildByName("holder"))) {
                // A cell may be drawn again, so its earlier picture is removed first.
                holderBox->removeAllChild();
                auto picture = Component::create<Image>(content->itemImageUrl());
                picture->setWidth(kContentSize);
                picture->setHeight(kContentSize);
                picture->setX(kContentAt);
                picture->setY(kContentAt);
                holderBox->addChild(picture);
            }
            if (auto num =
                    std::dynamic_pointer_cast<osvan::core::components::Label>(box->getChildByName("numtext")))
                num->setText("*" + std::to_string(content->count));
        });
        platform::data::ValueArray rows;
        for (std::size_t i = 0; i < contents.size(); ++i)
            rows.emplace_back(static_cast<double>(i));
        constList->setArray(rows);
    }
    if (holder) {
        holder->removeAllChild();
        auto picture = Component::create<Image>(item->picUrl());
        // The listener is stored in the picture itself; a shared pointer in it would keep the
        // picture alive forever.
        std::weak_ptr<Image> weak = picture;
        auto* box = holder.get();
        const auto place = [weak, box](platform::events::Event&) {
            auto p = weak.lock();
            if (!p) return;
            // Only shrinks: a height of 340 gives 0.5, while 170 or less, including 0 before
            // loading, stays at 1.
            const double scale = p->height() > kTallest ? kTallest / p->height() : 1.0;
            p->setScaleX(scale);
            p->setScaleY(scale);
            // Centres the scaled size: a picture 200 wide at 0.5 in a box of 300 starts at 100.
            p->setX((box->width() - p->width() * scale) / 2);
            p->setY((box->height() - p->height() * scale) / 2);
        };
        picture->addEventListener(osvan::core::events::UIEvent::IMAGE_LOADED, place);
        holder->addChild(picture);
        // Placed at once as well as on loading, which covers a picture whose size is already
        // known. The event is only there to fill the parameter.
        platform::events::Event now(platform::events::Event::COMPLETE);
        place(now);
    }
    if (itemNameTf) itemNameTf->setText(item->name);
    const ConstPayType pay = item->payType();
    const bool money = pay == ConstPayType::RMB;
    if (buyRMB) buyRMB->setVisible(money);
    if (rmbTipsBox) rmbTipsBox->setVisible(money);
    if (payMc) payMc->setVisible(!money);
    if (buyNumBox) buyNumBox->setVisible(!money);
    // Gold and any other currency left over use frame 2.
    if (payMc && !money) payMc->setFrame(pay == ConstPayType::Kixc ? 4 : pay == ConstPayType::Gem ? 5 : 2);
    // Kept for press, so the balance is tested against the very number on display.
    price_ = priceOf(*item);
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    std::int32_t bought = 0;
    // Limited-shop purchases and gift purchases are counted in separate tables. With a limit of 5
    // and 2 bought, the label shows 3; without a user, nothing counts as bought.
    if (user) bought = boughtCount(buyType == LimitShop ? user->limitPayDic : user->giftShopPayDic, item->id);
    if (buyNumText) buyNumText->setText("剩余数量：" + std::to_string(item->limitedNum - bought));
    if (moneyTXT) moneyTXT->setText(std::to_string(price_));
}

void UIRecharPayItemAlert::press(const std::string& button) {
    if (button == "closeBtn") {
        hide();
        return;
    }
    if (button != "buyBtn" || !item()) return;
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    const ConstPayType pay = item()->payType();
    // An item has one pay type, so at most one tip applies. A balance equal to the price is
    // enough. Real money is not tested here, nor is anything when no user is loaded.
    const char* tip = nullptr;
    if (user && pay == ConstPayType::Kixc && price_ > user->yuanbao) tip = "元宝不足！";
    if (user && pay == ConstPayType::Gem && price_ > user->cash()) tip = "钻石不足！";
    if (user && pay == ConstPayType::Gold && price_ > user->gold()) tip = "金币不足！";
    if (tip) {
        me::view::panel::alert::useAlert::UIInfoTipAlert::show(tip);
        // Hiding also drops the callback, so a refused purchase is never reported.
        hide();
        return;
    }
    // The dialog stays open after the report; closing it is left to the caller or the close
    // button.
    reportBuy();
}

void UIRecharPayItemAlert::afterHide() {
    forgetCaller();
}

void UIRecharPayItemAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIRecharPayItemAlert::onTap);
}

void UIRecharPayItemAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIRecharPayItemAlert::onTap);
}

void UIRecharPayItemAlert::onTap(MouseEvent& e) {
    const auto b = me::view::panel::pack::tappedButton(e, this, {"closeBtn", "buyBtn"});
    if (!b.empty()) press(b);
}

}  // namespace me::view::panel::dialogs
