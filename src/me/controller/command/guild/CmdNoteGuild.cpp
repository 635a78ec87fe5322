/*
 * Opens the guild's message board and posts to it, with a cool-down checked on the client before a
 * message is sent. Opening and posting both need the cached guild and do nothing without it. Both
 * also receive the notes in their reply, which boardOf() wraps for the view. The first reply goes
 * straight to the mediator, the second comes back through execute with the "_back" type.
 */
#include "me/controller/command/guild/CmdNoteGuild.h"

#include <cmath>
#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdNoteGuild.h"
#include "me/controller/command/guild/GuildApply.h"
#include "me/model/proxy/ConstGuild.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/guild/NoteBoardVo.h"
#include "me/view/mediator/guild/MdiNoteGuild.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/guild/UINoteGuild.h"
#include "platform/data/Value.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::guild {

using C = constant::ConstCmdNoteGuild;
using me::model::proxy::ConstGuild;
using me::model::proxy::GuildProxy;
using me::model::vo::guild::NoteBoardVo;
using me::view::mediator::guild::MdiNoteGuild;

namespace {
std::shared_ptr<NoteBoardVo> boardOf(const GuildProxy::Notes& notes) {
    auto body = std::make_shared<NoteBoardVo>();
    body->notes = notes;
    return body;
}
}  // namespace

// Both times must be in the unit of NoteRecoverTimeGuild. If that were 60, a post at 70.2 checked
// at 100.7 gives 30.5, floored to 30, and the text names 30 left. At 59.9 passed the floor is 59
// and 1 is left, so the rounding favours waiting. At exactly 60 the result is empty and the post
// may go.
std::string CmdNoteGuild::coolDown(double now, double lastPost) {
    const double passed = std::floor(now - lastPost);
    if (!(ConstGuild::NoteRecoverTimeGuild > passed)) return "";
    platform::data::ValueArray left;
    left.emplace_back(platform::data::Value(ConstGuild::NoteRecoverTimeGuild - passed).toInt());
    return GuildApply::text(me::model::proxy::RemainderIdConst::NoteRecoverTimeGuild, left);
}

void CmdNoteGuild::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto& proxy = GuildProxy::getInstance();
    if (type == C::CmdNoteGuild_show) {
        const auto& guild = proxy.guildinfo();
        // Without a cached guild there is no board to ask for, so the panel stays closed.
        if (!guild) return;
        proxy.GetMessageBoard(guild->guildId, [](const GuildProxy::Notes& notes) {
            auto& f = me::ApplicationFacade::getInstance();
            if (!f.hasMediator(MdiNoteGuild::NAME))
                f.registerMediator(
                    std::make_shared<MdiNoteGuild>(me::view::panel::guild::UINoteGuild::getInstance()));
            f.sendNotification(C::CmdNoteGuild_show, boardOf(notes));
        });
    } else if (type == C::CmdNoteGuild_hide) {
        sendNotification(note.withName(C::CmdNoteGuild_hide));
        if (auto* f = facade()) f->removeMediator(MdiNoteGuild::NAME);
    } else if (type == C::CmdNoteGuild_note) {
        const auto& user = me::model::proxy::UserProxy::getInstance().user();
        // The clock is the server time kept by the user, not the device clock, so changing the
        // latter does not by itself shorten the wait. The last post is read from the proxy; this
        // command does not set it.
        const std::string refused = coolDown(user->getNowServerTime(), proxy.noteTimer());
        if (!refused.empty()) {
            me::view::panel::alert::useAlert::UIInfoMsgAlert::show(refused);
            return;
        }
        const auto& guild = proxy.guildinfo();
        if (!guild) return;
        // A successful reply replaces the whole board with the returned notes. An error reply goes
        // to showSensitiveWord() and leaves the shown board as it is.
        proxy.LeaveMessage(
            guild->guildId, note.getBody()[0].toString(), user->openkey, user->pf,
            [](const GuildProxy::Notes& notes) {
                me::ApplicationFacade::getInstance().sendNotification(C::CmdNoteGuild, boardOf(notes),
                                                                      C::CmdNoteGuild_back);
            },
            [](const platform::data::Value& reply) { GuildProxy::showSensitiveWord(reply); });
    } else if (type == C::CmdNoteGuild_back) {
        sendNotification(note.withName(C::CmdNoteGuild_back));
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::guild
