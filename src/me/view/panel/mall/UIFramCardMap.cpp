/*
 * Shows one crop on a card, or empties the card when there is none, and places the crop's picture
 * again once it has loaded.
 */
#include "me/view/panel/mall/UIFramCardMap.h"

#include "fw/utils/Sutil.h"
#include "me/model/vo/map/FarmPlant.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/events/UIEvent.h"
#include "platform/events/Event.h"

namespace me::view::panel::mall {

using me::model::vo::map::FarmPlant;

void UIFramCardMap::fillPanel(const std::shared_ptr<FarmPlant>& crop) {
    crop_ = crop;
    // Both switches are set on each fill, so a card that was empty takes taps again when it gets a
    // crop.
    setMouseEnabled(crop != nullptr);
    setMouseChildren(crop != nullptr);
    if (txTitle) txTitle->setText(crop ? crop->name : "");
    if (txPrice) txPrice->setText(crop ? crop->gold : "0");
    if (txCollect) txCollect->setText(crop ? crop->food : "");
    if (txTime) txTime->setText(crop ? fw::utils::Sutil::turnTimeToChinaStr(crop->time) : "");
    if (txXp) txXp->setText(crop ? crop->exp : "");
    if (!IVesselMC) return;
    // The old picture goes before the null check, so an emptied card does not keep it.
    IVesselMC->removeAllChild();
    if (!crop) return;
    // The ripe crop at 90%, centred across and standing on the box's bottom edge.
    auto picture =
        osvan::core::components::Component::create<osvan::core::components::Image>(crop->upperPicUrl());
    picture->setScaleX(0.9);
    picture->setScaleY(0.9);
    // The picture stores this listener, so a strong pointer inside it would make the picture own
    // itself and never be freed.
    std::weak_ptr<osvan::core::components::Image> weak = picture;
    auto* box = IVesselMC.get();
    const auto place = [weak, box](platform::events::Event&) {
        auto p = weak.lock();
        if (!p) return;
        // The width is multiplied by the same 0.9 as the scale: in a box 100 wide a picture of 80
        // takes 72 and starts at x 14.
        p->setX((box->width() - p->width() * 0.9) / 2);
        p->setY(box->height() - p->height() * 0.9);
    };
    picture->addEventListener(osvan::core::events::UIEvent::IMAGE_LOADED, place);
    IVesselMC->addChild(picture);
    platform::events::Event now(platform::events::Event::COMPLETE);
    // Placing it at once covers a picture that was loaded before the listener was attached.
    place(now);
}

}  // namespace me::view::panel::mall
