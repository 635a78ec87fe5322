/*
 * Shows and hides the rules popup on request and reports its close button as a command. The popup
 * takes no data from the show notification, so nothing has to be unpacked or checked first.
 * Pressing close only sends the request; the popup goes away when a hide notification arrives.
 */
#include "me/view/mediator/guildBattle/MdiGuildBattleRule.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdGuildBattleRule.h"
#include "me/events/guildBattle/EventGuildBattleRule.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/guildBattle/UIPanelGuildBattleRule.h"

namespace me::view::mediator::guildBattle {

using C = me::controller::command::constant::ConstCmdGuildBattleRule;
using E = me::events::guildBattle::EventGuildBattleRule;
using me::view::panel::guildBattle::UIPanelGuildBattleRule;
using platform::data::Value;

MdiGuildBattleRule::MdiGuildBattleRule(std::shared_ptr<UIPanelGuildBattleRule> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiGuildBattleRule::listNotificationInterests() const {
    return {C::GuildBattleRuleCommand_show, C::GuildBattleRuleCommand_hide, C::GuildBattleRuleCommand_close};
}

void MdiGuildBattleRule::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    // The panel's own parameters are forwarded unchanged, and the action travels in the type. Any
    // other callback name is logged and goes no further.
    if (typeName == E::close_btn)
        sendNotification(C::GuildBattleRuleCommand, paras, C::GuildBattleRuleCommand_close);
}

void MdiGuildBattleRule::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::GuildBattleRuleCommand_show) {
        showOpened(panel_, [](UIPanelGuildBattleRule& p) { p.initPanel(); });
    } else if (name == C::GuildBattleRuleCommand_hide) {
        // A hide that arrives while the popup is not showing has no effect.
        if (panel_->isShown()) panel_->hide();
    }
}

}  // namespace me::view::mediator::guildBattle
