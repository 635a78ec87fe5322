/*
 * Puts a league result on its panel and sends the player's return tap back to the command. The
 * result travels in the first element of the show note's body and goes to fillPanel as it is,
 * without being examined here.
 */
#include "me/view/mediator/fight/MdiMatchResult.h"

#include <utility>

#include "App.h"
#include "me/controller/command/fight/ConstCmdMatchResult.h"
#include "me/events/fight/EventMatchResult.h"
#include "me/view/panel/fight/match/UIMatchResult.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::fight {

using C = me::controller::command::fight::ConstCmdMatchResult;
using me::view::panel::fight::match::UIMatchResult;

MdiMatchResult::MdiMatchResult(std::shared_ptr<UIMatchResult> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiMatchResult::listNotificationInterests() const {
    return {C::MatchResultCommand_show, C::MatchResultCommand_hide};
}

void MdiMatchResult::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == me::events::fight::EventMatchResult::returnBtn)
        sendNotification(C::MatchResultCommand, paras, C::MatchResultCommand_return);
}

void MdiMatchResult::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIMatchResult& panel = *panel_;
    if (name == C::MatchResultCommand_show) {
        // Held in a Value of its own because the callback below can outlive the note.
        const platform::data::Value result = note.getBody()[0];
        // A panel that is already up is refilled in place; calling show again is not needed for a
        // second result.
        if (panel.isShown()) {
            panel.fillPanel(result);
        } else {
            std::weak_ptr<UIMatchResult> weak = panel_;
            // If the panel has been destroyed before the callback runs, lock gives null and the
            // fill is skipped.
            panel.showCallback = [weak, result] {
                if (auto self = weak.lock()) self->fillPanel(result);
            };
            panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
        }
    } else if (name == C::MatchResultCommand_hide) {
        if (panel.isShown()) panel.hide();
    }
}

}  // namespace me::view::mediator::fight
