/*
 * Turns the server's time into a month of reward cells, draws them and reports button taps to the
 * panel's callback. fillPanel works the whole calendar out; refreshView only reads the signs and
 * the make-up count again unless the day has turned. A tap changes no sign itself: it passes on
 * the day, and once the call is accepted getSignInGameItem or getRetroactiveGameItem marks it.
 * Days are held in two counts, the day of the month from 1 and the running server day, tied by
 * serverDay_ + (day - d_).
 */
#include "me/view/panel/qiandao/UISignIn.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "me/events/qiandao/EventSignIn.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/model/vo/signin/ServerDate.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/userface/UIRightFace.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::qiandao {

using me::model::proxy::ActivityProxy;
using me::model::proxy::UserProxy;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;
using E = me::events::qiandao::EventSignIn;

namespace {

double serverTime() {
    return UserProxy::getInstance().user()->getNowServerTime();
}

// The running number of the day in UTC+8, from a time in seconds: 28800 is eight hours, so the
// number steps up at 16:00 UTC. 57599 gives day 0 and 57600 gives day 1.
double serverDayOf(double t) {
    return std::floor((t + 28800) / 86400);
}

// Keeps the list ascending with each number added once: 7 put into [5, 9] gives [5, 7, 9], and a
// second 7 changes nothing. A value that is not yet an array becomes one first.
void addSorted(Value& list, double n) {
    if (!list.isArray()) list = Value::array();
    if (ActivityProxy::holds(list, n)) return;
    list.push(Value(static_cast<long long>(n)));
    std::stable_sort(list.asArray().begin(), list.asArray().end(),
                     [](const Value& a, const Value& b) { return a.toNumber() < b.toNumber(); });
}

// A picture in the middle of a box, at 40 by 36.
void putPicture(Box& box, const std::string& url) {
    box.removeAllChild();
    auto picture = Component::create<Image>(url);
    picture->setWidth(40);
    picture->setHeight(36);
    picture->setX((box.width() - 40) / 2);
    picture->setY((box.height() - 36) / 2);
    box.addChild(picture);
}

// Null when the cell has no child of that name or the child is of another type, so the caller just
// skips that part.
template <class T>
std::shared_ptr<T> child(Box& cell, const char* name) {
    return std::dynamic_pointer_cast<T>(cell.getChildByName(name));
}

}  // namespace

std::shared_ptr<UISignIn> UISignIn::getInstance() {
    static const auto instance = Component::create<UISignIn>();
    return instance;
}

UISignIn::~UISignIn() {
    App::clearJobsOf(this);
}

// Before the first fill serverDay_ is -1, which no present time yields, so the day counts as
// turned.
bool UISignIn::dayTurned() const {
    return serverDayOf(serverTime()) != serverDay_;
}

void UISignIn::rebuild() {
    // One reading serves both the day number and the date, so midnight cannot fall between them.
    const double t = serverTime();
    serverDay_ = serverDayOf(t);
    auto& activity = ActivityProxy::getInstance();
    // The new day is announced before the sign list and the make-up count are read from the proxy
    // below.
    activity.rollDay(serverDay_);
    const auto date = me::model::vo::signin::ServerDate::of(t);
    d_ = date.day;
    monthDays_ = date.monthDays;
    rewards_.clear();
    const auto row = activity.getObjByMonth(date.month);
    auto& catalog = me::model::proxy::BuildProxy::getInstance();
    for (const auto& entry : row.signInGiftContentArr()) {
        // Entries past the end of the month are cut, so 31 configured rewards give 30 cells in a
        // 30-day month.
        if (static_cast<std::int32_t>(rewards_.size()) >= monthDays_) break;
        // An empty id still takes its slot as null, which keeps the reward of a day at index day -
        // 1.
        rewards_.push_back(entry.itemid.empty() ? nullptr : catalog.getGameitemById(entry.itemid));
    }
    // One slot more than the month has days: index 0 stays unused and signed_[day] needs no shift.
    signed_.assign(static_cast<std::size_t>(monthDays_) + 1, false);
    // With server day 20000 on the 10th, the 8th is looked up as 19998.
    for (std::int32_t i = 1; i <= monthDays_; ++i)
        signed_[i] = ActivityProxy::holds(activity.everyDaySignInArr, serverDay_ + (i - d_));
    retroactive_ = activity.retroactiveCount;
}

