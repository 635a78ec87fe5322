/*
 * Fills the guild battle entry from one server reply and keeps a countdown for each of its two
 * cards. Opening stores the member and guild and asks for a refresh; the reply then sets the
 * towns, the guild's holdings, the boxes and the battle day, from which the cards are drawn. When
 * a card's stage runs out, its tick asks for another refresh, so the screen moves from stage to
 * stage through the same path. Taps are turned into callbacks for the controller, and box openings
 * are counted until their result comes back.
 */
#include "me/view/panel/guildBattle/UIPanelNewGuildBattle.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/events/guildBattle/EventGuildBattle.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/guildBattle/TownCard.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "platform/data/Value.h"

namespace me::view::panel::guildBattle {

using E = me::events::guildBattle::EventGuildBattle;
using me::model::proxy::GuildProxy;
using me::model::vo::guild::GuildBattleTownVo;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

constexpr std::int32_t kHoly = GuildBattleTownVo::kHolyCity;
constexpr std::int32_t kCity = GuildBattleTownVo::kMainCity;

// Zone that goes with the guild id when ownership is compared; "1" stands in while there is no
// user.
std::string zone() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    return user ? user->zoneid : std::string("1");
}

}  // namespace

std::shared_ptr<UIPanelNewGuildBattle> UIPanelNewGuildBattle::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelNewGuildBattle>();
    return instance;
}

// Every record is looked at because the list's order is not relied on: a guild holding 5 and 3
// gets 3 whichever comes first. Ids outside 1 to 7 are passed over, and the holy city is tracked
// apart in holdsHoly_.
std::int32_t UIPanelNewGuildBattle::ownTownOf(const Towns& towns, std::int32_t guildId,
                                              const std::string& zone) {
    std::int32_t own = -1;
    for (const auto& t : towns) {
        const std::int32_t id = t.id();
        if (id < 1 || id > 7 || !t.heldBy(guildId, zone)) continue;
        if (own < 0 || id < own) own = id;
    }
    return own;
}

// Town ids double as battle weekdays, which is why the day can be compared with kCity. On the main
// city's day a guild must already hold another town to bid; on the other days it must hold none.
// So a guild with town 3 may bid for the main city but not for a further villa. The holy card
// needs day 7, the main city in hand and the holy city not yet held.
bool UIPanelNewGuildBattle::canBid(bool holyCard, std::int32_t day, bool leader, std::int32_t ownTown,
                                   bool holdsHoly) {
    if (!leader) return false;
    if (holyCard) return day == 7 && ownTown == kCity && !holdsHoly;
    if (day == kCity) return ownTown > 0 && ownTown != kCity;
    return ownTown < 0;
}

// The holy city adds boxes only to a main city. With counts of 5 for the city and 3 for the holy
// city, both together give 8, while a guild without a town among 1 to 7 gets 0 even if it holds
// the holy city.
std::int32_t UIPanelNewGuildBattle::boxQuota(std::int32_t ownTown, bool holdsHoly) {
    if (ownTown < 0) return 0;
    const auto& p = me::model::proxy::GameProxy::getInstance().GlobalParam();
    if (!p) return 0;
    if (ownTown != kCity) return p->Guild_GetBoxMaxCount_EveryDay_Villa;
    return p->Guild_GetBoxMaxCount_EveryDay_City +
           (holdsHoly ? p->Guild_GetBoxMaxCount_EveryDay_HolyCity : 0);
}

// Slot 0 is the town card and slot 1 the holy card, in counting_ and remain_ alike.
bool UIPanelNewGuildBattle::counting(bool holyCard) const {
    return counting_[holyCard ? 1 : 0];
}

// Chairman and vice chairmen count alike. False until initPanel has supplied both the member and
// the guild, which keeps bidding off.
bool UIPanelNewGuildBattle::leader() const {
    if (!member_ || !guild_) return false;
    return member_->isChairman(guild_->chairman_id) || member_->isViceChairman(guild_->viceChairmen());
}

