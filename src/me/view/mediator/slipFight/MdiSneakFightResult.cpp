#include "me/view/mediator/slipFight/MdiSneakFightResult.h"

#include "me/controller/command/slipFight/ConstCmdSneakFightResult.h"
#include "me/events/slipFight/EventSneakFightResult.h"

namespace me::view::mediator::slipFight {

using C = me::controller::command::slipFight::ConstCmdSneakFightResult;
using E = me::events::slipFight::EventSneakFightResult;
using me::view::panel::sneakFight::UIPanelSneakFightResult;
using platform::data::Value;

MdiSneakFightResult::MdiSneakFightResult(std::shared_ptr<UIPanelSneakFightResult> panel)
    : SneakPanelMediator(NAME, std::move(panel), C::SneakFightResultCommand,
                         {{E::returnBtn, C::SneakFightResultCommand_return}}) {}

std::vector<std::string> MdiSneakFightResult::listNotificationInterests() const {
    return {C::SneakFightResultCommand_show, C::SneakFightResultCommand_hide,
            C::SneakFightResultCommand_close};
}

void MdiSneakFightResult::handleNotification(const platform::mvc::Notification& note) {
    logNote(note);
    if (note.getName() == C::SneakFightResultCommand_show) {
        const Value record =
            note.getBody().isArray() && note.getBody().size() > 0 ? note.getBody()[0] : Value();
        showFilled([record](UIPanelSneakFightResult& p) { p.fillPanel(record); });
    } else if (note.getName() == C::SneakFightResultCommand_hide) {
        hidePanel();
    }
}

}  // namespace me::view::mediator::slipFight
