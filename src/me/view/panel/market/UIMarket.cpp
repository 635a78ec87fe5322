/*
 * Shows one market record: the helpers in their places, the reward they add up to and the time
 * left until it can be taken. showInfo sets the record, the price, the number of taken places and
 * the reward, which the other methods then read, so it comes first for each record. While the
 * panel is open, countdown runs every second until the time is up or beforeHide stops it. Clicks
 * leave through runCallbackWith as market events, and buyFailed and takeFailed release the buttons
 * that such a request has locked.
 */
#include "me/view/panel/market/UIMarket.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "me/constant/GetClipIndex.h"
#include "me/events/market/EventMarketPanel.h"
#include "me/model/proxy/SocialItemProxy.h"
#include "me/model/proxy/TaskProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/MarketBuilding.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::market {

using me::events::market::EventMarketPanel;
using osvan::core::components::Component;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr double kTickMs = 1000;
constexpr const char* kNpcMark = "buildnpcfriend-";

// Cuts the fraction instead of rounding, so 12.9 prints "12"; a value that is not finite prints
// "0".
std::string whole(double v) {
    return std::to_string(platform::data::Value(std::isfinite(v) ? std::trunc(v) : 0).toInt());
}

// The helpers of the record in list order (an object's members in key order).
platform::data::ValueArray helpersOf(const Value& list) {
    // Stays empty for a value that is neither an array nor an object, so such a record simply has
    // no helpers.
    platform::data::ValueArray out;
    if (list.isArray())
        for (const auto& f : list.asArray())
            out.push_back(f);
    else if (list.isObject())
        for (const auto& key : list.asObject().keys())
            out.push_back(list[key]);
    return out;
}
}  // namespace

// The timer is given a plain pointer to this panel, so its jobs must be gone before the panel is.
UIMarket::~UIMarket() {
    App::clearJobsOf(this);
}

std::shared_ptr<UIMarket> UIMarket::getInstance() {
    static const auto instance = Component::create<UIMarket>();
    return instance;
}

// Parts are not padded and hours do not wrap: 3725 gives "1:2:5" and 90000 gives "25:0:0".
// Negative input counts as 0.
std::string UIMarket::timeText(std::int32_t seconds) {
    if (seconds < 0) seconds = 0;
    return std::to_string(seconds / 3600) + ":" + std::to_string(seconds / 60 % 60) + ":" +
           std::to_string(seconds % 60);
}

// Places count from 1; any other number gives null, which placePart passes on and its callers
// test.
UIMarket::ComponentPtr UIMarket::place(std::int32_t n) const {
    return n == 1 ? headMC1 : n == 2 ? headMC2 : n == 3 ? headMC3 : nullptr;
}

UIMarket::ComponentPtr UIMarket::placePart(std::int32_t n, const char* name) const {
    const auto p = place(n);
    return p ? std::dynamic_pointer_cast<Component>(p->getChildByName(name)) : nullptr;
}

// Time left is _maxTime less the time since markettime. If _maxTime were 3600, a start at 1000 and
// a server time of 1600 would leave 3000. Without a record or a finite start the result is 0,
// which the panel treats as finished.
std::int32_t UIMarket::remainingTime() const {
    if (!vo_ || !std::isfinite(vo_->markettime)) return 0;
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    const double left = me::model::vo::map::MarketBuilding::_maxTime -
                        ((user ? user->getNowServerTime() : 0) - vo_->markettime);
    // Rounds up, so 2.3 seconds show as 3 and 0 appears once the time has really run out. The
    // small subtraction keeps a rounding error such as 5.0000001 from becoming 6, and the clamp
    // keeps the value inside the range of the cast.
    return static_cast<std::int32_t>(std::clamp(std::ceil(left - 1e-6), 0.0, 1e9));
}

