/*
 * Runs the team setup window of the king fight. Show unpacks team, size and id from the body and
 * opens the window with them; the ok and pet list buttons leave as KingFightCommand_Config
 * requests; a changed team or pet then comes back as a notification that updates the open window.
 */
#include "me/view/mediator/kingFight/MdiKingFightConfig.h"

#include <utility>

#include "App.h"
#include "me/controller/command/kingFight/ConstCmdKingFightConfig.h"
#include "me/events/kingFight/EventKingFightConfig.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/mediator/kingFight/KingRoutes.h"
#include "me/view/panel/kingFight/UIPanelKingFightConfig.h"
#include "me/view/panel/kingFight/UIPanelKingFightSign.h"

namespace me::view::mediator::kingFight {

using C = me::controller::command::kingFight::ConstCmdKingFightConfig;
using E = me::events::kingFight::EventKingFightConfig;
using me::view::panel::kingFight::UIPanelKingFightConfig;
using me::view::panel::kingFight::UIPanelKingFightSign;

MdiKingFightConfig::MdiKingFightConfig(std::shared_ptr<UIPanelKingFightConfig> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiKingFightConfig::listNotificationInterests() const {
    return {C::ConfigKingFightCommand_show, C::ConfigKingFightCommand_hide,
            C::ConfigKingFightCommand_changeTeam_callBack, C::ConfigKingFightCommand_petChanged_CallBack};
}

void MdiKingFightConfig::viewComponentCallback(const std::string& typeName,
                                               const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Callbacks other than these two match no route and send nothing.
    KingRoutes::send(C::KingFightCommand_Config, typeName, paras,
                     {{E::ok_btn, C::ConfigKingFightCommand_ok},
                      {E::showPetList_btn, C::ConfigKingFightCommand_showPetList}});
}

void MdiKingFightConfig::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    const auto& body = note.getBody();
    if (name == C::ConfigKingFightCommand_show) {
        // The body is read by position, and a missing part gets a default: [army, 5] gives size 5
        // and id 0, while [army] alone gives size 3 and id 0.
        const auto team = UIPanelKingFightSign::armyOf(
            body.isArray() && body.size() > 0 ? body[0] : platform::data::Value());
        // The 3 applies only when the element is missing. One that is present but not a finite
        // number becomes 0 through intOf, and a fraction is cut, so 2.9 gives 2.
        const auto size = body.isArray() && body.size() > 1 ? KingRoutes::intOf(body[1]) : 3;
        const auto id = body.isArray() && body.size() > 2 ? KingRoutes::intOf(body[2]) : 0;
        showOpened(panel_,
                   [team, size, id](UIPanelKingFightConfig& self) { self.initPanel(team, size, id); });
    } else if (name == C::ConfigKingFightCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (!panel_->isShown()) {
        // Ends both update branches below for a hidden window. Show has to be tested before this
        // point, or a closed window could never be opened.
        return;
    } else if (name == C::ConfigKingFightCommand_changeTeam_callBack) {
        // Here the army may be the first element of an array or the body itself, since first
        // accepts both.
        panel_->changeTeam(UIPanelKingFightSign::armyOf(KingRoutes::first(body)));
    } else if (name == C::ConfigKingFightCommand_petChanged_CallBack) {
        // The body is not read; the panel redraws from what it already holds or can reach.
        panel_->redraw();
    }
}

}  // namespace me::view::mediator::kingFight
