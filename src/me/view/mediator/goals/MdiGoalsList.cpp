/*
 * Relays goals list presses to the command and drives the panel from the notifications that come
 * back. Presses are translated through a table of callback names and command types, with paras
 * passed on unchanged. A claim thus goes out as a request, and the panel changes only when the
 * reply after the rewards arrives. Showing either refills the open panel or opens it with the fill
 * set as its show callback.
 */
#include "me/view/mediator/goals/MdiGoalsList.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/goals/ConstCmdGoalsList.h"
#include "me/events/goals/EventGoalsListPanel.h"
#include "me/view/panel/goals/UIGoalsList.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::goals {

using C = me::controller::command::goals::ConstCmdGoalsList;
using E = me::events::goals::EventGoalsListPanel;
using panel::goals::UIGoalsList;

MdiGoalsList::MdiGoalsList(std::shared_ptr<UIGoalsList> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiGoalsList::listNotificationInterests() const {
    return {C::GoalsListCommand_show, C::GoalsListCommand_hide, C::GoalsListCommand_close,
            C::GoalsListCommand_callbackAfterGetRewards,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiGoalsList::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The table is static, so it is built on the first call only. A new press that needs no
    // special body takes just one more row.
    static const std::pair<const char*, const char*> kTypes[] = {
        {E::close_btn, C::GoalsListCommand_hide},
        {E::getMainReward, C::GoalsListCommand_getMainGoalRewards},
        {E::getDailyReward, C::GoalsListCommand_getDailyGoalRewards},
        {E::goToDailyGoal, C::GoalsListCommand_goToDailyGoal},
        {E::goToDailyGoalFight, C::GoalsListCommand_goToDailyGoalFight},
    };
    // The comparison is between a std::string and a C string, so it goes by text, not by pointer.
    // The first match sends and returns; a name without a row sends nothing.
    for (const auto& [callback, type] : kTypes)
        if (typeName == callback) return sendNotification(C::GoalsListCommand, paras, type);
}

void MdiGoalsList::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIGoalsList& panel = *panel_;
    if (name == C::GoalsListCommand_show) {
        // An open panel is refilled in place, without a second show. For a closed one the callback
        // must be set before show(), which is what runs it.
        if (panel.isShown()) {
            panel.fillPanel();
        } else {
            std::weak_ptr<UIGoalsList> weak = panel_;
            panel.showCallback = [weak] {
                if (auto self = weak.lock()) self->fillPanel();
            };
            panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
        }
    } else if (name == C::GoalsListCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::GoalsListCommand_callbackAfterGetRewards) {
        const auto& body = note.getBody();
        if (panel.isShown()) panel.callBackAfterGetRewards(static_cast<int>(body[0].toInt()));
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::goals
