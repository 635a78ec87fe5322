/*
 * Loads the held pets once the base class has finished loading, and stamps each added pet with
 * this building's index; a pet with a nonzero work_id has its entry hidden.
 */
#include "me/model/vo/map/PetParkBuilding.h"

#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/ItemBuild.h"

namespace me::model::vo::map {

void PetParkBuilding::afterLoadBuilding() {
    DragonBuilding::afterLoadBuilding();
    loadHeldPets();
}

void PetParkBuilding::addPetToBuild(const Pet& pet) {
    DragonBuilding::addPetToBuild(pet);
    pet->habitatId = itemBuild_->index;
    if (pet->work_id != 0) hideEntry(pet);
}

}  // namespace me::model::vo::map
