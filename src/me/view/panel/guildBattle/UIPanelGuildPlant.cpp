/*
 * Shows one guild tree in one of two phases, chosen from the server's tree record and the player's
 * own timestamps. Opening the panel asks for a refresh; the answer comes in through refreshPanel,
 * which works out the phase, sets buttons, picture and progress, and starts at most one of two
 * one-second countdowns. Both countdowns share remaining_, so they are stopped together before
 * either is started. A tap on the water button only starts an animation: the request goes out when
 * that animation reports its end or the timeout fires, whichever is first.
 */
#include "me/view/panel/guildBattle/UIPanelGuildPlant.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/events/guildBattle/EventGuildPlant.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "platform/data/Value.h"

namespace me::view::panel::guildBattle {

using E = me::events::guildBattle::EventGuildPlant;
using fw::utils::Sutil;
using me::view::panel::plantRank::PopupTap;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr const char* kWaterAction = "play";
// An animation that never reports its end (its file missing) still lets the watering go.
constexpr double kWaterTimeoutMs = 3000;

// Whole server seconds, rounded down; 0 while there is no user.
double serverNow() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    return user ? std::floor(user->getNowServerTime()) : 0;
}

std::string remainText(std::int64_t seconds) {
    return "剩余：" + Sutil::turnTimeToStr(static_cast<double>(seconds));
}
}  // namespace

std::shared_ptr<UIPanelGuildPlant> UIPanelGuildPlant::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelGuildPlant>();
    return instance;
}

// Pure decision from its arguments, with no panel state touched. The fruit period is the last
// fruitPeriod seconds before gatherEndTs. With an end of 10000 and a period of 3600 it began at
// 6400: at now 9000 a gathering at 6000 leaves the player free to gather, one at 6500 does not.
// Cooling is worked out only while growing, so fruit and cooling are never both true.
UIPanelGuildPlant::Phase UIPanelGuildPlant::phaseOf(const Value& tree,
                                                    const me::model::vo::guild::UserGuildModel& member,
                                                    double now, double fruitPeriod, std::int32_t dailyLimit) {
    Phase p;
    const bool hasTree = tree.isObject();
    const double end = hasTree && tree.has("gatherEndTs") ? tree["gatherEndTs"].toNumber() : 0;
    // The self-comparison is false for NaN, so an unreadable end time counts as no fruit.
    p.fruit = end == end && now < end;
    if (p.fruit) {
        p.mayGather = member.gatheredts < end - fruitPeriod;
    } else {
        p.cooling = now < member.wateredts;
    }
    // The limit belongs to the tree's count for today and is judged in both phases; without a tree
    // record it is false.
    p.limit = hasTree && tree.has("waterCountToday") && tree["waterCountToday"].toNumber() >= dailyLimit;
    return p;
}

// The fill target must be set before refreshPanel runs, which divides by it and shows it. A
// watering left over from an earlier showing is dropped, and the bare tree stands until the
// refresh is answered.
void UIPanelGuildPlant::initPanel() {
    fillTarget_ = me::model::proxy::GameProxy::getInstance().params().Guild_WaterTree_Max_Count;
    stopWatering();
    showTree(false);
    runCallbackWith(E::refresh_btn, Value::array());
}

void UIPanelGuildPlant::showTree(bool withFruit) {
    if (!treeMc) return;
    if (auto s1 = treeMc->getChildByName("state1")) s1->setVisible(!withFruit);
    if (auto s2 = treeMc->getChildByName("state2")) s2->setVisible(withFruit);
}

// Can run again at any time while the panel is open. Stopping the countdowns first also clears
// cooling_ and remaining_, so the fruit branch need not reset them. A watering animation in
// progress is left alone.
void UIPanelGuildPlant::refreshPanel(const me::model::vo::guild::GuildModel& guild,
                                     const me::model::vo::guild::UserGuildModel& member) {
    stopCountdowns();
    if (timerTXT) timerTXT->setText("");
    const auto& params = me::model::proxy::GameProxy::getInstance().params();
    const Value& tree = guild.tree;
    if (tree.isObject()) {
        // A tree record without today's count leaves the number from the previous refresh in
        // place.
        if (tree.has("waterCountToday"))
            waterCountToday_ = static_cast<std::int32_t>(tree["waterCountToday"].toInt());
        waterCount_ = static_cast<std::int32_t>(tree["waterCount"].toInt());
    } else {
        waterCount_ = 0;
    }
    const double now = serverNow();
    const Phase phase = phaseOf(tree, member, now, params.Guild_WaterTree_BearingFruits_Time,
                                params.Guild_WaterTree_MaxCount_EveryDay);
    limit_ = phase.limit;
    if (phase.fruit) {
        if (waterBtn) waterBtn->setVisible(false);
        if (pickBtn) {
            pickBtn->setVisible(true);
            pickBtn->setDisabled(!phase.mayGather);
        }
        // The fruit picture follows the player's right to gather, not the period: after gathering,
        // the plain tree shows while the countdown goes on.
        showTree(phase.mayGather);
        // Rounded up so that a started second counts: 12.3 seconds left become 13. The fruit phase
        // guarantees an end after now, so the countdown starts at 1 or more. The timer text stays
        // empty until the first tick.
        remaining_ = Value(std::ceil(tree["gatherEndTs"].toNumber() - now)).toInt();
        App::timer().doLoop(1000, this, &UIPanelGuildPlant::fruitTick);
    } else {
        showTree(false);
        if (pickBtn) pickBtn->setVisible(false);
        if (waterBtn) waterBtn->setVisible(true);
        cooling_ = phase.cooling;
        if (cooling_) {
            // wateredts is used as the moment the cooldown ends, not as the time of the last
            // watering.
            remaining_ = platform::data::Value(std::ceil(member.wateredts - now)).toInt();
            App::timer().doLoop(1000, this, &UIPanelGuildPlant::coolTick);
        }
        // Must follow the assignments to limit_ and cooling_, since the button's state is computed
        // from both.
        setWaterState();
    }
    // While bearing fruit the bar is shown full whatever waterCount_ says. When growing, 20
    // waterings of 50 give "20/50" and a value of 0.4; a target of 0 gives 0 instead of a division
    // by zero.
    const std::int32_t shown = phase.fruit ? fillTarget_ : waterCount_;
    if (progressBar) {
        progressBar->setLabel(std::to_string(shown) + "/" + std::to_string(fillTarget_));
        progressBar->setValue(fillTarget_ > 0 ? std::clamp(static_cast<double>(shown) / fillTarget_, 0.0, 1.0)
                                              : 0);
    }
    if (countTf)
        countTf->setText(std::to_string(waterCountToday_) + "/" +
                         std::to_string(params.Guild_WaterTree_MaxCount_EveryDay));
}

