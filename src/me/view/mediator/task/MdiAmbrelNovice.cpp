/*
 * Links the panel to AmbrelNoviceCommand in both directions. Taps go out as one command whose type
 * names the action, and nothing is changed on the panel at that point. The panel reacts only when
 * a notification comes back through handleNotification, where a show carries the member flag in
 * its body.
 */
#include "me/view/mediator/task/MdiAmbrelNovice.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/task/ConstCmdAmbrelNovice.h"
#include "me/events/task/EventAmbrelNovicePanel.h"
#include "me/view/panel/task/UIAmbrelNovice.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::task {

using C = me::controller::command::task::ConstCmdAmbrelNovice;
using E = me::events::task::EventAmbrelNovicePanel;
using panel::task::UIAmbrelNovice;

MdiAmbrelNovice::MdiAmbrelNovice(std::shared_ptr<UIAmbrelNovice> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiAmbrelNovice::listNotificationInterests() const {
    return {C::AmbrelNoviceCommand_show, C::AmbrelNoviceCommand_hide, C::AmbrelNoviceCommand_close,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiAmbrelNovice::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // OK and close share the hide type, so the command can't tell them apart. The same hide
    // constant is also the notification name that handleNotification answers by hiding the panel.
    static const std::pair<const char*, const char*> kTypes[] = {
        {E::OK_btn, C::AmbrelNoviceCommand_hide},       {E::close_btn, C::AmbrelNoviceCommand_hide},
        {E::cancel_btn, C::AmbrelNoviceCommand_cancel}, {E::open_btn, C::AmbrelNoviceCommand_open},
        {E::pull_btn, C::AmbrelNoviceCommand_pull},     {E::replenish_btn, C::AmbrelNoviceCommand_replenish},
    };
    // The first match ends the search, and a callback missing from the table is logged but sends
    // nothing.
    for (const auto& [callback, type] : kTypes)
        if (typeName == callback) return sendNotification(C::AmbrelNoviceCommand, paras, type);
}

void MdiAmbrelNovice::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIAmbrelNovice& panel = *panel_;
    if (name == C::AmbrelNoviceCommand_show) {
        const bool member = note.getBody().toBoolean();
        std::weak_ptr<UIAmbrelNovice> weak = panel_;
        // The panel stores this callback itself, so a shared pointer in the capture would be a
        // cycle that keeps the panel alive. The flag is captured by value because the callback can
        // run after the note is gone.
        panel.showCallback = [weak, member] {
            if (auto self = weak.lock()) self->initAmbrelNovice(member);
        };
        // A panel already on screen is filled directly instead of being shown a second time.
        if (panel.isShown())
            panel.initAmbrelNovice(member);
        else
            panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::AmbrelNoviceCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::task
