/*
 * Links the blood-sacrifice window to the command side through a click handler that the
 * constructor installs on the panel, instead of overriding viewComponentCallback. Clicks leave as
 * CmdSacrificeBlood requests with the action in the type, and replies come back as notifications
 * told apart by name. Hiding also moves the novice guide on when it stands at the end of its
 * blood-sacrifice step.
 */
#include "me/view/mediator/map/MdiSacrificeBlood.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdSacrificeBlood.h"
#include "me/events/map/EventSacrificeBlood.h"
#include "me/view/panel/map/UIPanelSacrificeBlood.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::map {

using C = me::controller::command::constant::ConstCmdSacrificeBlood;
using E = me::events::map::EventSacrificeBlood;
using me::view::panel::map::UIPanelSacrificeBlood;
using me::view::scene::SceneBody;
using platform::data::Value;

MdiSacrificeBlood::MdiSacrificeBlood(std::shared_ptr<UIPanelSacrificeBlood> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {
    // Set through panel_ because the parameter has already been moved from. The handler captures
    // nothing and looks up the facade at each click, so it does not depend on this mediator's
    // lifetime; with no current facade the click is dropped.
    panel_->onCallback = [](const std::string& name, const UIPanelSacrificeBlood::Egg& egg,
                            std::int32_t amount) {
        App::log().debug(NAME, name);
        auto* f = platform::mvc::Facade::current();
        if (!f) return;
        if (name == E::close_btn) {
            f->sendNotification(C::CmdSacrificeBlood, Value(), C::CmdSacrificeBlood_close);
        } else if (name == E::zumbraBloodStore_btn) {
            f->sendNotification(C::CmdSacrificeBlood, Value(), C::CmdSacrificeBlood_zumbraBloodStore);
        } else if (name == E::extract_btn && egg) {
            // Reached only with an egg present. The egg is the sole pet and the amount becomes a
            // one-element array, so an amount of 3 travels as [3].
            auto body = std::make_shared<SceneBody>();
            body->pets.push_back(egg);
            body->values = Value::array({amount});
            f->sendNotification(C::CmdSacrificeBlood, body, C::CmdSacrificeBlood_extract);
        }
    };
}

std::vector<std::string> MdiSacrificeBlood::listNotificationInterests() const {
    return {C::CmdSacrificeBlood_show, C::CmdSacrificeBlood_hide, C::CmdSacrificeBlood_extract};
}

void MdiSacrificeBlood::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPanelSacrificeBlood& panel = *panel_;
    if (name == C::CmdSacrificeBlood_show) {
        panel.fillPanel();
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::CmdSacrificeBlood_hide) {
        using me::view::panel::novice::UITriggerGuide;
        // Tested apart from isShown, so the guide moves on even when the panel is already off
        // screen.
        if (UITriggerGuide::isOpenNovice && UITriggerGuide::num == UITriggerGuide::BloodSacrificeStepEnd)
            UITriggerGuide::continuePlay();
        if (panel.isShown()) panel.hide();
    } else if (name == C::CmdSacrificeBlood_extract) {
        panel.upDataPanel();
    }
}

}  // namespace me::view::mediator::map
