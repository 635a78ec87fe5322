/*
 * Passes the message board's taps on as requests and its notifications on to the panel. A tap
 * changes nothing on screen by itself: closing only sends a request, and the panel hides when the
 * hide notification reaches handleNotification. Notes reach the panel by two paths, through the
 * show callback when it opens and directly when an answer comes back.
 */
#include "me/view/mediator/guild/MdiNoteGuild.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdNoteGuild.h"
#include "me/events/guild/EventNoteGuild.h"
#include "me/model/vo/guild/NoteBoardVo.h"
#include "me/view/panel/guild/UINoteGuild.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::guild {

using C = me::controller::command::constant::ConstCmdNoteGuild;
using E = me::events::guild::EventNoteGuild;
using Init = me::controller::command::AppInitCommandConstant;
using me::model::vo::guild::NoteBoardVo;
using me::view::panel::guild::UINoteGuild;

MdiNoteGuild::MdiNoteGuild(std::shared_ptr<UINoteGuild> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiNoteGuild::listNotificationInterests() const {
    return {Init::AppInitCommand_resize, C::CmdNoteGuild_show, C::CmdNoteGuild_hide, C::CmdNoteGuild_back};
}

void MdiNoteGuild::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::close_click)
        sendNotification(C::CmdNoteGuild, paras, C::CmdNoteGuild_hide);
    else if (typeName == E::note_click)
        sendNotification(C::CmdNoteGuild, paras, C::CmdNoteGuild_note);
}

void MdiNoteGuild::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UINoteGuild& panel = *panel_;
    // Read up front because both show and back need it. It may be null for the other names, whose
    // branches never touch it.
    const auto board = note.bodyAs<NoteBoardVo>();
    if (name == C::CmdNoteGuild_show) {
        if (!board) return;
        std::weak_ptr<UINoteGuild> weak = panel_;
        panel.showCallback = [weak, board] {
            // The board is captured by shared pointer, so its notes are still there if the panel
            // runs this after the notification is gone.
            if (auto self = weak.lock()) self->fillPanel(board->notes);
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::CmdNoteGuild_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::CmdNoteGuild_back) {
        // Refills in place without showing again; a hidden board ignores the answer.
        if (board && panel.isShown()) panel.fillPanel(board->notes);
    } else if (name == Init::AppInitCommand_resize) {
        if (panel.isShown()) panel.afterShow();
    }
}

}  // namespace me::view::mediator::guild
