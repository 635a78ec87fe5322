/*
 * Shows a guild's last battle record and passes on the wish to close it or to replay one of its
 * duels. The show notification brings the guild, and the panel then holds the duel list. That list
 * is read back when a replay is asked for, to check the requested number before a command is sent.
 */
#include "me/view/mediator/guildBattle/MdiGuildFightHistory.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdGuildFightHistory.h"
#include "me/events/guildBattle/EventGuildFightHistory.h"
#include "me/model/vo/guild/GuildModel.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/guildBattle/UIPanelGuildFightHistory.h"

namespace me::view::mediator::guildBattle {

using C = me::controller::command::constant::ConstCmdGuildFightHistory;
using E = me::events::guildBattle::EventGuildFightHistory;
using me::view::panel::guildBattle::UIPanelGuildFightHistory;
using platform::data::Value;

MdiGuildFightHistory::MdiGuildFightHistory(std::shared_ptr<UIPanelGuildFightHistory> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiGuildFightHistory::listNotificationInterests() const {
    return {C::GuildFightHistoryCommand_show, C::GuildFightHistoryCommand_hide};
}

void MdiGuildFightHistory::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::close_btn) {
        sendNotification(C::GuildFightHistoryCommand, paras, C::GuildFightHistoryCommand_hide);
    } else if (typeName == E::look_btn) {
        // The duel number counts from 1. A missing parameter becomes 0, which the range check then
        // rejects.
        const auto n = static_cast<std::int32_t>(paras.isArray() && paras.size() > 0 ? paras[0].toInt() : 0);
        // With three duels, 1 to 3 pass while 0 and 4 are dropped; with an empty list every number
        // is dropped. Testing n < 1 first keeps a negative number out of the unsigned comparison.
        if (n < 1 || static_cast<std::size_t>(n) > panel_->duels().size()) return;
        sendNotification(C::GuildFightHistoryCommand, paras, C::GuildFightHistoryCommand_look);
    }
}

void MdiGuildFightHistory::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::GuildFightHistoryCommand_show) {
        // The lambda holds its own copy of the guild handle, so it does not refer back to this
        // local variable.
        const auto guild = note.bodyAs<me::model::vo::guild::GuildModel>();
        showOpened(panel_, [guild](UIPanelGuildFightHistory& p) { p.showPanel(guild); });
    } else if (name == C::GuildFightHistoryCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    }
}

}  // namespace me::view::mediator::guildBattle
