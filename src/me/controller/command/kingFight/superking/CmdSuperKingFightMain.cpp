/*
 * Runs the super king main screen: its opening and closing, its server queries and the ways out to
 * the kings list, the results, the rules and the bracket. Its own main information comes back as a
 * second notification to this command, which passes it on with the type as the name. Replies meant
 * for other screens go straight to those screens' commands, wrapped in a one-element list.
 */
#include "me/controller/command/kingFight/superking/CmdSuperKingFightMain.h"

#include "me/controller/command/fight/PanelSteps.h"
#include "me/controller/command/kingFight/ConstCmdGraphicalKingFightResult.h"
#include "me/controller/command/kingFight/ConstCmdKingFightRecord.h"
#include "me/controller/command/kingFight/ConstCmdKingFightResult.h"
#include "me/controller/command/kingFight/KingNote.h"
#include "me/controller/command/kingFight/superking/ConstCmdSuperKingFightMain.h"
#include "me/controller/command/kingFight/superking/ConstCmdSuperKingFightRule.h"
#include "me/model/proxy/FightProxy.h"
#include "me/view/mediator/kingFight/KingRoutes.h"
#include "me/view/mediator/kingFight/superking/MdiSuperKingMain.h"
#include "me/view/panel/kingFight/superking/UIPanelNewSuperKingMain.h"

namespace me::controller::command::kingFight::superking {

using C = ConstCmdSuperKingFightMain;
using me::model::proxy::FightProxy;
using platform::data::Value;

void CmdSuperKingFightMain::execute(const platform::mvc::Notification& note) {
    static constexpr me::controller::command::fight::PanelSteps steps{
        C::SuperKingFightMainCommand, C::SuperKingFightMainCommand_show, C::SuperKingFightMainCommand_hide,
        C::SuperKingFightMainCommand_close};
    // Show, hide and close are handed to run together with the mediator and panel types; a true
    // result leaves nothing for the branches below.
    if (steps.run<me::view::mediator::kingFight::superking::MdiSuperKingMain,
                  me::view::panel::kingFight::superking::UIPanelNewSuperKingMain>(facade(), note))
        return;
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    auto& fight = FightProxy::getInstance();
    if (type == C::SuperKingFightMainCommand_requestMainInfo) {
        // The lambda captures nothing, so it does not depend on this command object still existing
        // when the reply comes.
        fight.superKingFightMainInfo([](const Value& reply) {
            KingNote::send(C::SuperKingFightMainCommand, Value::array({reply}),
                           C::SuperKingFightMainCommand_requestMainInfo_CallBack);
        });
    } else if (type == C::SuperKingFightMainCommand_requestMainInfo_CallBack) {
        sendNotification(type, body);
    } else if (type == C::SuperKingFightMainCommand_KingRecord) {
        // The kings list gets the bare first element: a body of [x] goes on as x, and an empty
        // list as null.
        sendNotification(ConstCmdKingFightRecord::KingFightCommand_Record, KingNote::first(body),
                         ConstCmdKingFightRecord::RecordKingFightCommand_showSuperKingFightRecord);
    } else if (type == C::SuperKingFightMainCommand_currentSuperKing_queryFightResult) {
        // This screen is not closed here; the results are requested and shown on reply.
        fight.superKingFightWatch([](const Value& reply) {
            KingNote::send(ConstCmdKingFightResult::KingFightCommand_QueryFightResult, Value::array({reply}),
                           ConstCmdKingFightResult::ShowSuperKingFightResult);
        });
    } else if (type == C::SuperKingFightMainCommand_rule) {
        // The rules popup is asked for first and this screen closed after it.
        // CmdSuperKingFightRule shows this screen again when the popup is hidden.
        sendNotification(ConstCmdSuperKingFightRule::SuperKingFightRuleCommand, Value::array(),
                         ConstCmdSuperKingFightRule::SuperKingFightRuleCommand_show);
        sendNotification(C::SuperKingFightMainCommand, Value::array(), C::SuperKingFightMainCommand_close);
    } else if (type == C::SuperKingFightMainCommand_QueryOtherKingFightResult) {
        // The screen closes before the query is sent, so the bracket appears later, when the reply
        // arrives.
        sendNotification(C::SuperKingFightMainCommand, Value::array(), C::SuperKingFightMainCommand_close);
        // Accepts the day bare or in a list: 5 and [5] both give 5, which intOf then turns into
        // the query's argument.
        const Value day = KingNote::first(body);
        fight.kingFightQueryByDay(
            me::view::mediator::kingFight::KingRoutes::intOf(day), [](const Value& reply) {
                KingNote::send(ConstCmdGraphicalKingFightResult::GraphicalKingFightResultCommand,
                               Value::array({reply}),
                               ConstCmdGraphicalKingFightResult::GraphicalKingFightResultCommand_show);
            });
    }
}

}  // namespace me::controller::command::kingFight::superking
