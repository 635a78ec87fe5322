/*
 * Fills four boxes around one tournament id, _curKingTypeId, which initPanelCallback takes from
 * the reply; the neighbouring weeks are found as offsets -1 and 1 from it. initPanel raises the
 * request, the reply fills the boxes, and on a Saturday fillCurrent may start a one-second
 * countdown. When that runs out, tick raises the same request again, so the screen moves to the
 * next stage through a new reply. The buttons' callbacks depend on the id and on the two super
 * king flags set during filling.
 */
#include "me/view/panel/kingFight/UIPanelNewKingFightMain.h"

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/constant/KingFightClock.h"
#include "me/constant/KingFightConst.h"
#include "me/events/kingFight/EventKingFightMain.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/kingFight/KingViewParts.h"

namespace me::view::panel::kingFight {

using E = me::events::kingFight::EventKingFightMain;
using me::constant::KingFightClock;
using me::constant::KingFightConst;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using P = KingViewParts;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelNewKingFightMain> UIPanelNewKingFightMain::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelNewKingFightMain>();
    return instance;
}

// Picks the first stage whose end is still ahead: 18:59 gives stage 0 ending at 19:00, 19:30 gives
// 1 ending at 20:00, 21:00 gives 2 ending at 22:20. An end belongs to the next stage, so 19:00
// sharp is already stage 1. From 22:20 on the result is {3, 0}, with no end to count to.
UIPanelNewKingFightMain::Stage UIPanelNewKingFightMain::saturdayStage(std::int64_t now) {
    if (KingFightClock::weekday(now) != 6) return {};
    const std::int64_t ends[] = {KingFightClock::timeOfDay(now, 19), KingFightClock::timeOfDay(now, 20),
                                 KingFightClock::timeOfDay(now, 22, 20)};
    for (int s = 0; s < 3; ++s)
        if (now < ends[s]) return {s, ends[s]};
    return {3, 0};
}

// On a Wednesday (w = 3) day 100 gives 96, the Saturday before. On a Saturday it goes back 7 days,
// not to the same day, and on a Sunday 8, which skips yesterday's bracket.
std::int32_t UIPanelNewKingFightMain::lastBracketDay(std::int64_t now, std::int32_t day) {
    return day - (KingFightClock::weekday(now) + 1);
}

// Steps back w - 1 days and forward 6 - w: on a Wednesday two days back to Monday and three ahead
// to Saturday. now is in seconds, hence 86400 a day.
std::string UIPanelNewKingFightMain::signPeriod(std::int64_t now) {
    const int w = KingFightClock::weekday(now);
    return KingFightClock::monthDay(now - (w - 1) * 86400LL) + "至" +
           KingFightClock::monthDay(now + (6 - w) * 86400LL);
}

std::string UIPanelNewKingFightMain::elementName(const std::string& element) {
    return me::model::proxy::ZumbraProxy::getElementName(element);
}

// On a Sunday nothing is requested, so no box is filled; confirming the popup closes the screen.
void UIPanelNewKingFightMain::initPanel() {
    if (KingFightClock::weekday(P::now()) == 7) {
        const std::weak_ptr<UIPanelNewKingFightMain> weak =
            std::static_pointer_cast<UIPanelNewKingFightMain>(shared_from_this());
        UIWarnMsgPopup::show(kSunday, [weak](const std::string&) {
            if (auto self = weak.lock()) self->runCallbackWith(E::close_btn, Value::array());
        });
        return;
    }
    runCallbackWith(E::requestMain_btn, Value::array());
}

// A reply that is no object, has no element string or names an element the table lacks ends with
// id 0, which stands for no tournament here.
void UIPanelNewKingFightMain::initPanelCallback(const Value& reply) {
    const auto& table = KingFightConst::getInstance();
    const auto* row = reply.isObject() && reply["element"].isString()
                          ? table.getKingInfoByElemnt(reply["element"].asString())
                          : nullptr;
    _curKingTypeId = row ? row->id : 0;
    _curSuperMainInfo = reply.isObject() && reply["superKingMainInfo"].isObject()
                            ? reply["superKingMainInfo"].clone()
                            : Value::null();
    // The countdown is stopped here because this path returns before fillCurrent, which would
    // otherwise stop it.
    if (_curKingTypeId == 0) {
        stopCountdown();
        const std::weak_ptr<UIPanelNewKingFightMain> weak =
            std::static_pointer_cast<UIPanelNewKingFightMain>(shared_from_this());
        UIWarnMsgPopup::show(kNoElement, [weak](const std::string&) {
            if (auto self = weak.lock()) self->runCallbackWith(E::close_btn, Value::array());
        });
        return;
    }
    // All boxes are hidden first, since the fill methods only show a box and return early when it
    // has nothing to display. Without this, a box from an earlier reply could stay visible, such
    // as next week's after Saturday has passed.
    for (const auto& box : {lastBox, currentBox, nextBox, superBox})
        if (box) box->setVisible(false);
    const std::int64_t now = P::now();
    fillPrevious(now);
    fillCurrent(now);
    fillNext(now);
    fillSuper();
}

