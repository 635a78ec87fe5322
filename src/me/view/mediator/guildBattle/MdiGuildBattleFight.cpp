/*
 * Connects the duel list panel to the application's notifications in both directions. What the
 * panel reports goes out under a single command name, with the wanted action in the notification
 * type. What comes in is told apart by its name and applied to the panel. The callback half never
 * hides the panel itself, so a close takes effect only when the hide notification reaches
 * handleNotification.
 */
#include "me/view/mediator/guildBattle/MdiGuildBattleFight.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdGuildBattleFight.h"
#include "me/events/guildBattle/EventGuildBattleFight.h"
#include "me/model/vo/guild/GuildBattleDuelsVo.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/guildBattle/UIPanelGuildBattleFight.h"

namespace me::view::mediator::guildBattle {

using C = me::controller::command::constant::ConstCmdGuildBattleFight;
using E = me::events::guildBattle::EventGuildBattleFight;
using Init = me::controller::command::AppInitCommandConstant;
using me::view::panel::guildBattle::UIPanelGuildBattleFight;
using platform::data::Value;

// The base class is initialised before panel_, so it reads the pointer before the move empties the
// parameter.
MdiGuildBattleFight::MdiGuildBattleFight(std::shared_ptr<UIPanelGuildBattleFight> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiGuildBattleFight::listNotificationInterests() const {
    return {C::GuildBattleFightCommand_show, C::GuildBattleFightCommand_hide,
            C::GuildBattleFightCommand_callback, Init::AppInitCommand_resize};
}

void MdiGuildBattleFight::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    // The refresh request carries the callback constant as its type, while handleNotification
    // compares names, so the request does not match the reply branch by itself. A callback name
    // outside these three sends nothing.
    if (typeName == E::close_btn)
        sendNotification(C::GuildBattleFightCommand, paras, C::GuildBattleFightCommand_hide);
    else if (typeName == E::refresh_btn)
        sendNotification(C::GuildBattleFightCommand, paras, C::GuildBattleFightCommand_callback);
    else if (typeName == E::look_btn)
        sendNotification(C::GuildBattleFightCommand, paras, C::GuildBattleFightCommand_look);
}

void MdiGuildBattleFight::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::GuildBattleFightCommand_show) {
        const Value& body = note.getBody();
        // A body of [7] opens town 7; an empty array or a body that is no array gives town 0.
        const auto town = static_cast<std::int32_t>(body.isArray() && body.size() > 0 ? body[0].toInt() : 0);
        showOpened(panel_, [town](UIPanelGuildBattleFight& p) { p.showPanel(town); });
    } else if (name == C::GuildBattleFightCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (name == C::GuildBattleFightCommand_callback) {
        // A reply of another body type, or one that arrives after the panel was hidden, is dropped
        // without touching the panel.
        const auto list = note.bodyAs<me::model::vo::guild::GuildBattleDuelsVo>();
        if (list && panel_->isShown()) panel_->initPanel(list->header, list->duels);
    } else if (name == Init::AppInitCommand_resize) {
        if (panel_->isShown()) panel_->afterShow();
    }
}

}  // namespace me::view::mediator::guildBattle
