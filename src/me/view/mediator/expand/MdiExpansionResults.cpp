/*
 * Takes the outcome from a show's body and hands it to the panel, and sends the panel's close
 * event out as a command. The outcome goes in directly when the panel is open, otherwise through
 * showCallback. Hide and resize act on the panel alone and read nothing from the notification's
 * body.
 */
#include "me/view/mediator/expand/MdiExpansionResults.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdExpansionResults.h"
#include "me/events/expand/EventExpansionResults.h"
#include "me/view/panel/expand/UIExpansionResults.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::expand {

using C = me::controller::command::constant::ConstCmdExpansionResults;
using me::view::panel::expand::UIExpansionResults;

MdiExpansionResults::MdiExpansionResults(std::shared_ptr<UIExpansionResults> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiExpansionResults::listNotificationInterests() const {
    return {C::ExpansionResultsCommand_show, C::ExpansionResultsCommand_hide,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiExpansionResults::viewComponentCallback(const std::string& typeName,
                                                const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The event's paras travel on unchanged as the command's body; an event with another name is
    // logged and goes no further.
    if (typeName == me::events::expand::EventExpansionResults::closeBtn)
        sendNotification(C::ExpansionResultsCommand, paras, C::ExpansionResultsCommand_close);
}

void MdiExpansionResults::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIExpansionResults& panel = *panel_;
    if (name == C::ExpansionResultsCommand_show) {
        // Held by value because the callback can run after this method has returned, when the
        // reference to the note may no longer be valid.
        const platform::data::Value outcome = note.getBody();
        std::weak_ptr<UIExpansionResults> weak = panel_;
        panel.showCallback = [weak, outcome] {
            if (auto self = weak.lock()) self->fillPanel(outcome);
        };
        // An open panel is refilled in place without a second show call; a closed one depends on
        // the callback set just above.
        if (panel.isShown())
            panel.fillPanel(outcome);
        else
            panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::ExpansionResultsCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::expand