// The holy card stays hidden and the reward button locked until a reply says otherwise.
void UIPanelNewGuildBattle::registListeners() {
    if (godCityBox) godCityBox->setVisible(false);
    if (rewardsBtn) rewardsBtn->setDisabled(true);
    addEventListener(MouseEvent::CLICK, this, &UIPanelNewGuildBattle::onTap);
}

void UIPanelNewGuildBattle::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelNewGuildBattle::onTap);
    stopCountdowns();
}

// Only the timers and flags are reset; remain_ keeps its old values until fillCard computes them
// anew.
void UIPanelNewGuildBattle::stopCountdowns() {
    App::timer().clearTimer(this, &UIPanelNewGuildBattle::tickTown);
    App::timer().clearTimer(this, &UIPanelNewGuildBattle::tickHoly);
    counting_[0] = counting_[1] = false;
}

// Has to run before initMyGuildVillageInfo, which takes the guild id and the leader's rights from
// the two pointers kept here. Boxes and pending openings start from zero, so nothing can be opened
// until the reply brings a count.
void UIPanelNewGuildBattle::initPanel(Member member, Guild guild) {
    member_ = std::move(member);
    guild_ = std::move(guild);
    setBoxes(0);
    opening_ = 0;
    runCallbackWith(E::refreshPanel, Value::array());
}

// Order matters: the towns come first, then the holdings derived from them, then the day, because
// fillHeldTown and fillCard read these members. Without a member the guild id is 0.
void UIPanelNewGuildBattle::initMyGuildVillageInfo(const Value& reply) {
    towns_ = GuildBattleTownVo::listOf(reply.isObject() ? reply["resInfo"] : Value());
    const std::int32_t guildId = member_ ? member_->guildId : 0;
    ownTown_ = ownTownOf(towns_, guildId, zone());
    const auto* holy = GuildBattleTownVo::find(towns_, kHoly);
    holdsHoly_ = holy && holy->heldBy(guildId, zone());
    fillHeldTown(holdsHoly_, reply.isObject() && reply["resReward"].toNumber() == 1);
    const double count = reply.isObject() ? reply["resRewardCount"].toNumber() : 0;
    // NaN, infinity and negative counts become 0, and the cap of a million is applied before the
    // cast, since converting a double outside the integer's range is undefined. A count of 2.7
    // becomes 2.
    setBoxes(std::isfinite(count) && count > 0 ? static_cast<std::int32_t>(std::min(count, 1e6)) : 0);

    day_ = GuildProxy::getInstance().getCurrentBattleWeekday();
    const bool both = day_ == 7 && holyOpen();
    if (godCityBox) godCityBox->setVisible(both);
    // Beside the holy card the town card moves to the left edge; alone it is centred, so a card
    // 400 wide on a panel 1000 wide sits at 300.
    if (fightCityBox) fightCityBox->setX(both ? 20 : (width() - fightCityBox->width()) / 2);
    if (both) fillCard(true);
    fillCard(false);
}

void UIPanelNewGuildBattle::fillHeldTown(bool holdsHoly, bool canClaim) {
    const bool none = ownTown_ < 0;
    if (noGuildOccupyBox) noGuildOccupyBox->setVisible(none);
    if (guildOccupyBox) guildOccupyBox->setVisible(!none);
    const std::int32_t quota = boxQuota(ownTown_, holdsHoly);
    if (!none) {
        if (rewardsBtn) {
            rewardsBtn->setDisabled(!canClaim);
            TownCard::setText(*rewardsBtn, "getText", canClaim ? "领 取" : "已领取");
        }
        // One box stands for the main city held together with the holy city, the other for a town
        // held without the holy city. When neither case applies, shown is null and no name or
        // picture is filled in.
        const bool first = ownTown_ == kCity && holdsHoly;
        const bool second = !holdsHoly;
        if (occupyStateBox1) occupyStateBox1->setVisible(first);
        if (occupyStateBox2) occupyStateBox2->setVisible(second);
        const auto& shown = first ? occupyStateBox1 : second ? occupyStateBox2 : nullptr;
        if (shown) {
            TownCard::setText(*shown, "cityNameTXT", GuildProxy::villageName(ownTown_));
            TownCard::setSkin(*shown, "cityImg", TownCard::townSkin(ownTown_));
        }
    }
    if (rewardsCountTf) rewardsCountTf->setText("可获得宝箱：" + std::to_string(quota) + "个");
}

