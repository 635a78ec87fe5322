/*
 * Turns a show notification into a guide filled for one kind of content, and presses into
 * CmdHomePointGain notifications. The kind travels in the notification body, and the fill runs
 * either at once or from the panel's show callback, depending on whether the panel is on screen.
 * Presses never touch the panel here; hiding waits for a hide or close notification.
 */
#include "me/view/mediator/Home/MdiHomePointGain.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/Home/ConstCmdHomePointGain.h"
#include "me/events/Home/EventHomePointGain.h"
#include "me/view/panel/Home/UIPanelHomePointGain.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::Home {

using C = me::controller::command::Home::ConstCmdHomePointGain;
using E = me::events::Home::EventHomePointGain;
using panel::Home::UIPanelHomePointGain;
using platform::data::Value;

MdiHomePointGain::MdiHomePointGain(std::shared_ptr<UIPanelHomePointGain> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiHomePointGain::listNotificationInterests() const {
    return {C::CmdHomePointGain_show, C::CmdHomePointGain_hide, C::CmdHomePointGain_close,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiHomePointGain::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::closeBtn) sendNotification(C::CmdHomePointGain, paras, C::CmdHomePointGain_close);
    if (typeName == E::GainBtn) sendNotification(C::CmdHomePointGain, paras, C::CmdHomePointGain_GainBtn);
}

void MdiHomePointGain::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPanelHomePointGain& panel = *panel_;
    if (name == C::CmdHomePointGain_show) {
        const Value& body = note.getBody();
        // The first element of the body picks the content: a body of ["x"] gives "x", while an
        // empty array or a body that is no array falls back to "pet".
        const std::string kind = body.isArray() && body.size() > 0 ? body[0].toString() : std::string("pet");
        // The callback is stored in the panel itself, so capturing a shared pointer would make the
        // panel own itself and never be freed.
        std::weak_ptr<UIPanelHomePointGain> weak = panel_;
        // Set even when the panel is already shown, so that the stored callback carries the latest
        // kind and not that of an earlier show. The kind is captured by value because the callback
        // outlives this call.
        panel.showCallback = [weak, kind] {
            if (auto self = weak.lock()) self->fillPanel(kind);
        };
        if (panel.isShown())
            panel.fillPanel(kind);
        else
            panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::CmdHomePointGain_hide || name == C::CmdHomePointGain_close) {
        if (panel.isShown()) panel.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::Home
