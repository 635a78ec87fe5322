/*
 * Couples one mall panel to the notification system in both directions. Notifications it
 * subscribes to drive the panel, and the panel's callbacks leave as one command name whose type
 * argument tells the action. Opening takes two steps: the fill is first stored on the panel as
 * showCallback, then run directly if the panel is already up, or else left in place while show()
 * is called.
 */
#include "me/view/mediator/mall/BuildShopMediator.h"

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdBuildShop.h"
#include "me/events/mall/EventBuildShopPanel.h"
#include "me/model/vo/ConfigText.h"
#include "me/view/panel/mall/ShopItemBody.h"
#include "me/view/panel/mall/UIBuildMall.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::mall {

using C = me::controller::command::constant::ConstCmdBuildShop;
using E = me::events::mall::EventBuildShopPanel;
using me::view::panel::mall::UIBuildMall;
using platform::data::Value;

// Base classes are initialised before members, so MediatorBase gets its copy of the pointer before
// the move empties the parameter.
BuildShopMediator::BuildShopMediator(std::shared_ptr<UIBuildMall> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> BuildShopMediator::listNotificationInterests() const {
    return {C::BuildShopPanelCommand_show, C::BuildShopPanelCommand_hide,
            C::BuildShopPanelCommand_buy_callBack,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void BuildShopMediator::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::card_click) {
        auto body = std::make_shared<me::view::panel::mall::ShopItemBody>();
        // The entry is read from the panel at the moment of the click; paras is not forwarded for
        // this callback.
        body->item = panel_->chosen();
        sendNotification(C::BuildShopPanelCommand, body, C::BuildShopPanelCommand_card_click);
        return;
    }
    const char* type = typeName == E::close_btn ? C::BuildShopPanelCommand_close_btn
                       : typeName == E::buy_btn ? C::BuildShopPanelCommand_buy_btn
                                                : nullptr;
    // A callback that matches no known name leaves type null and is dropped after the log line.
    if (type) sendNotification(C::BuildShopPanelCommand, paras, type);
}

void BuildShopMediator::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIBuildMall& panel = *panel_;
    if (name == C::BuildShopPanelCommand_show) {
        const Value& body = note.getBody();
        // The tab comes from the first array element: a body of [3] selects 3, while an empty
        // array or a body that is no array selects 0.
        const std::int32_t type =
            body.isArray() && body.size() > 0 ? me::model::vo::ConfigText::toInt(body[0]) : 0;
        // The closure is stored inside the panel itself, so a shared pointer here would make the
        // panel keep itself alive.
        const std::weak_ptr<UIBuildMall> weak = panel_;
        panel.showCallback = [weak, type] {
            if (auto self = weak.lock()) self->fillPanel(type, 1, false);
        };
        // A panel already on screen is refilled in place instead of being shown a second time.
        if (panel.isShown())
            panel.showCallback();
        else
            panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::BuildShopPanelCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::BuildShopPanelCommand_buy_callBack) {
        panel.unlock();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        if (panel.isShown()) panel.afterShow();
    }
}

}  // namespace me::view::mediator::mall