// Every change of the box count goes through here, so the number, its label and the open button
// stay in step; a negative count becomes 0.
void UIPanelNewGuildBattle::setBoxes(std::int32_t n) {
    boxes_ = std::max(0, n);
    if (totalTXT) totalTXT->setText("数量：" + std::to_string(boxes_));
    if (getBtn) getBtn->setDisabled(boxes_ <= 0);
}

// Closes one opening counted in onTap. With 3 boxes and 2 openings under way, a success leaves 2
// and 1, a refusal 3 and 1. The guard keeps opening_ from going below zero when a result arrives
// after initPanel has reset it.
void UIPanelNewGuildBattle::boxOpened(bool ok) {
    if (opening_ > 0) --opening_;
    if (ok) setBoxes(boxes_ - 1);
}

bool UIPanelNewGuildBattle::holyOpen() {
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    return params && params->IsOpen_GodCityGuildBattle();
}

const GuildBattleTownVo* UIPanelNewGuildBattle::townRecord(std::int32_t id) const {
    return GuildBattleTownVo::find(towns_, id);
}

// Redraws one card from its schedule's current stage. The town card takes the battle day as its
// town id, so day_ must be set beforehand.
void UIPanelNewGuildBattle::fillCard(bool holyCard) {
    const auto& box = holyCard ? godCityBox : fightCityBox;
    if (!box) return;
    const std::int32_t i = holyCard ? 1 : 0;
    const std::int32_t town = holyCard ? kHoly : day_;
    auto& proxy = GuildProxy::getInstance();
    const auto stage = proxy.getGuildBattleCurrentStage(holyCard ? GuildProxy::kHolyCitySchedule
                                                                 : GuildProxy::kTownSchedule);
    // The old countdown goes first, because the new stage may have no time left and would then
    // start no loop to replace it.
    App::timer().clearTimer(this,
                            holyCard ? &UIPanelNewGuildBattle::tickHoly : &UIPanelNewGuildBattle::tickTown);
    counting_[i] = false;
    if (!holyCard) TownCard::setSkin(*box, "cityImg", TownCard::townSkin(town));
    TownCard::setText(*box, "cityNameTXT", GuildProxy::villageName(town));
    // stage.ts is the server second at which the stage ends. State 5 and a non-finite end have no
    // countdown; 90.8 seconds left are cut to 90, and anything under one second starts no loop.
    const double left = stage.state == 5 || !std::isfinite(stage.ts) ? 0 : stage.ts - GuildProxy::serverNow();
    remain_[i] = left > 0 ? platform::data::Value(std::floor(left)).toInt() : 0;
    TownCard::clear(*box, "stateImage");
    TownCard::setShown(*box, "biddingBtn", false);
    TownCard::setText(*box, "stageTXT", TownCard::stageText(stage.state));
    TownCard::setText(*box, "remainTimeTXT", "");
    // State 1 is the bidding stage. A guild that may not bid still sees the button, but disabled.
    // The cast is needed because setDisabled is called on a Component, and a child of another type
    // is skipped.
    if (stage.state == 1) {
        TownCard::setShown(*box, "biddingBtn", true);
        if (auto b = std::dynamic_pointer_cast<osvan::core::components::Component>(
                TownCard::find(*box, "biddingBtn")))
            b->setDisabled(!canBid(holyCard, day_, leader(), ownTown_, holdsHoly_));
    }
    if (stage.state == 4 || stage.state == 5) TownCard::setShown(*box, "fightBtn", true);
    if (remain_[i] > 0) {
        counting_[i] = true;
        App::timer().doLoop(1000, this,
                            holyCard ? &UIPanelNewGuildBattle::tickHoly : &UIPanelNewGuildBattle::tickTown);
    }
    // Looked up last, so a town without a record still gets its name, stage and countdown and
    // lacks only the details.
    const auto* record = GuildBattleTownVo::find(towns_, town);
    if (!record) return;
    TownCard::fillByStage(*box, stage.state, *record, holyCard, "stateImage");
}

