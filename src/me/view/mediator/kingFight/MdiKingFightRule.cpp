/*
 * Opens and closes a panel that needs no data from the notification body. The close button is sent
 * out as a type of KingFightCommand_Rule, and the panel is hidden when a notification with that
 * same constant as its name reaches handleNotification.
 */
#include "me/view/mediator/kingFight/MdiKingFightRule.h"

#include <utility>

#include "App.h"
#include "me/controller/command/kingFight/ConstCmdKingFightRule.h"
#include "me/events/kingFight/EventKingFightRule.h"
#include "me/view/mediator/kingFight/KingRoutes.h"
#include "me/view/panel/kingFight/UIPanelKingFightRule.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::kingFight {

using C = me::controller::command::kingFight::ConstCmdKingFightRule;
using me::view::panel::kingFight::UIPanelKingFightRule;

// MediatorBase gets panel before the move into panel_ empties it, since bases are initialised
// first.
MdiKingFightRule::MdiKingFightRule(std::shared_ptr<UIPanelKingFightRule> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiKingFightRule::listNotificationInterests() const {
    return {C::RuleKingFightCommand_show, C::RuleKingFightCommand_hide};
}

void MdiKingFightRule::viewComponentCallback(const std::string& typeName,
                                             const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The table has a single pair, so close_btn is the one callback given a command type here.
    KingRoutes::send(C::KingFightCommand_Rule, typeName, paras,
                     {{me::events::kingFight::EventKingFightRule::close_btn, C::RuleKingFightCommand_hide}});
}

void MdiKingFightRule::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::RuleKingFightCommand_show) {
        // A repeated show leaves an open popup as it is.
        if (!panel_->isShown()) panel_->show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::RuleKingFightCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    }
}

}  // namespace me::view::mediator::kingFight
