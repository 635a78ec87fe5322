/*
 * Shows a town's bidding state and checks a typed bid before handing it on. initPanel stores the
 * town, its id and the player's guild, and refreshPanel draws from these and works out the lowest
 * bid allowed now. bid reads the input, asks refusal, and then either shows a warning or runs the
 * price callback with the amount and the town id.
 */
#include "me/view/panel/guildBattle/UIPanelGuildBattleBidding.h"

#include <cmath>

#include "me/events/guildBattle/EventGuildBattleBidding.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "platform/data/Value.h"

namespace me::view::panel::guildBattle {

using E = me::events::guildBattle::EventGuildBattleBidding;
using me::model::proxy::GuildProxy;
using me::model::vo::guild::GuildBattleTownVo;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

// Rounds down, so 99.9 gives "99"; NaN and infinity give "0".
std::string whole(double v) {
    return std::to_string(platform::data::Value(std::isfinite(v) ? std::floor(v) : 0).toInt());
}

std::int32_t cap() {
    const auto& p = me::model::proxy::GameProxy::getInstance().GlobalParam();
    // Ten bids are assumed while the global parameters are absent.
    return p ? p->GuildBattle_Bidding_MaxHistoryNum : 10;
}

}  // namespace

std::shared_ptr<UIPanelGuildBattleBidding> UIPanelGuildBattleBidding::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelGuildBattleBidding>();
    return instance;
}

std::string UIPanelGuildBattleBidding::refusal(double amount, double fund, double minimum,
                                               std::int32_t townId) {
    // The fund is checked first, so a bid that is both too dear and too low reports the fund. An
    // amount equal to the fund or to the minimum passes.
    if (amount > fund) return kFundShort;
    if (amount < minimum) {
        const double start = GuildBattleTownVo::startPrice(townId);
        // The start price is named only while it is still the minimum. With start 100 and minimum
        // 100, a bid of 50 gets the message with 100; once the minimum is 150, it gets kTooLow.
        return minimum == start ? "最低起拍价" + whole(start) + "，请重新出价！" : std::string(kTooLow);
    }
    return {};
}

void UIPanelGuildBattleBidding::initPanel(std::int32_t townId, const GuildBattleTownVo& town, Guild guild) {
    biddingIndex_ = townId;
    minBiddingPrice_ = GuildBattleTownVo::startPrice(townId);
    bidCityStartPrice_ = minBiddingPrice_;
    guild_ = std::move(guild);
    town_ = town;
    // Must follow the assignments above, because refreshPanel reads the id, the guild and the town
    // from the fields.
    refreshPanel();
    if (titleTXT) titleTXT->setText(GuildProxy::villageName(townId));
    if (defendGuildNameTXT) {
        defendGuildNameTXT->setIsHtml(false);
        defendGuildNameTXT->setText(GuildBattleTownVo::guildLine(town_.defGuild, true));
    }
    if (defendGuildLevelTXT)
        defendGuildLevelTXT->setText(town_.hasHolder() ? whole(town_.defGuild["level"].toNumber())
                                                       : std::string());
}

void UIPanelGuildBattleBidding::refreshPanel() {
    if (card1) card1->setVisible(true);
    if (inputTf) inputTf->setText("");
    if (moneyTf) moneyTf->setText(whole(guild_ ? guild_->gold : 0));
    if (bidRuleTXT)
        bidRuleTXT->setText(biddingIndex_ == GuildBattleTownVo::kMainCity   ? "拥有1个山庄"
                            : biddingIndex_ == GuildBattleTownVo::kHolyCity ? "拥有主城"
                                                                            : "无");
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    const std::string zone = user ? user->zoneid : std::string("1");
    // Without a guild the record and the minimum are asked for id 0, and without a user for zone
    // "1".
    const std::int32_t guildId = guild_ ? guild_->guildId : 0;
    if (myLastBidPriceTf) myLastBidPriceTf->setText(whole(town_.getMyGuildBiddingRecord(guildId, zone)));
    const std::size_t n = town_.bidCount();
    if (maxGuildNumTf) maxGuildNumTf->setText(std::to_string(n));
    // With a cap of 10, the tenth bid makes the history full. An empty history does not count as
    // full, even at cap 0.
    const bool full = cap() >= 0 && n >= static_cast<std::size_t>(cap()) && n > 0;
    if (maxPriceTf) maxPriceTf->setText(full ? whole(town_.getMinPriceFromBidHistory()) : std::string());
    // Replaces the plain start price from initPanel with the minimum that bid() will enforce.
    bidCityStartPrice_ = town_.minimumBid(biddingIndex_, guildId, zone, cap());
}

void UIPanelGuildBattleBidding::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelGuildBattleBidding::onTap);
}

void UIPanelGuildBattleBidding::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelGuildBattleBidding::onTap);
}

void UIPanelGuildBattleBidding::onTap(MouseEvent& e) {
    using me::view::panel::plantRank::PopupTap;
    if (PopupTap::on(*this, e, "closeBtn")) return runCallbackWith(E::close_btn, Value::array());
    if (PopupTap::on(*this, e, "priceBtn")) bid();
}

void UIPanelGuildBattleBidding::bid() {
    const std::string typed = inputTf ? inputTf->text() : std::string();
    double amount = 0;
    for (const char c : typed) {
        // Any character but a digit ends the attempt, so "12a", "-5" and "1.5" are refused and
        // nothing is sent.
        if (c < '0' || c > '9') return (void)UIWarnMsgPopup::show(kTooLow);
        // "120" grows as 1, 12, 120. A double takes long input without integer overflow, and the
        // fund check then rejects it. Empty input stays 0 and is left to refusal.
        amount = amount * 10 + (c - '0');
    }
    const std::string refused = refusal(amount, guild_ ? guild_->gold : 0, bidCityStartPrice_, biddingIndex_);
    if (!refused.empty()) return (void)UIWarnMsgPopup::show(refused);
    runCallbackWith(E::price_Btn, Value::array({amount, biddingIndex_}));
}

}  // namespace me::view::panel::guildBattle
