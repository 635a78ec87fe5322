/*
 * Shows the outcome of an expansion battle and, on close, takes down the battle scene together
 * with the panel. The mediator is registered at most once, but the outcome is sent on with each
 * show. Closing ends with the mediator's removal, after the notification it has to receive.
 */
#include "me/controller/command/expand/CmdExpansionResults.h"

#include "App.h"
#include "me/controller/command/constant/ConstCmdExpansionResults.h"
#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/view/mediator/expand/MdiExpansionResults.h"
#include "me/view/panel/expand/UIExpansionResults.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::expand {

using C = constant::ConstCmdExpansionResults;
using me::view::mediator::expand::MdiExpansionResults;
using platform::data::Value;

void CmdExpansionResults::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::ExpansionResultsCommand_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiExpansionResults::NAME))
            f->registerMediator(std::make_shared<MdiExpansionResults>(
                me::view::panel::expand::UIExpansionResults::getInstance()));
        sendNotification(C::ExpansionResultsCommand_show, note.getBody());
    } else if (type == C::ExpansionResultsCommand_close) {
        // The battle scene is asked to hide through its own command, so its own cleanup stays
        // there. The results panel's hide follows, while its mediator is still registered.
        sendNotification(fight::ConstCmdFightScene::NAME, Value::array(),
                         fight::ConstCmdFightScene::FightSceneCommand_hide);
        sendNotification(C::ExpansionResultsCommand_hide, note.getBody());
        if (auto* f = facade()) f->removeMediator(MdiExpansionResults::NAME);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::expand
