/*
 * Shows the day's recharge total and its reward tiers from a stored server reply, and reports a
 * claimed tier to a callback. getInstance connects the tier list, empties it, then takes the
 * reply; init fills the page and runs again after a successful claim, still with that reply and
 * total. Claims are listened for from show until hide.
 */
#include "me/view/panel/active/activePage/UIDailyCumulRechargeGiftActiveView.h"

#include "me/events/active/EventDailyCumuRechargeGift.h"
#include "me/model/proxy/CumulRechargeActiveProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"

namespace me::view::panel::active::activePage {

using platform::data::Value;

std::shared_ptr<UIDailyCumulRechargeGiftActiveView> UIDailyCumulRechargeGiftActiveView::getInstance(
    Click click) {
    auto page = osvan::core::components::Component::create<UIDailyCumulRechargeGiftActiveView>();
    page->list_.attach(page->rewardItemList.get(), [] {
        const auto& user = me::model::proxy::UserProxy::getInstance().user();
        return user ? user->dailyRechargeGetRewardsArr() : Value();
    });
    // Emptying comes before the reply is checked, so the early return below leaves a list with no
    // tiers, a total of 0 and no callback.
    page->list_.fill({}, 0);
    page->reply_ = me::model::proxy::CumulRechargeActiveProxy::getInstance().dailyRechargeInfo();
    if (!page->reply_.isObject()) return page;
    const Value& day = page->reply_["dailyRechargeGift"];
    page->total_ = day.isObject() ? static_cast<std::int32_t>(day["sumCost"].toInt()) : 0;
    page->click_ = std::move(click);
    page->init();
    return page;
}

void UIDailyCumulRechargeGiftActiveView::init() {
    if (!reply_.isObject()) return;
    if (rmbTXT) rmbTXT->setText(std::to_string(total_));
    // A reply without "rewards" is turned into an empty Value first, so listOf gets a defined
    // input either way.
    list_.fill(
        me::model::vo::RechargeRewardContentVo::listOf(reply_.has("rewards") ? reply_["rewards"] : Value()),
        total_);
}

void UIDailyCumulRechargeGiftActiveView::show(platform::display::DisplayObjectContainer& container) {
    shown_ = true;
    list_.listen([this](const RebateTierList::Tier& tier) {
        if (click_) click_(me::events::active::EventDailyCumuRechargeGift::getGift, tier->toValue());
    });
    container.addChild(sharedFromThis());
}

void UIDailyCumulRechargeGiftActiveView::hide() {
    list_.unlisten();
    if (auto* p = parent()) p->removeChild(this);
    shown_ = false;
}

}  // namespace me::view::panel::active::activePage
