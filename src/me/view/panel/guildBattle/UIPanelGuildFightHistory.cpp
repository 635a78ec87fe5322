/*
 * Shows the record of a guild's last battle from the guild object itself, without sending a
 * request for it. showPanel unpacks the record into a town title, a header and a duel list, and
 * passes the last two to initPanel, which also draws the empty state. initPanel stores the duels
 * first, because the result, the tally and the bound rows are all taken from duels_.
 */
#include "me/view/panel/guildBattle/UIPanelGuildFightHistory.h"

#include "me/events/guildBattle/EventGuildFightHistory.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/view/panel/guild/GuildCell.h"
#include "me/view/panel/guildBattle/DuelRows.h"
#include "me/view/panel/plantRank/PopupTap.h"

namespace me::view::panel::guildBattle {

using E = me::events::guildBattle::EventGuildFightHistory;
using me::model::proxy::GuildProxy;
using me::model::vo::guild::GuildBattleTally;
using me::model::vo::guild::GuildBattleVo;
using me::view::panel::guild::GuildCell;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelGuildFightHistory> UIPanelGuildFightHistory::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelGuildFightHistory>();
    return instance;
}

void UIPanelGuildFightHistory::initialize() {
    gonghuizhanzhiboUI::initialize();
    // The list is read through this at each use, so a later initPanel needs no new binding. A
    // replay request carries the row's number alone.
    DuelRows::bindList(
        *this, [this]() -> const Duels& { return duels_; },
        [this](std::int32_t n) { runCallbackWith(E::look_btn, Value::array({n})); });
}

void UIPanelGuildFightHistory::registListeners() {
    DuelRows::reset(*this);
    addEventListener(MouseEvent::CLICK, this, &UIPanelGuildFightHistory::onTap);
}

void UIPanelGuildFightHistory::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelGuildFightHistory::onTap);
}

void UIPanelGuildFightHistory::showPanel(const Guild& guild) {
    guild_ = guild;
    if (returnBtn) returnBtn->setVisible(false);
    // Each level is checked before the next is read, so a null guild or a record of another shape
    // ends up as an empty value and takes the branch below.
    const Value record = guild ? guild->guildFightHistory : Value();
    const Value info = record.isObject() ? record["hfInfo"] : Value();
    if (!info.isObject()) {
        // Nothing to show: the title alone, over an empty header, score and list.
        if (titleTf) titleTf->setText("观战记录");
        initPanel(Value(), {});
        // Hidden after initPanel, so that nothing done while filling the header can bring the card
        // back.
        if (card2) card2->setVisible(false);
        return;
    }
    if (titleTf) titleTf->setText(GuildProxy::villageName(static_cast<std::int32_t>(info["hid"].toInt())));
    initPanel(info["vsHeader"], GuildBattleVo::listOf(info["vsInfoList"]));
}

void UIPanelGuildFightHistory::initPanel(const Value& header, const Duels& duels) {
    duels_ = duels;
    // The result is derived from the header together with the duels, and goes in as a ready value.
    DuelRows::fillHeader(*this, header, false, GuildBattleTally::lastRecordResult(header, duels_));
    tally_ = GuildBattleTally::run(duels_);
    DuelRows::showScore(*this, tally_);
    // Refilled last, when duels_ already has the new rows and the count matches what the binding
    // returns.
    if (fighterList) GuildCell::refill(*fighterList, duels_.size());
}

void UIPanelGuildFightHistory::onTap(MouseEvent& e) {
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "closeBtn"))
        runCallbackWith(E::close_btn, Value::array());
}

}  // namespace me::view::panel::guildBattle
