/*
 * Opens one panel in two ways and feeds it record replies while it is shown. The plain opening and
 * the super king opening both take an id from the notification body and differ only in which init
 * method of the panel they run. Requests leave through viewComponentCallback as types of
 * KingFightCommand_Record, and the answers return through handleNotification.
 */
#include "me/view/mediator/kingFight/MdiKingFightRecord.h"

#include <utility>

#include "App.h"
#include "me/controller/command/kingFight/ConstCmdKingFightRecord.h"
#include "me/events/kingFight/EventKingFightRecord.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/mediator/kingFight/KingRoutes.h"
#include "me/view/panel/kingFight/UIPanelKingFightRecord.h"

namespace me::view::mediator::kingFight {

using C = me::controller::command::kingFight::ConstCmdKingFightRecord;
using E = me::events::kingFight::EventKingFightRecord;
using me::view::panel::kingFight::UIPanelKingFightRecord;

MdiKingFightRecord::MdiKingFightRecord(std::shared_ptr<UIPanelKingFightRecord> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiKingFightRecord::listNotificationInterests() const {
    return {C::RecordKingFightCommand_show, C::RecordKingFightCommand_hide,
            C::RecordKingFightCommand_callback, C::RecordKingFightCommand_requestSuperKingRecord_callBack,
            C::RecordKingFightCommand_showSuperKingFightRecord};
}

void MdiKingFightRecord::viewComponentCallback(const std::string& typeName,
                                               const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // close_btn is sent as the _hide type; the panel itself is hidden only when handleNotification
    // receives that name.
    KingRoutes::send(C::KingFightCommand_Record, typeName, paras,
                     {{E::close_btn, C::RecordKingFightCommand_hide},
                      {E::request_btn, C::RecordKingFightCommand_requestKingRecord},
                      {E::requestSuperKingRecord_btn, C::RecordKingFightCommand_requestSuperKingRecord}});
}

void MdiKingFightRecord::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    const auto& body = note.getBody();
    // Evaluated only where it is called, so the body is read as an id just for the two openings
    // and not for replies.
    const auto id = [&] { return KingRoutes::intOf(KingRoutes::first(body)); };
    if (name == C::RecordKingFightCommand_show) {
        const auto i = id();
        // The id is captured by value, so the lambda does not depend on this call's locals
        // whenever showOpened runs it.
        showOpened(panel_, [i](UIPanelKingFightRecord& self) { self.initPanel(i); });
    } else if (name == C::RecordKingFightCommand_showSuperKingFightRecord) {
        const auto i = id();
        showOpened(panel_, [i](UIPanelKingFightRecord& self) { self.initSuperKingRecordPanel(i); });
    } else if (name == C::RecordKingFightCommand_hide) {
        // Needs its own branch ahead of the last one, which would otherwise take a hide for record
        // data.
        if (panel_->isShown()) panel_->hide();
    } else if (panel_->isShown()) {
        // There is no name check here: both reply names end up in this branch, and so would any
        // new interest without a branch of its own. The body is handed over whole, not just its
        // first value.
        panel_->initRecordShow(body);
    }
}

}  // namespace me::view::mediator::kingFight
