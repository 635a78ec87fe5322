/*
 * Opens the sign-up panel for an id and then keeps its main information, team and rank up to date
 * from notifications. The panel's buttons leave as types of KingFightCommand_Sign. Show and hide
 * are dealt with first; the three updates follow a common check that the panel is shown, so
 * updates for a closed panel are dropped.
 */
#include "me/view/mediator/kingFight/MdiKingFightSign.h"

#include <utility>

#include "App.h"
#include "me/controller/command/kingFight/ConstCmdKingFightSign.h"
#include "me/events/kingFight/EventKingFightSign.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/mediator/kingFight/KingRoutes.h"
#include "me/view/panel/kingFight/UIPanelKingFightSign.h"

namespace me::view::mediator::kingFight {

using C = me::controller::command::kingFight::ConstCmdKingFightSign;
using E = me::events::kingFight::EventKingFightSign;
using me::view::panel::kingFight::UIPanelKingFightSign;

MdiKingFightSign::MdiKingFightSign(std::shared_ptr<UIPanelKingFightSign> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiKingFightSign::listNotificationInterests() const {
    return {C::SignKingFightCommand_show, C::SignKingFightCommand_hide,
            C::SignKingFightCommand_requestMain_CallBack, C::SignKingFightCommand_teamUpdate,
            C::SignKingFightCommand_sign_callback};
}

void MdiKingFightSign::viewComponentCallback(const std::string& typeName,
                                             const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // config_btn and sign_btn only send their types; the team and the rank change later, through
    // the teamUpdate and sign_callback notifications.
    KingRoutes::send(C::KingFightCommand_Sign, typeName, paras,
                     {{E::close_btn, C::SignKingFightCommand_hide},
                      {E::request_btn, C::SignKingFightCommand_requestMainInfo},
                      {E::config_btn, C::SignKingFightCommand_config},
                      {E::sign_btn, C::SignKingFightCommand_sign}});
}

void MdiKingFightSign::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    const auto& body = note.getBody();
    if (name == C::SignKingFightCommand_show) {
        // Read before the lambda is made, so the lambda carries a plain id and not a reference to
        // the notification's body.
        const auto id = KingRoutes::intOf(KingRoutes::first(body));
        showOpened(panel_, [id](UIPanelKingFightSign& self) { self.initPanel(id); });
    } else if (name == C::SignKingFightCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (!panel_->isShown()) {
        // Must stay below show, which has to work on a closed panel, and above the updates, which
        // no longer check for themselves.
        return;
    } else if (name == C::SignKingFightCommand_requestMain_CallBack) {
        panel_->initMainfino(body);
    } else if (name == C::SignKingFightCommand_teamUpdate) {
        // armyOf turns the body into the form the panel takes for a team, so the body's layout is
        // known to the panel class and not here.
        panel_->SetFightConfigTeam(UIPanelKingFightSign::armyOf(body));
    } else if (name == C::SignKingFightCommand_sign_callback) {
        const auto rank = KingRoutes::first(body);
        // A null or undefined rank becomes an empty string, so toString is not called on a missing
        // value.
        panel_->setRank(rank.isNull() || rank.isUndefined() ? std::string() : rank.toString());
    }
}

}  // namespace me::view::mediator::kingFight
