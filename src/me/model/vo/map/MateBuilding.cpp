/*
 * Drives a breeding from the pets' arrival until the egg is taken, with state 8 while the
 * countdown runs and 9 once the egg waits. addMateDragon starts a fresh breeding and runBuild
 * resumes a stored one; both set remainMateTime and then call mateLoder, which turns it into the
 * end time mateTick counts towards. showEgg ends the loop, and removeMateDragon sends the pets
 * back to their homes and resets the state to 0.
 */
#include "me/model/vo/map/MateBuilding.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "URI.h"
#include "fw/utils/Sutil.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/scene/map/MapBase.h"
#include "me/view/ui/MapState/LoadBoxUI.h"
#include "osvan/core/components/Label.h"

namespace me::model::vo::map {

// The view's jobs go in ~GameMapItem: none runs while the view is taken apart.
MateBuilding::~MateBuilding() = default;

std::int32_t MateBuilding::getRemainingTime() const {
    if (state == 3) return remainBuildTime;
    if (state == 8) return remainMateTime;
    return 0;
}

void MateBuilding::runBuild() {
    DragonBuilding::runBuild();
    if (breedMc) {
        placeBreedHolder();
        breedMc->setVisible(false);
    }
    const auto& b = *itemBuild_;
    if (std::isfinite(b.breedstart)) {
        const double left = b.breedtime - (serverNow() - b.breedstart);
        // Clamped before the cast, since converting a double outside the int32 range is undefined.
        // A breeding whose end has already passed gives zero or less, which mateLoder turns
        // straight into an egg.
        remainMateTime = static_cast<std::int32_t>(std::clamp(std::trunc(left), -1e9, 1e9));
        mateLoder();
    }
}

void MateBuilding::afterLoadBuilding() {
    DragonBuilding::afterLoadBuilding();
    loadHeldPets();
}

void MateBuilding::addPetToBuild(const Pet& pet) {
    // work_id holds the index of the building the pet works in; an index that is not a number
    // gives 0, the value removeMateDragon writes for a pet without work.
    pet->work_id = static_cast<std::int32_t>(std::strtol(itemBuild_->index.c_str(), nullptr, 10));
    DragonBuilding::addPetToBuild(pet);
}

void MateBuilding::addDragon(const Pet& pet) {
    if (!pet) return;
    auto& pets = held();
    if (static_cast<std::int32_t>(pets.size()) >= Space) return;
    pets.push_back(pet);
    addPetToBuild(pet);
    onDisplayPetViewChanged();
}

// Right above the walking pets; made when a breeding first shows it, as most breeding grounds of an
// island stand idle.
void MateBuilding::placeBreedHolder() {
    if (!breedMc) {
        breedMc = std::make_shared<platform::display::Sprite>();
        breedMc->setMouseEnabled(false);
        breedMc->setMouseChildren(false);
    }
    const double th = mapBase ? mapBase->tileHeight() : 32;
    // Lifted by half a tile height for each unit of pointArea: with no map the height is 32, so a
    // pointArea of 4 gives a y of -64.
    breedMc->setY(-(pointArea * (static_cast<int>(th) >> 1)));
    if (breedMc->parent() != this) addChildAt(breedMc, aboveTerrain());
}

void MateBuilding::mateLoder() {
    if (breedMc || terrainPlaced()) {
        placeBreedHolder();
        breedMc->setVisible(true);
    }
    showLoadBox();
    state = 8;
    if (remainMateTime <= 0) {
        showEgg();
        return;
    }
    mateEndsAt_ = serverNow() + remainMateTime;
    App::timer().doLoop(kTickMs, this, &MateBuilding::mateTick);
}

void MateBuilding::mateTick() {
    // What remains of the end: after a pause the count jumps to it.
    remainMateTime =
        static_cast<std::int32_t>(std::clamp(std::ceil(mateEndsAt_ - serverNow() - 1e-6), 0.0, 1e9));
    if (remainMateTime <= 0) {
        showEgg();
        return;
    }
    if (loderMC && loderMC->timeTXT)
        loderMC->timeTXT->setText(fw::utils::Sutil::turnTimeToChinaStr(remainMateTime));
}

void MateBuilding::showEgg() {
    App::timer().clearTimer(this, &MateBuilding::mateTick);
    remainMateTime = 0;
    chargeIcon(IconEgg);
    state = 9;
}

void MateBuilding::addMateDragon(const Pet& first, const Pet& second) {
    addDragon(first);
    addDragon(second);
    // A pet leaves its home building while it works here; one whose home is not found, or is this
    // building, needs no move.
    for (const auto& p : {first, second}) {
        if (!p) continue;
        if (auto* home = buildingOfIndex(p->habitatId); home && home != this) home->mateRemoveDragon(p);
    }
    // Must precede mateLoder, which derives the end time from it and shows the egg at once if it
    // is 0.
    remainMateTime = itemBuild_->breedtime;
    mateLoder();
}

void MateBuilding::removeMateDragon() {
    // A copy: the pets leave the list being walked.
    const auto pets = heldPets();
    for (const auto& p : pets) {
        if (!p) continue;
        removeDragon(p);
        // Cleared before the home takes the pet back, so the home does not receive it still marked
        // as working here.
        p->work_id = 0;
        if (auto* home = buildingOfIndex(p->habitatId); home && home != this) home->mateAddDragon(p);
    }
    held().clear();
    petViewArr.clear();
    petViewDisplayArr.clear();
    onDisplayPetViewChanged();
    chargeLoderResources(1, "egg");
    if (breedMc) breedMc->setVisible(false);
    state = 0;
    fw::utils::morv::AudioPlayer::getInstance().PlayBGS(URI::soundUrl() +
                                                        fw::utils::morv::AudioPlayer::bgs_breed);
}

void MateBuilding::accelerate() {
    if (state == 3) {
        GameMapItem::accelerate();
    } else if (state == 8) {
        // One second is left rather than none, so the egg still comes through mateTick and
        // showEgg.
        remainMateTime = 1;
        mateEndsAt_ = serverNow() + 1;
    }
}

void MateBuilding::updateBreedTime(std::int32_t seconds) {
    itemBuild_->breedtime = seconds;
    remainMateTime = seconds;
    mateEndsAt_ = serverNow() + seconds;
}

void MateBuilding::dispose() {
    DragonBuilding::dispose();
    breedMc.reset();
}

}  // namespace me::model::vo::map
