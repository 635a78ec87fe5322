/*
 * Builds the planter level table in three stages. initComponent copies the configured levels into
 * rows_, sorts them and starts the list on plain indexes, and the list then asks listRender to
 * draw a cell by looking its index up in rows_. So rows_ has to be filled before the list starts,
 * and a change to it needs a new start.
 */
#include "me/view/panel/plantation/UIPlantyuanYilan.h"

#include <algorithm>
#include <string>

#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/ZhongzhiInfoData.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::plantation {

using me::model::vo::ConfigText;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::events::MouseEvent;

std::shared_ptr<UIPlantyuanYilan> UIPlantyuanYilan::getInstance() {
    static const auto instance = Component::create<UIPlantyuanYilan>();
    return instance;
}

std::shared_ptr<UIPlantyuanYilan> UIPlantyuanYilan::show() {
    auto p = getInstance();
    // A panel that is already up is left as it is, neither added again nor filled anew.
    if (!p->isShown()) p->MyDialog::show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    return p;
}

void UIPlantyuanYilan::initialize() {
    zhongzhiyuanyilanUI::initialize();
    if (!itemlist) return;
    itemlist->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        if (cell) listRender(*cell, Handler::arg<int>(a, 1));
    });
}

void UIPlantyuanYilan::initComponent(const std::optional<std::string>& name) {
    zhongzhiyuanyilanUI::initComponent(name);
    // Taken afresh at every show, so that a new configuration shows at once.
    rows_.clear();
    for (const auto& [key, row] : me::model::proxy::DanMedicineProxy::getInstance().zhongzhiInfo())
        if (row) rows_.push_back(row);
    // Levels are compared as numbers, since as text "10" would come before "2"; levels that
    // compare equal keep the order of the table.
    std::stable_sort(rows_.begin(), rows_.end(), [](const auto& a, const auto& b) {
        return ConfigText::toInt(a->leve) < ConfigText::toInt(b->leve);
    });
    if (!itemlist) return;
    // The list holds only positions, so three levels give 0, 1, 2 and the row itself stays in
    // rows_.
    platform::data::ValueArray items;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        items.emplace_back(static_cast<double>(i));
    itemlist->startOver(items);
}

void UIPlantyuanYilan::listRender(Box& cell, std::int32_t position) {
    if (position < 0 || static_cast<std::size_t>(position) >= rows_.size()) return;
    const auto& row = *rows_[static_cast<std::size_t>(position)];
    if (auto name = std::dynamic_pointer_cast<Label>(cell.getChildByName("leveName")))
        name->setText(row.name);
    // Positions 0, 2, 4 get the stripe; it is set both ways because a cell is reused for other
    // rows.
    if (auto stripe = cell.getChildByName("bgimg")) stripe->setVisible(position % 2 == 0);
    const auto ids = ConfigText::split(row.unlockitem);
    auto& stones = me::model::proxy::StoneProxy::getInstance();
    // Places count from 1 and ids from 0, so item3 takes ids[2]. With five ids, places 6 to 8 find
    // no item and are hidden; ids past the eighth are not drawn.
    for (int k = 1; k <= kPlaces; ++k) {
        auto place = std::dynamic_pointer_cast<Box>(cell.getChildByName("item" + std::to_string(k)));
        if (!place) continue;
        const auto item = static_cast<std::size_t>(k) <= ids.size()
                              ? stones.getStoneById(ids[static_cast<std::size_t>(k - 1)])
                              : nullptr;
        // A reused cell shows only what this row fills.
        place->setVisible(item != nullptr);
        if (!item) continue;
        if (auto label = std::dynamic_pointer_cast<Label>(place->getChildByName("itemName")))
            label->setText(item->name);
        // The new icon takes the child index of the one it replaces, so the drawing order in the
        // place stays the same. Without an old icon it goes in at index 1, just above the first
        // child, or at 0 when the place is empty.
        int at = std::min(1, place->numChildren());
        if (auto old = place->getChildByName("iconImg")) {
            at = place->getChildIndex(old.get());
            place->removeChild(old.get());
        }
        auto icon = Component::create<Image>(item->itemImageUrl());
        icon->setName("iconImg");
        icon->setX(1);
        icon->setY(1);
        icon->setWidth(kIconSize);
        icon->setHeight(kIconSize);
        icon->setMouseEnabled(false);
        place->addChildAt(icon, at);
    }
}

void UIPlantyuanYilan::registListeners() {
    if (closed_btn) closed_btn->addEventListener(MouseEvent::CLICK, this, &UIPlantyuanYilan::onClose);
}

void UIPlantyuanYilan::distroyListeners() {
    if (closed_btn) closed_btn->removeEventListener(MouseEvent::CLICK, this, &UIPlantyuanYilan::onClose);
}

void UIPlantyuanYilan::onClose(MouseEvent&) {
    hide();
}

}  // namespace me::view::panel::plantation
