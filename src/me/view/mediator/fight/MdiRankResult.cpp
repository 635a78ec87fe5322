/*
 * Delivers a ladder result to its panel in one of two ways, depending on whether the panel is up,
 * and forwards the return tap to the command. The mediator keeps no copy of the result after the
 * show, so each show note has to carry it as the first body element.
 */
#include "me/view/mediator/fight/MdiRankResult.h"

#include <utility>

#include "App.h"
#include "me/controller/command/fight/ConstCmdRankResult.h"
#include "me/events/fight/EventRankResult.h"
#include "me/view/panel/fight/rank/UIRankResult.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::fight {

using C = me::controller::command::fight::ConstCmdRankResult;
using me::view::panel::fight::rank::UIRankResult;

MdiRankResult::MdiRankResult(std::shared_ptr<UIRankResult> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiRankResult::listNotificationInterests() const {
    return {C::RankResultCommand_show, C::RankResultCommand_hide};
}

void MdiRankResult::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The tap only sends the return type; the panel is not hidden until a hide note comes in.
    if (typeName == me::events::fight::EventRankResult::returnBtn)
        sendNotification(C::RankResultCommand, paras, C::RankResultCommand_return);
}

void MdiRankResult::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIRankResult& panel = *panel_;
    if (name == C::RankResultCommand_show) {
        const platform::data::Value result = note.getBody()[0];
        if (panel.isShown()) {
            panel.fillPanel(result);
        } else {
            std::weak_ptr<UIRankResult> weak = panel_;
            // Takes the result by value and the panel weakly: the first outlives the note, the
            // second avoids a panel that owns itself through its callback.
            panel.showCallback = [weak, result] {
                if (auto self = weak.lock()) self->fillPanel(result);
            };
            panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
        }
    } else if (name == C::RankResultCommand_hide) {
        if (panel.isShown()) panel.hide();
    }
}

}  // namespace me::view::mediator::fight
