/*
 * Carries the gift shop window's close and buy callbacks out as typed command notifications, and
 * applies the show, hide and list update notifications that come in. The window is filled from a
 * record in the show's body. A close callback only asks for the hide; the window is hidden when
 * the matching notification arrives.
 */
#include "me/view/mediator/giftshop/MediGiftShop.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdGiftShop.h"
#include "me/events/giftshop/EventGiftShop.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/giftshop/UIGiftshopWindown.h"

namespace me::view::mediator::giftshop {

using C = me::controller::command::constant::ConstCmdGiftShop;
using E = me::events::giftshop::EventGiftShop;
using me::view::panel::giftshop::UIGiftshopWindown;
using platform::data::Value;

MediGiftShop::MediGiftShop(std::shared_ptr<UIGiftshopWindown> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MediGiftShop::listNotificationInterests() const {
    return {C::GiftShopCommand_show, C::GiftShopCommand_hide, C::GiftShopCommand_UpdataList};
}

void MediGiftShop::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::Close_btn)
        sendNotification(C::GiftShopCommand, paras, C::GiftShopCommand_hide);
    else if (typeName == E::cardZhichong_click)
        sendNotification(C::GiftShopCommand, paras, C::GiftShopCommand_buy);
}

void MediGiftShop::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    if (name == C::GiftShopCommand_show) {
        const Value& body = note.getBody();
        // The first body element is the record; an empty array or a body that is no array gives an
        // empty object. The lambda keeps its own Value, so it does not refer to the notification.
        const Value record = body.isArray() && body.size() > 0 ? body[0] : Value::object();
        showOpened(panel_, [record](UIGiftshopWindown& w) { w.fillPanel(record); });
    } else if (name == C::GiftShopCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (name == C::GiftShopCommand_UpdataList) {
        // An update that arrives while the window is not shown is dropped.
        if (panel_->isShown()) panel_->refreshList();
    }
}

}  // namespace me::view::mediator::giftshop
