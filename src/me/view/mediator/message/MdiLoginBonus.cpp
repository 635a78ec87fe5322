/*
 * Brings the login bonus into its window and lets the trigger guide go on once the window is
 * dismissed. The bonus data and the show order are separate notifications: the data is stored as a
 * fill function, and the show notification only puts the panel on screen. Clicks leave as
 * LoginBonusCmd requests with the action in the type.
 */
#include "me/view/mediator/message/MdiLoginBonus.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommand.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdLoginBonus.h"
#include "me/events/message/EventLoginBonus.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/message/UILoginBonus.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::message {

using C = me::controller::command::constant::ConstCmdLoginBonus;
using me::view::panel::message::UILoginBonus;
using platform::data::Value;

MdiLoginBonus::MdiLoginBonus(std::shared_ptr<UILoginBonus> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiLoginBonus::listNotificationInterests() const {
    return {C::LoginBonusCmd_show, C::LoginBonusCmd_back, C::LoginBonusCmd_getBouns_callBack,
            C::LoginBonusCmd_hide, me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiLoginBonus::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    // The close click's hide is a request type here, not a notification name, so it does not reach
    // the hide branch below directly.
    if (typeName == me::events::message::EventLoginBonus::okClick)
        sendNotification(C::LoginBonusCmd, paras, C::LoginBonusCmd_OK);
    else if (typeName == me::events::message::EventLoginBonus::closeClick)
        sendNotification(C::LoginBonusCmd, paras, C::LoginBonusCmd_hide);
}

void MdiLoginBonus::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    UILoginBonus& panel = *panel_;
    if (name == C::LoginBonusCmd_back) {
        const Value body = note.getBody();
        std::weak_ptr<UILoginBonus> weak = panel_;
        // Captures a copy of the body, because the fill may run long after this notification has
        // been handled. New data replaces a fill still waiting, and an open panel is refilled at
        // once.
        panel.showCallback = [weak, body] {
            if (auto self = weak.lock()) self->fill(body[0], body[1]);
        };
        if (panel.isShown()) panel.showCallback();
    } else if (name == C::LoginBonusCmd_show) {
        if (!panel.isShown()) panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::LoginBonusCmd_getBouns_callBack) {
        // The reply to a claim matters only to an open panel, so nothing is kept for a later
        // showing.
        if (panel.isShown()) panel.callBack();
    } else if (name == C::LoginBonusCmd_hide) {
        if (panel.isShown()) panel.hide();
        const auto& user = *me::model::proxy::UserProxy::getInstance().user();
        auto& links = me::controller::command::AppInitCommand::links();
        // The guide is called after the panel is hidden, and only if both index and step are
        // non-zero: index 3 with step 0 does not start it. The link is tested too, as it may not
        // be set.
        if (user.triggerGuideIndex != 0 && user.triggerGuideStep != 0 && links.showTriggerGuide)
            links.showTriggerGuide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::message
