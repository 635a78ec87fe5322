/*
 * Offers the crops a farm may grow and passes the chosen one to onPlant. fillPanel keeps the farm,
 * works out its crops from the level and gives the list plain indices; the render handler turns
 * each index back into a crop from farmArr_. Clicks on cards arrive at onCard through the list's
 * mouse handler, while the close button is found by onTap from the panel's own click listener.
 */
#include "me/view/panel/mall/UIFarmPlantMap.h"

#include <algorithm>

#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/SortByNumber.h"
#include "me/model/vo/map/FarmPlant.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/panel/mall/UIFramCardMap.h"
#include "me/view/panel/novice/UINovice.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::mall {

using me::model::vo::map::FarmPlant;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::events::MouseEvent;

namespace {
constexpr std::int32_t kCropsPerLevel = 3, kTopLevel = 3;
// The crop the tutorial has the player plant: the second card's.
constexpr const char* kTutorialCrop = "2";
}  // namespace

std::shared_ptr<UIFarmPlantMap> UIFarmPlantMap::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIFarmPlantMap>();
    return instance;
}

// Sorts a copy, so the catalog keeps its order. The level is clamped to 0 to 3 before it is
// multiplied: level 2 gives 6 crops, level 5 gives 9, and level 0 or below gives none. A shorter
// catalog is returned whole.
UIFarmPlantMap::Crops UIFarmPlantMap::cropsOfLevel(std::int32_t level) {
    Crops all(me::model::proxy::BuildProxy::getInstance().farmPlatArr().begin(),
              me::model::proxy::BuildProxy::getInstance().farmPlatArr().end());
    me::model::proxy::sortByNumber(all, &FarmPlant::food);
    const auto count = static_cast<std::size_t>(std::clamp(level, 0, kTopLevel) * kCropsPerLevel);
    if (all.size() > count) all.resize(count);
    return all;
}

void UIFarmPlantMap::initialize() {
    zhongzhiliebiaoUI::initialize();
    if (!listFarmPlant) return;
    listFarmPlant->setItemRender([] { return osvan::core::components::Component::create<UIFramCardMap>(); });
    listFarmPlant->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto card = std::dynamic_pointer_cast<UIFramCardMap>(
            Handler::arg<std::shared_ptr<osvan::core::components::Box>>(a, 0));
        const int index = Handler::arg<int>(a, 1);
        if (!card) return;
        // A cell whose index lies outside farmArr_ is filled with null, which empties it instead
        // of leaving an earlier crop on show.
        card->fillPanel(index >= 0 && static_cast<std::size_t>(index) < farmArr_.size()
                            ? farmArr_[static_cast<std::size_t>(index)]
                            : nullptr);
    });
    listFarmPlant->mouseHandler = Handler::make(
        [this](const HandlerArgs& a) { onCard(Handler::arg<MouseEvent*>(a, 0), Handler::arg<int>(a, 1)); });
}

void UIFarmPlantMap::fillPanel(const Building& farm) {
    gamemapItem_ = farm;
    // A missing farm or building data counts as level 0 and leaves the list empty.
    const std::int32_t level = farm && farm->itemBuild() ? farm->itemBuild()->multiCollectable() : 0;
    // farmArr_ must be replaced before setArray, because the cells look their crops up in it by
    // index. Six crops reach the list as 0 to 5.
    farmArr_ = cropsOfLevel(level);
    if (!listFarmPlant) return;
    listFarmPlant->stopTween();
    platform::data::ValueArray items;
    for (std::size_t i = 0; i < farmArr_.size(); ++i)
        items.emplace_back(static_cast<double>(i));
    listFarmPlant->setArray({});
    listFarmPlant->scrollTo(0);
    listFarmPlant->setArray(items);
}

void UIFarmPlantMap::onCard(MouseEvent* e, int index) {
    if (!e || e->type() != MouseEvent::CLICK) return;
    // A card without a crop (a table shorter than the farm's cards) plants nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= farmArr_.size() || !gamemapItem_) return;
    // Crop and farm are copied because onPlant may lead to another fillPanel, which replaces both
    // members; the crop's id is still read after the call.
    const Crop crop = farmArr_[static_cast<std::size_t>(index)];
    if (!crop) return;
    const Building farm = gamemapItem_;
    if (onPlant) onPlant(farm, crop);
    using me::view::panel::novice::UINovice;
    // The tutorial moves on after the planting has been reported, and just for its own crop;
    // another crop is still planted but leaves the step where it is.
    if (UINovice::num == UINovice::plantFood3 && crop->id == kTutorialCrop) UINovice::continuePlay();
}

void UIFarmPlantMap::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIFarmPlantMap::onTap);
}

void UIFarmPlantMap::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIFarmPlantMap::onTap);
}

void UIFarmPlantMap::onTap(MouseEvent& e) {
    // The click may land on a child of the button, so the search climbs from the target through
    // its parents and stops at this panel.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "btnClose") {
            if (onClose) onClose();
            return;
        }
}

}  // namespace me::view::panel::mall
