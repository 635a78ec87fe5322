/*
 * Opens and closes the contest panel by pairing a mediator's registration with notifications named
 * after the request's type. The close button takes a detour through the hide request, so removal
 * happens in one branch.
 */
#include "me/controller/command/plantRank/CmdPlantRank.h"

#include "App.h"
#include "me/controller/command/constant/PlantRankCommandConst.h"
#include "me/view/mediator/plantRank/PlantRankMediator.h"
#include "me/view/panel/plantRank/UIPlantRank.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::plantRank {

using C = constant::PlantRankCommandConst;
using me::view::mediator::plantRank::PlantRankMediator;

void CmdPlantRank::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::PlantRankCommand_show) {
        auto* f = facade();
        // Registration comes first so that the mediator exists when the show notification is sent.
        if (f && !f->hasMediator(PlantRankMediator::NAME))
            f->registerMediator(
                std::make_shared<PlantRankMediator>(me::view::panel::plantRank::UIPlantRank::getInstance()));
        sendNotification(note.withName(C::PlantRankCommand_show));
    } else if (type == C::PlantRankCommand_hide) {
        // Hide is announced before the removal; in the other order the mediator would miss it.
        sendNotification(note.withName(C::PlantRankCommand_hide));
        if (auto* f = facade()) f->removeMediator(PlantRankMediator::NAME);
    } else if (type == C::PlantRankCommand_close_btn) {
        sendNotification(note.withName(C::PlantRankCommand, C::PlantRankCommand_hide));
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::plantRank
