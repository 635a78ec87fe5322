/*
 * Opens the game help window and reports its close click. Each show notification starts the help
 * from page 1 again, whatever page was open before, and the click only sends a request: the window
 * is taken down by the hide notification.
 */
#include "me/view/mediator/message/MdiGameHelp.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdGameHelp.h"
#include "me/events/message/EventGameHelp.h"
#include "me/view/panel/message/UIGameHelp.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::message {

using C = me::controller::command::constant::ConstCmdGameHelp;
using E = me::events::message::EventGameHelp;
using me::view::panel::message::UIGameHelp;

MdiGameHelp::MdiGameHelp(std::shared_ptr<UIGameHelp> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiGameHelp::listNotificationInterests() const {
    return {C::GameHelpCommand_show, C::GameHelpCommand_hide, C::GameHelpCommand_close};
}

void MdiGameHelp::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::close_btn) sendNotification(C::GameHelpCommand, paras, C::GameHelpCommand_close);
}

void MdiGameHelp::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIGameHelp& panel = *panel_;
    if (name == C::GameHelpCommand_show) {
        std::weak_ptr<UIGameHelp> weak = panel_;
        // The callback has to be set before show, so that it is in place when the panel appears.
        // It holds the panel weakly because the panel stores it, and a shared pointer would make
        // the panel own itself.
        panel.showCallback = [weak] {
            if (auto self = weak.lock()) self->fillPanel(1);
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::GameHelpCommand_hide) {
        if (panel.isShown()) panel.hide();
    }
}

}  // namespace me::view::mediator::message
