/*
 * Shows sneak targets in ten fixed layout rows and passes the player's choices to the panel's
 * callback. showSneakPlayerInfo is the common redraw: it picks the records for the current mode,
 * stores them in _oppArray, and starts the countdown, the count label and the rows. Replies from
 * outside come in through requestMainInfoCallBack and refreshCallBack, which end in that same
 * redraw. Row n always stands for _oppArray[n - 1], and a tapped row passes its record to the
 * shared tip, whose answer returns through tipAction. Two App timers, countdownTick and popFrame,
 * run beside this and are stopped in beforeHide.
 */
#include "me/view/panel/sneakFight/UIPanelSneakScene.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "App.h"
#include "URI.h"
#include "fw/utils/Sutil.h"
#include "fw/utils/kvb/KvbUtil.h"
#include "me/events/slipFight/EventSneakScene.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/sneakFight/SneakTaps.h"
#include "me/view/panel/sneakFight/UISneakSceneTipAlert.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/data/Value.h"
#include "platform/tween/DisplayTween.h"

namespace me::view::panel::sneakFight {

using E = me::events::slipFight::EventSneakScene;
using me::model::proxy::InteractProxy;
using osvan::core::components::Box;
using osvan::core::components::Label;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

const InteractProxy::SneakInfoModel& model() {
    return InteractProxy::getInstance()._sneakInfoModel;
}

std::shared_ptr<Label> label(const std::shared_ptr<Box>& box, const char* name) {
    return box ? std::dynamic_pointer_cast<Label>(box->getChildByName(name)) : nullptr;
}

void setHighlight(const std::shared_ptr<Box>& box, bool on) {
    if (!box) return;
    // A row without a "selectFilter" child simply shows no highlight.
    if (auto c = box->getChildByName("selectFilter")) c->setVisible(on);
}

}  // namespace

std::shared_ptr<UIPanelSneakScene> UIPanelSneakScene::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelSneakScene>();
    return instance;
}

// The name becomes part of the picture's URL, so path separators and ".." are refused:
// "head_12.png" passes, "a/b.png" and an empty name do not. The unsigned char parameter matters,
// since std::isalnum is undefined for negative values, which bytes of UTF-8 text can give.
bool UIPanelSneakScene::plainPictureName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

std::shared_ptr<Box> UIPanelSneakScene::row(int n) const {
    const std::shared_ptr<Box> rows[] = {mc1, mc2, mc3, mc4, mc5, mc6, mc7, mc8, mc9, mc10};
    // Rows count from 1; any n outside 1 to 10 gives null, so callers can test the result instead
    // of the range.
    return n >= 1 && n <= maxSneakOpp ? rows[n - 1] : nullptr;
}

// Each opening returns to the normal mode. With _mainInfo down, the first redraw takes an empty
// record list instead of the stored one, and only then is the sneak state requested.
void UIPanelSneakScene::fillPanel() {
    _sneakType = kNormal;
    _mainInfo = false;
    showSneakPlayerInfo();
    runCallbackWith(E::requestMainInfo, Value::array());
}

void UIPanelSneakScene::requestMainInfoCallBack() {
    _mainInfo = true;
    showSneakPlayerInfo();
}

void UIPanelSneakScene::refreshCallBack(const Value& list) {
    // A reply that is no array leaves the stored candidates as they are; the redraw still runs and
    // starts the rows anew.
    if (list.isArray()) InteractProxy::getInstance()._sneakInfoModel.playerlist = list;
    showSneakPlayerInfo();
}

