/*
 * Shows one town's duel list and replaces it when new data comes in. showPanel empties the list,
 * keeps the town and asks for its duels through a callback; initPanel takes the header and the
 * duels and works out the tally and score from them. The list binding reads duels_ and townId_ at
 * the moment it is used, so both have to be set before the list is refilled or a request goes out.
 */
#include "me/view/panel/guildBattle/UIPanelGuildBattleFight.h"

#include "me/events/guildBattle/EventGuildBattleFight.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/view/panel/guild/GuildCell.h"
#include "me/view/panel/guildBattle/DuelRows.h"
#include "me/view/panel/plantRank/PopupTap.h"

namespace me::view::panel::guildBattle {

using E = me::events::guildBattle::EventGuildBattleFight;
using me::model::proxy::GuildProxy;
using me::model::vo::guild::GuildBattleTally;
using me::view::panel::guild::GuildCell;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelGuildBattleFight> UIPanelGuildBattleFight::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelGuildBattleFight>();
    return instance;
}

// Day 3 gives town 3 alone, while day 7 gives both town 7 and town 8.
bool UIPanelGuildBattleFight::foughtOn(std::int32_t townId, std::int32_t day) {
    return day == 7 ? townId == 7 || townId == 8 : townId == day;
}

void UIPanelGuildBattleFight::initialize() {
    gonghuizhanzhiboUI::initialize();
    DuelRows::bindList(
        *this, [this]() -> const Duels& { return duels_; },
        [this](std::int32_t n) {
            runCallbackWith(E::look_btn, Value::array({n, townId_}));
        });
}

void UIPanelGuildBattleFight::registListeners() {
    DuelRows::reset(*this);
    addEventListener(MouseEvent::CLICK, this, &UIPanelGuildBattleFight::onTap);
}

void UIPanelGuildBattleFight::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelGuildBattleFight::onTap);
}

void UIPanelGuildBattleFight::showPanel(std::int32_t townId) {
    if (returnBtn)
        returnBtn->setVisible(foughtOn(townId, GuildProxy::getInstance().getCurrentBattleWeekday()));
    // The former town's duels go before the request, so they cannot stand under the new town's
    // title while the answer is on its way.
    duels_.clear();
    if (fighterList) GuildCell::refill(*fighterList, 0);
    townId_ = townId;
    if (titleTf) titleTf->setText(GuildProxy::villageName(townId));
    runCallbackWith(E::refresh_btn, Value::array({townId}));
}

void UIPanelGuildBattleFight::initPanel(const Value& header, const Duels& duels) {
    duels_ = duels;
    // 1 for a win, 0 for another number, -1 when the header holds no numeric result: a win of 1
    // gives 1, a win of 2 gives 0, a missing one gives -1.
    const std::int32_t win =
        header.isObject() && header["win"].isNumber() ? (header["win"].toNumber() == 1 ? 1 : 0) : -1;
    DuelRows::fillHeader(*this, header, true, win);
    tally_ = GuildBattleTally::run(duels_);
    DuelRows::showScore(*this, tally_);
    if (fighterList) GuildCell::refill(*fighterList, duels_.size());
}

void UIPanelGuildBattleFight::onTap(MouseEvent& e) {
    using me::view::panel::plantRank::PopupTap;
    if (PopupTap::on(*this, e, "closeBtn")) return runCallbackWith(E::close_btn, Value::array());
    // Asks again for the same town; unlike showPanel it leaves the present rows in place until
    // initPanel replaces them.
    if (PopupTap::on(*this, e, "returnBtn")) return runCallbackWith(E::refresh_btn, Value::array({townId_}));
}

}  // namespace me::view::panel::guildBattle