void UIMarket::showInfo(const Record& vo) {
    pictures_.clear();
    if (NohelpImg) NohelpImg->setVisible(false);
    vo_ = vo;
    rewardNum_ = 0;
    // Must be 0 before showFirendArrInfo, which counts it up and places each helper by it.
    placed_ = 0;
    const auto share = me::model::proxy::TaskProxy::getInstance().getMarketRewardParam();
    foodShare_ = share.f;
    goldShare_ = share.g;
    const auto row =
        vo_ ? me::model::proxy::SocialItemProxy::getInstance().getSocialItemById(vo_->id) : nullptr;
    // Without a price row nobody can be hired: showSocialInfo is skipped and onClick ignores the
    // buy buttons.
    hasPrice_ = row != nullptr;
    price_ = row ? row->worker_cost : std::string();
    if (okBtn) okBtn->setDisabled(false);
    // First every place is made free, then the helpers take theirs. The other way round the buy
    // buttons of taken places would come back.
    if (hasPrice_) showSocialInfo();
    showFirendArrInfo();

    const std::string type = vo_ ? vo_->markettype : std::string();
    // The added 1 is the share paid without any helper. For type "g" with a gold share of 50 and
    // two helpers the reward is 50 * 3 = 150; a type other than "g" or "f" gives 0. The helpers
    // must already be placed here.
    rewardNum_ = static_cast<std::int32_t>(platform::data::Value((type == "g"   ? goldShare_
                                                                  : type == "f" ? foodShare_
                                                                                : 0) *
                                                                 (placed_ + 1))
                                               .toInt());
    if (describeTXT)
        describeTXT->setText("    你的好友会帮助你获得更多金币和食物，每有一个好友来帮忙会增加" +
                             whole(foodShare_) + "食物或" + whole(goldShare_) + "金币哦！");
    if (foodBox) foodBox->setVisible(type == "f");
    if (goldBox) goldBox->setVisible(type == "g");
    if (rewardTXT) rewardTXT->setText(std::to_string(rewardNum_));
    if (okBtn) okBtn->setVisible(placed_ < kPlaces);
    if (takeBtn) {
        takeBtn->setVisible(false);
        takeBtn->setDisabled(false);
    }
    const std::int32_t left = remainingTime();
    if (timeTXT) timeTXT->setText(timeText(left));
    // Comes after the choice by free places and overrides it: once the time is up, taking replaces
    // asking for help.
    if (left <= 0) {
        if (takeBtn) takeBtn->setVisible(true);
        if (okBtn) okBtn->setVisible(false);
    }
}

void UIMarket::showSocialInfo() {
    for (std::int32_t n = 1; n <= kPlaces; ++n) {
        if (auto b = placePart(n, "buyBtn")) {
            if (auto num =
                    std::dynamic_pointer_cast<osvan::core::components::Label>(b->getChildByName("numTXT")))
                num->setText(price_);
            if (auto icon =
                    std::dynamic_pointer_cast<osvan::core::components::Clip>(b->getChildByName("iconMC")))
                icon->setIndex(me::constant::GetClipIndex::GetJinbizhuanshishiwuClipIndex("c"));
            // The button may still be disabled and hidden from the previous record or from a hire.
            b->setDisabled(false);
            b->setVisible(true);
        }
        // The place's own background stays.
        if (auto thumb = placePart(n, "thumb"))
            while (thumb->numChildren() > 1)
                thumb->removeChildAt(1);
    }
}

void UIMarket::showFirendArrInfo() {
    if (!vo_) return;
    for (const auto& helper : helpersOf(vo_->friendarr)) {
        // Further helpers are ignored, so placed_ never passes kPlaces and the reward stops
        // growing there.
        if (placed_ >= kPlaces) break;
        const std::int32_t n = ++placed_;
        if (auto b = placePart(n, "buyBtn")) {
            b->setDisabled(true);
            b->setVisible(false);
        }
        auto thumb = placePart(n, "thumb");
        if (thumb)
            while (thumb->numChildren() > 1)
                thumb->removeChildAt(1);
        // A helper without the mark in its "oid" still takes the place and counts for the reward,
        // but gets no picture here.
        if (helper["oid"].toString().find(kNpcMark) != std::string::npos && thumb) {
            auto picture = Component::create<osvan::core::components::Image>(std::string(kNpcPicture));
            picture->setX(10);
            picture->setY(10);
            thumb->addChild(picture);
            pictures_.push_back(kNpcPicture);
        }
        // The last place is taken, so there is no one left to ask for; showInfo enables the button
        // again for the next record.
        if (placed_ == kPlaces) {
            if (okBtn) {
                okBtn->setDisabled(true);
                okBtn->setVisible(false);
            }
            if (NohelpImg) NohelpImg->setVisible(true);
        }
    }
}

// Touches the free places alone: with one helper placed it starts at place 2, so the button of a
// taken place is never enabled again by an unlock.
void UIMarket::lockHires(bool locked) {
    for (std::int32_t n = placed_ + 1; n <= kPlaces; ++n)
        if (auto b = placePart(n, "buyBtn")) b->setDisabled(locked);
}

// Undoes the lock that onClick sets before a hire. After a successful hire the buttons come back
// through the next showInfo instead.
void UIMarket::buyFailed() {
    if (hasPrice_) lockHires(false);
}

void UIMarket::takeFailed() {
    if (takeBtn) takeBtn->setDisabled(false);
}

