/*
 * Moves pets between notifications and the quick-breed window in both directions. A show
 * notification is unpacked into a fill function kept in the panel's showCallback; a click comes
 * back through viewComponentCallback, which reads the panel's current choice into a new SceneBody.
 * Outgoing requests share one name and differ by type, while incoming notifications are told apart
 * by name.
 */
#include "me/view/mediator/map/MdiQuickBreed.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdQuickBreed.h"
#include "me/events/map/EventQuickBreed.h"
#include "me/view/panel/map/UIQuickBreed.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::map {

using C = me::controller::command::constant::ConstCmdQuickBreed;
using E = me::events::map::EventQuickBreed;
using me::view::panel::map::UIQuickBreed;
using me::view::scene::SceneBody;

MdiQuickBreed::MdiQuickBreed(std::shared_ptr<UIQuickBreed> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiQuickBreed::listNotificationInterests() const {
    return {C::QuickBreedCommand_show, C::QuickBreedCommand_hide};
}

void MdiQuickBreed::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    auto body = std::make_shared<SceneBody>();
    if (typeName == E::close_btn) {
        sendNotification(C::QuickBreedCommand, body, C::QuickBreedCommand_close);
    } else if (typeName == E::quickBreed) {
        // Empty slots are skipped, so the request carries zero, one or two pets, the first slot's
        // pet ahead of the second's.
        for (const auto& p : {panel_->firstPet(), panel_->secondPet()})
            if (p) body->pets.push_back(p);
        if (panel_->building()) body->buildings.push_back(panel_->building());
        body->values = paras.isArray() ? paras : platform::data::Value::array();
        sendNotification(C::QuickBreedCommand, body, C::QuickBreedCommand_quickBreed);
    }
}

void MdiQuickBreed::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIQuickBreed& panel = *panel_;
    if (name == C::QuickBreedCommand_show) {
        const auto body = note.bodyAs<SceneBody>();
        // The fill below reads pets[0] and pets[1], so a shorter list has to stop here.
        if (!body || body->pets.size() < 2) return;
        // The panel holds showCallback, so a shared pointer captured in it would keep the panel
        // alive through itself.
        const std::weak_ptr<UIQuickBreed> weak = panel_;
        const auto pets = body->pets;
        const auto building = body->buildings.empty() ? nullptr : body->buildings[0];
        const std::string list = body->value(0).isString() ? body->value(0).toString() : "";
        // The first two pets are the pair and the rest go in as a group: of five pets, indexes 2
        // to 4 form the group, and of exactly two, the group is empty.
        panel.showCallback = [weak, pets, building, list] {
            if (auto self = weak.lock())
                self->fillPanel(pets[0], pets[1], building, {pets.begin() + 2, pets.end()}, list);
        };
        if (panel.isShown()) panel.showCallback();
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::QuickBreedCommand_hide) {
        if (panel.isShown()) panel.hide();
    }
}

}  // namespace me::view::mediator::map
