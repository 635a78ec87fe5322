/*
 * Runs the login screen together with its music. A show notification starts the login track and
 * fills the panel, a zone list is applied only while the panel is shown, and a hide changes over
 * to the main music. The panel's callbacks are looked up in a table and sent as types of
 * ConstCmdGameLogin::NAME, with a body that is always an array.
 */
#include "me/view/mediator/login/MdiGameLogin.h"

#include "App.h"
#include "URI.h"
#include "ZumbraClientMobile.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/controller/command/login/ConstCmdGameLogin.h"
#include "me/view/panel/login/EventGameLogin.h"
#include "me/view/panel/login/UIGameLogin.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::login {

using controller::command::login::ConstCmdGameLogin;
using panel::login::EventGameLogin;
using platform::data::Value;

MdiGameLogin::MdiGameLogin(std::shared_ptr<panel::login::UIGameLogin> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiGameLogin::listNotificationInterests() const {
    return {ConstCmdGameLogin::show, ConstCmdGameLogin::updateZoneList, ConstCmdGameLogin::hide,
            "AppInitCommand_resize"};
}

void MdiGameLogin::handleNotification(const platform::mvc::Notification& note) {
    const auto& name = note.getName();
    App::log().debug(NAME, name);
    auto& audio = fw::utils::morv::AudioPlayer::getInstance();
    if (name == ConstCmdGameLogin::show) {
        // The music starts only on a real opening, so a show on an open screen refills it without
        // restarting the track.
        if (!panel_->isShown()) {
            audio.PlayBGM(URI::soundUrl() + fw::utils::morv::AudioPlayer::bgm_login, true);
            // The callback is stored in the panel itself, so holding a shared_ptr in it would make
            // the panel keep itself alive. It is set before show() so that it is in place when the
            // panel opens.
            std::weak_ptr<panel::login::UIGameLogin> weak = panel_;
            panel_->showCallback = [weak] {
                if (auto p = weak.lock()) p->fillPanel();
            };
        } else {
            panel_->fillPanel();
        }
        panel_->show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == ConstCmdGameLogin::updateZoneList) {
        if (!panel_->isShown()) return;
        const auto& b = note.getBody();
        // Gives an empty Value for a missing position. With a body of two elements at(2) is empty,
        // and with a body that is no array all three are.
        const auto at = [&](std::size_t i) { return b.isArray() && i < b.size() ? b[i] : Value(); };
        panel_->initZonePanel();
        panel_->updateZoneList(at(0), at(1), at(2));
    } else if (name == ConstCmdGameLogin::hide) {
        // This branch does not ask isShown, so the music changes over even if the panel was
        // already closed.
        audio.stopBGM();
        ZumbraClientMobile::playMainBGM();
        panel_->hide();
    } else if (name == "AppInitCommand_resize") {
        if (panel_->isShown()) panel_->afterShow();
    }
}

void MdiGameLogin::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    // Four login buttons share pfLogin, so the type alone does not tell the command which one was
    // tapped.
    static const std::pair<const char*, const char*> kTypes[] = {
        {EventGameLogin::kix_btn, ConstCmdGameLogin::pfLogin},
        {EventGameLogin::pallo_btn, ConstCmdGameLogin::pfLogin},
        {EventGameLogin::kvx_btn, ConstCmdGameLogin::pfLogin},
        {EventGameLogin::loginpf_btn, ConstCmdGameLogin::pfLogin},
        {EventGameLogin::gameBtn_click, ConstCmdGameLogin::enterZone},
        {EventGameLogin::changeAccount_btn, ConstCmdGameLogin::changeAccount},
    };
    // The first match sends and returns; a callback without an entry is logged but sends nothing.
    for (const auto& [callback, type] : kTypes)
        if (typeName == callback) {
            App::log().debug(NAME, type);
            sendNotification(ConstCmdGameLogin::NAME, paras.isArray() ? paras : Value::array(), type);
            return;
        }
}

}  // namespace me::view::mediator::login
