/*
 * Runs the activity menu, which needs no data from its notifications: showing it just initialises
 * and lays out the panel. Each known tap becomes a request under one command name, told apart by
 * its type, with the tap's arguments passed along unchanged.
 */
#include "me/view/mediator/guildBattle/MdiGuildActivity.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/guildBattle/ConstCmdGuildActivity.h"
#include "me/events/guildBattle/EventGuildActivity.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/guildBattle/UIPanelGuildActivity.h"

namespace me::view::mediator::guildBattle {

using C = me::controller::command::guildBattle::ConstCmdGuildActivity;
using E = me::events::guildBattle::EventGuildActivity;
using Init = me::controller::command::AppInitCommandConstant;
using me::view::panel::guildBattle::UIPanelGuildActivity;

MdiGuildActivity::MdiGuildActivity(std::shared_ptr<UIPanelGuildActivity> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiGuildActivity::listNotificationInterests() const {
    return {C::GuildActivityCommand_show, C::GuildActivityCommand_hide, C::GuildActivityCommand_close,
            Init::AppInitCommand_resize};
}

void MdiGuildActivity::viewComponentCallback(const std::string& typeName,
                                             const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Taps that match none of the three names fall through and send nothing.
    if (typeName == E::close_btn)
        sendNotification(C::GuildActivityCommand, paras, C::GuildActivityCommand_close);
    else if (typeName == E::lotter_Btn)
        sendNotification(C::GuildActivityCommand, paras, C::GuildActivityCommand_lotter);
    else if (typeName == E::plant_Btn)
        sendNotification(C::GuildActivityCommand, paras, C::GuildActivityCommand_plant);
}

void MdiGuildActivity::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::GuildActivityCommand_show) {
        // The filler is given the panel as a parameter, so it captures nothing and keeps no owning
        // reference. initPanel comes first so that afterShow works on a panel that is already set
        // up.
        showOpened(panel_, [](UIPanelGuildActivity& p) {
            p.initPanel();
            p.afterShow();
        });
    } else if (name == C::GuildActivityCommand_hide) {
        // The shown check makes a repeated hide harmless to the panel.
        if (panel_->isShown()) panel_->hide();
    } else if (name == Init::AppInitCommand_resize) {
        // Repeats only the second half of the opening step; initPanel is not run again, so a
        // resize does not reset the menu.
        if (panel_->isShown()) panel_->afterShow();
    }
}

}  // namespace me::view::mediator::guildBattle