// Clearing first keeps a second show from running two loops. The direct call fills the time at
// once instead of a second later, and the loop starts only if time is left, because countdown has
// already done the final switch otherwise.
void UIMarket::afterShow() {
    jishi2UI::afterShow();
    App::timer().clearTimer(this, &UIMarket::countdown);
    countdown();
    if (remainingTime() > 0) App::timer().doLoop(kTickMs, this, &UIMarket::countdown);
}

void UIMarket::beforeHide() {
    // Stops the tick while the panel is closed; afterShow starts it again.
    App::timer().clearTimer(this, &UIMarket::countdown);
    // The pictures are skins of the shared store: forgetting their places frees what this panel held.
    for (std::int32_t n = 1; n <= kPlaces; ++n)
        if (auto thumb = placePart(n, "thumb"))
            while (thumb->numChildren() > 1)
                thumb->removeChildAt(1);
    pictures_.clear();
    jishi2UI::beforeHide();
}

// Computes the time anew from the server time at each tick instead of subtracting one, so late
// ticks add no error. At 0 it offers the reward and ends its own loop.
void UIMarket::countdown() {
    const std::int32_t left = remainingTime();
    if (timeTXT) timeTXT->setText(timeText(left));
    if (left > 0) return;
    if (takeBtn) takeBtn->setVisible(true);
    if (NohelpImg) NohelpImg->setVisible(false);
    if (okBtn) okBtn->setVisible(false);
    App::timer().clearTimer(this, &UIMarket::countdown);
}

// Listens on each button rather than on the panel, since onClick compares currentTarget with the
// buttons. distroyListeners must cover the same set.
void UIMarket::registListeners() {
    for (const auto& b : {okBtn, takeBtn, closeButt})
        if (b) b->addEventListener(MouseEvent::CLICK, this, &UIMarket::onClick);
    for (std::int32_t n = 1; n <= kPlaces; ++n)
        if (auto b = placePart(n, "buyBtn")) b->addEventListener(MouseEvent::CLICK, this, &UIMarket::onClick);
}

void UIMarket::distroyListeners() {
    for (const auto& b : {okBtn, takeBtn, closeButt})
        if (b) b->removeEventListener(MouseEvent::CLICK, this, &UIMarket::onClick);
    for (std::int32_t n = 1; n <= kPlaces; ++n)
        if (auto b = placePart(n, "buyBtn"))
            b->removeEventListener(MouseEvent::CLICK, this, &UIMarket::onClick);
}

// Sends the same click a player's tap would, and only to a visible, enabled button. The place
// number matters for "buyBtn" alone, and an unknown name does nothing.
void UIMarket::press(const std::string& control, std::int32_t placeNumber) {
    ComponentPtr b = control == "buyBtn"      ? placePart(placeNumber, "buyBtn")
                     : control == "okBtn"     ? ComponentPtr(okBtn)
                     : control == "takeBtn"   ? ComponentPtr(takeBtn)
                     : control == "closeButt" ? ComponentPtr(closeButt)
                                              : nullptr;
    if (b && b->visible() && !b->disabled()) b->dispatchEvent(MouseEvent(MouseEvent::CLICK));
}

void UIMarket::onClick(MouseEvent& e) {
    // currentTarget is the button that holds the listener, even if the tap hit a label or icon
    // inside it.
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.currentTarget());
    if (!target) return;
    if (closeButt && target == closeButt.get()) {
        runCallbackWith(EventMarketPanel::close_btn, Value::array());
    } else if (okBtn && target == okBtn.get()) {
        runCallbackWith(EventMarketPanel::ok_btn, Value::array());
    } else if (takeBtn && target == takeBtn.get()) {
        if (!vo_ || takeBtn->disabled()) return;
        // Disabled before the callback runs, so a second tap sends nothing and a callback that
        // calls takeFailed at once still leaves the button usable.
        takeBtn->setDisabled(true);
        runCallbackWith(EventMarketPanel::take_btn, Value::array({vo_->markettype, rewardNum_}));
    } else {
        // What remains is a buy button; it needs a record, a price and a free place.
        if (!vo_ || !hasPrice_ || placed_ >= kPlaces) return;
        for (std::int32_t n = placed_ + 1; n <= kPlaces; ++n) {
            const auto b = placePart(n, "buyBtn");
            if (!b || target != b.get() || b->disabled()) continue;
            // Whichever free place was tapped, the helper is the next NPC number.
            lockHires(true);
            runCallbackWith(EventMarketPanel::buy_btn,
                            Value::array({me::model::proxy::UserProxy::getNpcIndex(*vo_), price_}));
            return;
        }
    }
}

}  // namespace me::view::panel::market
