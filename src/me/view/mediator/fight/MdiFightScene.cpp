/*
 * Opens the battle host and feeds it the battle reply, then reports how the battle ended. A show
 * note first asks the host to open and then delivers the reply, directly or through the show
 * callback. When the host calls back, its event name is looked up in a table and sent on as a type
 * of the scene command, with the host's data untouched.
 */
#include "me/view/mediator/fight/MdiFightScene.h"

#include "App.h"
#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/view/panel/fightNew/EventFightScene.h"
#include "me/view/panel/fightNew/UIFightScene.h"

namespace me::view::mediator::fight {

using C = me::controller::command::fight::ConstCmdFightScene;
using me::view::panel::fightNew::EventFightScene;
using platform::data::Value;

MdiFightScene::MdiFightScene(std::shared_ptr<panel::fightNew::UIFightScene> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiFightScene::listNotificationInterests() const {
    return {C::FightSceneCommand_show, C::FightSceneCommand_hide};
}

void MdiFightScene::handleNotification(const platform::mvc::Notification& note) {
    App::log().debug(NAME, note.getName());
    if (note.getName() == C::FightSceneCommand_show) {
        // The host is asked to open before isShown is read, so the test below covers both a host
        // that was already up and one that comes up within this call.
        panel_->showFightScene();
        const Value reply = note.getBody()[0];
        if (panel_->isShown()) {
            panel_->initDatas(reply);
        } else {
            std::weak_ptr<panel::fightNew::UIFightScene> weak = panel_;
            // The reply is captured by value since the note may be gone when the callback runs;
            // the weak pointer keeps the host from owning itself.
            panel_->showCallback = [weak, reply] {
                if (auto p = weak.lock()) p->initDatas(reply);
            };
        }
    } else if (note.getName() == C::FightSceneCommand_hide) {
        panel_->closeFightScene();
    }
}

void MdiFightScene::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    static const std::pair<const char*, const char*> kRoutes[] = {
        {EventFightScene::close_btn, C::FightSceneCommand_close},
        {EventFightScene::onRaceOvered, C::FightSceneCommand_AreanasResult},
        {EventFightScene::onExpansionOvered, C::FightSceneCommand_ExpansionResult},
        {EventFightScene::onRankOverd, C::FightSceneCommand_RankResult},
        {EventFightScene::onMatchOverd, C::FightSceneCommand_MatchResult},
        {EventFightScene::onSneakOvered, C::FightSceneCommand_SneakFight},
        {EventFightScene::onStealBeArrestOvered, C::FightSceneCommand_StealBeArrestResult},
        {EventFightScene::onAttackSaintTreeOverd, C::FightSceneCommand_SaintTreeResult},
    };
    // The first match ends the method, so one callback sends at most one notification; a name
    // outside the table is only logged.
    for (const auto& [callback, type] : kRoutes)
        if (typeName == callback) return sendNotification(C::NAME, paras, type);
}

}  // namespace me::view::mediator::fight
