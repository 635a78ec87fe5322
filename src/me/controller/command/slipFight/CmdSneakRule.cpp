/*
 * Shows and hides the sneak rules panel; a close is turned into a hide notification to the same
 * command, so hiding runs through one branch. Other types are ignored without a log line.
 */
#include "me/controller/command/slipFight/CmdSneakRule.h"

#include "me/controller/command/slipFight/ConstCmdSneakRule.h"

namespace me::controller::command::slipFight {

using C = ConstCmdSneakRule;

void CmdSneakRule::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::SneakRuleCommand_show)
        showPanel(C::SneakRuleCommand_show, note.getBody());
    else if (type == C::SneakRuleCommand_hide)
        hidePanel(C::SneakRuleCommand_hide, note.getBody());
    else if (type == C::SneakRuleCommand_close)
        sendNotification(C::SneakRuleCommand, platform::data::Value(), C::SneakRuleCommand_hide);
}

}  // namespace me::controller::command::slipFight
