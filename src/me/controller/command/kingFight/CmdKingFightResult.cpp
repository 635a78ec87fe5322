/*
 * Runs the results list and its queries: opening registers the mediator, and replies from the
 * fight proxy come back to this command as callback types, which are then re-sent for the
 * listeners. The normal and the super king views share one panel and differ in the type sent to
 * it. A watch request leaves the list for the battle scene.
 */
#include "me/controller/command/kingFight/CmdKingFightResult.h"

#include "me/controller/command/fight/ConstCmdFightScene.h"
#include "me/controller/command/kingFight/ConstCmdKingFightResult.h"
#include "me/controller/command/kingFight/KingNote.h"
#include "me/model/proxy/FightProxy.h"
#include "me/view/mediator/kingFight/KingRoutes.h"
#include "me/view/mediator/kingFight/MdiKingFightResult.h"
#include "me/view/panel/kingFight/UIPanelKingFightResult.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::kingFight {

using C = ConstCmdKingFightResult;
using me::model::proxy::FightProxy;
using platform::data::Value;

void CmdKingFightResult::execute(const platform::mvc::Notification& note) {
    using me::view::mediator::kingFight::MdiKingFightResult;
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    auto* f = facade();
    if (!f) return;
    if (type == C::ResultKingFightCommand_show || type == C::ShowSuperKingFightResult) {
        // The mediator must exist before the type is sent below; one that is already registered is
        // kept.
        if (!f->hasMediator(MdiKingFightResult::NAME))
            f->registerMediator(std::make_shared<MdiKingFightResult>(
                me::view::panel::kingFight::UIPanelKingFightResult::getInstance()));
        sendNotification(type, body);
    } else if (type == C::ResultKingFightCommand_hide) {
        sendNotification(type, body);
        f->removeMediator(MdiKingFightResult::NAME);
    } else if (type == C::ResultKingFightCommand_queryByIndex) {
        // Reads an element or gives an empty value past the end, so a short body does not lead to
        // an access out of range.
        const auto at = [&](std::size_t i) { return body.isArray() && body.size() > i ? body[i] : Value(); };
        // The flag plays no part in the query. It is captured and returned as the second element
        // beside the reply, so the receiver can tell which sort of request the answer belongs to.
        const Value autoFlag = at(2);
        FightProxy::getInstance().queryKingFight(
            me::view::mediator::kingFight::KingRoutes::intOf(at(0)),
            me::view::mediator::kingFight::KingRoutes::intOf(at(1)), [autoFlag](const Value& reply) {
                KingNote::send(C::KingFightCommand_QueryFightResult, Value::array({reply, autoFlag}),
                               C::ResultKingFightCommand_queryByIndex_callback);
            });
    } else if (type == C::ResultKingFightCommand_queryTheEndResultLogics) {
        // Unlike the query by index, this one takes no arguments, and its reply travels alone in
        // the array.
        FightProxy::getInstance().kingFightWatch([](const Value& reply) {
            KingNote::send(C::KingFightCommand_QueryFightResult, Value::array({reply}),
                           C::ResultKingFightCommand_queryTheEndResultLogicsCallBack);
        });
    } else if (type == C::ResultKingFightCommand_queryByIndex_callback ||
               type == C::ResultKingFightCommand_queryTheEndResultLogicsCallBack) {
        // Both callback types arrive here from the callbacks above and go out again with the type
        // as their name, the body unchanged.
        sendNotification(type, body);
    } else if (type == C::ResultKingFightCommand_watch) {
        // The viewing mode has to be set first, because showing the scene starts from the proxy's
        // current mode. The first element of the body tells the scene what to replay.
        FightProxy::getInstance()._currentMode = FightProxy::onWatchKingFight;
        using S = me::controller::command::fight::ConstCmdFightScene;
        sendNotification(S::NAME, Value::array({KingNote::first(body)}), S::FightSceneCommand_show);
    }
}

}  // namespace me::controller::command::kingFight
