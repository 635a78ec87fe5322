/*
 * Feeds the head info face with the player record and fight power, and sends its callbacks on as
 * UserHeadInfoCommand requests. Updates depend on whether the face is up: a shown face is changed
 * at once, while for a hidden one the update is stored in showCallback. That is a single slot, so
 * each assignment replaces the one before it.
 */
#include "me/view/mediator/userface/MdiPlayerHeadInfo.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdPlayerHeadInfo.h"
#include "me/events/userface/EventUserHeadInfoPanel.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/userface/UIPlayerInfoFace.h"
#include "osvan/core/structure/UIContentStruct.h"

namespace me::view::mediator::userface {

using C = me::controller::command::constant::ConstCmdPlayerHeadInfo;
using E = me::events::userface::EventUserHeadInfoPanel;
using me::model::vo::Player;
using me::view::panel::userface::UIPlayerInfoFace;

MdiPlayerHeadInfo::MdiPlayerHeadInfo(std::shared_ptr<UIPlayerInfoFace> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiPlayerHeadInfo::listNotificationInterests() const {
    return {C::UserHeadInfoCommand_show, C::UserHeadInfoCommand_hide, C::UserHeadInfoCommand_player_back,
            C::UserHeadInfoCommand_fightPower_changed, C::UserHeadInfoCommand_HeadChangeEnd};
}

void MdiPlayerHeadInfo::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPlayerInfoFace& face = *panel_;
    const std::weak_ptr<UIPlayerInfoFace> weak = panel_;
    // Read once for all branches, though only show and player_back use it. The callbacks capture
    // it by value, since they may run after the note is gone.
    const auto player = note.bodyAs<Player>();
    if (name == C::UserHeadInfoCommand_show) {
        // Does the full fill, record first and then power, and replaces any update stored while
        // the face was hidden. The weak pointer keeps the face from owning itself through its own
        // callback.
        face.showCallback = [weak, player] {
            if (auto f = weak.lock()) {
                f->setUserHeadInfo(player);
                f->resetPlayerPower();
            }
        };
        face.show(osvan::core::structure::UIContentStruct::instance().get(), false);
    } else if (name == C::UserHeadInfoCommand_hide) {
        if (face.isShown()) face.hide();
    } else if (name == C::UserHeadInfoCommand_player_back) {
        // Refreshes the record alone; fight power has its own notification below.
        if (face.isShown())
            face.setUserHeadInfo(player);
        else
            face.showCallback = [weak, player] {
                if (auto f = weak.lock()) f->setUserHeadInfo(player);
            };
    } else if (name == C::UserHeadInfoCommand_fightPower_changed) {
        // The new power is not taken from the body: resetPlayerPower has no argument, so the face
        // looks it up when the call runs, which for a stored callback is later than this
        // notification.
        if (face.isShown())
            face.resetPlayerPower();
        else
            face.showCallback = [weak] {
                if (auto f = weak.lock()) f->resetPlayerPower();
            };
    } else if (name == C::UserHeadInfoCommand_HeadChangeEnd) {
        // Called whether or not the face is shown, with nothing stored for later.
        face.resetHeadIcon();
    }
}

void MdiPlayerHeadInfo::viewComponentCallback(const std::string& typeName,
                                              const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    static const std::pair<const char*, const char*> routes[] = {
        {E::showGameSetting, C::UserHeadInfoCommand_GameSetting},
        {E::sendSystemMsg, C::UserHeadInfoCommand_sendSystemMsg},
        {E::autoCollectGold, C::UserHeadInfoCommand_autoCollectGold},
        {E::showAmbrel, C::UserHeadInfoCommand_showAmbrel},
        {E::quickChargeFarmBtn, C::UserHeadInfoCommand_quickChargeFarmBtn},
        {E::quickzhongzhiBtn, C::UserHeadInfoCommand_quickzhongzhiBtn},
    };
    // Names are compared by content, and one without an entry is only logged. To add a button, add
    // its pair to routes; each name should appear once, as the loop does not stop at a match.
    for (const auto& [callback, type] : routes)
        if (typeName == callback) sendNotification(C::UserHeadInfoCommand, paras, type);
}

}  // namespace me::view::mediator::userface
