/*
 * Shows and hides the rules panel through the shared panel steps and brings the main screen back
 * after a hide. This completes the main screen's own rule request, which hides that screen when
 * the rules open.
 */
#include "me/controller/command/kingFight/CmdKingFightRule.h"

#include "me/controller/command/fight/PanelSteps.h"
#include "me/controller/command/kingFight/ConstCmdKingFightMain.h"
#include "me/controller/command/kingFight/ConstCmdKingFightRule.h"
#include "me/view/mediator/kingFight/MdiKingFightRule.h"
#include "me/view/panel/kingFight/UIPanelKingFightRule.h"

namespace me::controller::command::kingFight {

using C = ConstCmdKingFightRule;

void CmdKingFightRule::execute(const platform::mvc::Notification& note) {
    static constexpr me::controller::command::fight::PanelSteps steps{
        C::KingFightCommand_Rule, C::RuleKingFightCommand_show, C::RuleKingFightCommand_hide, ""};
    // The test is the reverse of the one in the sibling commands: a notification the steps did not
    // handle ends here, and a handled one goes on.
    if (!steps.run<me::view::mediator::kingFight::MdiKingFightRule,
                   me::view::panel::kingFight::UIPanelKingFightRule>(facade(), note))
        return;
    // By now the rules panel has been through its hide step, so the main screen opens after it; a
    // show needs nothing more.
    if (note.getType() == C::RuleKingFightCommand_hide)
        sendNotification(ConstCmdKingFightMain::KingFightCommand_Main, platform::data::Value::array(),
                         ConstCmdKingFightMain::MainKingFightCommand_show);
}

}  // namespace me::controller::command::kingFight
