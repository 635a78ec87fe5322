/*
 * Connects the guild founding screen with its command. The show brings the starting values, which
 * are held in a callback until the panel runs it to fill itself. Taps go out as requests with the
 * panel's paras, and the screen stays up after a founding request until a hide notification
 * arrives. A reply that the name exists clears the name instead.
 */
#include "me/view/mediator/guild/MdiFoundGuild.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdFoundGuild.h"
#include "me/controller/command/guild/CmdFoundGuild.h"
#include "me/events/guild/EventFoundGuild.h"
#include "me/view/panel/guild/UIFoundGuild.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::guild {

using C = me::controller::command::constant::ConstCmdFoundGuild;
using E = me::events::guild::EventFoundGuild;
using Init = me::controller::command::AppInitCommandConstant;
using me::controller::command::guild::CmdFoundGuild;
using me::view::panel::guild::UIFoundGuild;

MdiFoundGuild::MdiFoundGuild(std::shared_ptr<UIFoundGuild> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiFoundGuild::listNotificationInterests() const {
    return {Init::AppInitCommand_resize, C::CmdFoundGuild_show, C::CmdFoundGuild_hide,
            C::CmdFoundGuild_back_nameexist};
}

void MdiFoundGuild::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::close_click)
        sendNotification(C::CmdFoundGuild, paras, C::CmdFoundGuild_hide);
    else if (typeName == E::found_click)
        sendNotification(C::CmdFoundGuild, paras, C::CmdFoundGuild_found);
}

void MdiFoundGuild::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIFoundGuild& panel = *panel_;
    if (name == C::CmdFoundGuild_show) {
        const platform::data::Value& body = note.getBody();
        // The show needs three elements in this order: whether the player can pay, the default
        // name and the default declaration. With [true, "A"] the size is 2, so the show is dropped
        // and the panel stays as it is; extra elements are ignored.
        if (!body.isArray() || body.size() < 3) return;
        const bool canPay = body[0].toBoolean();
        const std::string defName = body[1].toString();
        const std::string defDeclare = body[2].toString();
        std::weak_ptr<UIFoundGuild> weak = panel_;
        // The three values are copied into the callback, since the locals end with this method.
        // The price is different: it is asked for when the callback runs, not when the
        // notification arrives. The weak pointer avoids a cycle, as the panel holds this callback
        // itself.
        panel.showCallback = [weak, canPay, defName, defDeclare] {
            if (auto self = weak.lock()) self->fillPanel(canPay, defName, defDeclare, CmdFoundGuild::price());
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::CmdFoundGuild_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::CmdFoundGuild_back_nameexist) {
        panel.clearName();
    } else if (name == Init::AppInitCommand_resize) {
        // Laid out again only while shown; a resize at another time is ignored.
        if (panel.isShown()) panel.afterShow();
    }
}

}  // namespace me::view::mediator::guild
