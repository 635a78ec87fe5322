/*
 * Fills a page with the open recharge activity's title, total and reward tiers, and reports claims
 * to a callback. getInstance takes the record and total from the proxy, connects the tier list and
 * runs init, which runs again after a successful claim. show starts listening for claims; hide
 * ends that and stops the title.
 */
#include "me/view/panel/active/activePage/UICumulRechargeGiftActiveView.h"

#include "me/events/active/EventActiveCumuRechargeGift.h"
#include "me/model/proxy/CumulRechargeActiveProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"

namespace me::view::panel::active::activePage {

using me::model::proxy::CumulRechargeActiveProxy;

std::shared_ptr<UICumulRechargeGiftActiveView> UICumulRechargeGiftActiveView::getInstance(Click click) {
    auto page = osvan::core::components::Component::create<UICumulRechargeGiftActiveView>();
    page->click_ = std::move(click);
    page->record_ = CumulRechargeActiveProxy::getInstance().CurrOpenRechargeGiftInfo();
    page->total_ = CumulRechargeActiveProxy::getInstance().CurrSumCost();
    // Given as a function, so the player's claimed tiers can be looked up again at a later fill;
    // without a player it yields an empty Value.
    page->list_.attach(page->rewardItemList.get(), [] {
        const auto& user = me::model::proxy::UserProxy::getInstance().user();
        return user ? user->costRewardGetted : platform::data::Value();
    });
    page->init();
    return page;
}

void UICumulRechargeGiftActiveView::init() {
    if (!record_) return;
    // init is also the title's callback, so when it runs, title, total and tiers are all built
    // again from the stored record.
    title_.build(titleTXT.get(), record_->activeStartTs, record_->activeEndTs, [this] { init(); });
    if (rmbTXT) rmbTXT->setText(std::to_string(total_));
    list_.fill(record_->RewardsContentArr(), total_);
}

void UICumulRechargeGiftActiveView::show(platform::display::DisplayObjectContainer& container) {
    shown_ = true;
    // A claim is reported whether or not the activity still counts as open: the server decides.
    list_.listen([this](const RebateTierList::Tier& tier) {
        if (click_) click_(me::events::active::EventActiveCumuRechargeGift::getGift, tier->id);
    });
    container.addChild(sharedFromThis());
}

void UICumulRechargeGiftActiveView::hide() {
    list_.unlisten();
    title_.stop();
    if (auto* p = parent()) p->removeChild(this);
    shown_ = false;
}

}  // namespace me::view::panel::active::activePage
