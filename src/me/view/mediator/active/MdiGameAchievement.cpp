/*
 * Shows and refills the achievement panel, and passes the panel's own follow-up calls back to it
 * by name. Presses go out as GameAchievementCommand notifications, and results return as separate
 * notifications. The follow-ups and the hide act only on a panel that is on screen.
 */
#include "me/view/mediator/active/MdiGameAchievement.h"

#include <utility>

#include "App.h"
#include "me/controller/command/active/ConstCmdGameAchievement.h"
#include "me/events/active/EventGameAchievement.h"
#include "me/view/panel/chengjiu/UIPanelGameAchieve1.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::active {

using C = me::controller::command::active::ConstCmdGameAchievement;
using E = me::events::active::EventGameAchievement;
using panel::chengjiu::UIPanelGameAchieve1;

MdiGameAchievement::MdiGameAchievement(std::shared_ptr<UIPanelGameAchieve1> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiGameAchievement::listNotificationInterests() const {
    // The close type sent on a press is not in this list. A close press takes the panel away only
    // once a GameAchievementCommand_hide notification follows.
    return {C::GameAchievementCommand_show, C::GameAchievementCommand_hide,
            C::GameAchievementCommand_callBackFunction};
}

void MdiGameAchievement::viewComponentCallback(const std::string& typeName,
                                               const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::close)
        sendNotification(C::GameAchievementCommand, paras, C::GameAchievementCommand_close);
    else if (typeName == E::reward_btn)
        sendNotification(C::GameAchievementCommand, paras, C::GameAchievementCommand_reward_btn);
}

void MdiGameAchievement::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPanelGameAchieve1& panel = *panel_;
    if (name == C::GameAchievementCommand_show) {
        // A visible panel is refilled in place and keeps the show callback it has; only a hidden
        // one gets the callback set and is shown.
        if (panel.isShown()) {
            panel.fillPanel();
        } else {
            // The panel stores this callback, so it holds the panel weakly; a shared pointer here
            // would keep the panel alive for good.
            std::weak_ptr<UIPanelGameAchieve1> weak = panel_;
            panel.showCallback = [weak] {
                if (auto self = weak.lock()) self->fillPanel();
            };
            panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
        }
    } else if (name == C::GameAchievementCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::GameAchievementCommand_callBackFunction) {
        // The first element of the body names the panel callback to run. While the panel is hidden
        // the notification is ignored, as the next show fills the list anew anyway.
        if (panel.isShown()) panel.runCallBack(note.getBody()[0].toString());
    }
}

}  // namespace me::view::mediator::active