bool UISignIn::isSigned(std::int32_t day) const {
    return day >= 1 && static_cast<std::size_t>(day) < signed_.size() && signed_[day];
}

// Marks days 5, 10, 15, 20 and 25, and the last rewarded day when there are 28 to 31 rewards. Day
// 30 is thus special with 30 rewards but not with 31, where day 31 is.
bool UISignIn::isSpecial(std::int32_t day) const {
    const auto n = static_cast<std::int32_t>(rewards_.size());
    if (day < 1 || day > n) return false;
    return day % 5 == 0 && day <= 25 ? true : (day == n && n >= 28 && n <= 31);
}

// Sign-in and make-up both take this day, so gaps are filled from the front: on the 10th with days
// 1, 2 and 4 signed, it is 3.
std::int32_t UISignIn::nextDay() const {
    for (std::int32_t i = 1; i <= d_; ++i)
        if (!isSigned(i)) return i;
    return 0;
}

// The price follows the make-ups already made: none, one and two pick the first three prices, and
// three or more the fourth.
std::int32_t UISignIn::price() const {
    const auto& p = me::model::proxy::GameProxy::getInstance().params();
    const std::string& text = retroactive_ <= 0   ? p.Retroactive_one
                              : retroactive_ == 1 ? p.Retroactive_two
                              : retroactive_ == 2 ? p.Retroactive_three
                                                  : p.Retroactive_four;
    return me::model::vo::ConfigText::toInt(text);
}

// As days are filled from the first open one, the tally is the signed run from day 1: with day 8
// the first open, it is 7, and with none open, the whole month. The days to the refresh are the
// entries less today, so 30 entries on the 12th leave 18.
std::string UISignIn::tipText() const {
    std::int32_t n = monthDays_;
    for (std::int32_t i = 1; i <= monthDays_; ++i)
        if (!isSigned(i)) {
            n = i - 1;
            break;
        }
    const auto entries = static_cast<std::int32_t>(rewards_.size());
    if (d_ == entries) return "本月已签到" + std::to_string(n) + "天，明天就会刷新奖池哦！";
    return "本月已签到" + std::to_string(n) + "天，距离刷新还有" + std::to_string(entries - d_) + "天";
}

// Rounds down to the first cell of the row: with 7 columns and day 10 next, index 9 gives 7. With
// no open day today's row is used, and the column count is held at 1 or more so that the division
// holds.
std::int32_t UISignIn::scrollTarget() const {
    const std::int32_t next = nextDay();
    const std::int32_t target = next > 0 ? next - 1 : d_ - 1;
    const std::int32_t n = rewardList ? std::max(1, rewardList->repeatX()) : 1;
    return n * (target / n);
}

void UISignIn::setCountLabel() {
    if (countLabel) countLabel->setText(std::to_string(price()));
    if (tipLabel) tipLabel->setText(tipText());
}

void UISignIn::fillPanel() {
    // Comes first, since the price, the tally, the cells and the scroll target are all read from
    // what it works out.
    rebuild();
    if (tipBox) tipBox->setVisible(false);
    if (tipLabel) tipLabel->setVisible(true);
    setCountLabel();
    setButtons(true);
    if (!rewardList) return;
    // The list belongs to the panel and keeps these handlers; a strong pointer in them would make
    // the panel hold itself.
    const std::weak_ptr<UISignIn> weak = getInstance();
    rewardList->renderHandler = Handler::make([weak](const HandlerArgs& a) {
        if (auto self = weak.lock())
            self->renderCell(Handler::arg<std::shared_ptr<Box>>(a, 0), Handler::arg<int>(a, 1));
    });
    rewardList->mouseHandler = Handler::make([weak](const HandlerArgs& a) {
        if (auto self = weak.lock())
            self->onCellMouse(Handler::arg<MouseEvent*>(a, 0), Handler::arg<int>(a, 1));
    });
    platform::data::ValueArray days;
    for (std::size_t i = 0; i < rewards_.size(); ++i)
        days.emplace_back(static_cast<double>(i));
    rewardList->setArray({});
    rewardList->setArray(days);
    // Scrolled only after the array is set, as the target is an index into it.
    rewardList->scrollTo(scrollTarget());
}

