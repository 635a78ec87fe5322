/*
 * Shows resource changes as flights that all end in land. gainResByNumAndType makes the flight and
 * chooses its course: a payment waits on a timer, a gain that flies is tweened to its counter, and
 * another kind lands at once. The list in flights() is what keeps a flight alive, because timer
 * and tween callbacks hold weak pointers. gainResGmi announces an item's other contents in a
 * toast, sums its resources and passes them through gainResByObj, which starts one flight for each
 * kind.
 */
#include "me/module/map/effect/TweenEffectUtil.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "URI.h"
#include "fw/utils/Sutil.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/module/map/effect/GetChargeMC.h"
#include "me/module/map/effect/ResKind.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/ui/MapState/gainIconBoxUI.h"
#include "me/view/ui/MapState/gainNumMoveUI.h"
#include "osvan/core/utils/Context.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Ease.h"

namespace me::module::map::effect {

namespace {
constexpr const char* kTag = "TweenEffectUtil";

platform::display::Point stageMiddle() {
    const auto& c = osvan::core::utils::Context::getInstance();
    return {c.stageWidth() / 2.0, c.stageHeight() / 2.0};
}
// A gain of another kind, such as "life" or "hammer", is not shown and lands at once; payments do
// not ask this.
bool flies(const std::string& type) {
    return type == "g" || type == "x" || type == "f" || type == "c";
}
}  // namespace

struct TweenEffectUtil::Flight {
    std::unique_ptr<GetChargeMC> mc;
    Landed callback;
    double amount = 0;
    std::string type;
    bool landed = false;
    // Empty because the timer runs a lambda instead; the member gives doOnce and clearTimer the
    // same key for a flight.
    void due() {}
};

std::vector<std::shared_ptr<TweenEffectUtil::Flight>>& TweenEffectUtil::flights() {
    static std::vector<std::shared_ptr<Flight>> all;
    return all;
}

std::size_t TweenEffectUtil::flying() {
    return flights().size();
}

void TweenEffectUtil::land(const std::shared_ptr<Flight>& flight) {
    if (!flight || flight->landed) return;
    // Marked and taken off the list before the callback runs, so a callback that calls landAll
    // cannot land this flight twice.
    flight->landed = true;
    auto& all = flights();
    all.erase(std::remove(all.begin(), all.end(), flight), all.end());
    // A payment landed early by landAll still has its timer pending, and a gain its icon tween;
    // both are cancelled before the nodes leave the layer.
    App::timer().clearTimer(osvan::core::handlers::CallbackKey::of(flight.get(), &Flight::due));
    if (flight->mc) {
        App::tween().tweens().killTweensOf(flight->mc->iconMc.get());
        flight->mc->dispose();
    }
    if (flight->callback) flight->callback(flight->amount, flight->type);
}

void TweenEffectUtil::landAll() {
    // Iterates over a copy, since land erases from the list and a callback may start new flights.
    // Those new flights are not landed by this call.
    const auto all = flights();
    for (const auto& f : all)
        land(f);
}

void TweenEffectUtil::gainResByNumAndType(double amount, const std::string& type, Landed callback,
                                          platform::display::DisplayObjectContainer*,
                                          std::optional<Point> start) {
    // Zero, NaN and infinite amounts make no flight, and their callback is not run.
    if (amount == 0 || !std::isfinite(amount)) return;
    const Point from = start ? *start : stageMiddle();
    auto flight = std::make_shared<Flight>();
    flight->amount = amount;
    flight->type = type;
    flight->callback = std::move(callback);
    flight->mc = std::make_unique<GetChargeMC>(type);
    flight->mc->show(amount, from);
    App::log().debug(kTag, "显示基础特效,特效类型:" + type, "数值：" + GetChargeMC::amountText(amount));
    auto& audio = fw::utils::morv::AudioPlayer::getInstance();
    const std::weak_ptr<Flight> weak = flight;
    // A payment shows just the number, with no icon, for kPaymentMs before it lands.
    if (amount < 0) {
        flight->mc->iconMc->setVisible(false);
        audio.PlayBGS(URI::soundUrl() + fw::utils::morv::AudioPlayer::bgs_getgold);
        flights().push_back(flight);
        App::timer().doOnce(kPaymentMs, osvan::core::handlers::CallbackKey::of(flight.get(), &Flight::due),
                            [weak] { land(weak.lock()); });
        return;
    }
    if (!flies(type)) {
        flight->mc->iconMc->setVisible(false);
        flight->mc->txtMc->setVisible(false);
        // Listed and then landed in the same call, so the callback has already run when this
        // function returns.
        flights().push_back(flight);
        land(flight);
        return;
    }
    // Gold and experience have a sound at the start; food and diamonds fly silently.
    if (type == "g") audio.PlayBGS(URI::soundUrl() + fw::utils::morv::AudioPlayer::bgs_getgold);
    if (type == "x") audio.PlayBGS(URI::soundUrl() + fw::utils::morv::AudioPlayer::bgs_getexp);
    // counterPoint may be unset, and calling an empty std::function throws, so it is tested first.
    const std::optional<Point> to = counterPoint ? counterPoint(type) : std::nullopt;
    const Point target = to ? *to : Point{0, 0};
    // The list has to own the flight before this function returns; otherwise the flight would be
    // destroyed here and the tween's weak pointer would find nothing.
    flights().push_back(flight);
    platform::tween::TweenVars vars;
    vars.ease = platform::tween::Ease::backIn;
    vars.onComplete = [weak] { land(weak.lock()); };
    platform::tween::DisplayTween::to(App::tween().tweens(), flight->mc->iconMc, kFlightSeconds,
                                      {{"x", target.x}, {"y", target.y}}, std::move(vars));
}

TweenEffectUtil::Amounts TweenEffectUtil::getResTypeAndNumObj(
    const me::model::vo::map::Model_Gameitem& item) {
    Amounts sums;
    for (const auto& content : item.getItems()) {
        if (!content) continue;
        const ResKind* kind = nullptr;
        // Matches the content's id against the table. A row with an empty id is skipped, and id 7
        // is left out although the table has it.
        for (const auto& k : kResKinds)
            if (content->id == k.itemId && *k.itemId && content->id != "7") kind = &k;
        if (!kind) continue;
        // Adds to the kind's entry if there is one: 30 of id 1, 5 of id 2 and 20 more of id 1 give
        // "g" 50, then "c" 5.
        auto it =
            std::find_if(sums.begin(), sums.end(), [&](const auto& p) { return p.first == kind->type; });
        if (it == sums.end())
            sums.emplace_back(kind->type, content->count);
        else
            it->second += content->count;
    }
    return sums;
}

void TweenEffectUtil::gainResByObj(const Amounts& amounts, Landed perKind, std::function<void()> allDone,
                                   platform::display::DisplayObjectContainer* container,
                                   std::optional<Point> start) {
    // Runs before the first flight starts, so it does not tell that anything has landed; perKind
    // does that for each flight.
    if (allDone) allDone();
    for (const auto& [type, amount] : amounts)
        gainResByNumAndType(amount, type, perKind, container, start);
}

void TweenEffectUtil::gainResGmi(const me::model::vo::map::Model_Gameitem& item, Landed perKind,
                                 std::function<void()> allDone, const std::string& tip,
                                 platform::display::DisplayObjectContainer* container,
                                 std::optional<Point> start) {
    App::log().debug(kTag, "显示动画效果,物品Model_Gameitem，Id:" + item.id);
    const std::string others = item.getItemsListStr(true, " ");
    if (!others.empty()) {
        std::string text = tip;
        // Replaces the first $1 only; a tip without one is shown as it stands.
        if (const auto at = text.find("$1"); at != std::string::npos)
            text.replace(at, 2, fw::utils::Sutil::colorText(others, 0x00FF00, 20));
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(text);
    }
    const auto amounts = getResTypeAndNumObj(item);
    if (amounts.empty()) {
        // Nothing flies: the per-kind callback hears of no kind at all.
        if (perKind) perKind(0, "");
        if (allDone) allDone();
        return;
    }
    gainResByObj(amounts, std::move(perKind), std::move(allDone), container, start);
}

}  // namespace me::module::map::effect
