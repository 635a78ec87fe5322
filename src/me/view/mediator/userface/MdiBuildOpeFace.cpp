/*
 * Shows and redraws the building operation menu from notifications, and turns card clicks into
 * BuildOpeMenuCommand requests. Both directions use a SceneBody: incoming ones name the building
 * in the first slot of buildings, and outgoing ones add the card type and perhaps a pet. Clicks
 * leave through the current facade rather than through this object.
 */
#include "me/view/mediator/userface/MdiBuildOpeFace.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdBuildOpeFace.h"
#include "me/view/panel/userface/UIBuildOpeMenuFace.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/structure/UIContentStruct.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::userface {

using C = me::controller::command::constant::ConstCmdBuildOpeFace;
using me::view::panel::userface::UIBuildOpeMenuFace;
using me::view::scene::SceneBody;

MdiBuildOpeFace::MdiBuildOpeFace(std::shared_ptr<UIBuildOpeMenuFace> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {
    // The binding stays on the panel after this mediator is gone: it needs nothing of it.
    panel_->cardClick = [](const UIBuildOpeMenuFace::Building& building, std::int32_t type,
                           const UIBuildOpeMenuFace::Pet& pet) {
        App::log().debug(NAME, "cardClick");
        auto body = std::make_shared<SceneBody>();
        body->buildings.push_back(building);
        // A click of type 3 without a pet gives one building, values [3] and an empty pets list. A
        // receiver must therefore check pets before reading its first entry.
        body->values = platform::data::Value::array({type});
        if (pet) body->pets.push_back(pet);
        if (auto* f = platform::mvc::Facade::current())
            f->sendNotification(C::BuildOpeMenuCommand, body, C::BuildOpeMenuCommand_card_click);
    };
}

std::vector<std::string> MdiBuildOpeFace::listNotificationInterests() const {
    return {C::BuildOpeMenuCommand_show, C::BuildOpeMenuCommand_hide,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize,
            C::BuildOpeMenuCommand_item_click, C::BuildOpeMenuCommand_refreshCardView};
}

void MdiBuildOpeFace::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIBuildOpeMenuFace& menu = *panel_;
    const auto body = note.bodyAs<SceneBody>();
    // Stays null when the body is no SceneBody or its list is empty; the branches that draw a
    // building test for that and do nothing.
    const auto building = body && !body->buildings.empty() ? body->buildings[0] : nullptr;
    auto* layer = osvan::core::structure::UIContentStruct::instance().get();

    if (name == C::BuildOpeMenuCommand_show) {
        menu.show(layer, false);
    } else if (name == C::BuildOpeMenuCommand_hide) {
        if (menu.isShown()) menu.hide();
    } else if (name == C::BuildOpeMenuCommand_item_click) {
        if (!building) return;
        std::weak_ptr<UIBuildOpeMenuFace> weak = panel_;
        // The menu keeps its callback after this call, so the building is held weakly and is not
        // kept alive by it. If the building is gone by the time the callback runs, updateMenu is
        // skipped.
        const std::weak_ptr<UIBuildOpeMenuFace::Building::element_type> target = building;
        menu.showCallback = [weak, target] {
            auto self = weak.lock();
            auto b = target.lock();
            if (self && b) self->updateMenu(b);
        };
        if (!menu.isShown()) {
            menu.show(layer, false);
        } else {
            // With the menu already up, the callback just stored is run by hand, so both paths
            // draw through the same code. The appear report follows the drawing, so that it is
            // made for the new content.
            menu.showCallback();
            menu.reportAppearComplete();
        }
    } else if (name == C::BuildOpeMenuCommand_refreshCardView) {
        // A shown menu is redrawn for the building in the body, even another than the one shown.
        if (!menu.isShown() || !building) return;
        // Only the cards are redrawn here; showCallback is left as the last item click set it.
        menu.drawCard(building);
        menu.reportAppearComplete();
    }
}

}  // namespace me::view::mediator::userface
