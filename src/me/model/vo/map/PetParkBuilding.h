#pragma once
// The pet park: pets of the first growth class of any element walk there; it earns nothing.

#include "me/model/vo/map/DragonBuilding.h"

namespace me::model::vo::map {

class PetParkBuilding : public DragonBuilding {
  public:
    using DragonBuilding::DragonBuilding;

  protected:
    void afterLoadBuilding() override;
    void addPetToBuild(const Pet& pet) override;
};

}  // namespace me::model::vo::map
