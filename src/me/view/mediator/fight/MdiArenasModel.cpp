/*
 * Opens the island chooser and switches the background music along with it. A show prepares the
 * panel and starts the fight track, either at once or from showCallback. Closing by the button
 * sends the close command and then brings back the main track. The hide notification leaves the
 * music alone, so a chooser hidden any other way does not change the track here.
 */
#include "me/view/mediator/fight/MdiArenasModel.h"

#include <utility>

#include "App.h"
#include "URI.h"
#include "ZumbraClientMobile.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/fight/ConstCmdArenasModel.h"
#include "me/events/fight/EventFightArenasModel.h"
#include "me/view/panel/fight/arenas/UIArenasModel.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::fight {

using C = me::controller::command::fight::ConstCmdArenasModel;
using E = me::events::fight::EventFightArenasModel;
using fw::utils::morv::AudioPlayer;
using me::view::panel::fight::arenas::UIArenasModel;

MdiArenasModel::MdiArenasModel(std::shared_ptr<UIArenasModel> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiArenasModel::listNotificationInterests() const {
    return {C::FightArenasModelCommand_close, C::FightArenasModelCommand_hide,
            C::FightArenasModelCommand_show,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiArenasModel::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::Close_btn) {
        // The command goes out first, then the current track is stopped before the main one
        // starts; stopping last would act on the track just begun.
        sendNotification(C::FightArenasModelCommand, paras, C::FightArenasModelCommand_close);
        AudioPlayer::getInstance().stopBGM();
        ZumbraClientMobile::playMainBGM();
    } else if (typeName == E::selectIsLand_btn) {
        sendNotification(C::FightArenasModelCommand, paras, C::FightArenasModelCommand_ok);
    }
}

void MdiArenasModel::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIArenasModel& panel = *panel_;
    if (name == C::FightArenasModelCommand_show) {
        // Filling and music are kept in one step so that both paths below do the same work. It
        // captures nothing and takes the panel as a parameter, so it can be copied into the
        // callback.
        auto prepare = [](UIArenasModel& p) {
            p.initArenas();
            AudioPlayer::getInstance().PlayBGM(URI::soundUrl() + AudioPlayer::bgm_fight, true);
        };
        // An open panel is prepared here and showCallback is left as it was; a closed one is
        // prepared when the callback runs.
        if (panel.isShown()) {
            prepare(panel);
        } else {
            std::weak_ptr<UIArenasModel> weak = panel_;
            panel.showCallback = [weak, prepare] {
                if (auto self = weak.lock()) prepare(*self);
            };
        }
        // Reached on both paths, so show is also called for a panel that is already open.
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::FightArenasModelCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::fight