// The week before is offset -1 from the current id. If CurrentKings has no named king for that
// element, the zone prefix stands alone with no name after it.
void UIPanelNewKingFightMain::fillPrevious(std::int64_t) {
    const auto* row = KingFightConst::getInstance().serachKingFightConstInfo(_curKingTypeId, -1);
    if (!lastBox || !row) return;
    lastBox->setVisible(true);
    P::putStatue(lastBox, row->element, 120, 128);
    P::setText(lastBox, "elementTXT", elementName(row->element) + "神王");
    const auto& kings = me::model::proxy::UserProxy::getInstance().CurrentKings;
    const auto& king = kings.isObject() ? kings[row->element] : Value::undefined();
    P::setText(
        lastBox, "kingNameTXT",
        P::zoneId() + "区：" + (king.isObject() && king["name"].isString() ? king["name"].asString() : ""));
}

// Sets the box back to a bare state, then shows just what the present stage needs. Stages are
// worked out from the clock, not read from the reply.
void UIPanelNewKingFightMain::fillCurrent(std::int64_t now) {
    const auto* row = KingFightConst::getInstance().getKingInfoById(_curKingTypeId);
    if (!currentBox || !row) return;
    currentBox->setVisible(true);
    P::putStatue(currentBox, row->element, 150, 160);
    P::setText(currentBox, "elementTXT", elementName(row->element) + "神王争霸赛");
    // A refill may come while a countdown is running, so the old one ends before the new remaining
    // time is set.
    stopCountdown();
    auto stageBox = P::child<osvan::core::components::Box>(currentBox, "stageBox");
    for (const char* n : {"signBtn", "liveBtn", "fightBtn", "resultTXT"})
        P::setVisible(currentBox, n, false);
    P::setText(currentBox, "resultTXT", "");
    if (stageBox) stageBox->setVisible(false);
    P::setText(stageBox, "stageTXT", "");
    P::setText(stageBox, "timeTXT", "");
    const Stage stage = saturdayStage(now);
    // On days other than Saturday the sign-up period is shown as dates, and the return skips the
    // countdown.
    if (stage.stage < 0) {
        if (stageBox) stageBox->setVisible(true);
        P::setText(stageBox, "stageTXT", "报名阶段");
        P::setText(stageBox, "timeTXT", signPeriod(now));
        P::setVisible(currentBox, "signBtn", true);
        return;
    }
    switch (stage.stage) {
        case 0:
            if (stageBox) stageBox->setVisible(true);
            P::setText(stageBox, "stageTXT", "报名阶段");
            P::setVisible(currentBox, "signBtn", true);
            break;
        case 1:
            if (stageBox) stageBox->setVisible(true);
            P::setText(stageBox, "stageTXT", "准备阶段");
            break;
        // The live stage keeps stageBox hidden, yet it has an end, so the countdown below still
        // runs unseen and brings the request at 22:20 that leads to the result.
        case 2:
            P::setVisible(currentBox, "liveBtn", true);
            break;
        default: {
            const auto& kings = me::model::proxy::UserProxy::getInstance().CurrentKings;
            const auto& king = kings.isObject() ? kings[row->element] : Value::undefined();
            P::setVisible(currentBox, "resultTXT", true);
            P::setText(currentBox, "resultTXT",
                       P::zoneId() + "区：" +
                           (king.isObject() && king["name"].isString() ? king["name"].asString() : ""));
            P::setVisible(currentBox, "fightBtn", true);
            break;
        }
    }
    // At 19:30 on a Saturday this is 1800 seconds. The ended stage has end 0, so the remainder is
    // 0 and no timer starts. The time text stays blank until the first tick, a second later.
    _currKingFightRemainTs = stage.end > 0 ? stage.end - now : 0;
    if (_currKingFightRemainTs > 0) {
        counting_ = true;
        App::timer().doLoop(1000, this, &UIPanelNewKingFightMain::tick);
    }
}

// Counts calls rather than reading the clock, so the remainder is right only as long as the timer
// calls once a second. From 2 the first call shows 1 second left and the second one ends the
// count.
void UIPanelNewKingFightMain::tick() {
    auto stageBox = P::child<osvan::core::components::Box>(currentBox, "stageBox");
    --_currKingFightRemainTs;
    if (_currKingFightRemainTs > 0) {
        P::setText(stageBox, "timeTXT",
                   "剩余：" + fw::utils::Sutil::turnTimeToStr(static_cast<double>(_currKingFightRemainTs)));
        return;
    }
    P::setText(stageBox, "timeTXT", "");
    // Stopped before the request, so no further tick can raise it a second time while the reply is
    // on its way.
    stopCountdown();
    runCallbackWith(E::requestMain_btn, Value::array());
}