// Each card has its own timer method because timers are cleared by object and method; with a
// shared one, stopping one card's countdown would stop the other's too.
void UIPanelNewGuildBattle::tickTown() {
    tick(false);
}

void UIPanelNewGuildBattle::tickHoly() {
    tick(true);
}

// A tick that finds the panel hidden stops both cards, not just its own. Starting from 2, the
// first tick shows 1 and the second asks for the refresh.
void UIPanelNewGuildBattle::tick(bool holyCard) {
    const auto& box = holyCard ? godCityBox : fightCityBox;
    const std::int32_t i = holyCard ? 1 : 0;
    if (!isShown()) return stopCountdowns();
    if (--remain_[i] <= 0) {
        if (box) TownCard::setText(*box, "remainTimeTXT", "");
        App::timer().clearTimer(
            this, holyCard ? &UIPanelNewGuildBattle::tickHoly : &UIPanelNewGuildBattle::tickTown);
        // Timer and flag are cleared before the callback, since the reply leads back to fillCard,
        // which may start this countdown again.
        counting_[i] = false;
        runCallbackWith(E::refreshPanel, Value::array());
        return;
    }
    if (box)
        TownCard::setText(*box, "remainTimeTXT",
                          "剩余：" + fw::utils::Sutil::turnTimeToStr(static_cast<double>(remain_[i])));
}

// The cards are tried before the panel's other buttons. Both cards use the same button names, so a
// name alone would not tell which town was meant.
void UIPanelNewGuildBattle::onTap(MouseEvent& e) {
    using me::view::panel::plantRank::PopupTap;
    // Climbs from the tapped object to the nearest ancestor with the name, then goes on up to
    // confirm that it lies inside this card. Reaching the card or the panel first means the tap
    // was elsewhere, and a hidden card never matches.
    const auto onCard = [&](const std::shared_ptr<osvan::core::components::Box>& card, const char* name) {
        if (!card || !card->visible()) return false;
        for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
             d = d->parent()) {
            if (d == card.get()) return false;
            if (d->name() == name) {
                for (auto* up = d->parent(); up && up != this; up = up->parent())
                    if (up == card.get()) return true;
                return false;
            }
        }
        return false;
    };
    const auto tapped = [&](const char* name) { return PopupTap::on(*this, e, name); };
    for (const bool holy : {false, true}) {
        const auto& card = holy ? godCityBox : fightCityBox;
        const std::int32_t town = holy ? kHoly : day_;
        if (onCard(card, "fightBtn")) {
            // Asked again at the tap, because the holy city may have been closed since the card
            // was drawn.
            if (holy && !holyOpen()) return;
            return runCallbackWith(E::Fight_Btn, Value::array({town, 0}));
        }
        if (onCard(card, "biddingBtn")) {
            // Bidding needs the town's record from the last reply; without one the tap ends here.
            const auto* record = GuildBattleTownVo::find(towns_, town);
            if (!record || (holy && !holyOpen())) return;
            return runCallbackWith(E::Bidding_Btn, Value::array({town}));
        }
    }
    if (tapped("closeBtn")) return runCallbackWith(E::close_btn, Value::array());
    if (tapped("confightBtn")) return runCallbackWith(E::confight_Btn, Value::array());
    if (tapped("ruleBtn")) return runCallbackWith(E::rule_Btn, Value::array());
    if (tapped("okBtn")) return runCallbackWith(E::enterGuildBattleScene_Btn, Value::array());
    if (tapped("guildFightRecordBtn")) return runCallbackWith(E::guildLastFightRecord, Value::array());
    if (tapped("rewardsBtn")) return runCallbackWith(E::getRewards_Btn, Value::array());
    // One opening at a time per box in hand: the count drops when the server has opened it.
    if (tapped("getBtn") && boxes_ - opening_ > 0) {
        // With 2 boxes, two quick taps raise opening_ to 2 and a third is ignored until boxOpened
        // reports a result.
        ++opening_;
        return runCallbackWith(E::open_btn, Value::array());
    }
}

}  // namespace me::view::panel::guildBattle
