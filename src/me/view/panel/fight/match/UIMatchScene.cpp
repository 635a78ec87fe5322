/*
 * Runs the league screen: up to perGateOpp rivals in boxes, a tip for the selected one, and two
 * countdowns. initMatchDragon clears the boxes and asks for the rivals through the callback;
 * showList later fills them, starts the countdowns that are due and lets the boxes pop in one
 * after another. Taps go through press, which sets _selectedOppIndex and opens or hides the shared
 * tip, whose answers return in tipCallback. Freeze and refresh times live in FightProxy, so hide
 * can stop the timers and the next showList picks them up again.
 */
#include "me/view/panel/fight/match/UIMatchScene.h"

#include "App.h"
#include "fw/utils/Sutil.h"
#include "fw/utils/kvb/KvbUtil.h"
#include "me/events/fight/EventMatchScene.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/fight/OtherHead.h"
#include "me/view/panel/fight/match/UIMatchTipAlert.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Ease.h"

namespace me::view::panel::fight::match {

using E = me::events::fight::EventMatchScene;
using me::model::proxy::FightProxy;
using osvan::core::components::Box;
using osvan::core::components::Label;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
// Reads the server time from the player, so a player must be loaded before a list is shown or a
// countdown runs.
double now() {
    return me::model::proxy::UserProxy::getInstance().user()->getNowServerTime();
}
void setShown(Box& box, const char* name, bool shown) {
    if (auto c = box.getChildByName(name)) c->setVisible(shown);
}
void setText(Box& box, const char* name, const std::string& text) {
    if (auto l = std::dynamic_pointer_cast<Label>(box.getChildByName(name))) l->setText(text);
}
auto& tweens() {
    return App::tween().tweens();
}
}  // namespace

std::shared_ptr<UIMatchScene> UIMatchScene::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIMatchScene>();
    return instance;
}

void UIMatchScene::initialize() {
    liansaijiemianUI::initialize();
    // Rival number k sits at index k - 1. A box absent from the layout keeps its place as null, so
    // the others do not shift.
    boxes_ = {mc1, mc2, mc3, mc4, mc5, mc6, mc7};
    if (refreshButton) refreshButton->setVisible(false);
}

// Numbers start at 1, so 0, the value for no selection, gives no box.
std::shared_ptr<Box> UIMatchScene::rivalBox(int number) const {
    return number >= 1 && number <= perGateOpp ? boxes_[static_cast<std::size_t>(number - 1)] : nullptr;
}

void UIMatchScene::resetBoxes() {
    for (const auto& box : boxes_) {
        if (!box) continue;
        // A pop-in that is still running would go on scaling the box after the reset, so it is
        // stopped before the scale is set to 0.
        tweens().killTweensOf(box.get());
        box->setVisible(false);
        box->setScaleX(0);
        box->setScaleY(0);
        setShown(*box, "selectFilter", false);
        setShown(*box, "koImg", false);
    }
}

void UIMatchScene::initMatchDragon() {
    const auto& p = me::model::proxy::GameProxy::getInstance().params();
    if (rewardTXT) {
        rewardTXT->setVisible(true);
        rewardTXT->setText(std::to_string(p.Match_Reward_Cash));
    }
    if (iconMC) iconMC->setVisible(true);
    resetBoxes();
    // The request carries a number for its occasion: 3 here on opening, 2 from the refresh button,
    // 1 once enough rivals are beaten.
    runCallbackWith(E::gate_btn, Value::array({3}));
}

