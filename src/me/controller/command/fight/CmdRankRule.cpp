/*
 * Leaves show, hide and close of the ladder rules panel entirely to PanelSteps.
 */
#include "me/controller/command/fight/CmdRankRule.h"

#include "me/controller/command/fight/ConstCmdRankRule.h"
#include "me/controller/command/fight/PanelSteps.h"
#include "me/view/mediator/fight/MdiRankRule.h"
#include "me/view/panel/fight/rank/UIRankeRule.h"

namespace me::controller::command::fight {

using C = ConstCmdRankRule;

void CmdRankRule::execute(const platform::mvc::Notification& note) {
    static constexpr PanelSteps steps{C::RankRuleCommand, C::RankRuleCommand_show, C::RankRuleCommand_hide,
                                      C::RankRuleCommand_close};
    // The result is not needed, as the panel has no requests beyond those three; an unknown type
    // leads to no further step here.
    steps.run<me::view::mediator::fight::MdiRankRule, me::view::panel::fight::rank::UIRankeRule>(facade(),
                                                                                                 note);
}

}  // namespace me::controller::command::fight