void UIPanelSneakScene::showSneakPlayerInfo() {
    const bool normal = _sneakType == kNormal;
    if (returnBtn) returnBtn->setVisible(!normal);
    if (lastSlipBtn) lastSlipBtn->setVisible(normal);
    if (refreshButton) refreshButton->setVisible(normal);
    Value records = Value::array();
    if (normal) {
        if (_mainInfo) records = model().playerlist;
        startCountdown();
    } else {
        // The countdown belongs to the normal mode alone, so both its label and its timer go.
        if (freeRestTimeTXT) freeRestTimeTXT->setVisible(false);
        stopCountdown();
        if (_mainInfo && model().roblist.isArray()) {
            auto& list = InteractProxy::getInstance()._sneakInfoModel.roblist.asArray();
            // Sorts the model's own list in place by falling "ts": 100, 300, 200 becomes 300, 200,
            // 100. Records of equal time keep their order.
            std::stable_sort(list.begin(), list.end(), [](const Value& a, const Value& b) {
                return a["ts"].toNumber() > b["ts"].toNumber();
            });
            records = model().roblist;
        }
    }
    // _oppArray is always an array, so its size and elements can be read without further checks.
    _oppArray = records.isArray() ? records : Value::array();
    showTodaySneakCount();
    showRows();
}

void UIPanelSneakScene::showTodaySneakCount() {
    _mainInfo = true;
    if (sneakCountTXT) sneakCountTXT->setText(std::to_string(model().sneakLimit - model().TodaySneakCount()));
}

bool UIPanelSneakScene::countdownRunning() const {
    // The key is built from the same object and method that startCountdown passes to the timer,
    // and must stay in step with it.
    return App::timer().has(
        osvan::core::managers::TimerManager::Key::of(this, &UIPanelSneakScene::countdownTick));
}

void UIPanelSneakScene::startCountdown() {
    if (!freeRestTimeTXT) return;
    if (!_mainInfo) {
        freeRestTimeTXT->setText("");
        return;
    }
    const double now = me::model::proxy::UserProxy::getInstance().user()->getNowServerTime();
    // Once the server time has passed playerlistts there is nothing left to count, so the label
    // and the timer go.
    if (now - static_cast<double>(model().playerlistts) > 0) {
        freeRestTimeTXT->setVisible(false);
        _cuFreeRefreshTime = 0;
        stopCountdown();
        return;
    }
    // Rounding the current time down counts a begun second in full: with playerlistts 1000 and a
    // time of 990.4 the count starts at 10, not 9.
    _cuFreeRefreshTime = model().playerlistts - platform::data::Value(std::floor(now)).toInt();
    freeRestTimeTXT->setVisible(true);
    App::timer().doLoop(1000, this, &UIPanelSneakScene::countdownTick);
}

void UIPanelSneakScene::stopCountdown() {
    App::timer().clearTimer(this, &UIPanelSneakScene::countdownTick);
}

void UIPanelSneakScene::countdownTick() {
    --_cuFreeRefreshTime;
    // Reaching zero hides the label and ends the loop. From 10, the first tick writes 9 and the
    // tenth ends it.
    if (_cuFreeRefreshTime <= 0) {
        _cuFreeRefreshTime = 0;
        if (freeRestTimeTXT) freeRestTimeTXT->setVisible(false);
        stopCountdown();
        return;
    }
    if (freeRestTimeTXT)
        freeRestTimeTXT->setText(fw::utils::Sutil::turnTimeToStr(static_cast<double>(_cuFreeRefreshTime)));
}

void UIPanelSneakScene::showRows() {
    clearSelection();
    for (int n = 1; n <= maxSneakOpp; ++n)
        if (auto r = row(n)) {
            // An earlier pop-in may still be running on this row. Its tween has to end first, or
            // it would go on changing the scale that is set to 0 here.
            App::tween().tweens().killTweensOf(r.get());
            r->setVisible(false);
            r->setScaleX(0);
            r->setScaleY(0);
            setHighlight(r, false);
        }
    if (_oppArray.size() == 0) App::log().error(this, "刷新潜入者信息，数据为0");
    // Records beyond the tenth stay in _oppArray but get no row.
    const int shown = std::min<int>(maxSneakOpp, static_cast<int>(_oppArray.size()));
    for (int n = 1; n <= shown; ++n)
        showOppInfo(n, _oppArray[static_cast<std::size_t>(n - 1)]);
    // The rows are filled but still at scale 0; popFrame makes them visible to the player one by
    // one from row 1.
    popCursor_ = 1;
    App::timer().doFrameLoop(1, this, &UIPanelSneakScene::popFrame);
}

