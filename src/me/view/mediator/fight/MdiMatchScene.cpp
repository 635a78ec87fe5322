/*
 * Runs the league screen together with its music. Showing it sets up the dragons and starts the
 * league track from the same callback, while the visit and home buttons stop that track and start
 * the main one. Button names go out as command types through a table, and rival lists come back as
 * gate notes.
 */
#include "me/view/mediator/fight/MdiMatchScene.h"

#include <utility>

#include "App.h"
#include "URI.h"
#include "ZumbraClientMobile.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/controller/command/fight/ConstCmdMatchScene.h"
#include "me/events/fight/EventMatchScene.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/fight/match/UIMatchScene.h"

namespace me::view::mediator::fight {

using C = me::controller::command::fight::ConstCmdMatchScene;
using E = me::events::fight::EventMatchScene;
using fw::utils::morv::AudioPlayer;
using me::view::panel::fight::match::UIMatchScene;

MdiMatchScene::MdiMatchScene(std::shared_ptr<UIMatchScene> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiMatchScene::listNotificationInterests() const {
    return {C::MatchSceneCommand_show, C::MatchSceneCommand_hide, C::MatchSceneCommand_gate,
            C::MatchSceneCommand_close};
}

void MdiMatchScene::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Home goes out with the close type. The gate constant serves twice: as the type sent for a
    // gate tap here and as the name of the note that brings the list in handleNotification.
    static const std::pair<const char*, const char*> types[] = {
        {E::visit_btn, C::MatchSceneCommand_visit},
        {E::home_btn, C::MatchSceneCommand_close},
        {E::fight_btn, C::MatchSceneCommand_fight},
        {E::gate_btn, C::MatchSceneCommand_gate},
        {E::config_btn, C::MatchSceneCommand_setfightdragon}};
    // Only the two buttons listed here change the music, and they do so before their notification
    // goes out. A hide note does not touch it, so another way of leaving the screen has to restore
    // the music itself.
    if (typeName == E::visit_btn || typeName == E::home_btn) {
        AudioPlayer::getInstance().stopBGM();
        ZumbraClientMobile::playMainBGM();
    }
    for (const auto& [callback, type] : types)
        if (typeName == callback) sendNotification(C::MatchSceneCommand, paras, type);
}

void MdiMatchScene::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIMatchScene& panel = *panel_;
    if (name == C::MatchSceneCommand_show) {
        // The lambda captures nothing and gets the screen as an argument, so it adds no owner to
        // the panel.
        showOpened(panel_, [](UIMatchScene& self) {
            self.initMatchDragon();
            AudioPlayer::getInstance().PlayBGM(URI::soundUrl() + AudioPlayer::bgm_rank_match, true);
        });
    } else if (name == C::MatchSceneCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::MatchSceneCommand_gate) {
        // The cached list can come back while the show is still under way.
        panel.showList(note.getBody()[0]);
    }
}

}  // namespace me::view::mediator::fight
