/*
 * Joins the crop panel to the farm command in both directions. The constructor binds the panel's
 * two callbacks, which build a request and send it through the current facade; notifications then
 * show the panel for one farm or hide it. The farm reaches the panel through showCallback, and
 * comes back from the panel as an argument of onPlant, so the mediator stores no farm of its own.
 */
#include "me/view/mediator/farm/FarmPlantPanelMediator.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/FarmPlantCommandConst.h"
#include "me/events/farm/EventFarmPanelPanel.h"
#include "me/model/vo/map/FarmPlant.h"
#include "me/view/panel/mall/UIFarmPlantMap.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::farm {

using C = me::controller::command::constant::FarmPlantCommandConst;
using E = me::events::farm::EventFarmPanelPanel;
using me::view::panel::mall::UIFarmPlantMap;
using me::view::scene::SceneBody;

FarmPlantPanelMediator::FarmPlantPanelMediator(std::shared_ptr<UIFarmPlantMap> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {
    // The bindings stay on the panel after this mediator is gone: they need nothing of it.
    panel_->onPlant = [](const UIFarmPlantMap::Building& farm, const UIFarmPlantMap::Crop& crop) {
        // NAME is a static constant, so the closure can log without capturing this.
        App::log().debug(NAME, E::plant_btn);
        auto body = std::make_shared<SceneBody>();
        body->buildings.push_back(farm);
        // The farm travels in buildings and the crop in values: planting the crop with id 3 sends
        // one building and values [3].
        body->values = platform::data::Value::array({crop->id});
        // The facade is looked up at the tap, not at binding time; with no current facade the
        // request is dropped after the log line.
        if (auto* f = platform::mvc::Facade::current())
            f->sendNotification(C::FarmPlantCommand, body, C::FarmPlantCommand_plant);
    };
    panel_->onClose = [] {
        App::log().debug(NAME, E::close_btn);
        if (auto* f = platform::mvc::Facade::current())
            f->sendNotification(C::FarmPlantCommand, platform::data::Value::array(),
                                C::FarmPlantCommand_close);
    };
}

std::vector<std::string> FarmPlantPanelMediator::listNotificationInterests() const {
    return {C::FarmPlantCommand_show, C::FarmPlantCommand_hide,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void FarmPlantPanelMediator::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIFarmPlantMap& panel = *panel_;
    if (name == C::FarmPlantCommand_show) {
        const auto body = note.bodyAs<SceneBody>();
        if (!body || body->buildings.empty() || !body->buildings[0]) return;
        // Held weakly so that the stored callback does not keep the building alive. If it is gone
        // by the time the callback runs, fillPanel is skipped, though the panel is still shown.
        const std::weak_ptr<UIFarmPlantMap::Building::element_type> target = body->buildings[0];
        std::weak_ptr<UIFarmPlantMap> weak = panel_;
        panel.showCallback = [weak, target] {
            auto self = weak.lock();
            auto b = target.lock();
            if (self && b) self->fillPanel(b);
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::FarmPlantCommand_hide) {
        if (panel.isShown()) panel.hide();
    }
}

}  // namespace me::view::mediator::farm
