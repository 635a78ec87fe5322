/*
 * Shows how many of each blood item the warehouse holds, in one shared popup. show fills the
 * counts for the panel layer, fill reads them from the player's map, and a click anywhere but on
 * the box itself hides the popup.
 */
#include "me/view/panel/map/UIPanelPetBloodStore.h"

#include <array>
#include <string>

#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/MapItem.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

using osvan::core::components::Component;
using osvan::core::components::NumberClip;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelPetBloodStore> UIPanelPetBloodStore::getInstance() {
    static const auto instance = Component::create<UIPanelPetBloodStore>();
    return instance;
}

std::shared_ptr<UIPanelPetBloodStore> UIPanelPetBloodStore::show(
    bool modal, platform::display::DisplayObjectContainer* parent) {
    // The base show is called by its qualified name because the static show of this class hides
    // it. Given a parent, the counts are not read here, so a caller who wants fresh ones calls
    // fill first.
    auto p = getInstance();
    if (!parent) {
        p->fill();
        p->MyDialog::show(osvan::core::structure::UIPanelStruct::instance().get(), modal);
    } else {
        p->MyDialog::show(parent, modal);
    }
    return p;
}

// The order of the clips is the order of the ids: count0 shows 63001 and count6 shows 63007.
void UIPanelPetBloodStore::fill() {
    const std::array<std::shared_ptr<NumberClip>, kItems> counts = {count0, count1, count2, count3,
                                                                    count4, count5, count6};
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    for (int i = 0; i < kItems; ++i) {
        // A missing map or item writes "0", so a count from an earlier showing does not stay
        // behind.
        const auto item = map ? map->getStoreStoneMapItemById(std::to_string(kFirstItem + i)) : nullptr;
        if (const auto& c = counts[static_cast<std::size_t>(i)])
            c->setLabels(item ? std::to_string(item->count) : std::string("0"));
    }
}

// A place outside 0 to 6, a missing clip or a clip without a label gives an empty string, which
// differs from the "0" of an item not held.
std::string UIPanelPetBloodStore::countText(int place) const {
    const std::array<std::shared_ptr<NumberClip>, kItems> counts = {count0, count1, count2, count3,
                                                                    count4, count5, count6};
    if (place < 0 || place >= kItems || !counts[static_cast<std::size_t>(place)]) return {};
    return counts[static_cast<std::size_t>(place)]->labels().value_or("");
}

void UIPanelPetBloodStore::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelPetBloodStore::onTap);
}

void UIPanelPetBloodStore::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelPetBloodStore::onTap);
}

void UIPanelPetBloodStore::onTap(MouseEvent& e) {
    const auto* target = dynamic_cast<const platform::display::DisplayObject*>(e.target());
    // The comparison is by identity, so a tap whose target is a child of the box still closes the
    // popup.
    if (target && target == shenxueBox.get()) return;
    hide();
}

}  // namespace me::view::panel::map
