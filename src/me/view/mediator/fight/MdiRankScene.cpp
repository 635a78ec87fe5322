/*
 * Joins the ladder screen, its command and the music. Showing the screen refreshes it and starts
 * the ladder track; after that, update notes bring new content while button names leave as command
 * types through a table. The update constant is used in both directions, as the type of a refresh
 * request and as the name of the note that carries the answer.
 */
#include "me/view/mediator/fight/MdiRankScene.h"

#include <utility>

#include "App.h"
#include "URI.h"
#include "ZumbraClientMobile.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/controller/command/fight/ConstCmdRankScene.h"
#include "me/events/fight/EventRankScene.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/fight/rank/UIRankScene.h"

namespace me::view::mediator::fight {

using C = me::controller::command::fight::ConstCmdRankScene;
using E = me::events::fight::EventRankScene;
using fw::utils::morv::AudioPlayer;
using me::view::panel::fight::rank::UIRankScene;

MdiRankScene::MdiRankScene(std::shared_ptr<UIRankScene> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiRankScene::listNotificationInterests() const {
    return {C::RankCommand_show, C::RankCommand_hide, C::RankCommand_update};
}

void MdiRankScene::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Each row pairs a panel event with a command type. The close button goes out with the hide
    // type, so the screen goes down only when a hide note arrives.
    static const std::pair<const char*, const char*> types[] = {
        {E::store_btn, C::RankCommand_store},   {E::close_btn, C::RankCommand_hide},
        {E::fight_btn, C::RankCommand_fight},   {E::select_btn, C::RankCommand_setfightdragon},
        {E::update_btn, C::RankCommand_update}, {E::fightRecord_btn, C::RankCommand_fightRecord},
        {E::visit_btn, C::RankCommand_visit},   {E::ruleBtn, C::RankCommand_rule}};
    for (const auto& [callback, type] : types)
        if (typeName == callback) sendNotification(C::RankCommand, paras, type);
    // Runs after the loop has sent the close notification. The close button is the only one here
    // that brings the main music back; a visit leaves the ladder track to others.
    if (typeName == E::close_btn) {
        AudioPlayer::getInstance().stopBGM();
        ZumbraClientMobile::playMainBGM();
    }
}

void MdiRankScene::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIRankScene& panel = *panel_;
    if (name == C::RankCommand_show) {
        showOpened(panel_, [](UIRankScene& self) {
            self.Refreshpanel();
            AudioPlayer::getInstance().PlayBGM(URI::soundUrl() + AudioPlayer::bgm_rank_match, true);
        });
    } else if (name == C::RankCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::RankCommand_update) {
        const auto& body = note.getBody();
        // An update whose body is not an array, or is an empty one, is ignored, so body[0] is read
        // only when it exists. There is no isShown test, so content also reaches a screen that is
        // not up.
        if (body.isArray() && body.size() > 0) panel.initContent(body[0]);
    }
}

}  // namespace me::view::mediator::fight
