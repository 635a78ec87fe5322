/*
 * Runs the team configuration panel: show and hide go through the shared panel steps, and the
 * remaining types are passed on to the sign-up screen, the pet picker or the panel's listeners.
 * Bodies are forwarded unchanged.
 */
#include "me/controller/command/kingFight/CmdKingFightConfig.h"

#include "me/controller/command/fight/PanelSteps.h"
#include "me/controller/command/kingFight/ConstCmdKingFightConfig.h"
#include "me/controller/command/kingFight/ConstCmdKingFightSign.h"
#include "me/view/mediator/kingFight/MdiKingFightConfig.h"
#include "me/view/panel/kingFight/UIPanelKingFightConfig.h"

namespace me::controller::command::kingFight {

using C = ConstCmdKingFightConfig;
using platform::data::Value;

void CmdKingFightConfig::execute(const platform::mvc::Notification& note) {
    static constexpr me::controller::command::fight::PanelSteps steps{
        C::KingFightCommand_Config, C::ConfigKingFightCommand_show, C::ConfigKingFightCommand_hide, ""};
    if (steps.run<me::view::mediator::kingFight::MdiKingFightConfig,
                  me::view::panel::kingFight::UIPanelKingFightConfig>(facade(), note))
        return;
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    if (type == C::ConfigKingFightCommand_ok) {
        // Hide is sent under this command's own name, so it comes back through the steps above and
        // closes the panel before the sign-up screen receives the team.
        sendNotification(C::KingFightCommand_Config, Value::array(), C::ConfigKingFightCommand_hide);
        sendNotification(ConstCmdKingFightSign::KingFightCommand_Sign, body,
                         ConstCmdKingFightSign::SignKingFightCommand_teamUpdate);
    } else if (type == C::ConfigKingFightCommand_showPetList) {
        sendNotification("FightConfigPetListCommand", body, "FightConfigPetListCommand_show");
    } else if (type == C::ConfigKingFightCommand_changeTeam_callBack ||
               type == C::ConfigKingFightCommand_petChanged_CallBack) {
        // Here the type becomes the notification's name, which takes the answer out of command
        // routing and to whoever listens for that name.
        sendNotification(type, body);
    }
}

}  // namespace me::controller::command::kingFight
