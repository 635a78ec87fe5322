/*
 * Stands between the limit shop window and its command: window callbacks become notifications
 * whose type names the action, and incoming notifications are matched by name. Closing takes the
 * round trip, as the callback only requests the hide and the window is hidden on the notification.
 * Unlike a show that brings a record, the show here reads nothing from the body.
 */
#include "me/view/mediator/giftshop/MediLimitShop.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdLimitShop.h"
#include "me/events/giftshop/EventLimitShop.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/giftshop/UILimitShopWindown.h"

namespace me::view::mediator::giftshop {

using C = me::controller::command::constant::ConstCmdLimitShop;
using E = me::events::giftshop::EventLimitShop;
using me::view::panel::giftshop::UILimitShopWindown;

MediLimitShop::MediLimitShop(std::shared_ptr<UILimitShopWindown> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MediLimitShop::listNotificationInterests() const {
    return {C::LimitShopCommand_show, C::LimitShopCommand_hide, C::LimitShopCommand_UpdataList};
}

void MediLimitShop::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Both requests share one notification name, so the type alone tells the command a close from
    // a buy; another callback name is only logged.
    if (typeName == E::Close_btn)
        sendNotification(C::LimitShopCommand, paras, C::LimitShopCommand_hide);
    else if (typeName == E::cardZhichong_click)
        sendNotification(C::LimitShopCommand, paras, C::LimitShopCommand_buy);
}

void MediLimitShop::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    if (name == C::LimitShopCommand_show) {
        showFilled(panel_);
    } else if (name == C::LimitShopCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (name == C::LimitShopCommand_UpdataList) {
        // The list is redrawn only in a shown window; otherwise the update is dropped.
        if (panel_->isShown()) panel_->refreshList();
    }
}

}  // namespace me::view::mediator::giftshop
