/*
 * Runs the market's collection as a countdown of _maxTime seconds measured against server time.
 * startCollect opens a run and runBuild resumes one from the stored markettime; both start
 * marketTick, which recomputes the remainder until runOver stops the loop and shows the goods
 * icon. collect then pays out and returns the building to idle.
 */
#include "me/model/vo/map/MarketBuilding.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "me/model/vo/map/ItemBuild.h"

namespace me::model::vo::map {

// The view's jobs go in ~GameMapItem: none runs while the view is taken apart.
MarketBuilding::~MarketBuilding() = default;

void MarketBuilding::runBuild() {
    const auto& b = *itemBuild_;
    if (std::isfinite(b.markettime)) {
        const double left = _maxTime - (serverNow() - b.markettime);
        _marketRemTime = static_cast<std::int32_t>(std::clamp(std::trunc(left), -1e9, 1e9));
        // With markettime 40000 seconds back, left is 3200 and the loop resumes; with fewer than
        // two seconds left the run counts as over at once.
        if (_marketRemTime > 1) {
            _marketState = 1;
            endsAt_ = serverNow() + _marketRemTime;
            App::timer().doLoop(kTickMs, this, &MarketBuilding::marketTick);
        } else {
            _marketRemTime = 0;
            _marketState = 2;
        }
    }
    GameMapItem::runBuild();
    // A run that ended while the player was away shows its goods too.
    if (_marketState == 2) runOver();
}

void MarketBuilding::startCollect(const std::string& type) {
    itemBuild_->markettype = type;
    itemBuild_->markettime = serverNow();
    _marketState = 1;
    _marketRemTime = _maxTime;
    endsAt_ = serverNow() + _maxTime;
    App::timer().doLoop(kTickMs, this, &MarketBuilding::marketTick);
}

void MarketBuilding::marketTick() {
    // The tiny subtraction keeps rounding noise such as 5.0000001 from being rounded up to 6.
    _marketRemTime = static_cast<std::int32_t>(std::clamp(std::ceil(endsAt_ - serverNow() - 1e-6), 0.0, 1e9));
    if (_marketRemTime < 1) runOver();
}

void MarketBuilding::runOver() {
    App::timer().clearTimer(this, &MarketBuilding::marketTick);
    _marketRemTime = 0;
    _marketState = 2;
    chargeIcon(itemBuild_->markettype == "g" ? IconGold : IconFood);
}

void MarketBuilding::collect(std::int32_t amount) {
    const std::string type = itemBuild_->markettype.empty() ? std::string("f") : itemBuild_->markettype;
    chargeLoderResources(amount, type);
    state = 0;
    _marketState = 0;
    // NaN marks that no run exists, so a later runBuild skips the resume.
    itemBuild_->markettime = std::nan("");
}

void MarketBuilding::dispose() {
    GameMapItem::dispose();
}

}  // namespace me::model::vo::map
