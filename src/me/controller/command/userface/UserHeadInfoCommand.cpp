/*
 * Dispatches the head info face's requests by type. Show, hide and the refreshes are sent on under
 * their type as name for the mediator, and a player record goes to the resource face as well. The
 * taps become requests to other commands, mostly with an empty body because the target needs
 * nothing from the face.
 */
#include "me/controller/command/userface/UserHeadInfoCommand.h"

#include "me/controller/command/constant/ConstCmdPlayerHeadInfo.h"
#include "me/controller/command/constant/ConstCmdTopRightFace.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/module/map/effect/TweenEffectUtil.h"
#include "me/view/mediator/userface/MdiPlayerHeadInfo.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/userface/UIPlayerInfoFace.h"
#include "me/view/panel/userface/UITopRightFace.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::userface {

using C = constant::ConstCmdPlayerHeadInfo;
using platform::data::Value;

void UserHeadInfoCommand::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::UserHeadInfoCommand_show) {
        auto* f = facade();
        using me::view::mediator::userface::MdiPlayerHeadInfo;
        // A repeated show keeps the registered mediator and just passes the new body on; a second
        // registration would put another mediator over the same panel instance.
        if (f && !f->hasMediator(MdiPlayerHeadInfo::NAME))
            f->registerMediator(std::make_shared<MdiPlayerHeadInfo>(
                me::view::panel::userface::UIPlayerInfoFace::getInstance()));
        // Rewards fly to the faces' icons from now on, read at each flight.
        me::module::map::effect::TweenEffectUtil::counterPoint =
            &me::view::panel::userface::UITopRightFace::counterPointOf;
        sendNotification(note.withName(C::UserHeadInfoCommand_show));
    } else if (type == C::UserHeadInfoCommand_hide) {
        // The mediator has to hear the hide before it is removed on the next line.
        sendNotification(note.withName(C::UserHeadInfoCommand_hide));
        if (auto* f = facade()) f->removeMediator(me::view::mediator::userface::MdiPlayerHeadInfo::NAME);
    } else if (type == C::UserHeadInfoCommand_player_back) {
        sendNotification(note.withName(C::UserHeadInfoCommand_player_back));
        using T = constant::ConstCmdTopRightFace;
        // Same body, other command: CmdTopRightFace receives it as its player_back and refreshes
        // the resource face, so a sender needs to report a changed player just once.
        sendNotification(note.withName(T::UserFaceTopRightCommand, T::UserFaceTopRightCommand_player_back));
    } else if (type == C::UserHeadInfoCommand_fightPower_changed) {
        sendNotification(note.withName(C::UserHeadInfoCommand_fightPower_changed));
    } else if (type == C::UserHeadInfoCommand_HeadChangeEnd) {
        // Sent by name alone, so a body that came with the request is dropped here, unlike in the
        // refreshes above.
        sendNotification(C::UserHeadInfoCommand_HeadChangeEnd);
    } else if (type == C::UserHeadInfoCommand_GameSetting) {
        sendNotification("GameSettingCommand", Value(), "GameSettingCommand_show");
    } else if (type == C::UserHeadInfoCommand_sendSystemMsg) {
        sendNotification("CmdUserSendSysMessage", Value(), "CmdUserSendSysMessage_show");
    } else if (type == C::UserHeadInfoCommand_autoCollectGold) {
        sendNotification("SceneCommand", Value(), "SceneCommand_autoCollectAllHabitGold");
    } else if (type == C::UserHeadInfoCommand_quickChargeFarmBtn) {
        sendNotification("SceneCommand", Value(), "SceneCommand_autoCollectAllFarmFood");
    } else if (type == C::UserHeadInfoCommand_quickzhongzhiBtn) {
        sendNotification("CmdFarmyijianzhongzhi", Value(), "CmdFarmyijianzhongzhi_show");
    } else if (type == C::UserHeadInfoCommand_showAmbrel) {
        const auto& user = *me::model::proxy::UserProxy::getInstance().user();
        // Three outcomes: with is_ambrel_vip at 0 the panel opens with false; with it nonzero and
        // vipNewerGift set it opens with true; with it nonzero and no gift left, a message says
        // the gift was already claimed and no panel opens.
        if (user.is_ambrel_vip == 0)
            sendNotification("AmbrelNoviceCommand", Value(false), "AmbrelNoviceCommand_show");
        else if (user.vipNewerGift)
            sendNotification("AmbrelNoviceCommand", Value(true), "AmbrelNoviceCommand_show");
        else
            me::view::panel::alert::useAlert::UIInfoMsgAlert::show("亲，你已经领过了哦~");
    }
}

}  // namespace me::controller::command::userface
