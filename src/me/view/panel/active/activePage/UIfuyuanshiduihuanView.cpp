/*
 * Fills a list with exchange rows and lets a tap on a row's button pass that row to the caller's
 * callback. The factory copies and sorts the rows, hands the list their indices and sets the time
 * range text, and each cell is then drawn from its row and the player's present stone count. Taps
 * are heard only between show and hide. Drawing and tapping use the same index into the same
 * sorted rows, so that order must stay as it is once the list is filled.
 */
#include "me/view/panel/active/activePage/UIfuyuanshiduihuanView.h"

#include <algorithm>

#include "URI.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/active/activePage/ActiveTitle.h"
#include "me/view/panel/active/activePage/CellChild.h"
#include "me/view/panel/active/activePage/RewardPicture.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::active::activePage {

using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
// The diamond picture at 0.8 of the cell size, kept centred.
void diamondPicture(Box& thumb) {
    putPicture(thumb, URI::picUrl() + "gameitem/80033_bag_3.png", 44);
}
}  // namespace

// Counts as 0 both when the player's map is not there yet and when the map has no such stone.
std::int32_t UIfuyuanshiduihuanView::heldOf(const std::string& id) {
    auto& map = me::model::proxy::UserProxy::getInstance().map;
    if (!map) return 0;
    const auto stone = map->getStoreStoneMapItemById(id);
    return stone ? stone->count : 0;
}

// Makes a new page on each call, despite the name, so the rows and the callback belong to that
// page alone.
std::shared_ptr<UIfuyuanshiduihuanView> UIfuyuanshiduihuanView::getInstance(Click click) {
    auto page = osvan::core::components::Component::create<UIfuyuanshiduihuanView>();
    page->click_ = std::move(click);
    const Value& table = me::model::proxy::ActivityProxy::getInstance()._exchageFYSObj;
    if (table.isObject())
        for (const auto& [key, row] : table.asObject().members())
            if (row.isObject()) page->rows_.push_back(row);
    // Listed by the stone's numeric id, whatever order the table object gives.
    std::stable_sort(page->rows_.begin(), page->rows_.end(),
                     [](const Value& a, const Value& b) { return a["id"].toNumber() < b["id"].toNumber(); });
    if (auto& list = page->rewardItemList) {
        list->setArray({});
        // The page holds the list that keeps this handler, so a shared pointer captured here would
        // make the page keep itself alive.
        list->renderHandler = Handler::make([raw = page.get()](const HandlerArgs& a) {
            if (auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0))
                raw->renderCell(*cell, Handler::arg<int>(a, 1));
        });
        list->setStartIndex(0);
        // The list gets only row numbers, for instance 0, 1, 2 for three rows; renderCell looks
        // the row itself up in rows_.
        platform::data::ValueArray rows;
        for (std::size_t i = 0; i < page->rows_.size(); ++i)
            rows.emplace_back(static_cast<double>(i));
        list->setArray(rows);
    }
    const auto& p = me::model::proxy::GameProxy::getInstance().params();
    if (page->activityTime)
        page->activityTime->setText(ActiveTitle::rangeText(p.ExchangeCash_Start_TS, p.ExchangeCash_End_TS));
    return page;
}

void UIfuyuanshiduihuanView::renderCell(Box& cell, int index) {
    // An index outside the rows leaves the cell untouched.
    if (index < 0 || static_cast<std::size_t>(index) >= rows_.size()) return;
    const Value& row = rows_[static_cast<std::size_t>(index)];
    const std::string id = row["id"].toString();
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(id);
    if (auto name = child<Label>(cell, "contentText1")) name->setText(item ? item->name : id);
    const std::int32_t held = heldOf(id);
    if (auto gift = child<Box>(cell, "giftBox1")) {
        // One stone pays for one exchange, so three held stones read "3/1".
        if (auto num = child<Label>(*gift, "num")) num->setText(std::to_string(held) + "/1");
        if (auto thumb = child<Box>(*gift, "thumb")) {
            // Stone "2" shows the diamond picture at size 44, which is 0.8 of the 55 used for the
            // others. Stones "7", "1" and "3" take theirs from rewardPictureOf, and the rest use
            // the item's own picture, or an empty path when the item is unknown.
            if (id == "2")
                diamondPicture(*thumb);
            else if (id == "7" || id == "1" || id == "3")
                putPicture(*thumb, rewardPictureOf(me::model::vo::map::MapItem(id, 1, "")), 55);
            else
                putPicture(*thumb, item ? item->picUrl() : std::string(), 55);
        }
    }
    if (auto gift = child<Box>(cell, "giftBox2")) {
        if (auto num = child<Label>(*gift, "num")) num->setText(row["num"].toString());
        if (auto thumb = child<Box>(*gift, "thumb")) diamondPicture(*thumb);
    }
    // This reflects the count at drawing time only, which is why tapExchange counts the stones
    // again.
    if (auto button = child<osvan::core::components::ButtonBox>(cell, "duihuan_btn"))
        button->setDisabled(held <= 0);
}

void UIfuyuanshiduihuanView::tapExchange(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= rows_.size()) return;
    const Value& row = rows_[static_cast<std::size_t>(index)];
    if (heldOf(row["id"].toString()) < 1) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kNoStone);
        return;
    }
    if (click_) click_(row);
}

void UIfuyuanshiduihuanView::onGetGiftSuccedCallBack() {
    // A successful exchange changes the held counts, so the cells need drawing again for their
    // numbers and buttons to follow.
    if (rewardItemList) rewardItemList->refresh();
}

void UIfuyuanshiduihuanView::show(platform::display::DisplayObjectContainer& container) {
    shown_ = true;
    if (rewardItemList)
        rewardItemList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
            auto* e = Handler::arg<MouseEvent*>(a, 0);
            if (!e || e->type() != MouseEvent::CLICK) return;
            // The click may land on a child of the button, so the search climbs from the target
            // through its parents. A tap elsewhere in the cell meets no such name and does
            // nothing.
            for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e->target()); d; d = d->parent())
                if (d->name() == "duihuan_btn") return tapExchange(Handler::arg<int>(a, 1));
        });
    container.addChild(sharedFromThis());
}

void UIfuyuanshiduihuanView::hide() {
    // Dropping the handler also drops its bare pointer to this page.
    if (rewardItemList) rewardItemList->mouseHandler = nullptr;
    if (auto* p = parent()) p->removeChild(this);
    shown_ = false;
}

}  // namespace me::view::panel::active::activePage
