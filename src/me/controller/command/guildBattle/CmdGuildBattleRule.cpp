/*
 * Runs the rules popup entirely through the shared PanelSteps, giving it the command name, the
 * three step types and the mediator and panel to use.
 */
#include "me/controller/command/guildBattle/CmdGuildBattleRule.h"

#include "me/controller/command/constant/ConstCmdGuildBattleRule.h"
#include "me/controller/command/fight/PanelSteps.h"
#include "me/view/mediator/guildBattle/MdiGuildBattleRule.h"
#include "me/view/panel/guildBattle/UIPanelGuildBattleRule.h"

namespace me::controller::command::guildBattle {

using C = constant::ConstCmdGuildBattleRule;

void CmdGuildBattleRule::execute(const platform::mvc::Notification& note) {
    // The four strings are told apart by position alone: command, show, hide, close. Swapping two
    // would still compile.
    static constexpr command::fight::PanelSteps steps{
        C::GuildBattleRuleCommand, C::GuildBattleRuleCommand_show, C::GuildBattleRuleCommand_hide,
        C::GuildBattleRuleCommand_close};
    steps.run<me::view::mediator::guildBattle::MdiGuildBattleRule,
              me::view::panel::guildBattle::UIPanelGuildBattleRule>(facade(), note);
}

}  // namespace me::controller::command::guildBattle