// On the same day the rewards, the array and the scroll position stay as they are and only the
// cells are redrawn. Either way the buttons come on again, which ends the wait begun by
// turnOffBtn.
void UISignIn::refreshView() {
    if (dayTurned()) {
        // A new server day (or month) since the fill: the month is worked out again.
        fillPanel();
    } else {
        const auto& activity = ActivityProxy::getInstance();
        for (std::int32_t i = 1; i <= monthDays_; ++i)
            signed_[i] = ActivityProxy::holds(activity.everyDaySignInArr, serverDay_ + (i - d_));
        retroactive_ = activity.retroactiveCount;
        if (rewardList) rewardList->refresh();
        setButtons(true);
        setCountLabel();
    }
    userface::UIRightFace::getInstance()->resetSignInBtn();
}

// Writes the day both to the panel's own stamps and to the proxy's list; refreshView rebuilds the
// stamps from that list, so a mark in one place alone would be lost there. Returns 0 when no day
// is open.
std::int32_t UISignIn::mark() {
    const std::int32_t day = nextDay();
    if (day <= 0) return 0;
    signed_[day] = true;
    addSorted(ActivityProxy::getInstance().everyDaySignInArr, serverDay_ + (day - d_));
    return day;
}

UISignIn::Item UISignIn::getSignInGameItem() {
    auto& activity = ActivityProxy::getInstance();
    const std::int32_t day = mark();
    // The flag makes onTap refuse a second sign-in and allow make-ups; the server day beside it
    // tells which day it holds for.
    activity.isEveryDaySignIn = true;
    activity.signInServerDay = serverDay_;
    // Null when no day was open or the day lies past the configured rewards.
    return day > 0 && static_cast<std::size_t>(day) <= rewards_.size() ? rewards_[day - 1] : nullptr;
}

UISignIn::Item UISignIn::getRetroactiveGameItem() {
    auto& activity = ActivityProxy::getInstance();
    // Charged before the count goes up, because price() depends on it: after the increment the
    // first make-up would cost the second price.
    UserProxy::getInstance().changeUserInfo("c", -price());
    const std::int32_t day = mark();
    ++retroactive_;
    activity.retroactiveCount = retroactive_;
    return day > 0 && static_cast<std::size_t>(day) <= rewards_.size() ? rewards_[day - 1] : nullptr;
}

void UISignIn::renderCell(const std::shared_ptr<Box>& cell, int index) {
    // A redraw can put another day under the tip, so the tip is hidden.
    if (tipBox) tipBox->setVisible(false);
    if (!cell || index < 0 || static_cast<std::size_t>(index) >= rewards_.size()) return;
    const std::int32_t day = index + 1;
    if (auto label = child<Label>(*cell, "dayLabel")) label->setText("第" + std::to_string(day) + "天");
    if (auto special = cell->getChildByName("specialImage")) special->setVisible(isSpecial(day));
    if (auto stamp = cell->getChildByName("signedImage")) stamp->setVisible(isSigned(day));
    const auto& item = rewards_[static_cast<std::size_t>(index)];
    if (auto show = child<Box>(*cell, "showBox")) {
        if (item && !item->itemImg.empty())
            putPicture(*show, item->picUrl());
        else
            show->removeAllChild();
    }
}

void UISignIn::turnOffBtn() {
    setButtons(false);
}

void UISignIn::setButtons(bool on) {
    for (const auto& b : {qiandao, buqian, btnClose})
        if (b) b->setMouseEnabled(on);
}

