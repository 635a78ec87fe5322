/*
 * Passes the panel's callbacks on as types of one command and applies incoming notifications to
 * the panel. viewComponentCallback does the outgoing half through a table, and handleNotification
 * opens, hides or fills the panel. The halves don't call each other, so a tap changes nothing on
 * the panel here until a notification arrives. Both halves log the name they receive under NAME.
 */
#include "me/view/mediator/kingFight/MdiKingFightMain.h"

#include <utility>

#include "App.h"
#include "me/controller/command/kingFight/ConstCmdKingFightMain.h"
#include "me/events/kingFight/EventKingFightMain.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/mediator/kingFight/KingRoutes.h"
#include "me/view/panel/kingFight/UIPanelNewKingFightMain.h"

namespace me::view::mediator::kingFight {

using C = me::controller::command::kingFight::ConstCmdKingFightMain;
using E = me::events::kingFight::EventKingFightMain;
using me::view::panel::kingFight::UIPanelNewKingFightMain;

// The base is initialised before panel_, so panel is still set when MediatorBase receives it and
// is moved from only afterwards.
MdiKingFightMain::MdiKingFightMain(std::shared_ptr<UIPanelNewKingFightMain> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiKingFightMain::listNotificationInterests() const {
    return {C::MainKingFightCommand_show, C::MainKingFightCommand_hide, C::MainKingFightCommand_close,
            C::MainKingFightCommand_requestCallBack};
}

void MdiKingFightMain::viewComponentCallback(const std::string& typeName,
                                             const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Pairs a panel event with the type sent under KingFightCommand_Main, so a new button needs
    // its own pair here. close_btn is paired with the _close type, not _hide: this class hides the
    // panel only when the _hide notification comes in.
    KingRoutes::send(C::KingFightCommand_Main, typeName, paras,
                     {{E::close_btn, C::MainKingFightCommand_close},
                      {E::requestMain_btn, C::MainKingFightCommand_request},
                      {E::kingList_btn, C::MainKingFightCommand_KingRecord},
                      {E::curKingFight_signBtn, C::MainKingFightCommand_sign},
                      {E::curKingFight_FightResultBtn, C::MainKingFightCommand_currentKing_QueryFightResult},
                      {E::rule_btn, C::MainKingFightCommand_rule},
                      {E::superKingFight_fightResultBtn, C::MainKingFightCommand_superKing_QueryFightResult},
                      {E::superKingFight_getRewards_btn, C::MainKingFightCommand_superKing_getRewards},
                      {E::KingFight_queryOtheResultBtn, C::MainKingFightCommand_QueryOtherKingFightResult}});
}

void MdiKingFightMain::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::MainKingFightCommand_show) {
        showOpened(panel_, [](UIPanelNewKingFightMain& self) { self.initPanel(); });
    } else if (name == C::MainKingFightCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (name == C::MainKingFightCommand_requestCallBack) {
        // A reply that comes in while the panel is not shown is dropped; nothing is kept for the
        // next opening.
        if (panel_->isShown()) panel_->initPanelCallback(KingRoutes::first(note.getBody()));
    }
}

}  // namespace me::view::mediator::kingFight
