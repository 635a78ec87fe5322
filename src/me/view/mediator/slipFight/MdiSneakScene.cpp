#include "me/view/mediator/slipFight/MdiSneakScene.h"

#include "me/controller/command/slipFight/ConstCmdSneakScene.h"
#include "me/events/slipFight/EventSneakScene.h"

namespace me::view::mediator::slipFight {

using C = me::controller::command::slipFight::ConstCmdSneakScene;
using E = me::events::slipFight::EventSneakScene;
using me::view::panel::sneakFight::UIPanelSneakScene;
using platform::data::Value;

MdiSneakScene::MdiSneakScene(std::shared_ptr<UIPanelSneakScene> panel)
    : SneakPanelMediator(NAME, std::move(panel), C::SneakSceneCommand,
                         {{E::requestMainInfo, C::SneakSceneCommand_requestMainInfo},
                          {E::close_btn, C::SneakSceneCommand_hide},
                          {E::refresh_btn, C::SneakSceneCommand_refresh},
                          {E::visit_btn, C::SneakSceneCommand_visit},
                          {E::fight_btn, C::SneakSceneCommand_fight},
                          {E::sneak_btn, C::SneakSceneCommand_sneak},
                          {E::config_btn, C::SneakSceneCommand_configAttackTeam},
                          {E::BuySneakCount, C::SneakSceneCommand_BuySneakCount}}) {}

std::vector<std::string> MdiSneakScene::listNotificationInterests() const {
    return {C::SneakSceneCommand_show,
            C::SneakSceneCommand_hide,
            C::SneakSceneCommand_requestMainInfo_callBack,
            C::SneakIntoOtherPlayerSceneCommand_refresh_callBack,
            C::SneakSceneCommand_BuySneakCount_callBack,
            C::SneakIntoOtherPlayerSceneCommand_close};
}

void MdiSneakScene::handleNotification(const platform::mvc::Notification& note) {
    logNote(note);
    const std::string& name = note.getName();
    auto& panel = *panel_;
    if (name == C::SneakSceneCommand_show) {
        showFilled([](UIPanelSneakScene& p) { p.fillPanel(); });
    } else if (name == C::SneakSceneCommand_hide) {
        hidePanel();
    } else if (!panel.isShown()) {
        return;
    } else if (name == C::SneakSceneCommand_requestMainInfo_callBack) {
        panel.requestMainInfoCallBack();
    } else if (name == C::SneakIntoOtherPlayerSceneCommand_refresh_callBack) {
        const Value& body = note.getBody();
        panel.refreshCallBack(body.isArray() && body.size() > 0 ? body[0] : Value::array());
    } else if (name == C::SneakSceneCommand_BuySneakCount_callBack) {
        panel.showTodaySneakCount();
    }
}

}  // namespace me::view::mediator::slipFight
