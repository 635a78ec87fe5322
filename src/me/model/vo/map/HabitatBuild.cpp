#include "me/model/vo/map/HabitatBuild.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/module/map/pet/PetViewBase.h"
#include "me/view/ui/MapState/gainChargeIconUI.h"
#include "platform/data/Value.h"

namespace me::model::vo::map {

using me::model::proxy::UserProxy;

// The view's jobs go in ~GameMapItem: none runs while the view is taken apart.
HabitatBuild::~HabitatBuild() = default;

void HabitatBuild::runBuild() {
    DragonBuilding::runBuild();
    const auto& b = *itemBuild_;
    _maxGold = static_cast<std::int32_t>(std::trunc(std::clamp(b.getMaxGold(), 0.0, 2e9)));
    // A view rebuilt by a level-up keeps the gold it held.
    if (currentConins == 0) currentConins = b.basicGold;
    if (b.basicTime != 0) {
        const double elapsed = std::max(0.0, serverNow() - b.basicTime);
        currentConins += elapsed * (b.goldRate() / 60.0);
    }
    currentConins = std::clamp(currentConins, 0.0, static_cast<double>(std::max(_maxGold, 0)));
    writeCollect();
    if (UserProxy::getUserState() == UserProxy::IN_HOME) startEarning();
}

void HabitatBuild::afterLoadBuilding() {
    DragonBuilding::afterLoadBuilding();
    startingCoins = 0;
    loading_ = true;
    loadHeldPets();
    loading_ = false;
}

void HabitatBuild::addPetToBuild(const Pet& pet) {
    DragonBuilding::addPetToBuild(pet);
    pet->habitatId = itemBuild_->index;
    startingCoins += pet->getCurCoin();
    if (pet->work_id != 0) {
        if (loading_)
            hideEntry(pet);
        else
            mateRemoveDragon(pet);
    }
}

void HabitatBuild::removeDragon(const Pet& pet) {
    if (!pet) return;
    const auto& pets = heldPets();
    const bool held =
        std::any_of(pets.begin(), pets.end(), [&](const Pet& p) { return p && p->index == pet->index; });
    if (!held) return;
    startingCoins -= pet->getCurCoin();
    DragonBuilding::removeDragon(pet);
}

osvan::core::handlers::CallbackKey HabitatBuild::earningKey() const {
    return osvan::core::handlers::CallbackKey::of(this, &HabitatBuild::earn);
}

void HabitatBuild::startEarning() {
    // The mark rides in the loop's job, beside its schedule: a tick that finds no whole second
    // passed reads nothing of the habitat (hundreds of them on an island, each apart in memory).
    SecondsMark mark;
    mark.set(serverNow());
    App::timer().doLoop(kTickMs, earningKey(), [this, mark]() mutable {
        if (const int seconds = mark.take(serverNow()); seconds != 0) earn(seconds);
    });
}

void HabitatBuild::earn(int seconds) {
    currentConins += seconds * (startingCoins / 60.0);
    if (currentConins >= _maxGold) {
        App::timer().clearTimer(earningKey());
        currentConins = std::max(_maxGold, 0);
    }
    writeCollect();
    if (currentConins > _maxGold / 2.0 && state == 0) {
        state = 1;
        chargeIcon(IconGold);
    }
}

void HabitatBuild::writeCollect() {
    // What the server settles: the whole gold earned so far, never rounded up.
    // (A hair above the sum of the per-second shares, so that 0.6 earned ten times is 6.)
    itemBuild_->collect =
        std::to_string(platform::data::Value(std::trunc(std::max(currentConins, 0.0) + 1e-9)).toInt());
}

void HabitatBuild::ResetCurrentConins(double coins) {
    currentConins = std::isfinite(coins) ? std::max(coins, 0.0) : 0;
    writeCollect();
    startEarning();
}

double HabitatBuild::chargeMoney(bool showFly) {
    const double amount = currentConins;
    if (showFly) chargeResources(static_cast<std::int32_t>(std::trunc(std::clamp(amount, 0.0, 2e9))), "g");
    if (chargeMc) chargeMc->setVisible(false);
    // The login's figures are settled too: a rebuilt view or the gold card must not find them again.
    itemBuild_->basicGold = 0;
    itemBuild_->basicTime = ConfigText::toInt(platform::data::Value(serverNow()));
    ResetCurrentConins(0);
    state = 0;
    return amount;
}

void HabitatBuild::lvUpDragon(const Pet& pet) {
    if (!pet) return;
    for (const auto& v : petViewOnBuildArr)
        if (v->dragonVo && v->dragonVo->index == pet->index) v->LvMove(v->state);
}

void HabitatBuild::dragonCurCoin() {
    startingCoins = 0;
    for (const auto& p : heldPets())
        if (p) startingCoins += p->getCurCoin();
}

void HabitatBuild::dispose() {
    DragonBuilding::dispose();
}

}  // namespace me::model::vo::map