void UIMatchScene::showList(const Value& list) {
    _selectedOppIndex = 0;
    _oppArray = Value::array();
    _fightedOppNum = 0;
    auto& fight = FightProxy::getInstance();
    if (nameTXT)
        nameTXT->setLabels(std::to_string(me::model::proxy::UserProxy::getInstance().dragMatch.pvpLevel));
    if (numTXT) numTXT->setText(std::to_string(fight._matchCount));
    if (fight.matchUnfreezeTs(now()) > 0) {
        startFreeze();
    } else if (fight._matchCount <= 0) {
        // With no freeze running, the player is given at least one match; freezeTick does the same
        // when a freeze ends.
        fight._matchCount = 1;
        if (numTXT) numTXT->setText("1");
    }
    if (fight.matchRefreshTs(now()) > 0) {
        startRefreshCooldown();
    } else if (refreshButton) {
        refreshButton->setVisible(true);
        refreshButton->setDisabled(false);
        refreshButton->setMouseEnabled(true);
    }
    resetBoxes();
    // Anything but an array counts as an empty list, and entries beyond perGateOpp are dropped,
    // since there is no box for them.
    const std::size_t n = list.isArray() ? std::min<std::size_t>(list.size(), perGateOpp) : 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Value rival = list[i];
        // Stored before the box is tested, so that rival number k stays at index k - 1 even if its
        // box is absent.
        _oppArray.asArray().push_back(rival);
        const auto& box = boxes_[i];
        if (!box) continue;
        const bool ko = rival["ko"].toBoolean();
        if (ko) ++_fightedOppNum;
        box->setVisible(true);
        setText(*box, "levelTXT", rival["level"].toString());
        setText(*box, "itemName", rival["name"].isNil() ? std::string() : rival["name"].toString());
        setShown(*box, "koImg", ko);
        if (auto head = std::dynamic_pointer_cast<Box>(box->getChildByName("headBox")))
            OtherHead::put(*head, rival["img"].isNil() ? std::string() : rival["img"].toString(), 60);
    }
    if (n == 0) App::log().error("UIMatchScene", kEmpty);
    if (ProgressMC) {
        ProgressMC->setValue(static_cast<double>(_fightedOppNum) / _needFightedOppNum);
        ProgressMC->setLabel(std::to_string(_fightedOppNum) + "/" + std::to_string(_needFightedOppNum));
    }
    // Enough rivals are beaten, so the next request goes out at once. The boxes keep scale 0 and
    // this list does not pop in.
    if (_fightedOppNum >= _needFightedOppNum) {
        runCallbackWith(E::gate_btn, Value::array({1}));
        return;
    }
    curNum = 1;
    App::timer().doFrameLoop(1, this, &UIMatchScene::popInFrame);
}

// Runs once a frame and starts a box when the one before it has reached half size. The return
// keeps the timer for another try in the next frame; the break, or the end of the loop, removes
// it. Boxes are filled from the front, so the first hidden one marks the end of the list.
void UIMatchScene::popInFrame() {
    while (curNum <= perGateOpp) {
        const auto& box = boxes_[static_cast<std::size_t>(curNum - 1)];
        if (!box || !box->visible()) break;
        if (curNum > 1) {
            const auto& before = boxes_[static_cast<std::size_t>(curNum - 2)];
            if (before && before->scaleX() < 0.5) return;
        }
        platform::tween::TweenVars vars;
        vars.ease = &platform::tween::Ease::elasticOut;
        platform::tween::DisplayTween::to(tweens(), box, 1.0, {{"scaleX", 1.0}, {"scaleY", 1.0}},
                                          std::move(vars));
        ++curNum;
    }
    App::timer().clearTimer(this, &UIMatchScene::popInFrame);
}

void UIMatchScene::startFreeze() {
    // Called directly first, so the time is on screen without waiting a second. If the freeze is
    // already over, the tick has done its closing work and no loop is started.
    freezeTick();
    if (FightProxy::getInstance().matchUnfreezeTs(now()) > 0)
        App::timer().doLoop(1000, this, &UIMatchScene::freezeTick);
}

void UIMatchScene::freezeTick() {
    auto& fight = FightProxy::getInstance();
    const auto left = fight.matchUnfreezeTs(now());
    if (left > 0) {
        if (timeTf_leftCount)
            timeTf_leftCount->setText(fw::utils::Sutil::turnTimeToStr(static_cast<double>(left)));
        return;
    }
    if (timeTf_leftCount) timeTf_leftCount->setText("00:00:00");
    fight._matchUnfreezeTs = 0;
    App::timer().clearTimer(this, &UIMatchScene::freezeTick);
    if (fight._matchCount <= 0) {
        fight._matchCount = 1;
        if (numTXT) numTXT->setText("1");
    }
    auto tip = UIMatchTipAlert::getInstance();
    // With a rival selected, the tip is filled again because its content depends on whether the
    // freeze still runs. With none selected, an open tip is closed.
    if (_selectedOppIndex > 0)
        showTip();
    else if (tip->isShown())
        tip->hide();
}

void UIMatchScene::startRefreshCooldown() {
    refreshTick();
    if (FightProxy::getInstance().matchRefreshTs(now()) > 0)
        App::timer().doLoop(1000, this, &UIMatchScene::refreshTick);
}

// Keeps the button hidden while time is left and puts the countdown text up; at zero it restores
// the button and removes its own timer.
void UIMatchScene::refreshTick() {
    const auto left = FightProxy::getInstance().matchRefreshTs(now());
    if (left > 0) {
        if (refreshButton) {
            refreshButton->setDisabled(true);
            refreshButton->setVisible(false);
        }
        if (refreshTimeTXT)
            refreshTimeTXT->setText(fw::utils::Sutil::turnTimeToStr(static_cast<double>(left)));
        return;
    }
    if (refreshTimeTXT) refreshTimeTXT->setText("00:00:00");
    if (refreshButton) {
        refreshButton->setVisible(true);
        refreshButton->setDisabled(false);
        refreshButton->setMouseEnabled(true);
    }
    App::timer().clearTimer(this, &UIMatchScene::refreshTick);
}

