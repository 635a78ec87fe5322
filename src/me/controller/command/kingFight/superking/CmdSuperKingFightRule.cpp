/*
 * Shows and hides the super king rules popup and leads the player back afterwards. It is the other
 * half of the rule step in CmdSuperKingFightMain, which opens this popup and closes the main
 * screen, so the hide step here has to ask for that screen again.
 */
#include "me/controller/command/kingFight/superking/CmdSuperKingFightRule.h"

#include "me/controller/command/fight/PanelSteps.h"
#include "me/controller/command/kingFight/superking/ConstCmdSuperKingFightMain.h"
#include "me/controller/command/kingFight/superking/ConstCmdSuperKingFightRule.h"
#include "me/view/mediator/kingFight/superking/MdiSuperKingRule.h"
#include "me/view/panel/kingFight/superking/UIPanelSuperKingRule.h"

namespace me::controller::command::kingFight::superking {

using C = ConstCmdSuperKingFightRule;

void CmdSuperKingFightRule::execute(const platform::mvc::Notification& note) {
    static constexpr me::controller::command::fight::PanelSteps steps{C::SuperKingFightRuleCommand,
                                                                      C::SuperKingFightRuleCommand_show,
                                                                      C::SuperKingFightRuleCommand_hide, ""};
    // A note that run does not take is dropped without any further action.
    if (!steps.run<me::view::mediator::kingFight::superking::MdiSuperKingRule,
                   me::view::panel::kingFight::superking::UIPanelSuperKingRule>(facade(), note))
        return;
    // Showing also gets this far, so the type is checked again; without the check, opening the
    // popup would reopen the main screen too.
    if (note.getType() == C::SuperKingFightRuleCommand_hide)
        sendNotification(ConstCmdSuperKingFightMain::SuperKingFightMainCommand,
                         platform::data::Value::array(),
                         ConstCmdSuperKingFightMain::SuperKingFightMainCommand_show);
}

}  // namespace me::controller::command::kingFight::superking
