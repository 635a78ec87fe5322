/*
 * Handles the ladder result panel, with show, hide and close left to PanelSteps and the return
 * done here. The return clears the battle scene before the panel and asks for the ladder last.
 */
#include "me/controller/command/fight/CmdRankResult.h"

#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/controller/command/fight/ConstCmdRankResult.h"
#include "me/controller/command/fight/ConstCmdRankScene.h"
#include "me/controller/command/fight/PanelSteps.h"
#include "me/view/mediator/fight/MdiRankResult.h"
#include "me/view/panel/fight/rank/UIRankResult.h"

namespace me::controller::command::fight {

using C = ConstCmdRankResult;
using platform::data::Value;

void CmdRankResult::execute(const platform::mvc::Notification& note) {
    static constexpr PanelSteps steps{C::RankResultCommand, C::RankResultCommand_show,
                                      C::RankResultCommand_hide, C::RankResultCommand_close};
    if (steps.run<me::view::mediator::fight::MdiRankResult, me::view::panel::fight::rank::UIRankResult>(
            facade(), note))
        return;
    // Reached only when run did not take the request; a type that matches nothing ends here
    // without a log line.
    if (note.getType() == C::RankResultCommand_return) {
        sendNotification(ConstCmdFightScene::NAME, Value::array(),
                         ConstCmdFightScene::FightSceneCommand_hide);
        sendNotification(C::RankResultCommand, Value::array(), C::RankResultCommand_hide);
        // A show request does not test the ladder's opening hours, so the screen comes back even
        // after closing time; its later actions do the test.
        sendNotification(ConstCmdRankScene::RankCommand, Value(), ConstCmdRankScene::RankCommand_show);
    }
}

}  // namespace me::controller::command::fight
