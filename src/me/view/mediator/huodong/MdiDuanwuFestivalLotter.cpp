/*
 * Drives the card flip window through its rounds. The window's events are translated into command
 * types, and the results of a deal or a flip, or their cancellation, come back as notifications
 * that are passed straight to the window. Showing and hiding are handled first, since they must
 * work in their own right; all later branches need an open window. No round state is kept here.
 */
#include "me/view/mediator/huodong/MdiDuanwuFestivalLotter.h"

#include <utility>

#include "me/controller/command/constant/ConstCmdDuanwuFestivalLotter.h"
#include "me/events/huodong/EventDuanwuFestivalLotter.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/huodong/UIPanelDuanwuFestivalLotter.h"

namespace me::view::mediator::huodong {

using C = me::controller::command::constant::ConstCmdDuanwuFestivalLotter;
using E = me::events::huodong::EventDuanwuFestivalLotter;
using me::view::panel::huodong::UIPanelDuanwuFestivalLotter;

MdiDuanwuFestivalLotter::MdiDuanwuFestivalLotter(std::shared_ptr<UIPanelDuanwuFestivalLotter> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiDuanwuFestivalLotter::listNotificationInterests() const {
    return {C::show,
            C::hide,
            C::close,
            C::refresh_callBack,
            C::refresh_cancelOpe,
            C::lotter_callBack,
            C::lotter_cancelOpe,
            C::updateUserInfo};
}

void MdiDuanwuFestivalLotter::viewComponentCallback(const std::string& typeName,
                                                    const platform::data::Value& paras) {
    // Each event name is mapped to one command type, and the chain ends in nullptr so that an
    // unknown event sends nothing.
    const char* type = typeName == E::close      ? C::close
                       : typeName == E::shopBtn  ? C::RechargeCash
                       : typeName == E::refresh  ? C::refresh
                       : typeName == E::lotter   ? C::lotter
                       : typeName == E::lastRank ? C::lastRank
                       : typeName == E::buyItem  ? C::buyItem
                                                 : nullptr;
    if (type) sendNotification(C::DuanwuFestivalLotterCommand, paras, type);
}

void MdiDuanwuFestivalLotter::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    UIPanelDuanwuFestivalLotter& panel = *panel_;
    const auto& b = note.getBody();
    if (name == C::show) {
        showOpened(panel_, [](UIPanelDuanwuFestivalLotter& w) { w.fill(); });
        return;
    }
    if (name == C::hide) {
        if (panel.isShown()) panel.hide();
        return;
    }
    // This guard serves all the branches below. It has to stay after the show branch, or a hidden
    // window could never be opened. A result that arrives after the window was closed is dropped
    // here.
    if (!panel.isShown()) return;
    if (name == C::refresh_callBack) {
        // An empty body still reaches onDeal, as a default Value, so the window is told about the
        // deal's answer in either case.
        panel.onDeal(b.isArray() && b.size() > 0 ? b[0] : platform::data::Value());
    } else if (name == C::refresh_cancelOpe) {
        panel.onDealCancelled();
    } else if (name == C::lotter_callBack) {
        // A flip needs all three elements, and a shorter array is ignored. For example, ["5", 2,
        // 30] becomes onFlip("5", 2, 30).
        if (b.isArray() && b.size() >= 3)
            panel.onFlip(b[0].isString() ? b[0].asString() : b[0].toString(), static_cast<int>(b[1].toInt()),
                         static_cast<std::int32_t>(b[2].toInt()));
    } else if (name == C::lotter_cancelOpe) {
        panel.onFlipCancelled();
    } else if (name == C::updateUserInfo) {
        panel.initShowUserInfo();
    }
}

}  // namespace me::view::mediator::huodong
