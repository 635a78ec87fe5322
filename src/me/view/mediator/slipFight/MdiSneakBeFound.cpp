#include "me/view/mediator/slipFight/MdiSneakBeFound.h"

#include "me/controller/command/slipFight/ConstCmdSneakBeFound.h"
#include "me/events/slipFight/EventSneakBeFound.h"

namespace me::view::mediator::slipFight {

using C = me::controller::command::slipFight::ConstCmdSneakBeFound;
using E = me::events::slipFight::EventSneakBeFound;
using me::view::panel::sneakFight::UIPanelStealBeFound;
using platform::data::Value;

MdiSneakBeFound::MdiSneakBeFound(std::shared_ptr<UIPanelStealBeFound> panel)
    : SneakPanelMediator(NAME, std::move(panel), C::SneakBeFoundCommand,
                         {{E::close_btn, C::SneakBeFoundCommand_close}}) {}

std::vector<std::string> MdiSneakBeFound::listNotificationInterests() const {
    return {C::SneakBeFoundCommand_show, C::SneakBeFoundCommand_hide, C::SneakBeFoundCommand_close};
}

void MdiSneakBeFound::handleNotification(const platform::mvc::Notification& note) {
    logNote(note);
    if (note.getName() == C::SneakBeFoundCommand_show) {
        const Value reply =
            note.getBody().isArray() && note.getBody().size() > 0 ? note.getBody()[0] : Value();
        showFilled([reply](UIPanelStealBeFound& p) { p.initPanel(reply); });
    } else if (note.getName() == C::SneakBeFoundCommand_hide) {
        hidePanel();
    }
}

}  // namespace me::view::mediator::slipFight
