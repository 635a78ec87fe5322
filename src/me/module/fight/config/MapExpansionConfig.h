#pragma once
// The guardian of an island parcel ("mapExpansion"), keyed by island id "_" parcel number.

#include <cstdint>
#include <string>
#include <vector>

#include "me/module/fight/config/ConfigBase.h"

namespace me::module::fight::config {

class MapExpansionConfig : public ConfigBase {
  public:
    std::int32_t islandId = 0, serialNum = 0, petId = 0, petLevel = 0, unlockLevel = 0;
    std::string bossDes;
    std::vector<std::string> restraint;  // "" gives one empty code
    std::string rewardID;

  protected:
    void init() override;
};

}  // namespace me::module::fight::config
