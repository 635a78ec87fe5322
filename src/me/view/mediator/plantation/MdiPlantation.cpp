/*
 * Drives the herb garden panel from notifications and sends its button clicks out as CmdPlantation
 * requests. Both directions use a SceneBody: incoming ones carry the building to display and,
 * after a call, the plot to release, while outgoing ones carry the callback's arguments as values.
 * A plot is released whether the call succeeded or failed, but only success can refill the panel.
 */
#include "me/view/mediator/plantation/MdiPlantation.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdPlantation.h"
#include "me/events/plantation/EventPlantation.h"
#include "me/model/vo/ConfigText.h"
#include "me/view/panel/plantation/UIPlantation.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::plantation {

using C = me::controller::command::constant::ConstCmdPlantation;
using E = me::events::plantation::EventPlantation;
using me::view::panel::plantation::UIPlantation;
using me::view::scene::SceneBody;

MdiPlantation::MdiPlantation(std::shared_ptr<UIPlantation> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiPlantation::listNotificationInterests() const {
    return {C::CmdPlantation, C::CmdPlantation_show, C::CmdPlantation_hide, C::CmdPlantation_plantEnd,
            C::CmdPlantation_plantFailed};
}

void MdiPlantation::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // A callback name that matches none of these leaves the type null, and nothing is sent.
    const char* type = typeName == E::close_btn       ? C::CmdPlantation_hide
                       : typeName == E::plant_btn     ? C::CmdPlantation_plant
                       : typeName == E::plant_jiasu   ? C::CmdPlantation_plantJiasu
                       : typeName == E::plant_shouhuo ? C::CmdPlantation_plantshouhuo
                                                      : nullptr;
    if (!type) return;
    auto body = std::make_shared<SceneBody>();
    // Closing sends a body without arguments. For the other buttons the arguments become the
    // values, so [2, 5] arrives as value(0) = 2 and value(1) = 5; anything but an array becomes an
    // empty array.
    if (typeName != E::close_btn) body->values = paras.isArray() ? paras : platform::data::Value::array();
    sendNotification(C::CmdPlantation, body, type);
}

void MdiPlantation::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPlantation& panel = *panel_;
    const auto body = note.bodyAs<SceneBody>();
    if (name == C::CmdPlantation_show) {
        // Without a building there is nothing to fill the panel with, so it is not opened.
        if (!body || body->buildings.empty() || !body->buildings[0]) return;
        panel.fillPanel(body->buildings[0]);
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::CmdPlantation_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::CmdPlantation_plantEnd) {
        // The release comes before the refill and also runs while the panel is hidden, so the plot
        // does not stay held until the next opening. The refill needs both a building in the body
        // and a visible panel.
        if (body) panel.release(me::model::vo::ConfigText::toInt(body->value(0)));
        if (body && !body->buildings.empty() && body->buildings[0] && panel.isShown())
            panel.fillPanel(body->buildings[0]);
    } else if (name == C::CmdPlantation_plantFailed) {
        if (body) panel.release(me::model::vo::ConfigText::toInt(body->value(0)));
    }
}

}  // namespace me::view::mediator::plantation