// One listener on the panel serves the three buttons; onTap finds out which was hit.
void UISignIn::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UISignIn::onTap);
}

void UISignIn::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UISignIn::onTap);
    // The panel may go while the finger is still down, which would leave the release listener on
    // the stage.
    if (auto* stage = App::stage())
        stage->removeEventListener(MouseEvent::MOUSE_UP, this, &UISignIn::onStageUp);
}

void UISignIn::onTap(MouseEvent& e) {
    // Climbs from the touched object towards the panel, so a tap on a picture or label inside a
    // button counts as the button. A tap that meets none of the three names does nothing.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& name = d->name();
        if (name != "qiandao" && name != "buqian" && name != "btnClose") continue;
        if (name == "btnClose") return runCallbackWith(E::close_btn, Value::array());
        // The panel may have stayed open past midnight; the checks and the day sent below must be
        // those of the new day.
        if (dayTurned()) fillPanel();
        const auto& activity = ActivityProxy::getInstance();
        if (name == "qiandao") {
            if (activity.isEveryDaySignIn || nextDay() == 0) {
                UIWarnMsgPopup::show("今天已经签到了，不能重复操作哦！");
                return;
            }
            // Keeps a second tap from sending the sign-in again; fillPanel or refreshView turns
            // the buttons on.
            turnOffBtn();
            return runCallbackWith(E::qiandao_btn, Value::array({Value(nextDay())}));
        }
        // The first check that fails decides the answer: today's sign-in, the cash, an open day,
        // then the limit of ten make-ups.
        if (!activity.isEveryDaySignIn) {
            UIWarnMsgPopup::show("您今天尚未签到，请签到后再来吧");
        } else if (UserProxy::getInstance().user()->cash() < price()) {
            runCallbackWith(E::lackCash, Value::array());
        } else if (nextDay() == 0) {
            UIWarnMsgPopup::show("哇，您太勤快了，没有可以补签的日期了");
        } else if (retroactive_ >= kMaxMakeUps) {
            UIWarnMsgPopup::show("您已达到当天的最大补签次数，明天再来进行补签吧！");
        } else {
            runCallbackWith(E::buqian_btn, Value::array({Value(nextDay())}));
        }
        return;
    }
}

void UISignIn::onCellMouse(MouseEvent* e, int index) {
    if (!e || e->type() != MouseEvent::MOUSE_DOWN || !tipBox || !rewardList) return;
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e->target());
    // A press on an object whose name begins with "item" brings up no tip.
    if (!target || target->name().rfind("item", 0) == 0) return;
    if (index < 0 || static_cast<std::size_t>(index) >= rewards_.size()) return;
    const auto cell = rewardList->getCell(index);
    const auto& item = rewards_[static_cast<std::size_t>(index)];
    if (!cell || !item) return;
    if (itemName) itemName->setText(item->name);
    auto* parent = tipBox->parent();
    if (!parent) return;
    // The cell and the tip have different parents, so both points go through stage coordinates
    // into those of the tip's parent.
    const auto corner = parent->globalToLocal(cell->localToGlobal({0, 0}));
    const auto touch = parent->globalToLocal({e->stageX, e->stageY});
    // Centred on the cell, even when the tip is wider: a tip of 160 over a cell of 100 at x 200
    // starts at 170.
    tipBox->setX(corner.x + (cell->width() - tipBox->width()) / 2);
    tipBox->setY(touch.y - 60);
    tipBox->setVisible(true);
    // Listens on the stage, since the finger may be lifted away from the cell; onStageUp takes the
    // listener off again.
    if (auto* stage = App::stage()) stage->addEventListener(MouseEvent::MOUSE_UP, this, &UISignIn::onStageUp);
}

void UISignIn::onStageUp(platform::events::Event&) {
    if (tipBox) tipBox->setVisible(false);
    if (auto* stage = App::stage())
        stage->removeEventListener(MouseEvent::MOUSE_UP, this, &UISignIn::onStageUp);
}

}  // namespace me::view::panel::qiandao
