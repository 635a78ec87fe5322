/*
 * Connects the awakening panel to its command in both directions. Taps go out through a callback
 * bound to the panel at construction, which looks up the current facade at call time instead of
 * using this object. Incoming notifications fill, show or hide the panel, and hiding can also move
 * the running guide on.
 */
#include "me/view/mediator/map/MdiPetAwake.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdPetAwake.h"
#include "me/events/map/EventPetAwake.h"
#include "me/view/panel/map/UIPetAwakeMap.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "me/view/scene/SceneBodies.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::map {

using C = me::controller::command::constant::ConstCmdPetAwake;
using E = me::events::map::EventPetAwake;
using me::view::panel::map::UIPetAwakeMap;
using me::view::scene::SceneBody;

MdiPetAwake::MdiPetAwake(std::shared_ptr<UIPetAwakeMap> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {
    // The binding stays on the panel after this mediator is gone: it needs nothing of it.
    panel_->onCallback = [](const std::string& name, std::shared_ptr<SceneBody> body) {
        App::log().debug(NAME, name);
        auto* f = platform::mvc::Facade::current();
        // With no current facade there is nobody to send to, so the tap ends here.
        if (!f) return;
        // Closing needs no body, but an awakening without one is dropped, as the command would not
        // know what to awaken.
        if (name == E::closeBtn)
            f->sendNotification(C::NAME, platform::data::Value::array(), C::ConstCmdPetAwake_close);
        else if (name == E::awakeBtn && body)
            f->sendNotification(C::NAME, std::move(body), C::ConstCmdPetAwake_awake);
    };
}

std::vector<std::string> MdiPetAwake::listNotificationInterests() const {
    return {C::ConstCmdPetAwake_show, C::ConstCmdPetAwake_hide, C::ConstCmdPetAwake_refresh};
}

void MdiPetAwake::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPetAwakeMap& panel = *panel_;
    const auto body = note.bodyAs<SceneBody>();
    if (name == C::ConstCmdPetAwake_show) {
        // The menu's card body, or ["<tower index>"] from a script.
        const auto shown = me::view::scene::SceneBodies::resolve(note);
        // Either step can come up empty: no resolved body, or a body without buildings. The panel
        // is then filled with a null tower.
        const auto tower = shown && !shown->buildings.empty() ? shown->buildings[0] : nullptr;
        panel.fillPanel(tower);
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::ConstCmdPetAwake_hide) {
        using me::view::panel::novice::UITriggerGuide;
        // The guide moves on only if it is running and stands at exactly this step. This is
        // checked before the hide and does not depend on the panel being shown.
        if (UITriggerGuide::isOpenNovice && UITriggerGuide::num == UITriggerGuide::AwakeStepEnd)
            UITriggerGuide::continuePlay();
        if (panel.isShown()) panel.hide();
    } else if (name == C::ConstCmdPetAwake_refresh) {
        // A refresh without a building fills the panel again with the tower it already holds.
        panel.fillPanel(body && !body->buildings.empty() ? body->buildings[0] : panel.tower());
    }
}

}  // namespace me::view::mediator::map
