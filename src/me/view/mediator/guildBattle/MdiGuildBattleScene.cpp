/*
 * Runs the guild battle map in two steps: a show notification opens and initialises it, and a
 * later callBack notification brings the town list. Panel events leave as one command whose type
 * names the action, and the notifications that come back are matched by name. Town data is not
 * kept here, so a list that arrives while the map is hidden is lost and has to be requested again.
 */
#include "me/view/mediator/guildBattle/MdiGuildBattleScene.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdGuildBattleScene.h"
#include "me/events/guildBattle/EventGuildBattleScene.h"
#include "me/model/vo/guild/GuildBattleTownVo.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/guildBattle/UIPanelNewGuildBattleScene.h"

namespace me::view::mediator::guildBattle {

using C = me::controller::command::constant::ConstCmdGuildBattleScene;
using E = me::events::guildBattle::EventGuildBattleScene;
using me::view::panel::guildBattle::UIPanelNewGuildBattleScene;
using platform::data::Value;

MdiGuildBattleScene::MdiGuildBattleScene(std::shared_ptr<UIPanelNewGuildBattleScene> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiGuildBattleScene::listNotificationInterests() const {
    return {C::GuildBattleSceneCommand_show, C::GuildBattleSceneCommand_hide,
            C::GuildBattleSceneCommand_close, C::GuildBattleSceneCommand_callBack};
}

void MdiGuildBattleScene::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    // The refresh event asks for the data that the callBack branch of handleNotification later
    // consumes. The close event only asks for a hide and leaves the panel as it is.
    if (typeName == E::close_btn)
        sendNotification(C::GuildBattleSceneCommand, paras, C::GuildBattleSceneCommand_hide);
    else if (typeName == E::refreshPanel)
        sendNotification(C::GuildBattleSceneCommand, paras, C::GuildBattleSceneCommand_callBack);
    else if (typeName == E::Fight_Btn)
        sendNotification(C::GuildBattleSceneCommand, paras, C::GuildBattleSceneCommand_fightReults);
}

void MdiGuildBattleScene::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::GuildBattleSceneCommand_show) {
        // Only the initial state is set here; the towns follow through refreshPanel.
        showOpened(panel_, [](UIPanelNewGuildBattleScene& p) { p.initPanel(); });
    } else if (name == C::GuildBattleSceneCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (name == C::GuildBattleSceneCommand_callBack) {
        // The towns are expected in the first element of an array body. With an empty or
        // differently shaped body, listOf gets a default Value and the map is still refreshed with
        // its result, not skipped.
        const Value body = note.getBody();
        if (panel_->isShown())
            panel_->refreshPanel(me::model::vo::guild::GuildBattleTownVo::listOf(
                body.isArray() && body.size() > 0 ? body[0] : Value()));
    }
}

}  // namespace me::view::mediator::guildBattle
