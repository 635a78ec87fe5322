/*
 * Lists the applicants to a guild and reports agree or refuse by row. fillPanel keeps the list
 * that renderRow draws from and onRow checks against, so the index sent with a callback is a
 * position in that same list. Nothing is removed here after an answer; the rows change when
 * fillPanel is called again.
 */
#include "me/view/panel/guild/UIManaApplyGuild.h"

#include <string>

#include "me/events/guild/EventManaApplyGuild.h"
#include "me/view/panel/guild/GuildCell.h"
#include "me/view/panel/guild/UIHallGuild.h"
#include "me/view/panel/plantRank/PopupTap.h"

namespace me::view::panel::guild {

using E = me::events::guild::EventManaApplyGuild;
using me::view::panel::plantRank::PopupTap;
using osvan::core::components::Box;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIManaApplyGuild> UIManaApplyGuild::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIManaApplyGuild>();
    return instance;
}

void UIManaApplyGuild::initialize() {
    gonghuishenpiUI::initialize();
    if (applyList)
        GuildCell::bind(
            *applyList, [this](Box& cell, int i) { renderRow(cell, i); },
            [this](MouseEvent* e, int i) { onRow(e, i); });
}

// The vector is copied but its applicants are shared with the caller. It is stored before the
// refill, because the rows are drawn from it.
void UIManaApplyGuild::fillPanel(const Appliers& appliers) {
    appliers_ = appliers;
    if (applyList) GuildCell::refill(*applyList, appliers_.size());
}

// Every text is blanked first, so a cell with no applicant behind it doesn't keep what an earlier
// row wrote.
void UIManaApplyGuild::renderRow(Box& cell, int index) {
    for (const char* n : {"nameTf", "levelTf", "petNumTf", "fightRankTf", "applyDateTf"})
        GuildCell::setText(cell, n, "");
    if (index < 0 || static_cast<std::size_t>(index) >= appliers_.size() ||
        !appliers_[static_cast<std::size_t>(index)])
        return;
    const auto& a = *appliers_[static_cast<std::size_t>(index)];
    GuildCell::setText(cell, "nameTf", a.name);
    GuildCell::setText(cell, "levelTf", std::to_string(a.level) + "级");
    GuildCell::setText(cell, "petNumTf", std::to_string(a.petNum));
    GuildCell::setText(cell, "fightRankTf", std::to_string(a.fightRank));
    // Dates in the server's zone, as the hall and the board write them.
    GuildCell::setText(cell, "applyDateTf", UIHallGuild::serverDate(a.ts));
}

// Works on clicks within the list only; the index counts from 0, so the second row's agree button
// sends 1.
void UIManaApplyGuild::onRow(MouseEvent* e, int index) {
    if (!e || e->type() != MouseEvent::CLICK || index < 0 ||
        static_cast<std::size_t>(index) >= appliers_.size())
        return;
    if (PopupTap::on(*this, *e, "agreeBtn"))
        runCallbackWith(E::agree_click, Value::array({index}));
    else if (PopupTap::on(*this, *e, "refuseBtn"))
        runCallbackWith(E::refuse_click, Value::array({index}));
}

void UIManaApplyGuild::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIManaApplyGuild::onTap);
}

void UIManaApplyGuild::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIManaApplyGuild::onTap);
}

// Handles the close button alone; agree and refuse arrive through the list's own handler, onRow.
void UIManaApplyGuild::onTap(MouseEvent& e) {
    if (PopupTap::on(*this, e, "closeBtn")) runCallbackWith(E::close_click, Value::array());
}

}  // namespace me::view::panel::guild
