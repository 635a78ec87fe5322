/*
 * Opens the fight result window with the reply carried by the show notification, and routes its
 * close and watch buttons through KingRoutes as GraphicalKingFightResultCommand requests. The
 * close button does not touch the panel; the window goes down when the hide notification comes
 * back.
 */
#include "me/view/mediator/kingFight/MdiGraphicalFightResult.h"

#include <utility>

#include "App.h"
#include "me/controller/command/kingFight/ConstCmdGraphicalKingFightResult.h"
#include "me/events/kingFight/EventGraphicalKingFightResult.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/mediator/kingFight/KingRoutes.h"
#include "me/view/panel/kingFight/UIPanelGraphicalFightResult.h"

namespace me::view::mediator::kingFight {

using C = me::controller::command::kingFight::ConstCmdGraphicalKingFightResult;
using E = me::events::kingFight::EventGraphicalKingFightResult;
using me::view::panel::kingFight::UIPanelGraphicalFightResult;

MdiGraphicalFightResult::MdiGraphicalFightResult(std::shared_ptr<UIPanelGraphicalFightResult> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiGraphicalFightResult::listNotificationInterests() const {
    return {C::GraphicalKingFightResultCommand_show, C::GraphicalKingFightResultCommand_hide};
}

void MdiGraphicalFightResult::viewComponentCallback(const std::string& typeName,
                                                    const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // KingRoutes::send goes through the current Facade, and without one nothing is sent. Its
    // result is ignored, so an unmatched callback is dropped silently.
    KingRoutes::send(C::GraphicalKingFightResultCommand, typeName, paras,
                     {{E::close_btn, C::GraphicalKingFightResultCommand_hide},
                      {E::watch_btn, C::GraphicalKingFightResultCommand_watch}});
}

void MdiGraphicalFightResult::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::GraphicalKingFightResultCommand_show) {
        // An array body gives its first element, an empty array gives null, and any other body is
        // taken whole, so initPanel must accept a null reply.
        const auto reply = KingRoutes::first(note.getBody());
        // Captured by value, so the lambda does not refer to a local of this handler.
        showOpened(panel_, [reply](UIPanelGraphicalFightResult& self) { self.initPanel(reply); });
    } else if (name == C::GraphicalKingFightResultCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    }
}

}  // namespace me::view::mediator::kingFight