void UIPanelSneakScene::showOppInfo(int n, const Value& record) {
    auto r = row(n);
    if (!r) return;
    r->setVisible(true);
    if (auto l = label(r, "levelTXT"))
        l->setText(record["level"].isNil() ? std::string() : record["level"].toString());
    if (auto l = label(r, "itemName"))
        l->setText(record["name"].isNil() ? std::string() : record["name"].toString());
    auto head = std::dynamic_pointer_cast<Box>(r->getChildByName("headBox"));
    if (!head) return;
    // Rows are reused, so the old picture goes before the new name is checked. A refused name then
    // leaves the box empty instead of showing the previous player's head.
    head->removeAllChild();
    const std::string img = record["img"].isNil() ? std::string() : record["img"].toString();
    if (!plainPictureName(img)) return;
    auto pic =
        osvan::core::components::Component::create<osvan::core::components::Image>(URI::getOtherHeadUrl(img));
    pic->setWidth(55);
    pic->setHeight(55);
    // Centres the 55 by 55 picture: a box 75 wide puts it at x = 10.
    pic->setX((head->width() - 55) / 2);
    pic->setY((head->height() - 55) / 2);
    head->addChild(pic);
}

void UIPanelSneakScene::popFrame() {
    if (popCursor_ > maxSneakOpp) {
        App::timer().clearTimer(this, &UIPanelSneakScene::popFrame);
        return;
    }
    auto r = row(popCursor_);
    // Rows are filled from 1 without gaps, so the first hidden one marks the end. With three
    // records the loop stops at row 4.
    if (!r || !r->visible()) {
        App::timer().clearTimer(this, &UIPanelSneakScene::popFrame);
        return;
    }
    if (popCursor_ > 1) {
        auto before = row(popCursor_ - 1);
        // The next row waits until the one before has grown to half its size, which staggers the
        // start. The cursor stays put and the test repeats on the next frame.
        if (before && before->scaleX() < 0.5) return;
    }
    platform::tween::TweenVars options;
    options.ease = &platform::tween::Ease::elasticOut;
    platform::tween::DisplayTween::to(App::tween().tweens(), r, 1.0, {{"scaleX", 1.0}, {"scaleY", 1.0}},
                                      options);
    // Moving on only after the tween has started gives each row one pop-in per redraw.
    ++popCursor_;
}

void UIPanelSneakScene::clearSelection() {
    for (int n = 1; n <= maxSneakOpp; ++n)
        setHighlight(row(n), false);
    _selectedOppIndex = 0;
}

void UIPanelSneakScene::tapRow(int n) {
    auto r = row(n);
    // A row without a record is ignored, which keeps the index below within _oppArray.
    if (!r || n > static_cast<int>(_oppArray.size())) return;
    _selectedOppIndex = n;
    setHighlight(r, true);
    const Value target = _oppArray[static_cast<std::size_t>(n - 1)];
    auto tip = UISneakSceneTipAlert::getInstance();
    auto* layer = osvan::core::structure::UIAlertStruct::instance().get();
    tip->show(layer, false);
    tip->fillPanel(target, model().checkHasSneakIntoSomePlayer(target));
    // The tip is a shared instance that keeps this callback, so it holds the panel weakly and does
    // not prolong its life.
    const std::weak_ptr<UIPanelSneakScene> weak =
        std::static_pointer_cast<UIPanelSneakScene>(shared_from_this());
    tip->setCallback([weak](const std::string& action, const Value& t) {
        if (auto self = weak.lock()) self->tipAction(action, t);
    });
    if (layer) {
        // The row's origin is converted into the coordinates of the alert layer, where the tip
        // lives. The shift of 25 to the left grows with the panel's scale.
        const auto p = fw::utils::kvb::KvbUtil::getLocalized(*r, {0, 0}, *layer);
        tip->setX(p.x - 25 * scaleX());
        tip->setY(p.y);
    }
}

