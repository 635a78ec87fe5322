/*
 * Couples the shop panel to the notification system: incoming notifications open, close, unlock or
 * re-lay it out, and its callbacks go out as typed requests under one command name. Two different
 * notifications open the window through the same branch and differ only in the flag that reaches
 * fillPanel. As the fill needs arguments that show() does not take, they are captured in
 * showCallback before the panel is shown.
 */
#include "me/view/mediator/mall/ShopPanelMediator.h"

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdShop.h"
#include "me/events/mall/EventShopPanel.h"
#include "me/model/vo/ConfigText.h"
#include "me/view/panel/mall/ShopItemBody.h"
#include "me/view/panel/mall/UIShopMall.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::mall {

using C = me::controller::command::constant::ConstCmdShop;
using E = me::events::mall::EventShopPanel;
using me::view::panel::mall::UIShopMall;
using platform::data::Value;

ShopPanelMediator::ShopPanelMediator(std::shared_ptr<UIShopMall> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

// A notification needs both an entry here and a branch in handleNotification to have an effect.
std::vector<std::string> ShopPanelMediator::listNotificationInterests() const {
    return {C::ShopPanelCommand_show, C::ShopPanelCommand_back, C::ShopPanelCommand_hide,
            C::ShopPanelCommand_buy_callBack,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void ShopPanelMediator::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::card_click) {
        // A card click carries the panel's chosen entry in a typed body, whereas the callbacks
        // below forward paras unchanged.
        auto body = std::make_shared<me::view::panel::mall::ShopItemBody>();
        body->item = panel_->chosen();
        sendNotification(C::ShopPanelCommand, body, C::ShopPanelCommand_card_click);
        return;
    }
    const char* type = typeName == E::close_btn            ? C::ShopPanelCommand_close_btn
                       : typeName == E::buy_btn            ? C::ShopPanelCommand_buy
                       : typeName == E::pay_btn            ? C::ShopPanelCommand_pay
                       : typeName == E::buy_shandow        ? C::ShopPanelCommand_buy_shandow
                       : typeName == E::cardZhichong_click ? C::ShopPanelCommand_cardZhichong_click
                                                           : nullptr;
    // Names outside the table above give null and send nothing.
    if (type) sendNotification(C::ShopPanelCommand, paras, type);
}

void ShopPanelMediator::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIShopMall& panel = *panel_;
    if (name == C::ShopPanelCommand_show || name == C::ShopPanelCommand_back) {
        const Value& body = note.getBody();
        // Element 0 is the shelf and element 1 an optional filter. With show, [3, "a"] gives type
        // 3, element "a" and tabs; with back, [3] gives type 3, element "none" and no tabs. A
        // missing or empty body falls back to type 0.
        const std::int32_t type =
            body.isArray() && body.size() > 0 ? me::model::vo::ConfigText::toInt(body[0]) : 0;
        const Value filter = body.isArray() && body.size() > 1 ? body[1] : Value();
        // A filter that is absent, not a string or empty becomes "none", so fillPanel gets a
        // non-empty element in each case.
        const std::string element =
            filter.isString() && !filter.asString().empty() ? filter.asString() : "none";
        const bool noTabs = name == C::ShopPanelCommand_back;
        // The panel holds this closure, so it captures a weak pointer to avoid an ownership cycle
        // and does nothing once the panel is gone. The other captures are copies, because the
        // notification may not outlive the callback.
        const std::weak_ptr<UIShopMall> weak = panel_;
        panel.showCallback = [weak, type, element, noTabs] {
            if (auto self = weak.lock()) self->fillPanel(type, element, noTabs);
        };
        if (panel.isShown())
            panel.showCallback();
        else
            panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::ShopPanelCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::ShopPanelCommand_buy_callBack) {
        panel.unlock();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        // A closed panel is skipped on a resize.
        if (panel.isShown()) panel.afterShow();
    }
}

}  // namespace me::view::mediator::mall
