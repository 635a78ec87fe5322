/*
 * Shows and hides the super king rules panel and reports its close button. The button does not
 * hide the panel directly: its callback goes out as a type of SuperKingFightRuleCommand, and the
 * hide happens once a notification of the _hide name arrives. The body of a notification is never
 * read, as neither action needs data.
 */
#include "me/view/mediator/kingFight/superking/MdiSuperKingRule.h"

#include <utility>

#include "App.h"
#include "me/controller/command/kingFight/superking/ConstCmdSuperKingFightRule.h"
#include "me/events/kingFight/superking/EventSuperKingRule.h"
#include "me/view/mediator/kingFight/KingRoutes.h"
#include "me/view/panel/kingFight/superking/UIPanelSuperKingRule.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::kingFight::superking {

using C = me::controller::command::kingFight::superking::ConstCmdSuperKingFightRule;
using me::view::panel::kingFight::superking::UIPanelSuperKingRule;

// The order matters here: the base takes panel while it is still set, then panel_ takes it over by
// move.
MdiSuperKingRule::MdiSuperKingRule(std::shared_ptr<UIPanelSuperKingRule> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiSuperKingRule::listNotificationInterests() const {
    return {C::SuperKingFightRuleCommand_show, C::SuperKingFightRuleCommand_hide};
}

void MdiSuperKingRule::viewComponentCallback(const std::string& typeName,
                                             const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The same _hide constant serves as the type sent here and as the name awaited in
    // handleNotification.
    me::view::mediator::kingFight::KingRoutes::send(
        C::SuperKingFightRuleCommand, typeName, paras,
        {{me::events::kingFight::superking::EventSuperKingRule::close_btn,
          C::SuperKingFightRuleCommand_hide}});
}

void MdiSuperKingRule::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::SuperKingFightRuleCommand_show) {
        // The shown checks make both actions repeatable: a second show or a second hide has no
        // effect.
        if (!panel_->isShown()) panel_->show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::SuperKingFightRuleCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    }
}

}  // namespace me::view::mediator::kingFight::superking
