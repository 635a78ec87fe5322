/*
 * Runs the guild hall's exchange with its command. Most presses are sent with a new HallGuildVo
 * holding the panel's guild and selected member, so the command need not ask the panel for them;
 * the rest pass the panel's paras through. Replies are matched by name and each fills its own part
 * of the panel. The show is handled first, and whatever else arrives while the hall is not shown
 * is dropped.
 */
#include "me/view/mediator/guild/MdiHallGuild.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdHallGuild.h"
#include "me/events/guild/EventHallGuild.h"
#include "me/model/vo/guild/HallGuildVo.h"
#include "me/view/panel/guild/UIHallGuild.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::guild {

using C = me::controller::command::constant::ConstCmdHallGuild;
using E = me::events::guild::EventHallGuild;
using Init = me::controller::command::AppInitCommandConstant;
using me::model::vo::guild::HallGuildVo;
using me::view::panel::guild::UIHallGuild;

MdiHallGuild::MdiHallGuild(std::shared_ptr<UIHallGuild> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiHallGuild::listNotificationInterests() const {
    return {Init::AppInitCommand_resize,
            C::CmdHallGuild_show,
            C::CmdHallGuild_hide,
            C::CmdHallGuild_back,
            C::CmdHallGuild_back_memberContent,
            C::CmdHallGuild_back_logContent,
            C::CmdHallGuild_back_applyState,
            C::CmdHallGuild_back_edit,
            C::CmdHallGuild_setQuickJoinGuild_back};
}

void MdiHallGuild::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Closing is settled before the table, so it needs neither a guild nor a selection and its
    // paras go out as they came.
    if (typeName == E::close_click) return sendNotification(C::CmdHallGuild, paras, C::CmdHallGuild_hide);
    // The presses whose command needs the guild and the selection. A press that should carry only
    // its paras belongs below the loop, not in this table.
    static const std::pair<const char*, const char*> withGuild[] = {
        {E::memberContent_click, C::CmdHallGuild_memberContent},
        {E::logContent_click, C::CmdHallGuild_logContent},
        {E::applyState_refresh, C::CmdHallGuild_applyState},
        {E::manaApply_click, C::CmdHallGuild_ManaApply},
        {E::reassign_click, C::CmdHallGuild_reassign},
        {E::viceChairman_click, C::CmdHallGuild_setViceChairMan},
        {E::fire_click, C::CmdHallGuild_fire},
        {E::dismiss_click, C::CmdHallGuild_dismiss},
        {E::quit_click, C::CmdHallGuild_quit},
        {E::edit_click, C::CmdHallGuild_edit},
        {E::quickJoinGuild_click, C::CmdHallGuild_setQuickJoinGuild}};
    for (const auto& [callback, type] : withGuild) {
        if (typeName != callback) continue;
        // A new object for each press, so a later press cannot change the body of an earlier
        // request. Guild and target are read at this moment, from what the panel holds now.
        auto body = std::make_shared<HallGuildVo>();
        body->guild = panel_->guild();
        body->target = panel_->selected();
        // One parameter serves two fields: a string goes into text, and its boolean reading goes
        // into flag whatever its type. So [true] sets flag to true and leaves text at its default,
        // as does an empty paras for both.
        if (paras.isArray() && paras.size() > 0) {
            if (paras[0].isString()) body->text = paras[0].asString();
            body->flag = paras[0].toBoolean();
        }
        return sendNotification(C::CmdHallGuild, body, type);
    }
    if (typeName == E::editGuildName_click)
        return sendNotification(C::CmdHallGuild, paras, C::CmdHallGuild_editGuildName);
    if (typeName == E::rmdGuild_click)
        return sendNotification(C::CmdHallGuild, paras, C::CmdHallGuild_rmdGuild);
}

void MdiHallGuild::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIHallGuild& panel = *panel_;
    // This is empty when the body is not a HallGuildVo. The edit reply and the resize do not use
    // it, so it is tested in each branch that does rather than once here.
    const auto vo = note.bodyAs<HallGuildVo>();
    if (name == C::CmdHallGuild_show) {
        if (!vo) return;
        std::weak_ptr<UIHallGuild> weak = panel_;
        // The callback shares ownership of the vo, which keeps it alive after the notification is
        // gone, but holds the panel only weakly, since the panel stores the callback.
        panel.showCallback = [weak, vo] {
            if (auto self = weak.lock()) self->fillPanel(*vo);
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
        return;
    }
    // This has to come after the show, which must also work on a closed hall. The branches below
    // rely on it and do not check again.
    if (!panel.isShown()) return;
    if (name == C::CmdHallGuild_hide) {
        panel.hide();
    } else if (name == C::CmdHallGuild_back) {
        if (vo) panel.fillPanel(*vo);
    } else if (name == C::CmdHallGuild_back_memberContent) {
        if (vo) panel.fillMemberContent(vo->members);
    } else if (name == C::CmdHallGuild_back_logContent) {
        if (vo) panel.fillLogContent(vo->journal);
    } else if (name == C::CmdHallGuild_back_applyState) {
        if (vo) panel.fillApplyState(vo->count);
    } else if (name == C::CmdHallGuild_back_edit) {
        const auto& body = note.getBody();
        // The edit reply is a plain array, not a vo: the editing flag, then an optional text.
        // [true, "abc"] gives true and "abc"; [false] gives false and an empty string; an empty
        // array gives the same. A second element that is not a string also counts as no text.
        const bool editing = body.isArray() && body.size() > 0 && body[0].toBoolean();
        const bool hasText = body.isArray() && body.size() > 1 && body[1].isString();
        panel.onEditBack(editing, hasText ? body[1].asString() : std::string());
    } else if (name == C::CmdHallGuild_setQuickJoinGuild_back) {
        if (vo) panel.onSetGuildQuickJoinCallBack(vo->guild);
    } else if (name == Init::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::guild
