/*
 * Links the phone window to its command. Each recognised tap is mapped through a small table to a
 * request type and sent with the panel's parameters unchanged. In the other direction, show stores
 * a fill callback before showing the window, while the reply to a request refills it directly if
 * it is still open.
 */
#include "me/view/mediator/map/MdiBuidPhone.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdBindPhone.h"
#include "me/events/map/EventBindUserPhone.h"
#include "me/view/panel/map/UIBindUserPhone.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::map {

using C = me::controller::command::constant::ConstCmdBindPhone;
using E = me::events::map::EventBindUserPhone;
using Init = me::controller::command::AppInitCommandConstant;
using me::view::panel::map::UIBindUserPhone;

MdiBuidPhone::MdiBuidPhone(std::shared_ptr<UIBindUserPhone> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiBuidPhone::listNotificationInterests() const {
    return {C::BindPhoneCommand_show, C::BindPhoneCommand_hide, C::BindPhoneCommand_close,
            C::BindPhoneCommand_sendCallback, Init::AppInitCommand_resize};
}

void MdiBuidPhone::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The table is built once, on the first call, and shared by later ones. A new button needs
    // only a new row here.
    static const std::pair<const char*, const char*> calls[] = {
        {E::close_btn, C::BindPhoneCommand_close},
        {E::sendCode_btn, C::BindPhoneCommand_sendCode},
        {E::bindPhone_btn, C::BindPhoneCommand_bindPhone},
        {E::removeBind_btn, C::BindPhoneCommand_removeBind},
    };
    // The comparison is by text, because typeName is a std::string, and the first match ends the
    // loop. A name without a row sends nothing.
    for (const auto& [callback, type] : calls)
        if (typeName == callback) return sendNotification(C::BindPhoneCommand, paras, type);
}

void MdiBuidPhone::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIBindUserPhone& panel = *panel_;
    if (name == C::BindPhoneCommand_show) {
        // The callback lives in the panel, so it must not own the panel; after the panel is
        // destroyed it does nothing.
        std::weak_ptr<UIBindUserPhone> weak = panel_;
        panel.showCallback = [weak] {
            if (auto self = weak.lock()) self->fillPanel();
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::BindPhoneCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::BindPhoneCommand_sendCallback) {
        // The reply can arrive after the window was closed, in which case it is ignored; the next
        // show fills the window anyway.
        if (panel.isShown()) panel.fillPanel();
    } else if (name == Init::AppInitCommand_resize) {
        if (panel.isShown()) panel.afterShow();
    }
}

}  // namespace me::view::mediator::map
