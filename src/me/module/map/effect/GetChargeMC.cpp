/*
 * Puts a number and a resource icon on the text layer as two separate nodes, so that a caller can
 * tween the icon away and leave the number standing. The constructor adds both nodes, show fills
 * in the text and places the pair, and dispose takes them off the layer.
 */
#include "me/module/map/effect/GetChargeMC.h"

#include <cmath>

#include "App.h"
#include "me/module/map/effect/ResKind.h"
#include "me/view/ui/MapState/gainIconBoxUI.h"
#include "me/view/ui/MapState/gainNumMoveUI.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/managers/LayerManager.h"
#include "platform/data/Value.h"
#include "platform/display/TextField.h"

namespace me::module::map::effect {

using osvan::core::components::Component;
using osvan::core::managers::LayerManager;

GetChargeMC::GetChargeMC(std::string type) : type_(std::move(type)) {
    iconMc = Component::create<me::view::ui::MapState::gainIconBoxUI>();
    txtMc = Component::create<me::view::ui::MapState::gainNumMoveUI>();
    const int frame = ResKind::frameOf(type_);
    for (auto* node : {static_cast<Component*>(iconMc.get()), static_cast<Component*>(txtMc.get())}) {
        node->setScaleX(App::uiScale());
        node->setScaleY(App::uiScale());
        node->setMouseEnabled(false);
        node->setMouseChildren(false);
    }
    // A kind without a frame, such as "life" with -1, hides the inner icons and leaves the number
    // visible.
    if (frame >= 0) {
        if (iconMc->iconMC) iconMc->iconMC->setFrame(frame);
        if (txtMc->iconMC) txtMc->iconMC->setFrame(frame);
    } else {
        if (iconMc->iconMC) iconMc->iconMC->setVisible(false);
        if (txtMc->iconMC) txtMc->iconMC->setVisible(false);
    }
    const auto& layer = LayerManager::txtLayout();
    layer->addChild(txtMc);
    layer->addChild(iconMc);
}

// Every flight ends in dispose; at exit the layer may already be gone, so the destructor leaves it.
GetChargeMC::~GetChargeMC() = default;

std::string GetChargeMC::amountText(double amount) {
    const double whole = std::trunc(amount);
    // A whole amount goes through toInt, so 30 prints as "30"; std::to_string on a double writes
    // six decimals, so 2.5 prints as "2.500000". A minus sign comes with the digits.
    std::string digits =
        whole == amount ? std::to_string(platform::data::Value(whole).toInt()) : std::to_string(amount);
    return amount > 0 ? "+" + digits : digits;
}

void GetChargeMC::show(double amount, platform::display::Point start) {
    if (txtMc->numTXT) txtMc->numTXT->setText(amountText(amount));
    // The text's offset inside its node counts as well as its width: 40 plus 60 at scale 1.5 is
    // 150, so the pair starts 75 left of start.x.
    double shown = txtMc->numTXT ? txtMc->numTXT->x() + txtMc->numTXT->textField()->textWidth() : 0;
    shown *= App::uiScale();
    const double x = start.x - shown / 2;
    txtMc->setX(x);
    txtMc->setY(start.y);
    iconMc->setX(x);
    iconMc->setY(start.y);
    txtMc->setVisible(true);
    iconMc->setVisible(true);
}

void GetChargeMC::dispose() {
    for (auto* node : {static_cast<Component*>(iconMc.get()), static_cast<Component*>(txtMc.get())})
        if (node && node->parent()) node->parent()->removeChild(node);
}

}  // namespace me::module::map::effect
