/*
 * Drives one results panel that serves both the ordinary list and the super king result. An
 * ordinary opening runs initPanel, while ShowSuperKingFightResult opens the panel with a reply it
 * already carries. Later replies are applied only while the panel is shown, and an index query's
 * reply is split into a first load and an automatic refresh. Button callbacks leave as types of
 * KingFightCommand_QueryFightResult.
 */
#include "me/view/mediator/kingFight/MdiKingFightResult.h"

#include <utility>

#include "App.h"
#include "me/controller/command/kingFight/ConstCmdKingFightResult.h"
#include "me/events/kingFight/EventKingFightResult.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/mediator/kingFight/KingRoutes.h"
#include "me/view/panel/kingFight/UIPanelKingFightResult.h"

namespace me::view::mediator::kingFight {

using C = me::controller::command::kingFight::ConstCmdKingFightResult;
using E = me::events::kingFight::EventKingFightResult;
using me::view::panel::kingFight::UIPanelKingFightResult;
using platform::data::Value;

MdiKingFightResult::MdiKingFightResult(std::shared_ptr<UIPanelKingFightResult> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiKingFightResult::listNotificationInterests() const {
    return {C::ResultKingFightCommand_show, C::ResultKingFightCommand_hide,
            C::ResultKingFightCommand_queryTheEndResultLogicsCallBack,
            C::ResultKingFightCommand_queryByIndex_callback, C::ShowSuperKingFightResult};
}

void MdiKingFightResult::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    KingRoutes::send(C::KingFightCommand_QueryFightResult, typeName, paras,
                     {{E::close_btn, C::ResultKingFightCommand_hide},
                      {E::request_btn, C::ResultKingFightCommand_queryByIndex},
                      {E::watch_btn, C::ResultKingFightCommand_watch},
                      {E::requestTheFinshedResult_btn, C::ResultKingFightCommand_queryTheEndResultLogics}});
}

void MdiKingFightResult::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    const auto& body = note.getBody();
    // Both openings stand before the shown check further down, because they must work while the
    // panel is still closed.
    if (name == C::ResultKingFightCommand_show) {
        showOpened(panel_, [](UIPanelKingFightResult& self) { self.initPanel(); });
    } else if (name == C::ShowSuperKingFightResult) {
        // Taken out of the body first and then captured by value, so the lambda holds its own
        // reply when it runs.
        const Value reply = KingRoutes::first(body);
        showOpened(panel_, [reply](UIPanelKingFightResult& self) {
            // This opening shows the query title in place of the other one. Either image may be
            // unset, so each is tested before use.
            if (self.queryTitleImg) self.queryTitleImg->setVisible(true);
            if (self.zhiboTitleImg) self.zhiboTitleImg->setVisible(false);
            self.OnCallbackTheFinshedResult(reply);
        });
    } else if (name == C::ResultKingFightCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (!panel_->isShown()) {
        // Every branch below relies on this check and can use the panel without asking isShown
        // again.
        return;
    } else if (name == C::ResultKingFightCommand_queryTheEndResultLogicsCallBack) {
        panel_->OnCallbackTheFinshedResult(KingRoutes::first(body));
    } else if (name == C::ResultKingFightCommand_queryByIndex_callback) {
        const Value reply = KingRoutes::first(body);
        // The second body element marks an automatic refresh, and a body that is no array or has
        // one element counts as a first load. For example [r, true] goes to
        // autoRefreshResultCallBack(r), while [r] goes to
        // fristQueryFightResultCallback_OnLiving(r).
        const bool autoRefresh = body.isArray() && body.size() > 1 && body[1].toBoolean();
        if (autoRefresh)
            panel_->autoRefreshResultCallBack(reply);
        else
            panel_->fristQueryFightResultCallback_OnLiving(reply);
    }
}

}  // namespace me::view::mediator::kingFight
