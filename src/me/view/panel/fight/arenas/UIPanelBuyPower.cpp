/*
 * Turns today's purchase count into one offer on screen and passes a confirmed purchase on through
 * the panel callback. fillPanel takes the count from todayCount, lets offerFor pick and parse the
 * matching price entry, and keeps the result in offer_ and arrList. press works from those two, so
 * the panel has to be filled before a buy tap can do anything. The count goes up in callBack,
 * which then refills the panel with the following offer.
 */
#include "me/view/panel/fight/arenas/UIPanelBuyPower.h"

#include <cmath>
#include <cstdlib>

#include "me/events/fight/EventFightBuyPower.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Label.h"

namespace me::view::panel::fight::arenas {

using E = me::events::fight::EventFightBuyPower;
using osvan::core::components::Component;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
const me::model::vo::GlobalParams* params() {
    return me::model::proxy::GameProxy::getInstance().GlobalParam().get();
}
// Starts with one empty field, so "5,20,g" gives three fields, "5," gives two with the last one
// empty, and an empty text gives one.
std::vector<std::string> splitCommas(const std::string& s) {
    std::vector<std::string> out(1);
    for (char c : s)
        if (c == ',')
            out.emplace_back();
        else
            out.back() += c;
    return out;
}
// The limit of nine digits keeps the number at 999999999 or below, so the later atoi fits an
// int32. Signs, spaces and decimal points are refused.
bool wholeNumber(const std::string& s) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}
}  // namespace

UIPanelBuyPower::Offer UIPanelBuyPower::offerFor(const Value& list, std::int32_t count,
                                                 std::int32_t countMax) {
    Offer o;
    if (!list.isObject() || count < 0) return o;
    // With a maximum of 5, counts 0 to 4 read their own keys, while 5 and above stay on key "4".
    const std::int32_t key = count >= countMax ? countMax - 1 : count;
    const Value& entry = list[std::to_string(key)];
    if (!entry.isString()) return o;
    const auto fields = splitCommas(entry.asString());
    if (fields.size() < 3 || !wholeNumber(fields[0]) || !wholeNumber(fields[1])) return o;
    o.price = std::atoi(fields[0].c_str());
    o.points = std::atoi(fields[1].c_str());
    o.letter = fields[2];
    // Set last, so every early return hands back an offer that is still marked invalid, with price
    // and points at 0.
    o.valid = true;
    return o;
}

std::string UIPanelBuyPower::dailyLine(std::int32_t count, std::int32_t countMax) {
    return "今日购买次数: " + std::to_string(count) + "/" + std::to_string(countMax);
}

std::int32_t UIPanelBuyPower::todayCount() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    if (!user) return 0;
    const double today = user->getNowServerDay();
    // This getter also writes to the player: on a later server day it stores 0 and the new day
    // together, so further calls on that day leave the count alone. If either day is not finite,
    // the count stays as it is.
    if (std::isfinite(today) && std::isfinite(user->buyPointCountDay) && today > user->buyPointCountDay) {
        user->buyPointCount = 0;
        user->buyPointCountDay = today;
    }
    return user->buyPointCount;
}

std::shared_ptr<UIPanelBuyPower> UIPanelBuyPower::getInstance() {
    static const auto instance = Component::create<UIPanelBuyPower>();
    return instance;
}

void UIPanelBuyPower::fillPanel() {
    const auto* g = params();
    const std::int32_t countMax = g ? g->BuyCount_Max : 0;
    const std::int32_t count = todayCount();
    offer_ = offerFor(g ? g->BuyPowerList() : Value(), count, countMax);
    // arrList holds three texts exactly when the offer is valid, which is why press may index 0 to
    // 2 after testing offer_.valid.
    arrList = offer_.valid ? std::vector<std::string>{std::to_string(offer_.price),
                                                      std::to_string(offer_.points), offer_.letter}
                           : std::vector<std::string>{};
    if (costType) {
        if (offer_.letter == "g")
            costType->setFrame(2);
        else if (offer_.letter == "c")
            costType->setFrame(0);
        else if (offer_.letter == "y")
            costType->setFrame(4);
    }
    if (costCount) costCount->setText(offer_.valid ? std::to_string(offer_.price) : "-");
    if (powerCount) powerCount->setText(offer_.valid ? std::to_string(offer_.points) : "-");
    if (messageShow) messageShow->setText(dailyLine(count, countMax));
    // No price for this purchase: nothing to buy.
    if (buyBtn) buyBtn->setDisabled(!offer_.valid);
}

// Counts first and refills afterwards, so a count going from 2 to 3 moves the panel from entry "2"
// to entry "3" if the maximum is above 3.
void UIPanelBuyPower::callBack() {
    if (const auto& user = me::model::proxy::UserProxy::getInstance().user()) ++user->buyPointCount;
    fillPanel();
}

void UIPanelBuyPower::press(const std::string& control) {
    if (control == "closeBtn") {
        runCallbackWith(E::close_Btn, Value::array());
        return;
    }
    if (control != "buyBtn" || !offer_.valid) return;
    const auto* g = params();
    // The count is read again at the tap. Once the maximum is reached the last offer stays on show
    // with its button enabled, so the limit has to be reported here.
    if (todayCount() >= (g ? g->BuyCount_Max : 0)) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kLimit);
        return;
    }
    auto& pay = me::model::proxy::PayProxy::getInstance();
    const double price = offer_.price;
    // Each letter puts the price in a different argument of checkUser. With another letter enough
    // stays false and no purchase is sent.
    bool enough = false;
    if (offer_.letter == "g")
        enough = pay.checkUser(price);
    else if (offer_.letter == "c")
        enough = pay.checkUser(0, price);
    else if (offer_.letter == "y")
        enough = pay.checkUser(0, 0, 0, 0, price);
    if (!enough) return;
    runCallbackWith(E::buyPower_Btn, Value::array({arrList[0], arrList[1], arrList[2]}));
}

void UIPanelBuyPower::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelBuyPower::onTap);
}

void UIPanelBuyPower::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelBuyPower::onTap);
}

void UIPanelBuyPower::onTap(MouseEvent& e) {
    // The tapped object may be a child of a button, so the search climbs through the parents and
    // ends at the panel itself.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "buyBtn" || d->name() == "closeBtn") {
            press(d->name());
            return;
        }
}

}  // namespace me::view::panel::fight::arenas
