/*
 * Runs the bid dialog of one listing: it works out the price limits, counts down the time left and
 * checks a bid before passing it on. fillPanel clears the last listing, then stores the plan, the
 * balance and the seconds left, which pressBuy later judges the bid by. The countdown runs on the
 * shared timer and must stop when the dialog hides or is filled again. Accepted bids and closes
 * leave through the callback; nothing is sent to the server from here.
 */
#include "me/view/panel/auction/UIPanelBiddingAlert.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/events/auction/EventBiddingAlert.h"
#include "me/model/proxy/AuctionProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/auction/AuctionGoods.h"
#include "me/view/panel/sneakFight/SneakTaps.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/NumericStepper.h"
#include "osvan/core/components/StarBar.h"
#include "platform/data/Saturating.h"

namespace me::view::panel::auction {

using E = me::events::auction::EventBiddingAlert;
using me::model::vo::ConfigText;
using me::model::vo::auction::AuctionItemModel;
using osvan::core::components::Image;
using platform::data::Saturating;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr double kPicture = 96;

void setText(const std::shared_ptr<osvan::core::components::Label>& l, const std::string& t) {
    if (l) l->setText(t);
}
}  // namespace

// Prefill is always one step above the top price, while the minimum adds the step only once there
// is a bid. Player listing, start 100, step 10: with no current price the prefill is 110 and the
// minimum 100; at a current price of 120 both are 130.
UIPanelBiddingAlert::Plan UIPanelBiddingAlert::planOf(const AuctionItemModel& item, const std::string& oid,
                                                      std::int32_t maxHistory) {
    Plan p;
    if (item.isOfficial()) {
        p.bids = static_cast<std::int32_t>(item.getBiddingHistoryArr().size());
        std::int32_t base = item.startprice;
        if (maxHistory > 0 && p.bids >= maxHistory) {
            // With the history full, the lowest price in it replaces the start price as the base.
            // With 3 of 3 bids, a lowest of 150, a step of 10 and no higher bid of one's own, the
            // minimum is 160.
            base = item.getMinPriceFromHistory();
            p.lowest = base;
        }
        // Measures against the player's own best bid, not the best of all bidders.
        const std::int32_t top = std::max(item.bestBidOf(oid), base);
        // The saturating add keeps a price near the 32-bit limit from wrapping to a negative one.
        p.prefill = Saturating::add(top, item.addstep);
        p.minimum = Saturating::add(top, p.bids > 0 ? item.addstep : 0);
    } else {
        const std::int32_t top = std::max(item.currprice, item.startprice);
        p.prefill = Saturating::add(top, item.addstep);
        p.minimum = Saturating::add(top, item.currprice != 0 ? item.addstep : 0);
    }
    return p;
}

// An empty result means the bid may go out. The order picks the message: with 50 yuanbao and a
// minimum of 100, a bid of 60 is reported as too poor, a bid of 40 as too low.
std::string UIPanelBiddingAlert::checkBid(const Plan& plan, std::int32_t remaining, std::int32_t yuanbao,
                                          std::int32_t bid) {
    if (remaining <= 0) return kOver;
    if (yuanbao < bid) return kPoor;
    if (bid < plan.minimum) return kLow;
    return {};
}

std::shared_ptr<UIPanelBiddingAlert> UIPanelBiddingAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelBiddingAlert>();
    return instance;
}

