/*
 * Drives the guild battle map: its mediator's lifetime, the resource information it is filled
 * from, and the step from a town to that town's duel list. Data comes from the same main
 * information request as the entry screen's, but only one part of the reply is passed on. Choosing
 * a town leads on to the duel list command, unless the town is the holy city and the entry panel
 * reports it closed.
 */
#include "me/controller/command/guildBattle/CmdGuildBattleScene.h"

#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdGuildBattleFight.h"
#include "me/controller/command/constant/ConstCmdGuildBattleScene.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/vo/guild/GuildBattleTownVo.h"
#include "me/view/mediator/guildBattle/MdiGuildBattleScene.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/guildBattle/UIPanelNewGuildBattle.h"
#include "me/view/panel/guildBattle/UIPanelNewGuildBattleScene.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::guildBattle {

using C = constant::ConstCmdGuildBattleScene;
using me::view::mediator::guildBattle::MdiGuildBattleScene;
using platform::data::Value;

void CmdGuildBattleScene::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    if (!f) return;
    if (type == C::GuildBattleSceneCommand_show) {
        // A second show finds the mediator registered and only relays the notification again.
        if (!f->hasMediator(MdiGuildBattleScene::NAME))
            f->registerMediator(std::make_shared<MdiGuildBattleScene>(
                me::view::panel::guildBattle::UIPanelNewGuildBattleScene::getInstance()));
        f->sendNotification(note.withName(C::GuildBattleSceneCommand_show));
    } else if (type == C::GuildBattleSceneCommand_close) {
        // Close does no work of its own; it comes back to this command as a hide, which relays and
        // then removes the mediator.
        f->sendNotification(C::GuildBattleSceneCommand, Value::array(), C::GuildBattleSceneCommand_hide);
    } else if (type == C::GuildBattleSceneCommand_hide) {
        f->sendNotification(note.withName(C::GuildBattleSceneCommand_hide));
        f->removeMediator(MdiGuildBattleScene::NAME);
    } else if (type == C::GuildBattleSceneCommand_callBack) {
        me::model::proxy::GuildProxy::getInstance().mainInfo([](const Value& reply) {
            // Receivers get a one-element array holding the resource part, or nil in its place
            // when the reply is no object.
            me::ApplicationFacade::getInstance().sendNotification(
                C::GuildBattleSceneCommand_callBack,
                Value::array({reply.isObject() ? reply["resInfo"] : Value()}));
        });
    } else if (type == C::GuildBattleSceneCommand_fightReults) {
        const Value& body = note.getBody();
        // A missing or empty body counts as town 0 for the check below.
        const std::int32_t town =
            body.isArray() && body.size() > 0 ? static_cast<std::int32_t>(body[0].toInt()) : 0;
        // Both conditions must hold for the refusal: other towns are never stopped here, and the
        // holy city passes as soon as its battle is open.
        if (town == me::model::vo::guild::GuildBattleTownVo::kHolyCity &&
            !me::view::panel::guildBattle::UIPanelNewGuildBattle::holyOpen()) {
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(
                "周日跨服圣城争夺战，暂未开放！敬请期待～");
            return;
        }
        // The original note is readdressed, not rebuilt, so the town number in its body travels on
        // to the duel list.
        f->sendNotification(note.withName(constant::ConstCmdGuildBattleFight::GuildBattleFightCommand,
                                          constant::ConstCmdGuildBattleFight::GuildBattleFightCommand_show));
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::guildBattle
