/*
 * Opens the building level-up panel for one building, and turns its two buttons into notifications
 * carrying a SceneBody. Opening is split in two: the show branch stores a fill callback and then
 * shows the panel, which fills itself when that callback runs. Hiding also touches the shared
 * static state of UITriggerGuide.
 */
#include "me/view/mediator/build/MdiBuildLvup.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/BuildLvupCommandConst.h"
#include "me/events/build/EventBuildLvupPanel.h"
#include "me/view/panel/build/UIBuildLvupMap.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::build {

using C = me::controller::command::constant::BuildLvupCommandConst;
using E = me::events::build::EventBuildLvupPanel;
using me::view::panel::build::UIBuildLvupMap;
using me::view::scene::SceneBody;

namespace {
// Posts under the one command name, with type telling level-up from hide. With no current facade
// the request is dropped silently.
void send(std::shared_ptr<SceneBody> body, const char* type) {
    if (auto* f = platform::mvc::Facade::current())
        f->sendNotification(C::BuildLvupCommand, std::move(body), type);
}
}  // namespace

// The base is initialised first and gets a copy of the pointer; only then is the parameter moved
// into the member. The body must therefore use panel_, as panel is empty by then.
MdiBuildLvup::MdiBuildLvup(std::shared_ptr<UIBuildLvupMap> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {
    // The bindings stay on the panel after this mediator is gone: they need nothing of it.
    panel_->onLvup = [](const UIBuildLvupMap::Building& building, const UIBuildLvupMap::Record& next) {
        App::log().debug(NAME, E::lvup_btn);
        auto body = std::make_shared<SceneBody>();
        // The building and its next record travel side by side, each at index 0 of its own list.
        body->buildings.push_back(building);
        body->records.push_back(next);
        send(std::move(body), C::BuildLvupCommand_lv_up);
    };
    panel_->onClose = [] {
        App::log().debug(NAME, E::close_btn);
        send(std::make_shared<SceneBody>(), C::BuildLvupCommand_hide);
    };
}

std::vector<std::string> MdiBuildLvup::listNotificationInterests() const {
    return {C::BuildLvupCommand_show, C::BuildLvupCommand_hide,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiBuildLvup::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIBuildLvupMap& panel = *panel_;
    if (name == C::BuildLvupCommand_show) {
        const auto body = note.bodyAs<SceneBody>();
        // A show without a usable first building changes nothing: the panel is neither shown nor
        // given a new callback.
        if (!body || body->buildings.empty() || !body->buildings[0]) return;
        // Both captures are weak. The callback is stored on the panel itself, so a strong pointer
        // to the panel would form a cycle and keep it alive; a building that is gone by the time
        // it runs just skips the fill.
        const std::weak_ptr<UIBuildLvupMap::Building::element_type> target = body->buildings[0];
        std::weak_ptr<UIBuildLvupMap> weak = panel_;
        panel.showCallback = [weak, target] {
            auto self = weak.lock();
            auto b = target.lock();
            if (self && b) self->fillPanel(b);
        };
        // The callback has to be in place before this call, or the panel could run an older one,
        // bound to the previous building.
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::BuildLvupCommand_hide) {
        if (panel.isShown()) panel.hide();
        using me::view::panel::novice::UITriggerGuide;
        // Tested even when the panel was already hidden, so a repeated hide can still move on a
        // guide that stands at this step.
        if (UITriggerGuide::isOpenNovice && UITriggerGuide::num == UITriggerGuide::TotemStepEnd)
            UITriggerGuide::continuePlay();
    }
}

}  // namespace me::view::mediator::build