// Undoes the lock that press puts on the button before sending a refresh request, so the player
// can tap it again.
void UIMatchScene::refreshRefused() {
    if (!refreshButton) return;
    refreshButton->setVisible(true);
    refreshButton->setDisabled(false);
    refreshButton->setMouseEnabled(true);
}

void UIMatchScene::clearHighlights() {
    for (const auto& box : boxes_)
        if (box) setShown(*box, "selectFilter", false);
    _selectedOppIndex = 0;
}

void UIMatchScene::showTip() {
    const auto& box = rivalBox(_selectedOppIndex);
    if (!box || static_cast<std::size_t>(_selectedOppIndex) > _oppArray.size()) return;
    setShown(*box, "selectFilter", true);
    auto tip = UIMatchTipAlert::getInstance();
    auto* layer = osvan::core::structure::UIAlertStruct::instance().get();
    if (!tip->isShown()) tip->show(layer, false);
    // The tip keeps this callback, so it holds the scene weakly and does not extend its life.
    std::weak_ptr<UIMatchScene> weak = getInstance();
    tip->fill(_oppArray[static_cast<std::size_t>(_selectedOppIndex - 1)],
              FightProxy::getInstance().matchUnfreezeTs(now()) > 0,
              [weak](const std::string& name, const Value& rival) {
                  if (auto self = weak.lock()) self->tipCallback(name, rival);
              });
    // The box position is converted into the alert layer's coordinates, since the tip lives there.
    // A box at x 500 with a tip 200 wide puts the tip at x 400.
    const auto at = fw::utils::kvb::KvbUtil::getLocalized(*this, {box->x(), box->y()}, *layer);
    tip->setX(at.x - tip->width() / 2);
    tip->setY(at.y + 76 * scaleY());
}

void UIMatchScene::tipCallback(const std::string& name, const Value& rival) {
    if (name == E::closeMatchTip) {
        clearHighlights();
        return;
    }
    // Taken before the callback runs, because code reached from it may clear the selection. A
    // visit passes on the rival's data, a fight only this number, counted from 1.
    const int number = _selectedOppIndex;
    auto tip = UIMatchTipAlert::getInstance();
    if (name == E::visit_btn) {
        runCallbackWith(E::visit_btn, Value::array({rival}));
        if (tip->isShown()) tip->hide();
    } else if (name == E::fight_btn) {
        runCallbackWith(E::fight_btn, Value::array({number}));
        if (tip->isShown()) tip->hide();
    }
}

void UIMatchScene::press(const std::string& control) {
    // Every tap first drops the old selection, so a tap on anything but a filled box ends with the
    // tip closed.
    clearHighlights();
    if (control == "homeBtn") {
        runCallbackWith(E::home_btn, Value::array());
    } else if (control == "selectBtn") {
        runCallbackWith(E::config_btn, Value::array());
    } else if (control == "refreshButton") {
        if (refreshButton) {
            refreshButton->setDisabled(true);
            refreshButton->setMouseEnabled(false);
        }
        runCallbackWith(E::gate_btn, Value::array({2}));
    } else if (control.size() == 3 && control.rfind("mc", 0) == 0 && control[2] >= '1' && control[2] <= '7') {
        const int number = control[2] - '0';
        // "mc3" gives 3 and is accepted only when the list holds at least three rivals.
        if (static_cast<std::size_t>(number) <= _oppArray.size()) _selectedOppIndex = number;
    }
    auto tip = UIMatchTipAlert::getInstance();
    if (_selectedOppIndex > 0 && isShown())
        showTip();
    else if (tip->isShown())
        tip->hide();
}

void UIMatchScene::hide() {
    // The timers are removed before the base class hides the panel, so no tick can reopen the tip
    // over another screen.
    App::timer().clearTimer(this, &UIMatchScene::freezeTick);
    App::timer().clearTimer(this, &UIMatchScene::refreshTick);
    App::timer().clearTimer(this, &UIMatchScene::popInFrame);
    auto tip = UIMatchTipAlert::getInstance();
    if (tip->isShown()) tip->hide();
    liansaijiemianUI::hide();
}

void UIMatchScene::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIMatchScene::onTap);
}

void UIMatchScene::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIMatchScene::onTap);
}

void UIMatchScene::onTap(MouseEvent& e) {
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& n = d->name();
        if (n == "homeBtn" || n == "selectBtn" || n == "refreshButton" ||
            (n.size() == 3 && n.rfind("mc", 0) == 0)) {
            press(n);
            return;
        }
    }
    // A tap on the background still counts: the empty name matches no control, so press just
    // clears the selection and closes the tip.
    press("");
}

}  // namespace me::view::panel::fight::match
