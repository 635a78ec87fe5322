/*
 * Picks the honour items out of the build proxy, draws them as list rows and reports a purchase by
 * item id. fillPanel keeps the picked entries in nowItemArr and gives the list plain row numbers,
 * so drawing and buying both look the entry up by index. Nothing is bought or closed here: both
 * taps go out through the panel's callback.
 */
#include "me/view/panel/fight/rank/UIRankHonourShop.h"

#include <algorithm>

#include "me/events/fight/EventRankHonourShop.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::fight::rank {

using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIRankHonourShop> UIRankHonourShop::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIRankHonourShop>();
    return instance;
}

std::vector<UIRankHonourShop::Entry> UIRankHonourShop::shopEntries() {
    std::vector<Entry> out;
    // An entry must be non-null and match all three text fields to be sold here.
    for (const auto& item : me::model::proxy::BuildProxy::getInstance().aloneItems())
        if (item && item->getType == "1" && item->onShelf == "1" && item->shopFist == "7")
            out.push_back(item);
    // The sort is stable, so entries with the same showIndex keep the order the proxy gave them.
    std::stable_sort(out.begin(), out.end(),
                     [](const Entry& a, const Entry& b) { return a->showIndex < b->showIndex; });
    return out;
}

void UIRankHonourShop::initialize() {
    rongyushangdianUI::initialize();
    // A layout without the list still works as a panel; the handlers are then left out.
    if (!shopItemList) return;
    shopItemList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        if (cell) renderRow(*cell, Handler::arg<int>(a, 1));
    });
    shopItemList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
        auto* e = Handler::arg<MouseEvent*>(a, 0);
        // The list passes on other mouse events too, and reacting to a click alone keeps one tap
        // from counting as several purchases.
        if (!e || e->type() != MouseEvent::CLICK) return;
        const int index = Handler::arg<int>(a, 1);
        const auto cell = shopItemList->getCell(index);
        // Climbs from the object hit up to the row's cell. A tap elsewhere in the row reaches the
        // cell without meeting buyBtn and does nothing.
        for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e->target()); d && d != cell.get();
             d = d->parent())
            if (d->name() == "buyBtn") {
                pressBuy(index);
                return;
            }
    });
    shopItemList->setSelectEnable(false);
}

void UIRankHonourShop::fillPanel() {
    // The player has to be loaded by now, as user() is used without a null check.
    if (honourTXT)
        honourTXT->setText(std::to_string(me::model::proxy::UserProxy::getInstance().user()->honour));
    // Must be set before startOver, because renderRow reads the entries from this array.
    nowItemArr = shopEntries();
    if (!shopItemList) return;
    shopItemList->stopTween();
    platform::data::ValueArray rows;
    for (std::size_t i = 0; i < nowItemArr.size(); ++i)
        rows.emplace_back(static_cast<double>(i));
    shopItemList->startOver(rows);
}

void UIRankHonourShop::renderRow(Box& cell, int index) {
    // Row numbers run from 0 to size - 1; with 3 entries, index 3 is left undrawn.
    if (index < 0 || static_cast<std::size_t>(index) >= nowItemArr.size()) return;
    const auto& item = *nowItemArr[static_cast<std::size_t>(index)];
    if (auto l = std::dynamic_pointer_cast<Label>(cell.getChildByName("itemName"))) l->setText(item.name);
    if (auto l = std::dynamic_pointer_cast<Label>(cell.getChildByName("costTXT")))
        l->setText(std::to_string(item.getHornor()));
    if (auto holder = std::dynamic_pointer_cast<Box>(cell.getChildByName("holder"))) {
        // Emptied first, so that drawing the same cell again does not stack a second picture on
        // the old one.
        holder->removeAllChild();
        auto picture =
            osvan::core::components::Component::create<osvan::core::components::Image>(item.picUrl());
        picture->setCenterX(0);
        picture->setCenterY(0);
        holder->addChild(picture);
    }
}

void UIRankHonourShop::pressBuy(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= nowItemArr.size()) return;
    // The id goes out rather than the row, so the receiver needs no knowledge of the row order.
    runCallbackWith(me::events::fight::EventRankHonourShop::buy_btn,
                    Value::array({Value(nowItemArr[static_cast<std::size_t>(row)]->id)}));
}

void UIRankHonourShop::hide() {
    if (shopItemList) shopItemList->stopTween();
    rongyushangdianUI::hide();
}

void UIRankHonourShop::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIRankHonourShop::onTap);
}

void UIRankHonourShop::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIRankHonourShop::onTap);
}

void UIRankHonourShop::onTap(MouseEvent& e) {
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "closeBtn"))
        runCallbackWith(me::events::fight::EventRankHonourShop::close_btn, Value::array());
}

}  // namespace me::view::panel::fight::rank
