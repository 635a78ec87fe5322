/*
 * Delivers a finished battle's gate and result to the panel and turns the player's next step into
 * a command. Both values are unpacked from the show's body and wait in showCallback until the
 * panel runs it. Going out, a table pairs each panel event with a command type, so a new button
 * needs a new row rather than another branch.
 */
#include "me/view/mediator/fight/MdiArenasResult.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/fight/ConstCmdArenasResult.h"
#include "me/events/fight/EventArenasResult.h"
#include "me/view/panel/fight/arenas/UIArenasResult.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::fight {

using C = me::controller::command::fight::ConstCmdArenasResult;
using E = me::events::fight::EventArenasResult;
using me::view::panel::fight::arenas::UIArenasResult;
using platform::data::Value;

MdiArenasResult::MdiArenasResult(std::shared_ptr<UIArenasResult> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiArenasResult::listNotificationInterests() const {
    return {C::ArenasResultCommand_show, C::ArenasResultCommand_hide, C::ArenasResultCommand_close,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiArenasResult::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    // Built on the first call and reused after that. Each row holds the panel's event name, then
    // the type to send for it.
    static const std::pair<const char*, const char*> types[] = {
        {E::againBtn, C::ArenasResultCommand_again},   {E::nextBtn, C::ArenasResultCommand_next},
        {E::returnBtn, C::ArenasResultCommand_return}, {E::shopBtn, C::ArenasResultCommand_shop},
        {E::feedBtn, C::ArenasResultCommand_feed},     {E::shareBtn, C::ArenasResultCommand_share}};
    // Names are compared by content, since typeName is a std::string. The loop does not stop at a
    // match, so event names in the table must differ or one tap would send twice.
    for (const auto& [name, type] : types)
        if (typeName == name) sendNotification(C::ArenasResultCommand, paras, type);
}

void MdiArenasResult::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIArenasResult& panel = *panel_;
    if (name == C::ArenasResultCommand_show) {
        const Value body = note.getBody();
        // The body is an array in the order gate, result: [7, r] ends in initArenas(7, r).
        const auto gate = static_cast<std::int32_t>(body[0].toInt());
        const Value result = body[1];
        // The show runs it, once, whether or not the panel is already up.
        std::weak_ptr<UIArenasResult> weak = panel_;
        // Gate and result are captured by value because the locals end with this call, while the
        // panel keeps the closure.
        panel.showCallback = [weak, gate, result] {
            if (auto self = weak.lock()) self->initArenas(gate, result);
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::ArenasResultCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::fight