void UIPanelBiddingAlert::fillPanel(const Item& item) {
    App::log().debug("UIPanelBiddingAlert", "fillPanel");
    // Also sets the seconds left to 0, so a listing that starts no countdown below is refused as
    // over.
    stopCountdown();
    item_ = item;
    if (starLevel) starLevel->setVisible(false);
    for (const auto& l : {itemNameTf, sellernameTXT, startPriceTXT, addStepPriceTXT, currentPriceTXT,
                          curPriceNameTXT, curHistoryNumTXT, minPriceNumTXT})
        setText(l, "");
    setText(timeTXT, "00:00:00");
    if (element1) element1->setVisible(false);
    if (element2) element2->setVisible(false);
    if (!picture_) picture_ = osvan::core::components::Component::create<Image>();
    picture_->setSkin(std::nullopt);
    // The picture is made once and reused, so it is added only while it has no parent.
    if (holder && !picture_->parent()) holder->addChild(picture_);
    // Without a listing the dialog stays blank, and pressBuy returns at once.
    if (!item) return;

    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    const std::string oid = user ? user->openid.toString() : std::string();
    // A snapshot: the balance check uses this value until the next fill.
    yuanbao_ = user ? user->yuanbao : 0;
    setText(sellernameTXT, item->sellername);
    setText(startPriceTXT, std::to_string(item->startprice));
    setText(addStepPriceTXT, std::to_string(item->addstep));

    const auto& proxy = me::model::proxy::AuctionProxy::getInstance();
    plan_ =
        planOf(*item, oid, me::model::proxy::GameProxy::getInstance().params().OfficialAuction_MaxHistoryNum);
    double end = item->endts;
    if (item->isOfficial()) {
        // Official listings all share one end time; a player listing has its own.
        end = proxy.officialBiddingEnd();
        if (playerBidBox) playerBidBox->setVisible(false);
        if (officialBidBox) officialBidBox->setVisible(true);
        setText(curHistoryNumTXT, std::to_string(plan_.bids));
        // A negative value means the history is not full, so there is no lowest price to show.
        if (minPriceBox) minPriceBox->setVisible(plan_.lowest >= 0);
        if (plan_.lowest >= 0) setText(minPriceNumTXT, std::to_string(plan_.lowest));
    } else {
        if (playerBidBox) playerBidBox->setVisible(true);
        if (officialBidBox) officialBidBox->setVisible(false);
        setText(curPriceNameTXT, item->currpeoplename);
        setText(currentPriceTXT, std::to_string(item->currprice));
    }
    if (num) {
        // The bounds stay the layout's, wide enough for any bid: the checks below judge what was
        // typed, and a bid clamped to the balance or the minimum would be sent unasked.
        num->setStep(item->addstep);
        num->setValue(plan_.prefill);
    }
    const double now = user ? user->getNowServerTime() : 0;
    if (now < end) {
        // Rounded up so that a started second still counts: 2.3 seconds left give 3, and the first
        // tick shows 2.
        remaining_ = ConfigText::toInt(Value(std::ceil(end - now)));
        App::timer().doLoop(1000, this, &UIPanelBiddingAlert::tick);
    }

    // Official goods may be absent; the name and picture then stay cleared while bidding still
    // works.
    const auto goods = item->isOfficial() ? AuctionGoods::of(*item) : AuctionGoods::ofPlayer(*item);
    if (goods) {
        setText(itemNameTf, goods->name);
        if (!goods->picture.empty()) {
            picture_->setSkin(goods->picture);
            picture_->setWidth(kPicture);
            picture_->setHeight(kPicture);
            if (holder) {
                picture_->setX((holder->width() - kPicture) / 2);
                picture_->setY((holder->height() - kPicture) / 2);
            }
        }
        const std::shared_ptr<osvan::core::components::Clip> clips[] = {element1, element2};
        for (std::size_t i = 0; i < goods->elementFrames.size() && i < 2; ++i)
            if (clips[i]) {
                clips[i]->setFrame(goods->elementFrames[i]);
                clips[i]->setVisible(true);
            }
    }
}

void UIPanelBiddingAlert::tick() {
    --remaining_;
    // The tick that reaches 0 ends the loop, and from then on checkBid refuses every bid.
    if (remaining_ <= 0) {
        setText(timeTXT, "00:00:00");
        stopCountdown();
        return;
    }
    setText(timeTXT, fw::utils::Sutil::turnTimeToStr(remaining_));
}

void UIPanelBiddingAlert::stopCountdown() {
    remaining_ = 0;
    App::timer().clearTimer(this, &UIPanelBiddingAlert::tick);
}

void UIPanelBiddingAlert::pressBuy() {
    if (!item_) return;
    // Committed before the value is read, so that an amount still being typed counts.
    if (num) num->commit();
    // Fractions are cut, not rounded: 120.9 bids 120. Without the stepper the bid is 0.
    const std::int32_t bid = num ? ConfigText::toInt(Value(std::trunc(num->value()))) : 0;
    const std::string warning = checkBid(plan_, remaining_, yuanbao_, bid);
    if (!warning.empty()) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(warning);
        return;
    }
    if (callback) callback(E::buy_click, Value::array({item_->toValue(), Value(bid)}));
}

// Stops the timer before the base class goes on, so no tick works on a hidden dialog.
void UIPanelBiddingAlert::beforeHide() {
    stopCountdown();
    chujiaUI::beforeHide();
}

void UIPanelBiddingAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelBiddingAlert::onTap);
}

void UIPanelBiddingAlert::distroyListeners() {
    stopCountdown();
    removeEventListener(MouseEvent::CLICK, this, &UIPanelBiddingAlert::onTap);
}

// A close is only reported; hiding is left to the callback, as in AuctionScreen::openBidDialog.
void UIPanelBiddingAlert::onTap(MouseEvent& e) {
    const std::string name = sneakFight::SneakTaps::tappedName(e, this, {"buyBtn", "closeBtn"});
    if (name == "buyBtn")
        pressBuy();
    else if (name == "closeBtn" && callback)
        callback(E::close_click, Value::array());
}

}  // namespace me::view::panel::auction
