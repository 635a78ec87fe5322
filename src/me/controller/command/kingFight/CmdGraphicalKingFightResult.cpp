/*
 * Opens and hides the bracket panel through the shared panel steps and, for a watch request,
 * switches the fight proxy to king-fight viewing and opens the battle scene. Types that neither
 * part knows are ignored.
 */
#include "me/controller/command/kingFight/CmdGraphicalKingFightResult.h"

#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/controller/command/fight/PanelSteps.h"
#include "me/controller/command/kingFight/ConstCmdGraphicalKingFightResult.h"
#include "me/controller/command/kingFight/KingNote.h"
#include "me/model/proxy/FightProxy.h"
#include "me/view/mediator/kingFight/MdiGraphicalFightResult.h"
#include "me/view/panel/kingFight/UIPanelGraphicalFightResult.h"

namespace me::controller::command::kingFight {

using C = ConstCmdGraphicalKingFightResult;
using platform::data::Value;

void CmdGraphicalKingFightResult::execute(const platform::mvc::Notification& note) {
    // The steps pair the command's name with its show and hide types; the empty last entry means
    // this panel has no close type. A true result from run means the notification has been dealt
    // with.
    static constexpr me::controller::command::fight::PanelSteps steps{
        C::GraphicalKingFightResultCommand, C::GraphicalKingFightResultCommand_show,
        C::GraphicalKingFightResultCommand_hide, ""};
    if (steps.run<me::view::mediator::kingFight::MdiGraphicalFightResult,
                  me::view::panel::kingFight::UIPanelGraphicalFightResult>(facade(), note))
        return;
    if (note.getType() == C::GraphicalKingFightResultCommand_watch) {
        using me::model::proxy::FightProxy;
        // The mode is set before the scene is asked to show, so the scene finds it in place when
        // it opens.
        FightProxy::getInstance()._currentMode = FightProxy::onWatchKingFight;
        using S = me::controller::command::fight::ConstCmdFightScene;
        sendNotification(S::NAME, Value::array({KingNote::first(note.getBody())}), S::FightSceneCommand_show);
    }
}

}  // namespace me::controller::command::kingFight
