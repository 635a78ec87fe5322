/*
 * Picks the shop's goods out of the building catalog, draws them as list cells and reports the
 * chosen item's id through the panel callback. initialize installs the list's render and mouse
 * handlers once; fillPanel then replaces nowItemArr and hands the list one id per item. The
 * handlers and buy find an item by its cell index in nowItemArr, so the array and the list must
 * keep the same order. Buy taps come in through the list's handler, the close tap through the
 * panel's own listener.
 */
#include "me/view/panel/fight/arenas/UIStrengthShop.h"

#include <algorithm>
#include <cstdlib>

#include "me/constant/GetClipIndex.h"
#include "me/events/fight/EventStrengthShop.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::fight::arenas {

using E = me::events::fight::EventStrengthShop;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIStrengthShop> UIStrengthShop::getInstance() {
    static const auto instance = Component::create<UIStrengthShop>();
    return instance;
}

std::vector<UIStrengthShop::Item> UIStrengthShop::itemsOnSale(const std::vector<Item>& catalog) {
    std::vector<Item> out;
    // Null catalog entries are skipped, and the three flags are compared as texts, so "08" would
    // not match tab "8".
    for (const auto& item : catalog)
        if (item && item->getType == "1" && item->onShelf == "1" && item->shopFist == "8")
            out.push_back(item);
    // Ids are compared as numbers, which puts "9" before "10"; a text comparison would reverse
    // them. Items with equal numbers keep their catalog order.
    std::stable_sort(out.begin(), out.end(), [](const Item& a, const Item& b) {
        return std::atoll(a->id.c_str()) < std::atoll(b->id.c_str());
    });
    return out;
}

void UIStrengthShop::initialize() {
    goumaitiliUI::initialize();
    if (!shopItemList) return;
    shopItemList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        // A cell whose index has no item is left untouched.
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= nowItemArr.size()) return;
        const auto& item = nowItemArr[static_cast<std::size_t>(index)];
        if (auto name =
                std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName("itemName")))
            name->setText(item->name);
        if (auto holder = std::dynamic_pointer_cast<Box>(cell->getChildByName("holder"))) {
            // The same cell can be rendered again, so the old picture is removed first; otherwise
            // pictures would pile up in the holder.
            holder->removeAllChild();
            auto pic = Component::create<osvan::core::components::Image>(item->picUrl());
            pic->setMouseEnabled(false);
            pic->setCenterX(0);
            pic->setCenterY(0);
            holder->addChild(pic);
        }
        auto btn = std::dynamic_pointer_cast<Box>(cell->getChildByName("buyBtn"));
        if (!btn) return;
        if (auto cost =
                std::dynamic_pointer_cast<osvan::core::components::Label>(btn->getChildByName("costTXT")))
            cost->setText(std::to_string(item->costPrice()));
        if (auto mc =
                std::dynamic_pointer_cast<osvan::core::components::Clip>(btn->getChildByName("payMc"))) {
            // A negative frame means there is no icon for this pay type. The clip is then hidden,
            // and it is made visible again when a later item in the cell has one.
            const int frame = me::constant::GetClipIndex::GetJinbizhuanshishiwuClipIndex(item->payTypeStr());
            mc->setVisible(frame >= 0);
            if (frame >= 0) mc->setFrame(frame);
        }
    });
    shopItemList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
        auto* e = Handler::arg<MouseEvent*>(a, 0);
        if (!e || e->type() != MouseEvent::CLICK) return;
        // Climbs from the tapped object to the nearest "buyBtn". Reaching "render" first means the
        // tap hit another part of the cell, and nothing is bought.
        for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e->target()); d; d = d->parent()) {
            if (d->name() == "buyBtn") {
                buy(Handler::arg<int>(a, 1));
                return;
            }
            if (d->name() == "render") return;
        }
    });
}

void UIStrengthShop::fillPanel() {
    // Must be replaced before setArray, because the render handler looks up its items here.
    nowItemArr = itemsOnSale(me::model::proxy::BuildProxy::getInstance().aloneItems());
    if (!shopItemList) return;
    platform::data::ValueArray ids;
    for (const auto& item : nowItemArr)
        ids.emplace_back(item->id);
    shopItemList->setArray({});
    shopItemList->setArray(ids);
}

// Sends the item's id rather than the index, so the receiver does not depend on the order of this
// list. An index outside the current items is ignored.
void UIStrengthShop::buy(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= nowItemArr.size()) return;
    runCallbackWith(E::buy_btn, Value::array({nowItemArr[static_cast<std::size_t>(index)]->id}));
}

void UIStrengthShop::press(const std::string& control) {
    if (control == "closeBtn") runCallbackWith(E::close_btn, Value::array());
}

void UIStrengthShop::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIStrengthShop::onTap);
}

void UIStrengthShop::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIStrengthShop::onTap);
}

// Handles the close button alone; a tap on a buy button finds no match here and is left to the
// list's mouse handler.
void UIStrengthShop::onTap(MouseEvent& e) {
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "closeBtn") {
            press("closeBtn");
            return;
        }
}

}  // namespace me::view::panel::fight::arenas
