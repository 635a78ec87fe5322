/*
 * Toggles the rules panel on two notification names and passes its close tap to the command. No
 * content is handed over, so unlike the result panels it needs no show callback and never reads a
 * note's body.
 */
#include "me/view/mediator/fight/MdiRankRule.h"

#include <utility>

#include "App.h"
#include "me/controller/command/fight/ConstCmdRankRule.h"
#include "me/events/fight/EventRankRule.h"
#include "me/view/panel/fight/rank/UIRankeRule.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::fight {

using C = me::controller::command::fight::ConstCmdRankRule;
using me::view::panel::fight::rank::UIRankeRule;

MdiRankRule::MdiRankRule(std::shared_ptr<UIRankeRule> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

// A name handled in handleNotification has to be listed here as well.
std::vector<std::string> MdiRankRule::listNotificationInterests() const {
    return {C::RankRuleCommand_show, C::RankRuleCommand_hide};
}

void MdiRankRule::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == me::events::fight::EventRankRule::closeBtn)
        sendNotification(C::RankRuleCommand, paras, C::RankRuleCommand_close);
}

void MdiRankRule::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::RankRuleCommand_show) {
        // The test makes a repeated show note harmless to an open panel: it is not shown a second
        // time.
        if (!panel_->isShown()) panel_->show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::RankRuleCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    }
}

}  // namespace me::view::mediator::fight