// Also called when no countdown is running, as on each fill of the current box. The flag and the
// timer change together here, so counting() agrees with the loop.
void UIPanelNewKingFightMain::stopCountdown() {
    counting_ = false;
    App::timer().clearTimer(this, &UIPanelNewKingFightMain::tick);
}

// Outside Saturday the box stays hidden, as initPanelCallback left it.
void UIPanelNewKingFightMain::fillNext(std::int64_t now) {
    if (!nextBox || KingFightClock::weekday(now) != 6) return;
    const auto* row = KingFightConst::getInstance().serachKingFightConstInfo(_curKingTypeId, 1);
    if (!row) return;
    nextBox->setVisible(true);
    P::putStatue(nextBox, row->element, 120, 128);
    P::setText(nextBox, "elementTXT", elementName(row->element) + "神王争霸赛");
    // Saturday plus 48 hours is Monday, the day the next sign-up opens.
    P::setText(nextBox, "timeTXT", KingFightClock::monthDay(now + 48 * 3600) + "开始报名");
}

// Shows the box up to Friday only, with the element at offset -1, the same one as in the previous
// king's box.
void UIPanelNewKingFightMain::fillSuper() {
    const int w = KingFightClock::weekday(P::now());
    const auto* row = KingFightConst::getInstance().serachKingFightConstInfo(_curKingTypeId, -1);
    if (!superBox || !row || w >= 6) return;
    superBox->setVisible(true);
    P::putStatue(superBox, row->element, 120, 128);
    P::setText(superBox, "elementTXT", elementName(row->element) + "超级神王");
    P::setText(superBox, "kingNameTXT", "");
    // Both flags start out false, so a reply without a king leaves the two buttons disabled. A
    // king turns on the fight button; the reward button also needs gettable to be true.
    superFightOn_ = superRewardOn_ = false;
    const Value& info = _curSuperMainInfo;
    if (info.isObject() && info["king"].isObject()) {
        const auto& king = info["king"];
        P::setText(
            superBox, "kingNameTXT",
            king["zoneid"].toString() + "区：" + (king["name"].isString() ? king["name"].asString() : ""));
        superFightOn_ = true;
        superRewardOn_ = info["gettable"].toBoolean();
    }
    if (auto b = P::child(superBox, "superFightBtn")) b->setDisabled(!superFightOn_);
    if (auto b = P::child(superBox, "superRewardBtn")) b->setDisabled(!superRewardOn_);
}

void UIPanelNewKingFightMain::showReward(std::int32_t reward) {
    const std::weak_ptr<UIPanelNewKingFightMain> weak =
        std::static_pointer_cast<UIPanelNewKingFightMain>(shared_from_this());
    UIWarnMsgPopup::show("超级神王第一名，在本服诞生！恭喜你获得" + std::to_string(reward) + "钻石奖励！",
                         [weak](const std::string&) {
                             // The popup may be confirmed after the panel has gone or been hidden,
                             // so the refresh is raised only if it still exists and is shown.
                             if (auto self = weak.lock())
                                 if (self->isShown())
                                     self->runCallbackWith(E::requestMain_btn, Value::array());
                         });
}

void UIPanelNewKingFightMain::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelNewKingFightMain::onTap);
}

void UIPanelNewKingFightMain::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelNewKingFightMain::onTap);
}

// Without this the timer would go on calling tick on the hidden panel and raise a request at the
// end of the stage.
void UIPanelNewKingFightMain::beforeHide() {
    stopCountdown();
}

// Maps the name of the tapped button to its callback; a name not matched here raises none. The
// live and the fight button share one callback, as they are two stages' ways to the same results.
// The super king buttons check their flags again, so a tap that arrives on a disabled one is
// dropped.
void UIPanelNewKingFightMain::onTap(MouseEvent& e) {
    const std::string n = P::tapped(e, this,
                                    {"closeBtn", "btnRule", "btnRecord", "signBtn", "liveBtn", "fightBtn",
                                     "lastFightBtn", "superFightBtn", "superRewardBtn"});
    const Value id = Value::array({_curKingTypeId});
    if (n == "closeBtn")
        runCallbackWith(E::close_btn, Value::array());
    else if (n == "btnRule")
        runCallbackWith(E::rule_btn, Value::array());
    else if (n == "btnRecord")
        runCallbackWith(E::kingList_btn, id);
    else if (n == "signBtn")
        runCallbackWith(E::curKingFight_signBtn, id);
    else if (n == "liveBtn" || n == "fightBtn")
        runCallbackWith(E::curKingFight_FightResultBtn, Value::array());
    else if (n == "lastFightBtn")
        runCallbackWith(E::KingFight_queryOtheResultBtn,
                        Value::array({lastBracketDay(P::now(), P::serverDay())}));
    else if (n == "superFightBtn" && superFightOn_)
        runCallbackWith(E::superKingFight_fightResultBtn, Value::array());
    else if (n == "superRewardBtn" && superRewardOn_)
        runCallbackWith(E::superKingFight_getRewards_btn, Value::array());
}

}  // namespace me::view::panel::kingFight
