/*
 * Decides which event and shop entries apply to the player, packs the visible ones into two
 * columns and reports taps on them. fillPanel works from the user, the global parameters and the
 * server clock; it sets every visibility first and calls stack last, since stack places only what
 * is visible. registListeners starts the tap listener and a timer that repeats fillPanel, and
 * distroyListeners ends both. Along the way fillPanel also updates the shared ActivityProxy and
 * keeps the holiday record that a later tap sends.
 */
#include "me/view/panel/userface/UIRightFace.h"

#include <cmath>
#include <string>

#include "App.h"
#include "me/events/userface/EventRightFace.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/HolidayGiftActiveProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::userface {

using E = me::events::userface::EventRightFace;
using me::model::proxy::ActivityProxy;
using me::model::proxy::UserProxy;
using platform::data::Value;

namespace {

const me::model::vo::GlobalParams& params() {
    return me::model::proxy::GameProxy::getInstance().params();
}

std::int64_t now() {
    return UserProxy::getInstance().user()->nowServerSeconds();
}

}  // namespace

const std::shared_ptr<UIRightFace>& UIRightFace::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIRightFace>();
    return instance;
}

UIRightFace::~UIRightFace() {
    // Drops timer jobs still bound to this object, which would otherwise call into a destroyed
    // face.
    App::clearJobsOf(this);
}

void UIRightFace::fillPanel() {
    const auto& p = params();
    const auto& user = *UserProxy::getInstance().user();
    setHeight(300);
    setCenterDivY(-0.15);
    // Only state 2 hides the entry; any other value keeps it.
    if (firstPayGift) firstPayGift->setVisible(user.myFirstPayGiftState != 2);
    if (huiguiGift) huiguiGift->setVisible(p.IsOpen_OldPlayerGetReturnreward_Active() && user.zoneid == "5");
    resetSignInBtn();
    const std::int64_t t = now();
    const std::int64_t first = user.firstLogOn;
    // The first login must lie strictly inside the event period, and both the period and the
    // player's own ten days must still be running. A first login at 1000000 gives an end at
    // 1864000, or at SevenDays_End_TS if that comes earlier.
    const bool carnival = p.SevenDays_Start_TS < first && first < p.SevenDays_End_TS &&
                          t < p.SevenDays_End_TS && t < first + kCarnivalSeconds;
    if (qiriKh) qiriKh->setVisible(carnival);
    auto& activity = ActivityProxy::getInstance();
    activity.seveDayIsOpen = carnival;
    // The entry's visibility is already set at this point, which matters because SetSeveDayNum
    // ignores counts while the entry is hidden.
    if (carnival) activity.initAllDataByGetData();
    if (bingdingshouji) bingdingshouji->setVisible(p.Active_BindMobile == 1);
    // The gift shop sells the packs of the holiday now running; without one it has no way in.
    const Value holiday = me::model::proxy::HolidayGiftActiveProxy::getInstance().runningGiftShop(
        p.Active_Open_HolidayGiftActiveID, t);
    // Falls back to an empty object, so the tap's argument is an object even when no holiday runs.
    holidayGift_ = holiday.isObject() ? holiday : Value::object();
    if (jieriGift) jieriGift->setVisible(holiday.isObject());
    // The limit shop is offered once the server has given the player an offer.
    if (xianshiShop) xianshiShop->setVisible(user.limitShopCache.isArray() && user.limitShopCache.size() > 0);
    stack();
}

void UIRightFace::resetSignInBtn() {
    const auto& p = params();
    const std::int64_t t = now();
    if (signIn) signIn->setVisible(p.Qiandao_Start_TS < t && t < p.Qiandao_End_TS);
    auto& activity = ActivityProxy::getInstance();
    // The server day is handed over before the sign-in flag is read, so the tip is judged after
    // any change of day has been processed.
    activity.rollDay(UserProxy::getInstance().user()->getNowServerDay());
    if (signInTip) signInTip->setVisible(!activity.isEveryDaySignIn);
}

void UIRightFace::stack() {
    int n = 0;
    for (const auto& button :
         {firstPayGift, signIn, huiguiGift, qiriKh, xianshiShop, jieriGift, bingdingshouji}) {
        // Hidden buttons do not advance n, so the next visible one takes the free place.
        if (!button || !button->visible()) continue;
        // The first four go into the column at x 5, at y 0, 77, 154 and 231. The fifth starts the
        // second column at x -58 and y 0, and the seventh lands at y 154.
        button->setX(n <= 3 ? kColumnX : kSecondColumnX);
        button->setY(kStep * (n <= 3 ? n : n - 4));
        ++n;
    }
}

void UIRightFace::SetSeveDayNum(std::int32_t count) {
    if (!qiriKh || !qiriKh->visible() || !everyBox) return;
    // A count of zero or less hides the badge and leaves its old text in place.
    everyBox->setVisible(count > 0);
    if (count > 0 && everyTXT) everyTXT->setText(std::to_string(count));
}

void UIRightFace::registListeners() {
    addEventListener(platform::events::MouseEvent::CLICK, this, &UIRightFace::onClick);
    App::timer().doLoop(kRefillMs, this, &UIRightFace::refill);
}

void UIRightFace::distroyListeners() {
    removeEventListener(platform::events::MouseEvent::CLICK, this, &UIRightFace::onClick);
    App::timer().clearTimer(this, &UIRightFace::refill);
}

void UIRightFace::onClick(platform::events::Event& e) {
    auto* node = dynamic_cast<platform::display::DisplayObject*>(e.target());
    // The target may be a picture or label inside a button, so the walk climbs through the parents
    // until a known name turns up. Reaching the face itself, or starting without a display object,
    // reports nothing.
    for (auto* n = node; n && n != this; n = n->parent()) {
        const std::string& name = n->name();
        if (name == "firstPayGift") return runCallbackWith(E::firstPayGift, Value::array());
        if (name == "signIn") return runCallbackWith(E::signInReward, Value::array());
        if (name == "huiguiGift") return runCallbackWith(E::oldPlayerReturn, Value::array());
        if (name == "qiriKh") return runCallbackWith(E::sevenDay, Value::array());
        if (name == "xianshiShop") return runCallbackWith(E::xianshiShop, Value::array());
        if (name == "jieriGift") return runCallbackWith(E::jieriGift, Value::array({holidayGift_}));
        if (name == "bingdingshouji") return runCallbackWith(E::bingdingshouji, Value::array());
    }
}

}  // namespace me::view::panel::userface
