/*
 * Opening and filling are two steps: open empties the list, sets the title and asks for the
 * entries through a callback, and initRecordShow puts the answer into rows_. The list gets row
 * numbers as its items, and the render handler set in initialize reads the entry from rows_ by the
 * row's index.
 */
#include "me/view/panel/kingFight/UIPanelKingFightRecord.h"

#include <algorithm>

#include "me/constant/KingFightConst.h"
#include "me/events/kingFight/EventKingFightRecord.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/fight/OtherHead.h"
#include "me/view/panel/kingFight/KingViewParts.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::kingFight {

using E = me::events::kingFight::EventKingFightRecord;
using osvan::core::components::Box;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using P = KingViewParts;
using platform::data::Value;
using platform::data::ValueArray;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelKingFightRecord> UIPanelKingFightRecord::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelKingFightRecord>();
    return instance;
}

// Entries that are no objects are dropped, and anything but an array gives an empty list. ts is
// compared as a number, so 100 comes before 90, where descending text order would put 90 first;
// equal times keep the order of the reply.
ValueArray UIPanelKingFightRecord::sortedByTs(const Value& entries) {
    ValueArray out;
    if (!entries.isArray()) return out;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].isObject()) out.push_back(entries[i]);
    std::stable_sort(out.begin(), out.end(),
                     [](const Value& a, const Value& b) { return a["ts"].toNumber() > b["ts"].toNumber(); });
    return out;
}

void UIPanelKingFightRecord::initialize() {
    shenwangbangdanUI::initialize();
    if (!playerList) return;
    playerList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= rows_.size()) return;
        const Value& row = rows_[static_cast<std::size_t>(index)];
        // Fields of an unexpected type are shown as empty text; setting the text in both cases
        // also wipes what a reused cell showed before.
        P::setText(cell, "nameTXT", row["name"].isString() ? row["name"].asString() : "");
        P::setText(cell, "lvTXT",
                   row["level"].isNumber() || row["level"].isString() ? row["level"].toString() : "");
        if (auto head = P::child<Box>(cell, "headBox"))
            me::view::panel::fight::OtherHead::put(*head, row["img"].isString() ? row["img"].asString() : "",
                                                   60);
    });
    playerList->setSelectEnable(false);
}

void UIPanelKingFightRecord::initPanel(std::int32_t id) {
    open(id, false);
}

void UIPanelKingFightRecord::initSuperKingRecordPanel(std::int32_t id) {
    open(id, true);
}

void UIPanelKingFightRecord::open(std::int32_t id, bool super) {
    const auto* row = me::constant::KingFightConst::getInstance().getKingInfoById(id);
    // The old rows go before the request, so the list of another tournament does not stand under
    // the new title while the answer is awaited.
    rows_.clear();
    if (playerList) playerList->startOver({});
    // An unknown id sends no request: the title is blanked and closing goes through the popup's
    // callback, which holds the panel weakly.
    if (!row) {
        if (titleTXT) titleTXT->setText("");
        const std::weak_ptr<UIPanelKingFightRecord> weak =
            std::static_pointer_cast<UIPanelKingFightRecord>(shared_from_this());
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kNoList, [weak](const std::string&) {
            if (auto self = weak.lock()) self->runCallbackWith(E::close_btn, Value::array());
        });
        return;
    }
    if (titleTXT) titleTXT->setText(row->fightTitle + (super ? "超级神王榜单" : "榜单"));
    element_ = row->element;
    runCallbackWith(super ? E::requestSuperKingRecord_btn : E::request_btn, Value::array({element_}));
}

void UIPanelKingFightRecord::initRecordShow(const Value& entries) {
    // rows_ is replaced before startOver, because the render handler reads it and skips an index
    // outside of it.
    rows_ = sortedByTs(entries);
    if (!playerList) return;
    ValueArray items;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        items.emplace_back(static_cast<double>(i));
    playerList->startOver(items);
    playerList->scrollTo(0);
}

void UIPanelKingFightRecord::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelKingFightRecord::onTap);
}

void UIPanelKingFightRecord::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelKingFightRecord::onTap);
}

void UIPanelKingFightRecord::onTap(MouseEvent& e) {
    if (P::tapped(e, this, {"closeBtn"}) == "closeBtn") runCallbackWith(E::close_btn, Value::array());
}

}  // namespace me::view::panel::kingFight