void UIPanelSneakScene::tipAction(const std::string& action, const Value& target) {
    // For the close action only the highlight is cleared, and hide() is not called. Any other
    // action ends by hiding the tip, even one that matches no branch.
    if (action == E::closeSneakTip) {
        clearSelection();
        return;
    }
    if (action == E::visit_btn)
        visitOpp(target);
    else if (action == E::fight_btn)
        fightOpp(target);
    else if (action == E::sneak_btn)
        sneakOpp(target);
    UISneakSceneTipAlert::getInstance()->hide();
}

void UIPanelSneakScene::sneakOpp(const Value& target) {
    // The mode goes along with the target, so the receiver can tell a candidate from a player
    // raided before.
    runCallbackWith(E::sneak_btn, Value::array({Value(_sneakType), target}));
}

void UIPanelSneakScene::visitOpp(const Value& target) {
    runCallbackWith(E::visit_btn, Value::array({target}));
}

void UIPanelSneakScene::fightOpp(const Value& target) {
    runCallbackWith(E::fight_btn, Value::array({target}));
}

// The two mode buttons are handled here and redraw from the stored model without a request; the
// other controls only raise an event.
void UIPanelSneakScene::press(const std::string& control) {
    if (control == "btnClose") {
        runCallbackWith(E::close_btn, Value::array());
    } else if (control == "refreshButton") {
        runCallbackWith(E::refresh_btn, Value::array());
    } else if (control == "buyBtn") {
        runCallbackWith(E::BuySneakCount, Value::array());
    } else if (control == "SlipTeamBtn") {
        runCallbackWith(E::config_btn, Value::array());
    } else if (control == "lastSlipBtn") {
        _sneakType = kRecent;
        showSneakPlayerInfo();
    } else if (control == "returnBtn") {
        _sneakType = kNormal;
        showSneakPlayerInfo();
    }
}

void UIPanelSneakScene::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelSneakScene::onTap);
}

void UIPanelSneakScene::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelSneakScene::onTap);
}

void UIPanelSneakScene::beforeHide() {
    // Both timers are run by App, not by this panel, and the tip sits on the alert layer, so none
    // of them would end just because the panel is hidden.
    stopCountdown();
    App::timer().clearTimer(this, &UIPanelSneakScene::popFrame);
    auto tip = UISneakSceneTipAlert::getInstance();
    if (tip->isShown()) tip->hide();
}

void UIPanelSneakScene::onTap(MouseEvent& e) {
    // The old highlight goes first, whatever was hit, so at most one row is highlighted after a
    // tap.
    clearSelection();
    static const char* const rows[] = {"mc1", "mc2", "mc3", "mc4", "mc5", "mc6", "mc7", "mc8", "mc9", "mc10"};
    const std::string name = SneakTaps::tappedName(
        e, this,
        {"mc1", "mc2", "mc3", "mc4", "mc5", "mc6", "mc7", "mc8", "mc9", "mc10", "btnClose", "refreshButton",
         "buyBtn", "SlipTeamBtn", "lastSlipBtn", "returnBtn"});
    for (int n = 1; n <= maxSneakOpp; ++n)
        if (name == rows[n - 1]) {
            // A row tap leaves an open tip in place, and tapRow fills and moves it to the new row.
            // A tap anywhere else closes it before the control acts.
            tapRow(n);
            return;
        }
    auto tip = UISneakSceneTipAlert::getInstance();
    if (tip->isShown()) tip->hide();
    if (!name.empty()) press(name);
}

}  // namespace me::view::panel::sneakFight
