/*
 * Opens and closes the sign-up screen and carries its server calls out and back. A request type
 * calls FightProxy; the reply callback sends a new notification under KingFightCommand_Sign with a
 * callback type, and a second run of execute passes that on with the type as its name. The
 * callbacks hold no pointer to the command and send through KingNote, which drops the notification
 * when there is no current facade.
 */
#include "me/controller/command/kingFight/CmdKingFightSign.h"

#include "me/controller/command/fight/PanelSteps.h"
#include "me/controller/command/kingFight/ConstCmdKingFightConfig.h"
#include "me/controller/command/kingFight/ConstCmdKingFightMain.h"
#include "me/controller/command/kingFight/ConstCmdKingFightSign.h"
#include "me/controller/command/kingFight/KingNote.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/view/mediator/kingFight/MdiKingFightSign.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/kingFight/UIPanelKingFightSign.h"

namespace me::controller::command::kingFight {

using C = ConstCmdKingFightSign;
using me::model::proxy::FightProxy;
using me::model::vo::ConfigText;
using me::view::panel::kingFight::UIPanelKingFightSign;
using platform::data::Value;

void CmdKingFightSign::execute(const platform::mvc::Notification& note) {
    static constexpr me::controller::command::fight::PanelSteps steps{
        C::KingFightCommand_Sign, C::SignKingFightCommand_show, C::SignKingFightCommand_hide, ""};
    // A true result ends the command, so the branches below see just the types that run has not
    // taken.
    if (steps.run<me::view::mediator::kingFight::MdiKingFightSign, UIPanelKingFightSign>(facade(), note)) {
        if (note.getType() == C::SignKingFightCommand_hide)
            sendNotification(ConstCmdKingFightMain::KingFightCommand_Main, Value::array(),
                             ConstCmdKingFightMain::MainKingFightCommand_show);
        return;
    }
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    if (type == C::SignKingFightCommand_requestMainInfo) {
        FightProxy::getInstance().kingFightMainInfo([](const Value& reply) {
            KingNote::send(C::KingFightCommand_Sign, reply, C::SignKingFightCommand_requestMain_CallBack);
        });
    } else if (type == C::SignKingFightCommand_requestMain_CallBack ||
               type == C::SignKingFightCommand_sign_callback) {
        sendNotification(type, body);
    } else if (type == C::SignKingFightCommand_sign) {
        // The body may be a list or the team itself; KingNote::first hands armyOf a single value
        // either way, and null for an empty list.
        const auto army = UIPanelKingFightSign::armyOf(KingNote::first(body));
        FightProxy::getInstance().kingFightEnroll(army, [](const Value& reply) {
            // A reply that is not an object gives a null rank and a reward of 0; a reward that is
            // not a number also counts as 0.
            const Value rank = reply.isObject() ? reply["rank"] : Value::null();
            const Value& r = reply.isObject() ? reply["reward"] : Value::undefined();
            const std::int32_t reward = r.isNumber() ? ConfigText::toInt(r) : 0;
            // Holds its own copy of rank, because the popup may run this after the reply has gone.
            const auto update = [rank] {
                KingNote::send(C::KingFightCommand_Sign, Value::array({rank}),
                               C::SignKingFightCommand_sign_callback);
            };
            // With a reward of 50, changeUserInfo gets "c" and 50, the popup's text names 50, and
            // the update waits for the popup's callback. With 0 or less the update follows the
            // plain message at once.
            if (reward > 0) {
                me::model::proxy::UserProxy::getInstance().changeUserInfo("c", reward);
                me::view::panel::alert::useAlert::UIWarnMsgPopup::show(
                    "恭喜您报名成功,并获得" + std::to_string(reward) + "钻首次报名成功奖励！",
                    [update](const std::string&) { update(); });
            } else {
                me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kSigned);
                update();
            }
        });
    } else if (type == C::SignKingFightCommand_config) {
        sendNotification(ConstCmdKingFightConfig::KingFightCommand_Config, body,
                         ConstCmdKingFightConfig::ConfigKingFightCommand_show);
    } else if (type == C::SignKingFightCommand_teamUpdate) {
        sendNotification(C::SignKingFightCommand_teamUpdate, KingNote::first(body));
    }
}

}  // namespace me::controller::command::kingFight
