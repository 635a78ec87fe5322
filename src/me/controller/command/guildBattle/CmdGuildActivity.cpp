/*
 * Routes the guild activity menu's notifications by their type. Showing and hiding go to the
 * inherited panel helpers, while close and the two activity entries send the hide type back to
 * this same command, so the panel is taken down along a single path. A type that matches no branch
 * is logged and has no other effect.
 */
#include "me/controller/command/guildBattle/CmdGuildActivity.h"

#include "App.h"
#include "me/controller/command/guildBattle/ConstCmdGuildActivity.h"
#include "me/controller/command/guildBattle/ConstCmdGuildLotter.h"
#include "me/controller/command/guildBattle/ConstCmdGuildPlant.h"

namespace me::controller::command::guildBattle {

using C = ConstCmdGuildActivity;
using platform::data::Value;

void CmdGuildActivity::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::GuildActivityCommand_show) {
        showPanel(C::GuildActivityCommand_show, note.getBody());
    } else if (type == C::GuildActivityCommand_close) {
        sendNotification(C::GuildActivityCommand, Value::array(), C::GuildActivityCommand_hide);
    } else if (type == C::GuildActivityCommand_hide) {
        hidePanel(C::GuildActivityCommand_hide, note.getBody());
    } else if (type == C::GuildActivityCommand_lotter) {
        // The hide goes out before the activity's own show; swapping the two would open the new
        // panel while the menu is still up.
        sendNotification(C::GuildActivityCommand, Value::array(), C::GuildActivityCommand_hide);
        sendNotification(ConstCmdGuildLotter::GuildLotterCommand, Value::array(),
                         ConstCmdGuildLotter::GuildLotterCommand_show);
    } else if (type == C::GuildActivityCommand_plant) {
        sendNotification(C::GuildActivityCommand, Value::array(), C::GuildActivityCommand_hide);
        sendNotification(ConstCmdGuildPlant::GuildPlantCommand, Value::array(),
                         ConstCmdGuildPlant::GuildPlantCommand_show);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::guildBattle
