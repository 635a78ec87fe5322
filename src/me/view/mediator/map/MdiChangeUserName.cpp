/*
 * Connects the rename window with its command. Taps on OK and cancel go out with the panel's
 * parameters, and the outcome comes back as a success or an error notification that clears or sets
 * the warning inside the window. A successful name does not close the window here; that takes a
 * separate hide notification.
 */
#include "me/view/mediator/map/MdiChangeUserName.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdChangeUserName.h"
#include "me/events/map/EventChangeUserName.h"
#include "me/view/panel/map/UIPanelChangeUserName.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::map {

using C = me::controller::command::constant::ConstCmdChangeUserName;
using E = me::events::map::EventChangeUserName;
using Init = me::controller::command::AppInitCommandConstant;
using me::view::panel::map::UIPanelChangeUserName;

MdiChangeUserName::MdiChangeUserName(std::shared_ptr<UIPanelChangeUserName> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiChangeUserName::listNotificationInterests() const {
    return {C::CmdChangeUserName_show, C::CmdChangeUserName_hide, C::CmdChangeUserName_successName,
            C::CmdChangeUserName_errorName, Init::AppInitCommand_resize};
}

void MdiChangeUserName::viewComponentCallback(const std::string& typeName,
                                              const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Cancel is also sent as a request instead of hiding the panel directly, so the command
    // decides what follows. Other callbacks send nothing.
    if (typeName == E::ok_btn)
        sendNotification(C::CmdChangeUserName, paras, C::CmdChangeUserName_ok);
    else if (typeName == E::cancel_btn)
        sendNotification(C::CmdChangeUserName, paras, C::CmdChangeUserName_cancel);
}

void MdiChangeUserName::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPanelChangeUserName& panel = *panel_;
    if (name == C::CmdChangeUserName_show) {
        // A weak pointer is captured because the panel itself keeps the callback, and a shared one
        // would prevent its release.
        std::weak_ptr<UIPanelChangeUserName> weak = panel_;
        panel.showCallback = [weak] {
            if (auto self = weak.lock()) self->fillPanel();
        };
        // The callback has to be in place before this call, as show() is not given the fill in its
        // arguments.
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::CmdChangeUserName_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::CmdChangeUserName_successName) {
        panel.hideWarning();
    } else if (name == C::CmdChangeUserName_errorName) {
        const auto& body = note.getBody();
        // The text sent with the error wins if it is a string in first place: ["Too long"] shows
        // "Too long". An empty array, a first element of another kind or a body that is no array
        // shows the panel's kNameTaken text.
        const bool own = body.isArray() && body.size() > 0 && body[0].isString();
        panel.showWarning(own ? body[0].asString() : std::string(UIPanelChangeUserName::kNameTaken));
    } else if (name == Init::AppInitCommand_resize) {
        if (panel.isShown()) panel.afterShow();
    }
}

}  // namespace me::view::mediator::map
