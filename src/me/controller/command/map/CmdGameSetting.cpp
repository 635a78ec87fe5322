/*
 * Applies the settings window's switches to the shared AudioPlayer at once and writes them to the
 * private configuration when the window closes. Between the two, AudioPlayer alone holds the new
 * values, so a path that leaves the window has to go through GameSettingCommand_close to keep
 * them. The remaining types open other windows, log out, or pass events on to the scene and the
 * mediator.
 */
#include "me/controller/command/map/CmdGameSetting.h"

#include <memory>

#include "App.h"
#include "fw/data/ConstPrivateConfig.h"
#include "fw/data/GameConfig.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdGameSetting.h"
#include "me/controller/command/constant/ConstCmdLeftUserface.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/view/mediator/map/MdiGameSetting.h"
#include "me/view/panel/map/UIPanelGameSetting.h"
#include "me/view/panel/video/UIWelcomeVideoAlert.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::map {

using C = constant::ConstCmdGameSetting;
using fw::utils::morv::AudioPlayer;
using platform::data::Value;

namespace {
// A missing or empty body counts as off, so such a note switches music, sound or map effects off.
bool on(const Value& body) {
    return body.isArray() && body.size() > 0 && body[0].toBoolean();
}
}  // namespace

// Returns whether the number of habit pets differs from the stored one, not whether the write
// succeeded; a failed write is only logged.
bool CmdGameSetting::saveSettings() {
    // The whole file is read and modified in place, so keys not touched here survive the save. A
    // missing or unusable file starts from the defaults.
    Value file = fw::data::GameConfig::readPrivateConfig();
    if (!file.isObject()) file = fw::data::ConstPrivateConfig::PrivateDefault();
    auto& audio = AudioPlayer::getInstance();
    // Compared before the new number is written below; afterwards both sides would be equal. A
    // stored 5 against a current 8 gives true, as does a file without the key.
    const bool changed = !file.has("habitPetNum") || file["habitPetNum"].toInt() != audio.habitPetNum;
    file["music"] = audio.Volume();
    // The stored value is the mute flag: true means that the sound is off.
    file["sound"] = audio.SilenceES;
    file["mapEffect"] = audio.ismapEffectPlay;
    file["habitPetNum"] = audio.habitPetNum;
    // Filled in only when absent, so a value already in the file is not overwritten.
    if (!file.has("playVideo")) file["playVideo"] = audio.playVideo;
    if (!fw::data::GameConfig::savePrivateConfig(file))
        App::log().error("me.controller.command.map::CmdGameSetting", "设置文件写入失败");
    return changed;
}

void CmdGameSetting::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto& f = me::ApplicationFacade::getInstance();
    const Value& body = note.getBody();
    auto& audio = AudioPlayer::getInstance();
    using Scene = scene::ConstCmdScene;
    if (type == C::GameSettingCommand_show) {
        using me::view::mediator::map::MdiGameSetting;
        if (!f.hasMediator(MdiGameSetting::NAME))
            f.registerMediator(
                std::make_shared<MdiGameSetting>(me::view::panel::map::UIPanelGameSetting::getInstance()));
        f.sendNotification(C::GameSettingCommand_show, body);
    } else if (type == C::GameSettingCommand_hide) {
        f.sendNotification(C::GameSettingCommand_hide, body);
        f.removeMediator(me::view::mediator::map::MdiGameSetting::NAME);
    } else if (type == C::GameSettingCommand_close) {
        // The window is closed first, then the file is saved, and the scene is told of a new pet
        // number only if it really changed.
        f.sendNotification(C::GameSettingCommand, Value::array(), C::GameSettingCommand_hide);
        if (saveSettings())
            f.sendNotification(C::GameSettingCommand, Value::array(),
                               C::GameSettingCommand_setHabitPetChanged);
    } else if (type == C::GameSettingCommand_exitgame) {
        // Closing first saves the settings before the logout begins.
        f.sendNotification(C::GameSettingCommand, Value::array(), C::GameSettingCommand_close);
        f.sendNotification(AppInitCommandConstant::NAME, Value::array({Value(false)}),
                           AppInitCommandConstant::AppInitCommand_NATXLogOut);
    } else if (type == C::GameSettingCommand_music) {
        // The window's switch knows only two volumes, 100 for on and 0 for off.
        audio.setVolume(on(body) ? 100 : 0);
    } else if (type == C::GameSettingCommand_sound) {
        audio.SilenceES = !on(body);
    } else if (type == C::GameSettingCommand_mapEffect) {
        audio.ismapEffectPlay = on(body);
        // The scene is told right away, so the effects start or stop while the window is still
        // open.
        f.sendNotification(
            Scene::NAME, Value::null(),
            audio.ismapEffectPlay ? Scene::SceneCommand_openEffect : Scene::SceneCommand_closeEffect);
    } else if (type == C::GameSettingCommand_setHabitPetChanged) {
        f.sendNotification(Scene::NAME, Value::array(), Scene::SceneCommand_habitPetViewNumChanged);
    } else if (type == C::GameSettingCommand_addExp) {
        const std::int32_t amount = body.isArray() && body.size() > 0 ? body[0].toInt() : 0;
        // The local experience grows only in the reply handler, by the amount that was requested.
        me::model::proxy::DanMedicineProxy::getInstance().addUserExp(amount, [amount](const Value&) {
            me::model::proxy::UserProxy::getInstance().changeUserInfo("x", amount);
        });
    } else if (type == C::GameSettingCommand_changeUserName) {
        f.sendNotification("CmdChangeUserName", Value::null(), "CmdChangeUserName_show");
    } else if (type == C::GameSettingCommand_changeHeadIcon) {
        f.sendNotification("CmdChangeHeadIcon", Value::null(), "CmdChangeHeadIcon_show");
    } else if (type == C::GameSettingCommand_playVideo) {
        me::view::panel::video::UIWelcomeVideoAlert::show({});
    } else if (type == C::GameSettingCommand_changeHeadIconEnd) {
        // Sent by the icon command after a successful change; the relay lets an open settings
        // window reload the picture.
        f.sendNotification(C::GameSettingCommand_changeHeadIconEnd, body);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::map
