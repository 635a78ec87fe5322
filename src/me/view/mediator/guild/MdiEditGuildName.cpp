/*
 * Handles the guild rename dialog's traffic: the close and OK taps become requests to the rename
 * command, and its notifications open, hide or clear the dialog. An OK tap does not close it. The
 * dialog stays until a hide notification comes, so a name that is already taken can be answered by
 * emptying the input for another try.
 */
#include "me/view/mediator/guild/MdiEditGuildName.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdEditGuildName.h"
#include "me/events/guild/EventEditGuildName.h"
#include "me/view/panel/guild/UIEditGuildName.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::guild {

using C = me::controller::command::constant::ConstCmdEditGuildName;
using E = me::events::guild::EventEditGuildName;
using Init = me::controller::command::AppInitCommandConstant;
using me::view::panel::guild::UIEditGuildName;

// Bases are initialised before members, so MediatorBase receives the pointer while the parameter
// still holds it; only then is it moved into panel_.
MdiEditGuildName::MdiEditGuildName(std::shared_ptr<UIEditGuildName> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiEditGuildName::listNotificationInterests() const {
    return {Init::AppInitCommand_resize, C::CmdEditGuildName_show, C::CmdEditGuildName_hide,
            C::CmdEditGuildName_back_nameexist};
}

void MdiEditGuildName::viewComponentCallback(const std::string& typeName,
                                             const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::close_click)
        sendNotification(C::CmdEditGuildName, paras, C::CmdEditGuildName_hide);
    else if (typeName == E::ok_click)
        sendNotification(C::CmdEditGuildName, paras, C::CmdEditGuildName_edit);
}

void MdiEditGuildName::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIEditGuildName& panel = *panel_;
    if (name == C::CmdEditGuildName_show) {
        const auto& body = note.getBody();
        // The first body element becomes the text for the fill. A body that is an empty array, or
        // no array, gives an empty string, and the dialog still opens.
        const std::string text = body.isArray() && body.size() > 0 ? body[0].toString() : std::string();
        std::weak_ptr<UIEditGuildName> weak = panel_;
        // Set anew on each show, so the fill uses the text of the latest one. The text is captured
        // by value because the local is gone once this method returns; the weak pointer keeps the
        // stored callback from owning its own panel.
        panel.showCallback = [weak, text] {
            if (auto self = weak.lock()) self->fillPanel(text);
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::CmdEditGuildName_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::CmdEditGuildName_back_nameexist) {
        panel.clearName();
    } else if (name == Init::AppInitCommand_resize) {
        // A resize matters only to a dialog on screen.
        if (panel.isShown()) panel.afterShow();
    }
}

}  // namespace me::view::mediator::guild
