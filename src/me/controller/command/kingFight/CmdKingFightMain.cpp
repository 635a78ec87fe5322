/*
 * Acts as the hub of the king tournament: the shared panel steps run the main screen, and the
 * other types open a neighbouring screen or ask the fight proxy for data. Replies are sent on as
 * notifications through KingNote, since they arrive in callbacks that hold no command object.
 * Where a request leads to another screen, the main screen is usually hidden as well; the kings
 * list leaves it open.
 */
#include "me/controller/command/kingFight/CmdKingFightMain.h"

#include "me/controller/command/fight/PanelSteps.h"
#include "me/controller/command/kingFight/ConstCmdGraphicalKingFightResult.h"
#include "me/controller/command/kingFight/ConstCmdKingFightMain.h"
#include "me/controller/command/kingFight/ConstCmdKingFightRecord.h"
#include "me/controller/command/kingFight/ConstCmdKingFightResult.h"
#include "me/controller/command/kingFight/ConstCmdKingFightRule.h"
#include "me/controller/command/kingFight/ConstCmdKingFightSign.h"
#include "me/controller/command/kingFight/KingNote.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/view/mediator/kingFight/KingRoutes.h"
#include "me/view/mediator/kingFight/MdiKingFightMain.h"
#include "me/view/panel/kingFight/UIPanelNewKingFightMain.h"

namespace me::controller::command::kingFight {

using C = ConstCmdKingFightMain;
using me::model::proxy::FightProxy;
using me::model::vo::ConfigText;
using platform::data::Value;

namespace {
// Goes through the command's own hide type, so the panel closes by the same steps as for a hide
// sent from elsewhere. It is a free function so that callbacks can use it too.
void hideMain() {
    KingNote::send(C::KingFightCommand_Main, Value::array(), C::MainKingFightCommand_hide);
}
}  // namespace

void CmdKingFightMain::execute(const platform::mvc::Notification& note) {
    static constexpr me::controller::command::fight::PanelSteps steps{
        C::KingFightCommand_Main, C::MainKingFightCommand_show, C::MainKingFightCommand_hide,
        C::MainKingFightCommand_close};
    using me::view::mediator::kingFight::MdiKingFightMain;
    using me::view::panel::kingFight::UIPanelNewKingFightMain;
    // Show, hide and close end here; the types below are reached only when the steps do not know
    // the notification.
    if (steps.run<MdiKingFightMain, UIPanelNewKingFightMain>(facade(), note)) return;
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    auto& fight = FightProxy::getInstance();
    if (type == C::MainKingFightCommand_request) {
        // The first callback sends the reply back to this command under the requestCallBack type;
        // the second hides the main screen instead, so it does not stay open without its
        // information.
        fight.kingFightMainInfo(
            [](const Value& reply) {
                KingNote::send(C::KingFightCommand_Main, Value::array({reply}),
                               C::MainKingFightCommand_requestCallBack);
            },
            [](const Value&) { hideMain(); });
    } else if (type == C::MainKingFightCommand_requestCallBack) {
        // Second half of the round trip: the reply is sent again with the type as its name, for
        // the listeners of the screen.
        sendNotification(C::MainKingFightCommand_requestCallBack, body);
    } else if (type == C::MainKingFightCommand_KingRecord) {
        // Only the first element of the body goes to the list, and the main screen stays open
        // behind it.
        sendNotification(ConstCmdKingFightRecord::KingFightCommand_Record, KingNote::first(body),
                         ConstCmdKingFightRecord::RecordKingFightCommand_show);
    } else if (type == C::MainKingFightCommand_sign) {
        // The sign-up screen is asked to show before the main screen hides; the three result views
        // below do it the other way round.
        sendNotification(ConstCmdKingFightSign::KingFightCommand_Sign, KingNote::first(body),
                         ConstCmdKingFightSign::SignKingFightCommand_show);
        hideMain();
    } else if (type == C::MainKingFightCommand_rule) {
        sendNotification(ConstCmdKingFightRule::KingFightCommand_Rule, Value::array(),
                         ConstCmdKingFightRule::RuleKingFightCommand_show);
        hideMain();
    } else if (type == C::MainKingFightCommand_currentKing_QueryFightResult) {
        hideMain();
        sendNotification(ConstCmdKingFightResult::KingFightCommand_QueryFightResult, Value::array(),
                         ConstCmdKingFightResult::ResultKingFightCommand_show);
    } else if (type == C::MainKingFightCommand_superKing_QueryFightResult) {
        // The main screen hides before the request is made, so the results open only when the
        // reply arrives, and the screen stays hidden until then.
        hideMain();
        fight.superKingFightWatch([](const Value& reply) {
            KingNote::send(ConstCmdKingFightResult::KingFightCommand_QueryFightResult, Value::array({reply}),
                           ConstCmdKingFightResult::ShowSuperKingFightResult);
        });
    } else if (type == C::MainKingFightCommand_QueryOtherKingFightResult) {
        hideMain();
        // The day is the first element of the body, turned into a number for the query. The reply
        // is wrapped in an array, the form in which the bracket command gets its body.
        const Value day = KingNote::first(body);
        fight.kingFightQueryByDay(
            me::view::mediator::kingFight::KingRoutes::intOf(day), [](const Value& reply) {
                KingNote::send(ConstCmdGraphicalKingFightResult::GraphicalKingFightResultCommand,
                               Value::array({reply}),
                               ConstCmdGraphicalKingFightResult::GraphicalKingFightResultCommand_show);
            });
    } else if (type == C::MainKingFightCommand_superKing_getRewards) {
        fight.superKingFightGetReward([](const Value& reply) {
            // A reply that is not an object, or whose reward is not a number, counts as a reward
            // of 0. With a reward of 50, the user's "c" value is changed by 50 and the panel shows
            // 50.
            const Value& r = reply.isObject() ? reply["reward"] : Value::undefined();
            const std::int32_t reward = r.isNumber() ? ConfigText::toInt(r) : 0;
            me::model::proxy::UserProxy::getInstance().changeUserInfo("c", reward);
            // The reward has been credited by now, whether the panel is open or not; only its
            // display depends on the panel still being shown when the reply arrives.
            auto panel = UIPanelNewKingFightMain::getInstance();
            if (panel->isShown()) panel->showReward(reward);
        });
    }
}

}  // namespace me::controller::command::kingFight
