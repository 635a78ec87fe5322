/*
 * Keeps the top right face in step with the player record and sends its button callbacks on as
 * requests. One fill closure is built from the notification's body and is either run now or stored
 * as the face's show callback, depending on the branch and on whether the face is visible. Resize
 * and steal-count changes touch a visible face only, and hide is skipped when the face is already
 * hidden.
 */
#include "me/view/mediator/userface/MdiTopRightFace.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdTopRightFace.h"
#include "me/events/userface/EventTopRightFace.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/userface/UITopRightFace.h"
#include "osvan/core/structure/UIContentStruct.h"

namespace me::view::mediator::userface {

using C = me::controller::command::constant::ConstCmdTopRightFace;
using E = me::events::userface::EventTopRightFace;
using me::model::vo::Player;
using me::view::panel::userface::UITopRightFace;

MdiTopRightFace::MdiTopRightFace(std::shared_ptr<UITopRightFace> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiTopRightFace::listNotificationInterests() const {
    return {C::UserFaceTopRightCommand_show, C::UserFaceTopRightCommand_hide,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize,
            C::UserFaceTopRightCommand_player_back, C::UserHeadInfoCommand_stealCountChanged_back};
}

void MdiTopRightFace::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UITopRightFace& face = *panel_;
    // The closure can end up stored in the face, so it holds the face weakly; a strong pointer
    // would form a cycle that keeps the face alive.
    const std::weak_ptr<UITopRightFace> weak = panel_;
    const auto player = note.bodyAs<Player>();
    // The player is captured by shared value, so the record outlives the notification until the
    // stored callback is replaced or dropped.
    const auto fill = [weak, player] {
        if (auto f = weak.lock()) f->setUserHeadInfo(player);
    };
    if (name == C::UserFaceTopRightCommand_show) {
        // Set before show, so that the showing finds this record's fill and not an older one.
        face.showCallback = fill;
        face.show(osvan::core::structure::UIContentStruct::instance().get(), false);
    } else if (name == C::UserFaceTopRightCommand_hide) {
        if (face.isShown()) face.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        if (face.isShown()) face.afterShow();
    } else if (name == C::UserFaceTopRightCommand_player_back) {
        // For a hidden face the newest record wins: each arrival replaces the stored callback, so
        // after two arrivals just the second is kept.
        if (face.isShown())
            fill();
        else
            face.showCallback = fill;
    } else if (name == C::UserHeadInfoCommand_stealCountChanged_back) {
        if (face.isShown()) face.initStealIconShow();
    }
}

// The help button goes to LeftUserfaceCommand; the other three share UserFaceTopRightCommand and
// differ by type.
void MdiTopRightFace::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::shopBtn)
        sendNotification(C::UserFaceTopRightCommand, paras, C::UserFaceTopRightCommand_shop);
    else if (typeName == E::payBtn)
        sendNotification(C::UserFaceTopRightCommand, paras, C::UserFaceTopRightCommand_pay);
    else if (typeName == E::Help_Btn)
        sendNotification("LeftUserfaceCommand", paras, "LeftUserfaceCommand_Help");
    else if (typeName == E::setBtn)
        sendNotification(C::UserFaceTopRightCommand, paras, C::UserFaceTopRightCommand_set);
}

}  // namespace me::view::mediator::userface
