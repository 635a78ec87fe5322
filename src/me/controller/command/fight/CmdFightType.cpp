/*
 * Sorts fight chooser requests by type into panel steps or requests for another screen. Show and
 * hide manage the mediator's registration, while close merely sends the hide request back through
 * the command. The mode branches hide the chooser and then ask for their own screen; the holy-tree
 * branch differs in that its screen waits for a server reply.
 */
#include "me/controller/command/fight/CmdFightType.h"

#include "App.h"
#include "me/controller/command/fight/ConstCmdFightType.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/view/mediator/fight/MdiFightType.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/fight/UIFightType.h"
#include "me/view/panel/novice/UINovice.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::fight {

using C = ConstCmdFightType;
using me::view::mediator::fight::MdiFightType;
using me::view::panel::fight::UIFightType;
using me::view::panel::novice::UINovice;
using platform::data::Value;

void CmdFightType::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::FightTypeCommand_show) {
        auto* f = facade();
        // Registration comes before the show notification so that the mediator is there to receive
        // it; the hasMediator test keeps a repeated show from registering a second one.
        if (f && !f->hasMediator(MdiFightType::NAME))
            f->registerMediator(std::make_shared<MdiFightType>(UIFightType::getInstance()));
        sendNotification(C::FightTypeCommand_show, note.getBody());
    } else if (type == C::FightTypeCommand_hide) {
        sendNotification(C::FightTypeCommand_hide, note.getBody());
        // The mediator goes only after the hide notification, since once removed it could no
        // longer receive it.
        if (auto* f = facade()) f->removeMediator(MdiFightType::NAME);
    } else if (type == C::FightTypeCommand_close) {
        sendNotification(C::FightTypeCommand, Value::array(), C::FightTypeCommand_hide);
    } else if (type == C::FightTypeCommand_arenas) {
        // Here the hide constant is the notification's name, not a type of FightTypeCommand, so
        // the hide branch above is not entered and the mediator is not removed at this point.
        sendNotification(C::FightTypeCommand_hide, Value::array());
        sendNotification("FightArenasModelCommand", Value(), "FightArenasModelCommand_show");
        // The novice guide moves on only from its warfb2 step, after the arenas screen has been
        // asked for.
        if (UINovice::num == UINovice::warfb2) UINovice::continuePlay();
    } else if (type == C::FightTypeCommand_match) {
        sendNotification(C::FightTypeCommand_hide, Value::array());
        sendNotification("MatchSceneCommand", Value::array(), "MatchSceneCommand_show");
    } else if (type == C::FightTypeCommand_rank) {
        sendNotification(C::FightTypeCommand_hide, Value::array());
        sendNotification("RankCommand", Value::array(), "RankCommand_show");
    } else if (type == C::FightTypeCommand_king) {
        sendNotification(C::FightTypeCommand_hide, Value::array());
        // Server time, not the device clock, decides which of the two king screens opens.
        const auto now = me::model::proxy::UserProxy::getInstance().user()->nowServerSeconds();
        if (UIFightType::isSuperKing(me::model::proxy::GameProxy::getInstance().params(), now))
            sendNotification("SuperKingFightMainCommand", Value::array(), "SuperKingFightMainCommand_show");
        else
            sendNotification("KingFightCommand_Main", Value::array(), "MainKingFightCommand_show");
    } else if (type == C::FightTypeCommand_shengshu) {
        // Tested before anything is hidden, so a closed feature leaves the chooser in place.
        if (!me::model::proxy::GameProxy::getInstance().params().ISOpenSaintTree()) {
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kTreeOff);
            return;
        }
        // The chooser goes first; the contest's screen comes with the answer.
        sendNotification(C::FightTypeCommand_hide, Value::array());
        // The callback captures nothing from this command and looks the facade up again, so it
        // does not depend on the command object still existing when the reply arrives.
        me::model::proxy::FightProxy::getInstance().saintTreeMain([](const Value& reply) {
            if (auto* hub = platform::mvc::Facade::current())
                hub->sendNotification("HollyTreeMainCommand", reply, "HollyTreeMainCommand_show");
        });
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::fight