// The countdown is stopped before the refresh is asked for, because the answer may start a new one
// that a later stop would kill.
void UIPanelGuildPlant::fruitTick() {
    if (--remaining_ <= 0) {
        stopCountdowns();
        runCallbackWith(E::refresh_btn, Value::array());
        return;
    }
    if (timerTXT) timerTXT->setText(remainText(remaining_));
}

// Unlike the fruit countdown, the end of the cooldown is settled locally without asking the
// server. stopCountdowns clears cooling_, so setWaterState has to come after it; the button still
// stays off when the daily limit is reached.
void UIPanelGuildPlant::coolTick() {
    if (--remaining_ <= 0) {
        stopCountdowns();
        if (timerTXT) timerTXT->setText("");
        setWaterState();
        return;
    }
    if (timerTXT) timerTXT->setText(remainText(remaining_));
}

// Resets the shared state along with both timers, so a caller sets cooling_ and remaining_ only
// afterwards.
void UIPanelGuildPlant::stopCountdowns() {
    App::timer().clearTimer(this, &UIPanelGuildPlant::fruitTick);
    App::timer().clearTimer(this, &UIPanelGuildPlant::coolTick);
    cooling_ = false;
    remaining_ = 0;
}

void UIPanelGuildPlant::setWaterState() {
    if (waterBtn) waterBtn->setDisabled(cooling_ || limit_);
}

// The timer and the flag are cleared before the check for the animation, so a pending watering is
// dropped even when there is none to hide.
void UIPanelGuildPlant::stopWatering() {
    App::timer().clearTimer(this, &UIPanelGuildPlant::waterTimedOut);
    waitingWater_ = false;
    if (!waterMc) return;
    waterMc->setIsAttemptContinuePlay(false);
    waterMc->setVisible(false);
}

void UIPanelGuildPlant::onWaterDone(platform::events::Event&) {
    waterTimedOut();
}

// Common end for the finished animation and the timeout. The first to arrive clears waitingWater_
// through stopWatering, so the other finds it false and no second request is sent.
void UIPanelGuildPlant::waterTimedOut() {
    if (!waitingWater_) return;
    stopWatering();
    runCallbackWith(E::plant_btn, Value::array());
}

void UIPanelGuildPlant::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelGuildPlant::onTap);
    if (waterMc) waterMc->addEventListener("complete", this, &UIPanelGuildPlant::onWaterDone);
}

void UIPanelGuildPlant::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelGuildPlant::onTap);
    if (waterMc) waterMc->removeEventListener("complete", this, &UIPanelGuildPlant::onWaterDone);
    // Hidden: no countdown runs and no watering follows an unfinished animation.
    stopCountdowns();
    stopWatering();
}

void UIPanelGuildPlant::onTap(MouseEvent& e) {
    if (PopupTap::on(*this, e, "closeBtn")) return runCallbackWith(E::close_btn, Value::array());
    if (PopupTap::on(*this, e, "pickBtn")) {
        // The click listener sits on the panel, so the button's own visibility and disabled state
        // are checked here before a request goes out.
        if (pickBtn && pickBtn->visible() && !pickBtn->disabled())
            runCallbackWith(E::pick_btn, Value::array());
        return;
    }
    if (PopupTap::on(*this, e, "waterBtn")) {
        if (!waterBtn || !waterBtn->visible() || waterBtn->disabled() || !waterMc) return;
        // A second tap restarts the animation; one watering follows its end.
        waitingWater_ = true;
        waterMc->setVisible(true);
        waterMc->setIsAttemptGotoAndPlay(kWaterAction);
        App::timer().doOnce(kWaterTimeoutMs, this, &UIPanelGuildPlant::waterTimedOut);
    }
}

}  // namespace me::view::panel::guildBattle
