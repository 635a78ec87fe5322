/*
 * Draws reward items into the cells of a list in two stages. Binding gives the list a render
 * handler and an array of row numbers; when the list calls the handler with a cell and a row
 * number, rendering looks the item up in the catalog and fills the cell. The items themselves stay
 * in the caller's vector, which the handler reads anew on each call.
 */
#include "me/view/panel/expand/ExpandRewardCell.h"

#include <string>

#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/map/MapItem.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::expand {

using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;

void ExpandRewardCell::render(Box& cell, const me::model::vo::map::MapItem* entry) {
    auto icon = std::dynamic_pointer_cast<Box>(cell.getChildByName("skillIcon"));
    auto num = std::dynamic_pointer_cast<Label>(cell.getChildByName("numText"));
    if (icon) icon->removeAllChild();
    if (num) num->setText("");
    const auto item =
        entry ? me::model::proxy::BuildProxy::getInstance().getGameitemById(entry->id) : nullptr;
    // A null entry and an id without a catalog item both leave here, with the old picture and
    // count already cleared.
    if (!item) return;
    if (icon) {
        auto picture =
            osvan::core::components::Component::create<osvan::core::components::Image>(item->picUrl());
        picture->setWidth(icon->width());
        picture->setHeight(icon->height());
        icon->addChild(picture);
    }
    if (num) num->setText("x" + std::to_string(entry->count));
}

void ExpandRewardCell::bind(osvan::core::components::List& list, const std::shared_ptr<Items>& items) {
    // The handler stays in the list, so it holds the items weakly: once the owner drops the
    // vector, lock gives null and cells are drawn blank.
    const std::weak_ptr<Items> weak = items;
    list.renderHandler = Handler::make([weak](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        const auto rows = weak.lock();
        if (!cell) return;
        const bool inRange = rows && index >= 0 && static_cast<std::size_t>(index) < rows->size();
        render(*cell, inRange ? (*rows)[static_cast<std::size_t>(index)].get() : nullptr);
    });
    // Three items give the array 0, 1, 2; null items give an empty array.
    platform::data::ValueArray indexes;
    for (std::size_t i = 0; items && i < items->size(); ++i)
        indexes.emplace_back(static_cast<double>(i));
    list.setArray(indexes);
    list.refresh();
}

}  // namespace me::view::panel::expand
