/*
 * Builds the rows of purchasable team slots from a JSON game parameter and decides what a tap on a
 * row's lock does. initPanel copies the current limit, decodes the table and derives the sorted
 * slot list; the list component then calls back into renderRow and tapLock with a row index. Both
 * look the index up in slots_ and then in table_, so these two have to be replaced together.
 * limit_ is a copy too, so a raised limit shows only after initPanel runs again.
 */
#include "me/view/panel/sneakFight/UIPanelInteractUnlockFightTeam.h"

#include <algorithm>
#include <cmath>

#include "fw/utils/JSONUtil.h"
#include "me/events/slipFight/EventInteractUnlockFightTeam.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/fight/teamConfiguration/TeamSlotView.h"
#include "me/view/panel/sneakFight/SneakTaps.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"

namespace me::view::panel::sneakFight {

using E = me::events::slipFight::EventInteractUnlockFightTeam;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using me::view::panel::fight::teamConfiguration::TeamSlotView;
using osvan::core::components::Box;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
// A slot number as the table writes it; a key that is not a whole number sorts last.
double slotNumber(const std::string& key) {
    const double d = Value(key).toNumber();
    // 1e18 also lies above any 32-bit limit, so such a row is never shown as open and its lock
    // answers with the order message.
    return std::isfinite(d) ? d : 1e18;
}
}  // namespace

std::shared_ptr<UIPanelInteractUnlockFightTeam> UIPanelInteractUnlockFightTeam::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelInteractUnlockFightTeam>();
    return instance;
}

std::vector<std::string> UIPanelInteractUnlockFightTeam::slotsOf(const Value& table) {
    std::vector<std::string> out;
    if (!table.isObject()) return out;
    for (const auto& key : table.asObject().keys()) {
        const std::string k(key);
        // Slot "1" needs no purchase row, and an entry that is not an object has no level or price
        // to show.
        if (k != "1" && table[k].isObject()) out.push_back(k);
    }
    // The numeric comparison puts "10" after "9"; compared as text it would come before "2". Keys
    // of equal number keep their table order.
    std::stable_sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        return slotNumber(a) < slotNumber(b);
    });
    return out;
}

std::string UIPanelInteractUnlockFightTeam::rowText(const std::string& slot, const Value& entry) {
    return "开启第" + slot + "只神兽出战需要玩家：" + std::to_string(entry["lv"].toInt()) + "级，花费" +
           std::to_string(entry["c"].toInt()) + "钻石；";
}

void UIPanelInteractUnlockFightTeam::initPanel() {
    limit_ = me::model::proxy::InteractProxy::getInstance()._sneakInfoModel.armyMaxCount;
    const std::string text =
        me::model::proxy::GameProxy::getInstance().params().SneakInto_IncreaseTeamCount_CashNum;
    // An unset or broken table lists no slot.
    Value decoded;
    // Decoding may throw on malformed text. The panel then opens with no rows instead of passing
    // the exception on.
    try {
        decoded = fw::utils::JSONUtil::decode(text);
    } catch (const std::exception&) {
        decoded = Value();
    }
    // Text can decode well and still be no object, such as an array, so the type is checked as
    // well. table_ thus stays an object that can be indexed by slot.
    table_ = decoded.isObject() ? decoded : Value::object();
    slots_ = slotsOf(table_);
    // The slot list is already set here, so slots() and tapLock work even when the layout has no
    // list.
    if (!lockList) return;
    std::vector<std::int32_t> rows;
    // Each list item is just its row index; the texts are looked up when the row is drawn.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        rows.push_back(static_cast<std::int32_t>(i));
    // The list belongs to this panel, so a strong pointer in its handlers would form a cycle that
    // keeps the panel alive.
    const std::weak_ptr<UIPanelInteractUnlockFightTeam> weak =
        std::static_pointer_cast<UIPanelInteractUnlockFightTeam>(shared_from_this());
    TeamSlotView::bindList(
        *lockList,
        [weak](const std::shared_ptr<Box>& cell, int index) {
            if (auto self = weak.lock()) self->renderRow(cell, index);
        },
        [weak](MouseEvent* e, int index) {
            auto self = weak.lock();
            if (!self || !e || e->type() != MouseEvent::CLICK) return;
            // The click may land on a child of the lock, so the search climbs from the target
            // through its parents. A hidden lock does not count, which leaves open rows without a
            // reaction.
            for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e->target()); d; d = d->parent())
                if (d->name() == "lockBtn" && d->visible()) {
                    self->tapLock(index);
                    return;
                }
        },
        rows);
}

void UIPanelInteractUnlockFightTeam::renderRow(const std::shared_ptr<Box>& cell, int index) {
    if (!cell || index < 0 || index >= static_cast<int>(slots_.size())) return;
    const std::string& slot = slots_[static_cast<std::size_t>(index)];
    // With a limit of 3, slots 2 and 3 are open, while 4 and up show the lock.
    const bool open = limit_ >= slotNumber(slot);
    if (auto l = std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName("infoTxt")))
        l->setText(rowText(slot, table_[slot]));
    if (auto b = cell->getChildByName("openBtn")) b->setVisible(open);
    if (auto b = cell->getChildByName("lockBtn")) b->setVisible(!open);
}

void UIPanelInteractUnlockFightTeam::tapLock(int index) {
    if (index < 0 || index >= static_cast<int>(slots_.size())) return;
    const std::string& slot = slots_[static_cast<std::size_t>(index)];
    const double n = slotNumber(slot);
    // Slots are bought strictly one after another. With a limit of 3, slot 5 gives the order
    // message, slot 4 sends the unlock event with its number and a clone of its table entry, and
    // slot 3 gives the repeat message.
    if (n > limit_ + 1)
        UIInfoMsgAlert::show(kOrder);
    else if (n == limit_ + 1)
        runCallbackWith(E::unlock_btn, Value::array({Value(slot), table_[slot].clone()}));
    else
        UIInfoMsgAlert::show(kAgain);
}

void UIPanelInteractUnlockFightTeam::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelInteractUnlockFightTeam::onTap);
}

void UIPanelInteractUnlockFightTeam::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelInteractUnlockFightTeam::onTap);
}

void UIPanelInteractUnlockFightTeam::onTap(MouseEvent& e) {
    if (!SneakTaps::tappedName(e, this, {"closeBtn"}).empty()) runCallbackWith(E::close_btn, Value::array());
}

}  // namespace me::view::panel::sneakFight
