/*
 * Passes messages between the settings panel and the commands. A tap arrives as a callback name,
 * is matched against the event constants and leaves as a notification whose type says what was
 * asked. In the other direction, the name of an incoming notification picks a call on the shared
 * panel, the one piece of state kept here.
 */
#include "me/view/mediator/map/MdiGameSetting.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdGameSetting.h"
#include "me/controller/command/constant/ConstCmdLeftUserface.h"
#include "me/events/map/EventGameSetting.h"
#include "me/view/panel/map/UIPanelGameSetting.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::map {

using C = me::controller::command::constant::ConstCmdGameSetting;
using E = me::events::map::EventGameSetting;
using L = me::controller::command::constant::ConstCmdLeftUserface;
using Init = me::controller::command::AppInitCommandConstant;
using me::view::panel::map::UIPanelGameSetting;

MdiGameSetting::MdiGameSetting(std::shared_ptr<UIPanelGameSetting> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiGameSetting::listNotificationInterests() const {
    return {C::GameSettingCommand_show, C::GameSettingCommand_hide, Init::AppInitCommand_resize,
            C::GameSettingCommand_changeHeadIconEnd, C::GameSettingCommand_close};
}

void MdiGameSetting::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Rows go out under GameSettingCommand with paras unchanged: E::sound, for example, leaves
    // with the type GameSettingCommand_sound.
    static const std::pair<const char*, const char*> own[] = {
        {E::close_btn, C::GameSettingCommand_close},
        {E::exitGameBtn, C::GameSettingCommand_exitgame},
        {E::backmusic, C::GameSettingCommand_music},
        {E::sound, C::GameSettingCommand_sound},
        {E::mapEffect, C::GameSettingCommand_mapEffect},
        {E::addExp, C::GameSettingCommand_addExp},
        {E::changeUserName, C::GameSettingCommand_changeUserName},
        {E::changeHeadIcon, C::GameSettingCommand_changeHeadIcon},
        {E::playVideo, C::GameSettingCommand_playVideo},
    };
    // Names are compared by their text, and the return stops at the first match, so the tests
    // below run only when no row fits.
    for (const auto& [callback, type] : own)
        if (typeName == callback) return sendNotification(C::GameSettingCommand, paras, type);
    // These two go to another command, which the table has no column for. A name that matches
    // nothing at all is logged and dropped.
    if (typeName == E::Help_Btn)
        sendNotification(L::LeftUserfaceCommand, paras, L::LeftUserfaceCommand_Help);
    else if (typeName == E::achieve)
        sendNotification(L::LeftUserfaceCommand, paras, L::LeftUserfaceCommand_Achieve);
}

void MdiGameSetting::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPanelGameSetting& panel = *panel_;
    if (name == C::GameSettingCommand_show) {
        // The callback is stored on the panel itself, so capturing a shared pointer would make the
        // panel own itself and keep it from being freed.
        std::weak_ptr<UIPanelGameSetting> weak = panel_;
        panel.showCallback = [weak] {
            if (auto self = weak.lock()) self->fillPanel();
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::GameSettingCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::GameSettingCommand_changeHeadIconEnd) {
        panel.resetHeadIcon();
    } else if (name == Init::AppInitCommand_resize) {
        if (panel.isShown()) panel.afterShow();
    }
}

}  // namespace me::view::mediator::map
