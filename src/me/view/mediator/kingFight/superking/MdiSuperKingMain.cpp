/*
 * Links the super king main panel to SuperKingFightMainCommand. Events from the panel are
 * translated to command types by a table, and three notification names act on the panel: one opens
 * it, one hides it and one fills it with the main reply. The mediator keeps no data of its own
 * besides the panel, so what a reply brings is passed straight on.
 */
#include "me/view/mediator/kingFight/superking/MdiSuperKingMain.h"

#include <utility>

#include "App.h"
#include "me/controller/command/kingFight/superking/ConstCmdSuperKingFightMain.h"
#include "me/events/kingFight/superking/EventSuperKingMain.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/mediator/kingFight/KingRoutes.h"
#include "me/view/panel/kingFight/superking/UIPanelNewSuperKingMain.h"

namespace me::view::mediator::kingFight::superking {

using C = me::controller::command::kingFight::superking::ConstCmdSuperKingFightMain;
using E = me::events::kingFight::superking::EventSuperKingMain;
using me::view::mediator::kingFight::KingRoutes;
using me::view::panel::kingFight::superking::UIPanelNewSuperKingMain;

MdiSuperKingMain::MdiSuperKingMain(std::shared_ptr<UIPanelNewSuperKingMain> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

// A name that handleNotification acts on has to be listed here too, so the two methods must be
// changed together.
std::vector<std::string> MdiSuperKingMain::listNotificationInterests() const {
    return {C::SuperKingFightMainCommand_show, C::SuperKingFightMainCommand_hide,
            C::SuperKingFightMainCommand_close, C::SuperKingFightMainCommand_requestMainInfo_CallBack};
}

void MdiSuperKingMain::viewComponentCallback(const std::string& typeName,
                                             const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The first argument is the command's name and the table's right-hand side its type. For
    // example rule_btn is paired with SuperKingFightMainCommand_rule. close_btn maps to _close, so
    // hiding the panel is left to a separate _hide notification.
    KingRoutes::send(
        C::SuperKingFightMainCommand, typeName, paras,
        {{E::close_btn, C::SuperKingFightMainCommand_close},
         {E::requestMain_btn, C::SuperKingFightMainCommand_requestMainInfo},
         {E::currentSuperKing_queryFightbtn, C::SuperKingFightMainCommand_currentSuperKing_queryFightResult},
         {E::kingList_btn, C::SuperKingFightMainCommand_KingRecord},
         {E::rule_btn, C::SuperKingFightMainCommand_rule},
         {E::queryOtherKingFightResult, C::SuperKingFightMainCommand_QueryOtherKingFightResult}});
}

void MdiSuperKingMain::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::SuperKingFightMainCommand_show) {
        // The opening uses nothing from the body; the content follows with the
        // requestMainInfo_CallBack notification.
        showOpened(panel_, [](UIPanelNewSuperKingMain& self) { self.initPanel(); });
    } else if (name == C::SuperKingFightMainCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (name == C::SuperKingFightMainCommand_requestMainInfo_CallBack) {
        // The panel receives what KingRoutes::first takes from the body, not the whole body, and
        // only while it is shown.
        if (panel_->isShown()) panel_->initPanelCallback(KingRoutes::first(note.getBody()));
    }
}

}  // namespace me::view::mediator::kingFight::superking
