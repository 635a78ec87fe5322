/*
 * Runs reward bursts from pop to landing. show makes the icons and gives each a pop tween; its
 * completion starts the flight to the counter, and the flight's completion calls landed. landed
 * retires one icon and, the first time for its burst, plays the sound and runs the callback. The
 * list in bursts() keeps a burst alive between these steps, since the tween callbacks hold weak
 * pointers. landAll goes through the same landed, so a burst cut short ends the same way.
 */
#include "me/module/map/effect/RewardCollect.h"

#include <algorithm>
#include <string>

#include "App.h"
#include "URI.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/module/map/effect/RewardMC.h"
#include "me/module/map/effect/TweenEffectUtil.h"
#include "osvan/core/structure/ContainerOfEffect.h"
#include "osvan/core/utils/Context.h"
#include "platform/runtime/Random.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Ease.h"

namespace me::module::map::effect {

namespace {
platform::display::Point centre() {
    // Worked out at the first call and kept from then on, so later bursts use the same middle.
    static const platform::display::Point c = [] {
        const auto& ctx = osvan::core::utils::Context::getInstance();
        return platform::display::Point{ctx.stageWidth() / 2.0, ctx.stageHeight() / 2.0};
    }();
    return c;
}
double r() {
    return platform::runtime::Random::global().next();
}
}  // namespace

struct RewardCollect::Burst {
    std::function<void()> callback;
    std::vector<std::shared_ptr<RewardMC>> icons;
    // Cleared by the first icon of a kind other than "x"; it picks between the experience and the
    // gold sound.
    bool allExperience = true;
    bool called = false;
};

std::vector<std::shared_ptr<RewardCollect::Burst>>& RewardCollect::bursts() {
    static std::vector<std::shared_ptr<Burst>> all;
    return all;
}

std::size_t RewardCollect::flying() {
    std::size_t n = 0;
    for (const auto& b : bursts())
        n += b->icons.size();
    return n;
}

int RewardCollect::iconCount(double amount) {
    // Written as a negated test so that NaN also gives no icons.
    if (!(amount > 0)) return 0;
    if (amount < 100) return 3;
    if (amount < 1000) return 5;
    return 8;
}

void RewardCollect::landed(const std::shared_ptr<Burst>& burst, const std::shared_ptr<RewardMC>& icon) {
    if (!burst || !icon) return;
    auto& icons = burst->icons;
    // An icon that has already landed is no longer in the list, so a second landing of it stops
    // here.
    if (std::find(icons.begin(), icons.end(), icon) == icons.end()) return;
    icons.erase(std::remove(icons.begin(), icons.end(), icon), icons.end());
    App::tween().tweens().killTweensOf(icon.get());
    if (icon->parent()) icon->parent()->removeChild(icon.get());
    icon->disposed();
    if (icons.empty()) {
        // An empty burst leaves the list before its callback runs, so a callback that starts a new
        // burst or calls landAll does not meet it. The burst itself outlives the erase because
        // both callers hold a shared pointer to it.
        auto& all = bursts();
        all.erase(std::remove(all.begin(), all.end(), burst), all.end());
    }
    if (burst->called || !burst->callback) return;
    // Set before the call, so a callback that lands more icons of this burst cannot run itself
    // again.
    burst->called = true;
    fw::utils::morv::AudioPlayer::getInstance().PlayBGS(
        URI::soundUrl() + (burst->allExperience ? fw::utils::morv::AudioPlayer::bgs_getexp
                                                : fw::utils::morv::AudioPlayer::bgs_getgold));
    burst->callback();
}

void RewardCollect::landAll() {
    // Both lists are copied because landed erases from the originals during the loops.
    const auto all = bursts();
    for (const auto& b : all) {
        const auto icons = b->icons;
        for (const auto& i : icons)
            landed(b, i);
    }
}

void RewardCollect::show(double gold, double food, double diamonds, double experience,
                         std::function<void()> callback, double life) {
    struct Kind {
        const char* type;
        double amount;
        double baseFactor;
        const char* counter;
    };
    // baseFactor spreads the kinds across the screen: with the middle at x 500, gold starts around
    // 375, food around 500 and the others around 625. Life has its own icon but flies to the "x"
    // counter.
    const Kind kinds[] = {{"g", gold, 0.75, "g"},
                          {"f", food, 1.0, "f"},
                          {"c", diamonds, 1.25, "c"},
                          {"x", experience, 1.25, "x"},
                          {"life", life, 1.25, "x"}};
    int total = 0;
    for (const auto& k : kinds)
        total += iconCount(k.amount);
    // With no icons there would be no landing to run the callback, so it runs at once and no burst
    // is listed.
    if (total == 0) {
        if (callback) callback();
        return;
    }
    const auto c = centre();
    auto burst = std::make_shared<Burst>();
    burst->callback = std::move(callback);
    bursts().push_back(burst);
    const std::weak_ptr<Burst> weakBurst = burst;
    auto& layer = *osvan::core::structure::ContainerOfEffect::instance()->box();
    for (const auto& k : kinds) {
        const int n = iconCount(k.amount);
        if (n > 0 && std::string(k.type) != "x") burst->allExperience = false;
        for (int i = 0; i < n; ++i) {
            auto icon = std::make_shared<RewardMC>(k.type);
            icon->setAlpha(0);
            layer.addChild(icon);
            burst->icons.push_back(icon);
            // An r() of 0.5 adds nothing here; 0.1 shifts the icon 40 to the left. The next line
            // scatters the height in the same way, around 30 above the middle.
            icon->setX(c.x * k.baseFactor + 100 * r() - 50);
            icon->setY(c.y - 30 + 20 * r() - 10);
            platform::tween::TweenVars pop;
            pop.ease = platform::tween::Ease::elasticOut;
            pop.delay = 0.3 * r();
            const std::string counter = k.counter;
            const std::weak_ptr<RewardMC> weakIcon = icon;
            pop.onComplete = [weakBurst, weakIcon, counter] {
                auto icon = weakIcon.lock();
                if (!icon) return;
                // The counter is looked up when the pop ends, so the flight aims at where it
                // stands by then. Without a point the icon flies to 0, 0.
                const auto to =
                    TweenEffectUtil::counterPoint ? TweenEffectUtil::counterPoint(counter) : std::nullopt;
                platform::tween::TweenVars fly;
                fly.ease = platform::tween::Ease::backIn;
                fly.onComplete = [weakBurst, weakIcon] { landed(weakBurst.lock(), weakIcon.lock()); };
                platform::tween::DisplayTween::to(App::tween().tweens(), icon, 1.0,
                                                  {{"x", to ? to->x : 0.0}, {"y", to ? to->y : 0.0}},
                                                  std::move(fly));
            };
            // The pop moves the icon 60 down and fades it in from the alpha of 0 set above; the
            // random delay keeps the icons from moving in step.
            platform::tween::DisplayTween::to(
                App::tween().tweens(), icon, 1.5,
                {{"x", icon->x() + 50 * r() - 25}, {"y", icon->y() + 60}, {"alpha", 1}}, std::move(pop));
        }
    }
}

void RewardCollect::showItem(const me::model::vo::map::Model_Gameitem& item, std::function<void()> callback) {
    double gold = 0, diamonds = 0, food = 0, life = 0;
    for (const auto& content : item.getItems()) {
        if (!content) continue;
        if (content->id == "1") gold = content->count;
        if (content->id == "2") diamonds = content->count;
        if (content->id == "3") food = content->count;
        if (content->id == "5") life = content->count;
    }
    show(gold, food, diamonds, 0, std::move(callback), life);
}

}  // namespace me::module::map::effect
